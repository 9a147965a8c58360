// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/maps/label_layout.h"
#include "core/rules/moves.h"
#include "core/turns/human_turn.h"
#include "core/turns/lifecycle.h"
#include "core/turns/new_game.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// A whole first turn on the World, played the way a person plays it: by
// clicks on the map and by the turn commands.
struct FirstTurn : ::testing::Test {
  TestGame g;
  const LabelContext layout{MapId::World, ScreenLayout::Large, false};

  void Click(int t) {
    const MapPoint p = PointTablesFor(MapId::World).click[static_cast<std::size_t>(t - 1)];
    OnMapClick(g.game, layout, p.x, p.y);
  }
  int Owner(int t) const { return g.state.territories[t].owner; }
  int Armies(int t) const { return g.state.territories[t].armies; }
};

TEST_F(FirstTurn, PlacementContinentArmiesAttackMoveAndNext) {
  ResetGame(g.game);
  g.ui.kindAnswers = {game_kind_row::kSinglePlayer};
  g.ui.optionAnswers = {GameOptionsChoice{0, 1, false, false}};
  g.ui.computerAnswers = {0};
  g.ui.nameAnswers = {"Ann"};
  ASSERT_TRUE(NewGame(g.game));
  const CommandState& c = g.state.commands;

  // Initial placement: the computers before Ann place when played back,
  // then Ann puts 3 at a time on her territories until her 21 are placed.
  g.PlayOut();
  ASSERT_EQ(g.state.currentPlayer, 1);
  ASSERT_EQ(g.state.phase, TurnPhase::InitialPlacement);
  EXPECT_FALSE(c.attack);
  Click(Owner(1) == 1 ? 2 : 1);  // a click on an enemy territory beeps
  int t = 1;
  while (g.state.phase == TurnPhase::InitialPlacement && g.state.currentPlayer == 1) {
    while (Owner(t) != 1 || Armies(t) != 1) t = t % 42 + 1;
    g.ui.AnswerArmies({3});
    Click(t);
  }
  EXPECT_EQ(g.ui.beeps, 1);

  // The computers after her place, then her first turn starts.
  g.PlayOut();
  ASSERT_EQ(g.state.currentPlayer, 1);
  ASSERT_TRUE(g.state.humanTurnStarted);
  EXPECT_TRUE(c.attack);
  EXPECT_TRUE(c.add);
  EXPECT_FALSE(c.nextPlayer);
  EXPECT_FALSE(c.cancel);

  // Attack: from her strongest territory on a weaker neighbour.
  int from = 0, to = 0;
  for (int s = 1; s <= 42 && to == 0; ++s) {
    if (Owner(s) != 1) continue;
    const NeighbourList& nb = g.game.map.adjacency[s];
    for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
      if (Owner(nb[i]) != 1 && Armies(s) - 1 > Armies(nb[i])) {
        from = s;
        to = nb[i];
        break;
      }
    }
  }
  ASSERT_NE(to, 0);
  OnAttackCommand(g.game);
  EXPECT_FALSE(c.add);
  EXPECT_FALSE(c.attack);
  EXPECT_TRUE(c.cancel);
  Click(from);
  EXPECT_EQ(g.state.phase, TurnPhase::AttackTo);
  const int sent = Armies(from) - 1;
  g.ui.AnswerArmies({sent, 1});  // all in, then move one more army across
  Click(to);
  EXPECT_EQ(Owner(to), 1);
  EXPECT_EQ(Armies(to), 2);
  EXPECT_TRUE(c.nextPlayer);
  EXPECT_FALSE(c.add);  // attacking and reinforcing exclude each other
  EXPECT_EQ(g.state.cardEarnedThisTurn, YesNo::Yes);

  // Move: one army back along the same border.
  if (c.move) {
    OnMoveCommand(g.game);
    EXPECT_FALSE(c.attack);
    Click(to);
    g.ui.AnswerArmies({1});
    Click(from);
    EXPECT_EQ(g.state.moveArmiesLeft, 6);
    EXPECT_EQ(Armies(to), 1);
  }

  // Next player: only once the messages have played.
  g.PlayOut();
  ASSERT_TRUE(NextPlayerEnabled(g.game));
  EndTurn(g.game);
  EXPECT_FALSE(c.attack);
  EXPECT_FALSE(c.nextPlayer);
  EXPECT_FALSE(c.save);
  // The computers take their turns; then Ann's second turn begins.
  g.PlayOut();
  EXPECT_EQ(g.state.turnsTaken[1], 1);
  EXPECT_EQ(g.state.turnsTaken[2], 1);
  EXPECT_EQ(g.state.turnsTaken[3], 1);
  EXPECT_EQ(g.state.currentPlayer, 1);
  EXPECT_TRUE(g.state.humanTurnStarted);
  EXPECT_EQ(g.state.cardEarnedThisTurn, YesNo::No);
}

TEST_F(FirstTurn, HotseatHandsTheTurnToPlayerTwo) {
  g.Board(4, 3);
  for (int t = 1; t <= 10; ++t) g.state.territories[t].owner = 1;
  for (int t = 11; t <= 20; ++t) g.state.territories[t].owner = 2;
  g.Recount(4);
  g.state.gameKind = GameKind::Hotseat;
  g.state.humanCount = 2;
  g.state.currentPlayer = 1;
  EndTurn(g.game);
  g.PlayOut();
  EXPECT_EQ(g.state.currentPlayer, 2);  // player 2 is human: no computer ran
  EXPECT_EQ(g.state.turnsTaken[3], 0);
  EXPECT_TRUE(g.state.humanTurnStarted);
  EXPECT_TRUE(IsHumanHere(g.state, 2));
}

}  // namespace
}  // namespace korvane
