#include "platform/quote.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace platform {
namespace {

struct Range {
  char32_t first;
  char32_t last;
};

// A table of our own, because the C library's idea of printable changes with the locale.
constexpr Range printableRanges[] = {
#include "platform/printable_ranges.inc"
};

bool isPrintable(char32_t point) {
  const auto range = std::ranges::lower_bound(printableRanges, point, {}, &Range::last);
  return range != std::end(printableRanges) && range->first <= point;
}

struct Character {
  char32_t point;
  std::size_t length;  // in bytes
};

// Returns the character that a non-empty text begins with, or nothing if that is not UTF-8.
std::optional<Character> decodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) {
    return Character{lead, 1};
  }
  // A lead byte has as many leading ones as its sequence has bytes.
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  if (length < 2 || length > 4 || length > text.size()) {
    return std::nullopt;
  }
  char32_t point = lead & (0x7fu >> length);
  for (const char next : text.substr(1, length - 1)) {
    const auto byte = static_cast<unsigned char>(next);
    if ((byte & 0xc0) != 0x80) {
      return std::nullopt;
    }
    point = (point << 6) | (byte & 0x3fu);
  }
  constexpr char32_t leastForLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool overlong = point < leastForLength[length];
  const bool surrogate = point >= 0xd800 && point <= 0xdfff;
  if (overlong || surrogate || point > 0x10ffff) {
    return std::nullopt;
  }
  return Character{point, length};
}

// Returns the value in hexadecimal, filled with zeros to `width` digits; it must fit in them.
std::string hex(std::uint32_t value, std::size_t width) {
  char buffer[8];
  const std::string digits(buffer, std::to_chars(buffer, std::end(buffer), value, 16).ptr);
  return std::string(width - digits.size(), '0') + digits;
}

// Returns the escape that stands for the character, or nothing if it stands for itself.
std::optional<std::string> escape(char32_t point) {
  switch (point) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\a': return "\\a";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\v': return "\\v";
  }
  if (isPrintable(point)) {
    return std::nullopt;
  }
  if (point < ' ') {
    return "\\x" + hex(point, 2);
  }
  return point <= 0xffff ? "\\u" + hex(point, 4) : "\\U" + hex(point, 8);
}

}  // namespace

std::string quote(std::string_view name) {
  std::string quoted = "\"";
  while (!name.empty()) {
    if (const auto character = decodeFirst(name)) {
      const auto escaped = escape(character->point);
      quoted += escaped ? *escaped : name.substr(0, character->length);
      name.remove_prefix(character->length);
    } else {
      // Only this byte is given up: the next one may begin a sound character.
      quoted += "\\x" + hex(static_cast<unsigned char>(name.front()), 2);
      name.remove_prefix(1);
    }
  }
  quoted += '"';
  return quoted;
}

std::string quoteList(std::span<const std::string_view> names) {
  std::string list = "[";
  std::string_view separator;
  for (const std::string_view name : names) {
    list += separator;
    list += quote(name);
    separator = " ";
  }
  list += ']';
  return list;
}

}  // namespace platform
