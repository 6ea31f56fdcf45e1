/*
 * Checks the text that format builds and the exception for a pattern that does not fit.
 */
#include "platform/format.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using namespace std::literals;
using platform::format;

TEST(Format, FillsDirectivesInOrder) {
  const std::string_view names[] = {"", "a b"};
  // The sv and s suffixes keep the NUL, where a plain literal would end.
  EXPECT_EQ(format("я %s, %q%q.", {"\"\0\xff"sv, "\n", names}),
            "я \"\0\xff, \"\\n\"[\"\" \"a b\"]."s);
  EXPECT_EQ(format("%s %q %d", {"%d", "%s", 7}), "%d \"%s\" 7");
}

TEST(Format, WritesPlainDecimalOverTheWholeRange) {
  using Limits = std::numeric_limits<std::ptrdiff_t>;
  EXPECT_EQ(format("%d %d %d", {std::ptrdiff_t{0}, -1, 1234567}), "0 -1 1234567");
  EXPECT_EQ(format("%d %d", {Limits::min(), Limits::max()}),
            sizeof(std::ptrdiff_t) == 4 ? "-2147483648 2147483647"
                                        : "-9223372036854775808 9223372036854775807");
}

TEST(Format, RefusesAPatternThatDoesNotFitItsArguments) {
  // Against one name, these have too few directives, too many, one of another type, an unknown one
  // and a lone percent sign.
  for (const auto pattern : {"none", "%s%s", "%d", "%x", "%"}) {
    EXPECT_THROW(format(pattern, {"a"}), std::invalid_argument) << pattern;
  }
}

}  // namespace
