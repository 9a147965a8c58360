// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/player_colours.h"

#include <gtest/gtest.h>

#include <set>

#include "core/state/game_state.h"

namespace korvane {
namespace {

// Player 6's normal slot is 10 and not 5, because slot 5 is already player 1's marked one. Normal
// and marked slots are mixed through the numbers, so callers should ask these functions instead of
// working a slot out themselves.
TEST(PlayerColours, EveryPlayerHasTwoSlotsOfHisOwnInTheFilesOrder) {
  EXPECT_EQ(NormalColourSlot(1), 0);
  EXPECT_EQ(MarkedColourSlot(1), 5);
  EXPECT_EQ(NormalColourSlot(6), 10);
  EXPECT_EQ(MarkedColourSlot(10), 19);
  std::set<int> taken;
  for (int player = 1; player <= kMaxPlayers; ++player) {
    for (const bool marked : {false, true}) {
      const int slot = marked ? MarkedColourSlot(player) : NormalColourSlot(player);
      EXPECT_TRUE(taken.insert(slot).second) << slot;
      EXPECT_EQ(PlayerOfColourSlot(slot), player) << slot;
      EXPECT_EQ(IsMarkedColourSlot(slot), marked) << slot;
    }
  }
  // No slot was taken twice, so two slots for each player use up exactly as many numbers as there
  // are colours.
  EXPECT_EQ(taken.size(), static_cast<std::size_t>(settings_layout::kColours));
}

// Three different values, so that swapped parts would show.
TEST(PlayerColours, PartsOfAColourAsTheFilesKeepIt) {
  const RgbParts parts = PartsOf(Rgb(10, 20, 200));
  EXPECT_EQ(parts.red, 10);
  EXPECT_EQ(parts.green, 20);
  EXPECT_EQ(parts.blue, 200);
  EXPECT_EQ(PartsOf(0xFF0000FFu).blue, 0);  // the unused top byte is no blue
}

}  // namespace
}  // namespace korvane
