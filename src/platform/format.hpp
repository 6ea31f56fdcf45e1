#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A name, an integer or a list of names.
using Argument = std::variant<std::string_view, std::ptrdiff_t, std::span<const std::string_view>>;

// Returns the pattern with the arguments, in order, in place of its directives: %s is a name as it
// is, %d an integer, %q a quoted name or list. Throws if the two do not fit each other.
// Example: format("%s %q %d", {"a", "b", -1}) gives a "b" -1.
std::string format(std::string_view pattern, std::initializer_list<Argument> arguments);

}  // namespace platform
