// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ai/ai_board.h"
#include "core/ai/attack.h"

namespace korvane {
namespace {

// World, dice. Player 2 on 10 and 12 (5 armies) sweeps South America's
// other two territories: 11 (3 armies) needs help, 13 (1 army) does not.
class SweepTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void SetUp() override {
    LayBoard(t, 4, 2, {3, 4}, {{10, {2, 1}}, {12, {2, 5}}, {11, {3, 3}}, {13, {3, 1}}});
  }
  // Sweeps 11 and 13, listed from index 1, with the given spare armies and no card potential to
  // add to them.
  std::vector<std::string> SweepWith(int spare) {
    t.game.computer.armiesToPlace = spare;
    t.game.computer.cardPotential = 0;
    TerritoryList enemies;
    enemies[1] = 11;
    enemies[2] = 13;
    Sweep(t.game, enemies, false);
    return StatusTexts(t.game);
  }
};

// The attack on 11 takes 4 of the 5 spare armies and the last one is placed separately, so none
// remain.
TEST_F(SweepTest, UnsafeAttacksGetWhatTheyNeedAndTheRestGoesToTheFirstAttacker) {
  const auto texts = SweepWith(5);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "pc II places 4 armies.");
  EXPECT_EQ(texts[1], "pc II places 1 army.");
  EXPECT_EQ(texts[2], "pc II is attacking.");
  EXPECT_EQ(t.game.computer.armiesToPlace, 0);
}

// With 2 of the 4 armies needed, both are placed and the attack still begins.
TEST_F(SweepTest, PlacementStopsWhenTheSpareArmiesRunOut) {
  const auto texts = SweepWith(2);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "pc II places 2 armies.");
  EXPECT_EQ(texts[1], "pc II is attacking.");
}

// 10 and 12 now hold one army each, and an attacker must leave one behind, so no attack can start
// and no action is recorded.
TEST_F(SweepTest, NothingToAttackMarksTheSweepFailed) {
  t.state.territories[12].armies = 1;
  t.state.territories[11].armies = 9;
  SweepWith(0);
  EXPECT_TRUE(t.game.computer.sweepFailed);
  EXPECT_TRUE(t.game.actions.Empty());
}

}  // namespace
}  // namespace korvane
