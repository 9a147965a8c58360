// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ai/ai_board.h"
#include "core/ai/attack.h"
#include "core/ai/continent_targets.h"
#include "core/ai/strength.h"

namespace korvane {
namespace {

// World, 1-for-1. Player 2 holds 9, 10 (4 armies) and 12 in and around
// South America; its only attack is 10 on 11 (2 armies).
class OpportunisticTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void SetUp() override {
    t.state.attackMode = AttackMode::OneForOne;
    t.state.computerAttackMargin = 3;
    LayBoard(t, 4, 2, {3, 4}, {{9, {2, 1}}, {10, {2, 4}}, {12, {2, 1}}, {11, {3, 2}}});
    // These steps work from the board, so they come after LayBoard. The two flags are set last, so
    // that nothing the steps left in them holds the attack back.
    RankStrength(t.game, true);
    ComputePlayerInfo(t.game);
    AssessContinents(t.game, false);
    t.game.computer.restrained = YesNo::No;
    t.game.computer.continentVetoed = YesNo::No;
  }
};

// 3 / 2 is 1.5, and the ratio has to be greater than that.
TEST_F(OpportunisticTest, ARatioOfExactlyOneAndAHalfIsNotEnough) {
  t.game.computer.armiesToPlace = 0;  // (4 - 1) / 2
  EXPECT_FALSE(OpportunisticAttack(t.game));
  EXPECT_FALSE(t.state.attackedThisTurn);
}

// One spare army lifts the ratio to 4 / 2 = 2. It must be on the board before the attack starts,
// hence the order of the first two texts; further texts may follow them.
TEST_F(OpportunisticTest, SpareArmiesCountTowardTheRatioAndArePlacedFirst) {
  t.game.computer.armiesToPlace = 1;  // (4 - 1 + 1) / 2
  EXPECT_TRUE(OpportunisticAttack(t.game));
  const auto texts = StatusTexts(t.game);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "pc II places 1 army.");
  EXPECT_EQ(texts[1], "pc II is attacking.");
  EXPECT_EQ(t.state.territories[11].owner, 2);
}

}  // namespace
}  // namespace korvane
