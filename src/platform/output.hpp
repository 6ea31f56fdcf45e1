#pragma once

#include <string_view>

namespace platform {

// Sends a line of UTF-8, as it is, to standard output in one write; after a short write the rest
// follows. A failed write drops what is left of the line, and never ends the process.
void writeLine(std::string_view line);

}  // namespace platform
