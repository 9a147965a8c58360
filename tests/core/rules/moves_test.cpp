// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/rules/moves.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Player 1 holds Alaska (1) with 5 armies and its neighbours 2 and 4 (one
// and nine armies); player 3 holds the rest.
TEST(TurnCheck, AttackAndMoveNeedMoreThanOneArmy) {
  TestGame g;
  g.Board(3, 3, {{1, {1, 5}}, {2, {1, 1}}, {4, {1, 9}}});
  g.state.currentPlayer = 1;
  TurnCheck(g.game);
  EXPECT_EQ(g.state.canAttack, CanAttack::Yes);
  EXPECT_EQ(g.state.canMove, YesNo::Yes);
  g.state.territories[1].armies = 1;
  g.state.territories[4].armies = 1;
  TurnCheck(g.game);  // single armies can neither attack nor move
  EXPECT_EQ(g.state.canAttack, CanAttack::No);
  EXPECT_EQ(g.state.canMove, YesNo::No);
}

}  // namespace
}  // namespace korvane
