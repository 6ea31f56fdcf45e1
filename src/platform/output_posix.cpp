#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>

#include "platform/output.hpp"
#include "platform/write_all.hpp"

namespace platform {
namespace {

std::size_t writeBytes(std::string_view bytes) {
  ssize_t written = 0;
  do {
    written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
  } while (written < 0 && errno == EINTR);
  return written < 0 ? 0 : static_cast<std::size_t>(written);
}

}  // namespace

void writeLine(std::string_view line) {
  // A pipe without a reader or a file size limit would otherwise end the process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  writeAll(line, writeBytes);
}

}  // namespace platform
