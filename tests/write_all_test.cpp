/*
 * Gives writeAll a writer that takes scripted amounts and records what it was offered.
 */
#include "platform/write_all.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using namespace std::literals;

TEST(WriteAll, OffersTheRestUntilAllIsTakenOrAWriteFails) {
  const struct {
    std::vector<std::size_t> taken;
    std::vector<std::string_view> offers;
  } cases[] = {
      {{4}, {"abcd"}},
      {{1, 2, 1}, {"abcd", "bcd", "d"}},
      {{1, 0}, {"abcd", "bcd"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string_view> offers;
    platform::writeAll("abcd"sv, [&](std::string_view rest) {
      offers.push_back(rest);
      // An offer beyond the script makes at throw, so asking again after the 0 would fail the
      // test.
      return c.taken.at(offers.size() - 1);
    });
    EXPECT_EQ(offers, c.offers);
  }
}

}  // namespace
