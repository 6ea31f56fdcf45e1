/*
 * Checks quote on chosen names through expectQuoted, then on each code point, which toUtf8
 * encodes, counting the points that need no escape for being unprintable and the unbroken runs
 * they form.
 */
#include "platform/quote.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace std::literals;

// Each case is a name and what must stand between the double quotes.
void expectQuoted(std::initializer_list<std::pair<std::string_view, std::string>> cases) {
  for (const auto& [name, inner] : cases) {
    EXPECT_EQ(platform::quote(name), '"' + inner + '"');
  }
}

// Takes six bits at a time from the low end, putting each byte before the last, and leaves the
// rest for the lead byte. U+044F gives 0x8f, then 0xd1 in front. Surrogates are encoded too, into
// bytes that quote must refuse.
std::string toUtf8(char32_t point) {
  const int length = point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
  std::string bytes;
  for (int k = 1; k < length; ++k, point >>= 6) {
    bytes.insert(0, 1, static_cast<char>(0x80 | (point & 0x3f)));
  }
  constexpr char32_t leads[] = {0x00, 0xc0, 0xe0, 0xf0};
  return static_cast<char>(leads[length - 1] | point) + bytes;
}

TEST(Quote, EscapesWhatCannotBePrinted) {
  expectQuoted({
      {"", ""},
      {"a 'я' 中\u0301\ufffd😀", "a 'я' 中\u0301\ufffd😀"},
      {"\"\\", R"(\"\\)"},
      {"\a\b\f\n\r\t\v", R"(\a\b\f\n\r\t\v)"},
      {"a\0z\x1f"sv, R"(a\x00z\x1f)"},
      {"\x7f\u0080\u00a0\u00ad\u2028", R"(\u007f\u0080\u00a0\u00ad\u2028)"},
      {"\ud7ff\ue000\uffff", R"(\ud7ff\ue000\uffff)"},
      {"\U0001000c\U0010ffff", R"(\U0001000c\U0010ffff)"},
  });
}

TEST(Quote, EscapesEachByteThatIsNotUtf8) {
  expectQuoted({
      {"\x80\xbf\xff", R"(\x80\xbf\xff)"},                  // no lead byte
      {"\xc1\xbf\xe0\x9f\xbf", R"(\xc1\xbf\xe0\x9f\xbf)"},  // overlong
      {"\xf0\x8f\xbf\xbf", R"(\xf0\x8f\xbf\xbf)"},
      {"\xed\xa0\x80\xed\xbf\xbf", R"(\xed\xa0\x80\xed\xbf\xbf)"},  // surrogates
      {"\xf4\x90\x80\x80", R"(\xf4\x90\x80\x80)"},                  // past U+10FFFF
      {"\xf8\x80\x90\x80\x80", R"(\xf8\x80\x90\x80\x80)"},          // five bytes
      {"\xe2\x82z\xf0\x9fя", R"(\xe2\x82z\xf0\x9fя)"},              // cut off by a character
      {"😀"sv.substr(0, 3), R"(\xf0\x9f\x98)"},                      // cut off by the name's end
  });
}

TEST(Quote, KeepsAsManyCharactersAsUnicode15CallsPrintable) {
  int points = 0;
  int ranges = 0;
  bool previous = false;
  for (char32_t point = 0; point <= 0x10ffff; ++point) {
    const std::string name = toUtf8(point);
    // Index 1 is just after the opening quote, where an escape shows its backslash. The double
    // quote and the backslash are printable but escaped as well, so they are let through by name.
    const bool printable = point == '"' || point == '\\' || platform::quote(name)[1] != '\\';
    points += printable;
    ranges += printable && !previous;
    previous = printable;
  }
  EXPECT_EQ(points, 148998);
  EXPECT_EQ(ranges, 711);
}

}  // namespace
