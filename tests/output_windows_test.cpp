// Runs the built program, and writeLine, against real pipes, devices and consoles.
// The Console tests need this process to have a console.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>

#include "expected_output.hpp"
#include "platform/output.hpp"

namespace {

SECURITY_ATTRIBUTES inheritable = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
constexpr DWORD shared = FILE_SHARE_READ | FILE_SHARE_WRITE;

HANDLE openDevice(const char* name, DWORD access) {
  const HANDLE device = CreateFileA(name, access, shared, &inheritable, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(device, INVALID_HANDLE_VALUE) << name;
  return device;
}

struct Pipe {
  HANDLE reader = nullptr;
  HANDLE writer = nullptr;
};

// Only the writing end is inherited, so that closing the reader leaves the pipe without one.
Pipe makePipe() {
  Pipe ends;
  EXPECT_TRUE(CreatePipe(&ends.reader, &ends.writer, &inheritable, 0));
  SetHandleInformation(ends.reader, HANDLE_FLAG_INHERIT, 0);
  return ends;
}

// Closes the pipe and returns what was written to it.
std::string drain(Pipe ends) {
  CloseHandle(ends.writer);
  std::string text;
  char buffer[4096];
  for (DWORD count = 0; ReadFile(ends.reader, buffer, sizeof buffer, &count, nullptr);) {
    text.append(buffer, count);
  }
  CloseHandle(ends.reader);
  return text;
}

// Runs the program with `out` as its standard output, and expects exit status 0 and nothing on
// standard error. The program must ignore the argument.
void runProgram(HANDLE out) {
  const Pipe errors = makePipe();
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = out;
  startup.hStdError = errors.writer;
  char command[] = "sorted-search --help";
  PROCESS_INFORMATION child = {};
  ASSERT_TRUE(CreateProcessA("sorted-search.exe", command, nullptr, nullptr, TRUE, 0, nullptr,
                             nullptr, &startup, &child));
  if (WaitForSingleObject(child.hProcess, 30'000) != WAIT_OBJECT_0) {
    TerminateProcess(child.hProcess, 1);  // it spins or blocks
  }
  DWORD status = 1;
  GetExitCodeProcess(child.hProcess, &status);
  EXPECT_EQ(status, 0u);
  EXPECT_EQ(drain(errors), "");
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
}

// Makes a blank screen the console's active one; its rows are wider than the longest line.
HANDLE newScreen() {
  const HANDLE screen = CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, shared,
                                                  &inheritable, CONSOLE_TEXTMODE_BUFFER, nullptr);
  EXPECT_TRUE(SetConsoleActiveScreenBuffer(screen));
  return screen;
}

// Closes the screen and returns, in UTF-8, its rows above the cursor without trailing spaces.
std::string textOf(HANDLE screen) {
  CONSOLE_SCREEN_BUFFER_INFO info = {};
  EXPECT_TRUE(GetConsoleScreenBufferInfo(screen, &info));
  std::wstring text;
  for (SHORT y = 0; y < info.dwCursorPosition.Y; ++y) {
    std::wstring row(info.dwSize.X, L' ');
    DWORD count = 0;
    ReadConsoleOutputCharacterW(screen, row.data(), row.size(), {0, y}, &count);
    text += row.substr(0, row.find_last_not_of(L' ') + 1) + L'\n';
  }
  CloseHandle(screen);
  char bytes[4096] = {};
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, bytes, sizeof bytes - 1, nullptr, nullptr);
  return bytes;
}

TEST(Program, WritesTheExactBytesToAPipe) {
  const Pipe ends = makePipe();
  runProgram(ends.writer);
  EXPECT_EQ(drain(ends), expectedOutput);
}

TEST(Program, SurvivesAnOutputThatTakesNothing) {
  const Pipe abandoned = makePipe();
  CloseHandle(abandoned.reader);
  const std::pair<const char*, HANDLE> cases[] = {
      {"missing", nullptr},
      {"invalid", INVALID_HANDLE_VALUE},
      {"NUL", openDevice("NUL", GENERIC_WRITE)},
      {"read-only", openDevice("sorted-search.exe", GENERIC_READ)},
      {"pipe without a reader", abandoned.writer},
  };
  for (const auto& [label, out] : cases) {
    SCOPED_TRACE(label);
    runProgram(out);
  }
}

TEST(Console, ShowsRussianOnAnyCodePageAndKeepsItsSettings) {
  for (const UINT codePage : {437, 866, 1251, CP_UTF8}) {
    SCOPED_TRACE(codePage);
    ASSERT_TRUE(SetConsoleOutputCP(codePage));
    const HANDLE screen = newScreen();
    DWORD before = 0;
    DWORD after = 0;
    GetConsoleMode(screen, &before);
    runProgram(screen);
    GetConsoleMode(screen, &after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(GetConsoleOutputCP(), codePage);
    EXPECT_EQ(textOf(screen), expectedOutput);
  }
}

TEST(Console, ShowsRussianThroughAWriteOnlyHandle) {
  ASSERT_TRUE(SetConsoleOutputCP(437));
  const HANDLE screen = newScreen();
  const HANDLE writeOnly = openDevice("CONOUT$", GENERIC_WRITE);
  runProgram(writeOnly);
  CloseHandle(writeOnly);
  EXPECT_EQ(textOf(screen), expectedOutput);
}

TEST(Console, ShowsABadByteAsTheReplacementCharacter) {
  const HANDLE original = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE screen = newScreen();
  SetStdHandle(STD_OUTPUT_HANDLE, screen);
  platform::writeLine("до\xffпосле\xd1\n");
  SetStdHandle(STD_OUTPUT_HANDLE, original);
  EXPECT_EQ(textOf(screen), "до\ufffdпосле\ufffd\n");
}

}  // namespace
