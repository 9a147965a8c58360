// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/turns/human_turn.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// The human (player 1) attacks by clicks on the World.
TEST(HumanAttack, ClicksPromptAndOccupy) {
  TestGame g;
  g.Board(3, 3, {{1, {1, 8}}, {4, {1, 1}}, {2, {3, 2}}});
  g.state.attackMode = AttackMode::OneForOne;
  g.state.currentPlayer = 1;
  g.state.humanNameOne = "Ann";
  g.state.phase = TurnPhase::AttackFrom;

  OnTerritoryClick(g.game, 4);  // a single army cannot attack
  EXPECT_EQ(g.ui.beeps, 1);
  EXPECT_EQ(g.state.phase, TurnPhase::AttackFrom);
  OnTerritoryClick(g.game, 1);
  EXPECT_EQ(g.state.phase, TurnPhase::AttackTo);
  OnTerritoryClick(g.game, 3);  // not a neighbour of Alaska
  EXPECT_EQ(g.ui.beeps, 2);

  // Both answers are queued before the click, because that one click asks for the attackers and
  // then for the occupiers.
  g.ui.AnswerArmies({5, 3});  // attack with 5, then move 3 in
  OnTerritoryClick(g.game, 2);
  EXPECT_EQ(g.ui.armyLists[0].front(), "7");
  EXPECT_EQ(g.state.territories[2].owner, 1);
  // One for one, the 2 defenders cost 2 attackers. One army enters with the conquest and the 3
  // answered follow, so 2 holds 1 + 3 = 4 and 1 keeps 2.
  EXPECT_EQ(g.state.territories[2].armies, 4);
  EXPECT_EQ(g.state.territories[1].armies, 8 - 2 - 1 - 3);
  EXPECT_EQ(g.state.displayTable[2], (TerritoryState{1, 4}));
  EXPECT_EQ(g.state.cardEarnedThisTurn, YesNo::Yes);
  EXPECT_TRUE(g.state.commands.nextPlayer);
  // The 3 armies that followed the conquest do not count against the 7 for later moves.
  EXPECT_EQ(g.state.moveArmiesLeft, 7);
  EXPECT_EQ(g.state.phase, TurnPhase::AttackFrom);
  std::vector<std::string> texts;
  for (const QueuedAction& e : g.game.messages.entries) texts.push_back(e.text);
  // Stops the test here on a short queue, since size() - 2 is unsigned and would wrap around.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2].rfind("You have earned a card : ", 0), 0u);
  EXPECT_EQ(texts.back(), "Attack from ? or press Move/Next.");
}

}  // namespace
}  // namespace korvane
