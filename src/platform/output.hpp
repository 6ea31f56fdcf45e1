#pragma once

#include <string_view>

namespace platform {

// Sends a line of UTF-8 to standard output in one write: as wide characters to a Windows console,
// otherwise as it is. After a short write the rest follows; a failed write drops the rest, and
// never ends the process.
void writeLine(std::string_view line);

}  // namespace platform
