/*
 * Runs the steps on small lists and compares all that they print, then tests the comparison alone.
 * outputOfRun takes its list by value, so run can sort it without touching the caller's.
 */
#include "main.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using namespace std::literals;

std::string outputOfRun(std::vector<Name> files, Name target) {
  testing::internal::CaptureStdout();
  run(files, target);
  return testing::internal::GetCapturedStdout();
}

TEST(Run, ReportsTheFirstPositionOnlyWhenTheNameIsThere) {
  const struct {
    std::string target;
    int position;  // 0 when absent
  } cases[] = {
      {"Z", 1}, {"bb", 2}, {"dd", 5}, {"я", 6},  // first, repeated, in the middle, last
      {"A", 0}, {"cc", 0}, {"яя", 0},            // before, between and after all names
      {"b", 0}, {"dD", 0}, {"", 0},              // a prefix, another case, empty
  };
  // Uppercase sorts before lowercase, and Cyrillic, with UTF-8 bytes above 0x7f, after both: Z,
  // bb, bb, bb, dd, я. So bb is reported at 2, the first of its three places, and dd at 5.
  for (const auto& [target, position] : cases) {
    std::string expected =
        "Срез до сортировки: [\"bb\" \"я\" \"dd\" \"bb\" \"Z\" \"bb\"]\nПоиск значения \"" +
        target + "\" в упорядоченном срезе [\"Z\" \"bb\" \"bb\" \"bb\" \"dd\" \"я\"]\n";
    if (position != 0) {
      expected += "Результат поиска: \"" + target + "\" в files на позиции [" +
                  std::to_string(position) + "]\n";
    }
    EXPECT_EQ(outputOfRun({"bb", "я", "dd", "bb", "Z", "bb"}, target), expected);
  }
}

TEST(Run, PrintsTwoLinesForAnEmptyList) {
  // With no names the search stops at 0, which is also the size, so no entry is read.
  EXPECT_EQ(outputOfRun({}, "a"),
            "Срез до сортировки: []\n"
            "Поиск значения \"a\" в упорядоченном срезе []\n");
}

TEST(Run, EscapesANameOnlyInsideAList) {
  EXPECT_EQ(outputOfRun({"\"\t%d"}, "\"\t%d"),
            "Срез до сортировки: [\"\\\"\\t%d\"]\n"
            "Поиск значения \"\"\t%d\" в упорядоченном срезе [\"\\\"\\t%d\"]\n"
            "Результат поиска: \"\"\t%d\" в files на позиции [1]\n");
}

TEST(AtOrAfterTarget, ComparesUnsignedBytes) {
  const struct {
    Name name;
    bool answer;
  } cases[] = {
      {"Makefile", true},  {"Make", false}, {"Makefile.am", true}, {"makefile", true},
      {"MAKEFILE", false}, {"", false},     {"\x80", true},        {"Makefil\xff", true},
  };
  for (const auto& [name, answer] : cases) {
    // Each name is a list of its own, hence position 0. The byte 0x80 must count as 128, above M
    // at 77, even where char is signed.
    EXPECT_EQ(atOrAfterTarget({&name, 1}, "Makefile", 0), answer) << name;
  }
  const Name withNul[] = {"a\0a"sv};
  // The sv suffix keeps what follows the NUL, so the last bytes decide: a is below b.
  EXPECT_FALSE(atOrAfterTarget(withNul, "a\0b"sv, 0));
}

TEST(AtOrAfterTarget, RefusesAPositionOutsideTheList) {
  const std::vector<Name> files = {"a", "b"};
  using Limits = std::numeric_limits<Position>;
  for (const Position i : {Position{-1}, Position{2}, Limits::min(), Limits::max()}) {
    EXPECT_THROW(atOrAfterTarget(files, "a", i), std::out_of_range) << i;
  }
}

}  // namespace
