// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/turns/human_turn.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// After an attack, player 1 holds Alaska (1) with 5 armies and its
// neighbours 2 and 4; player 3 holds the rest.
struct Move : ::testing::Test {
  TestGame g;
  void SetUp() override {
    g.Board(3, 3, {{1, {1, 5}}, {2, {1, 1}}, {4, {1, 9}}});
    g.state.currentPlayer = 1;
    g.state.attackedThisTurn = true;
    g.state.moveArmiesLeft = 7;
  }
  // Plays one whole move. The answer is queued before the second click, because choosing the
  // target is what asks for the number.
  void MoveArmies(int from, int to, int n) {
    OnMoveCommand(g.game);
    OnTerritoryClick(g.game, from);
    g.ui.AnswerArmies({n});
    OnTerritoryClick(g.game, to);
  }
};

TEST_F(Move, ASourceWithFiveOffersAtMostFour) {
  OnMoveCommand(g.game);
  EXPECT_EQ(g.game.messages.entries.back().text, "Move from ? ");
  OnTerritoryClick(g.game, 1);
  EXPECT_EQ(g.state.phase, TurnPhase::MoveTo);
  // 5 is not on the offered list, so it moves nothing and the 4 after it is the answer that
  // counts.
  g.ui.AnswerArmies({5, 4});
  OnTerritoryClick(g.game, 2);
  EXPECT_EQ(g.ui.armyLists[0].front(), "4");  // min(5, 7 + 1) - 1
  EXPECT_EQ(g.state.territories[1].armies, 1);
  EXPECT_EQ(g.state.territories[2].armies, 5);
  EXPECT_EQ(g.state.moveArmiesLeft, 3);
  EXPECT_EQ(g.state.players[1].armyCount, 15);  // moves leave the total alone
}

TEST_F(Move, ThreeThenFourUseUpTheSeven) {
  MoveArmies(4, 1, 3);
  EXPECT_EQ(g.state.phase, TurnPhase::MoveFrom);
  EXPECT_TRUE(g.state.commands.move);
  MoveArmies(4, 2, 4);
  EXPECT_EQ(g.state.moveArmiesLeft, 0);
  // Territory 4 still has 9 - 3 - 4 = 2 armies and could give one more, so it is the spent
  // allowance that switches Move off.
  EXPECT_FALSE(g.state.commands.move);
  EXPECT_EQ(g.game.messages.entries.back().text, "Finish your turn, press Next.");
  EXPECT_EQ(g.state.territories[4].armies, 2);
}

TEST_F(Move, RefusedSourcesAndTargets) {
  OnMoveCommand(g.game);
  OnTerritoryClick(g.game, 2);  // a single army
  EXPECT_EQ(g.ui.beeps, 1);
  EXPECT_EQ(g.state.phase, TurnPhase::MoveFrom);
  // This source is accepted without a beep. The two refused targets after it raise the count from
  // 1 to 3 and leave the phase waiting for a target.
  OnTerritoryClick(g.game, 1);
  OnTerritoryClick(g.game, 1);  // the source itself
  OnTerritoryClick(g.game, 3);  // not own
  EXPECT_EQ(g.ui.beeps, 3);
  EXPECT_EQ(g.state.phase, TurnPhase::MoveTo);
}

TEST_F(Move, CancelBeforeTheFirstMoveBringsAttackBack) {
  OnMoveCommand(g.game);
  OnCancelCommand(g.game);
  EXPECT_TRUE(g.state.commands.attack);
  EXPECT_TRUE(g.state.commands.move);
  EXPECT_TRUE(g.state.commands.nextPlayer);

  // Cleared by hand, so the last check would notice a Cancel that switches attack on again.
  g.state.commands.attack = false;
  // Uses 2 of the 7, so armies are left to move and Move can be chosen and cancelled once more,
  // now after a completed move.
  MoveArmies(4, 1, 2);
  OnMoveCommand(g.game);
  OnCancelCommand(g.game);
  EXPECT_FALSE(g.state.commands.attack);  // moving ended the attacks
}

}  // namespace
}  // namespace korvane
