#include <windows.h>

#include <cstddef>
#include <string>

#include "platform/output.hpp"
#include "platform/write_all.hpp"

namespace platform {
namespace {

bool isConsole(HANDLE handle) {
  // GetConsoleMode refuses a console opened for writing only, as by `> CON`. An empty console
  // write succeeds on that one too, and still fails on a file, a pipe or NUL.
  DWORD unused = 0;
  return GetConsoleMode(handle, &unused) || WriteConsoleW(handle, L"", 0, &unused, nullptr);
}

// Without MB_ERR_INVALID_CHARS, what is not UTF-8 becomes U+FFFD and the conversion goes on.
std::wstring widen(std::string_view text) {
  std::wstring wide(text.size(), L'\0');  // UTF-16 never takes more units than UTF-8
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), size);
  wide.resize(static_cast<std::size_t>(length));
  return wide;
}

}  // namespace

void writeLine(std::string_view line) {
  // A missing or invalid handle needs no check of its own: writing to it just fails.
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  DWORD written = 0;
  if (isConsole(output)) {
    const std::wstring wide = widen(line);
    writeAll(std::wstring_view(wide), [&](std::wstring_view rest) {
      return WriteConsoleW(output, rest.data(), rest.size(), &written, nullptr) ? written : 0;
    });
  } else {
    writeAll(line, [&](std::string_view rest) {
      return WriteFile(output, rest.data(), rest.size(), &written, nullptr) ? written : 0;
    });
  }
}

}  // namespace platform
