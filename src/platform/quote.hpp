#pragma once

#include <span>
#include <string>
#include <string_view>

namespace platform {

// Returns the name in double quotes, with a backslash escape for each double quote, backslash,
// unprintable character and byte that is not UTF-8.
// Example: я, a tab, U+00A0 and the byte 0xff give "я\t\u00a0\xff".
std::string quote(std::string_view name);

// Returns the names, each quoted, in square brackets. Example: a and b give ["a" "b"].
std::string quoteList(std::span<const std::string_view> names);

}  // namespace platform
