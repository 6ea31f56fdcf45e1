/*
 * Builds the text from left to right: format pairs each argument with the next percent sign,
 * copies what stands before it and lets render turn the argument into text. Only the unread
 * pattern is searched for directives, so a percent sign inside an argument stays as it is.
 */
#include "platform/format.hpp"

#include <stdexcept>

#include "platform/quote.hpp"

namespace platform {
namespace {

std::string render(std::string_view directive, const Argument& argument) {
  // get_if gives null for a type the variant does not hold, so a directive matches only together
  // with its type.
  const auto* name = std::get_if<std::string_view>(&argument);
  const auto* integer = std::get_if<std::ptrdiff_t>(&argument);
  const auto* list = std::get_if<std::span<const std::string_view>>(&argument);
  if (directive == "%s" && name) {
    return std::string(*name);
  }
  if (directive == "%d" && integer) {
    return std::to_string(*integer);
  }
  if (directive == "%q" && name) {
    return quote(*name);
  }
  if (directive == "%q" && list) {
    return quoteList(*list);
  }
  throw std::invalid_argument("format: a directive does not fit its argument");
}

}  // namespace

std::string format(std::string_view pattern, std::initializer_list<Argument> arguments) {
  std::string text;
  for (const Argument& argument : arguments) {
    const std::size_t percent = pattern.find('%');
    if (percent == std::string_view::npos) {
      throw std::invalid_argument("format: more arguments than directives");
    }
    // When the percent sign ends the pattern, this is just "%", which render refuses.
    const std::string_view directive = pattern.substr(percent, 2);
    text += pattern.substr(0, percent);
    text += render(directive, argument);
    pattern.remove_prefix(percent + directive.size());
  }
  if (pattern.find('%') != std::string_view::npos) {
    throw std::invalid_argument("format: more directives than arguments");
  }
  text += pattern;
  return text;
}

}  // namespace platform
