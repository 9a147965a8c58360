// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/rules/cards.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Checks which sets of cards a hand may trade, what they pay, and how the labels are read back.
// GenerateTradeOptions can return blank labels, which Offered drops, so the tests compare the
// filled ones in their order. ParseTradeLabel turns such a label into card counts and armies. The
// counts stand in the order a, i, c, w throughout.
std::vector<std::string> Offered(int a, int i, int c, int w) {
  std::vector<std::string> v;
  for (const std::string& label : GenerateTradeOptions(a, i, c, w)) {
    if (!label.empty()) v.push_back(label);
  }
  return v;
}

TEST(TradeOptions, TheExampleHands) {
  using V = std::vector<std::string>;
  // A set of n cards pays 5 * (n - 1) armies, and wild cards count with one of the kinds: 2a + 2i
  // + 1w is a set of three and a set of two, 10 + 5 = 15. The lists do not name each possible set:
  // 1/1/0/1 offers 1a + 1w but not 1i + 1w, so contents and order are both compared exactly.
  const struct {
    int a, i, c, w;
    V options;
  } cases[] = {
      {2, 0, 0, 0, {"2a = 5 armies"}},
      {3, 0, 0, 0, {"3a = 10 armies", "2a = 5 armies"}},
      {1, 1, 0, 1, {"1a + 1w = 5 armies"}},
      {1, 1, 1, 0, {}},
      {0, 0, 1, 2, {"1c + 2w = 10 armies", "1c + 1w = 5 armies"}},
      {2, 0, 0, 1, {"2a + 1w = 10 armies", "2a = 5 armies", "1a + 1w = 5 armies"}},
      {2, 2, 0, 0, {"2a + 2i = 10 armies", "2a = 5 armies", "2i = 5 armies"}},
      {2, 3, 0, 0, {"2a + 3i = 15 armies", "2a = 5 armies", "3i = 10 armies"}},
      {2,
       2,
       0,
       1,
       {"2a + 2i + 1w = 15 armies", "2a + 2i = 10 armies", "2a = 5 armies", "2i = 5 armies",
        "2a + 1w = 10 armies", "2i + 1w = 10 armies"}},
      {3,
       0,
       1,
       1,
       {"3a + 1w = 15 armies", "3a = 10 armies", "2a + 1w = 10 armies", "2a = 5 armies",
        "1a + 1w = 5 armies", "1c + 1w = 5 armies"}},
      {4,
       0,
       0,
       1,
       {"4a + 1w = 20 armies", "4a = 15 armies", "3a = 10 armies", "2a = 5 armies",
        "3a + 1w = 15 armies", "2a + 1w = 10 armies"}},
      {5, 0, 0, 0, {"5a = 20 armies", "4a = 15 armies", "3a = 10 armies", "2a = 5 armies"}},
      {0, 0, 0, 2, {"2w = 5 armies"}},
      {1, 1, 1, 2, {"1c + 2w = 10 armies", "1c + 1w = 5 armies"}},
      // Small hands with wild cards.
      {0, 1, 0, 1, {"1i + 1w = 5 armies"}},
      {1, 0, 0, 2, {"1a + 2w = 10 armies", "1a + 1w = 5 armies"}},
      {1, 1, 0, 2, {"1a + 2w = 10 armies", "1a + 1w = 5 armies"}},
      {2,
       0,
       0,
       2,
       {"2a + 2w = 15 armies", "2a = 5 armies", "2a + 1w = 10 armies", "1a + 1w = 5 armies"}},
      // A single wild card is no set.
      {0, 0, 0, 1, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Offered(c.a, c.i, c.c, c.w), c.options)
        << "hand " << c.a << "/" << c.i << "/" << c.c << "/" << c.w;
  }
}

TEST(TradeOptions, LabelsParseIntoTheTradeTable) {
  const struct {
    const char* label;
    TradeEntry entry;
  } cases[] = {
      {"2a + 2i + 1w = 15 armies", {{2, 2, 0, 1}, 15}},
      {"1c + 2w = 10 armies", {{0, 0, 1, 2}, 10}},
      {"3i = 10 armies", {{0, 3, 0, 0}, 10}},  // the 'a' of "armies" counts nothing
      {"", {{0, 0, 0, 0}, 0}},
  };
  // The entry holds the four counts and then the armies; an empty label gives zeros.
  for (const auto& c : cases) EXPECT_EQ(ParseTradeLabel(c.label), c.entry) << c.label;
}

TEST(Hand, TradablePairs) {
  // Two cards alike make a pair, and so does a single card with a wild one. Three different kinds
  // without a wild card do not.
  const struct {
    std::array<std::int32_t, 4> cards;
    bool pair;
  } cases[] = {
      {{1, 1, 1, 0}, false}, {{1, 1, 0, 1}, true},  {{2, 0, 0, 0}, true},
      {{0, 0, 0, 2}, true},  {{1, 0, 0, 0}, false}, {{2, 2, 1, 0}, false},  // five must trade
  };
  for (const auto& c : cases) {
    PlayerSlot slot;
    slot.cards = c.cards;
    EXPECT_EQ(HandHasPair(slot), c.pair);
  }
}

}  // namespace
}  // namespace korvane
