// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>

#include "core/maps/label_layout.h"
#include "core/playback/queues.h"
#include "core/rules/combat.h"
#include "core/turns/human_turn.h"
#include "core/turns/lifecycle.h"
#include "support/test_game.h"

namespace korvane {
namespace {

const LabelContext kLayout{MapId::World, ScreenLayout::Large, false};

MapPoint ClickPointOf(int t) {
  return PointTablesFor(MapId::World).click[static_cast<std::size_t>(t - 1)];
}

// Which map clicks the dispatcher lets through, and which of the refused ones
// beep. Player 1 attacks from Alaska (1, 5 armies) on the rest of the board.
TEST(MapClick, RefusalsAndBeeps) {
  ASSERT_EQ(HitTest(kLayout, 42, 0, 0), 0) << "the corner must lie outside every territory";
  const struct {
    const char* what;
    std::function<void(TestGame&)> arrange;
    bool outside;  // click the corner instead of Alaska
    int beeps;
    TurnPhase phaseAfter;
  } cases[] = {
      {"accepted", [](TestGame&) {}, false, 0, TurnPhase::AttackTo},
      {"during playback", [](TestGame& g) { QueuePause(g.game); }, false, 1, TurnPhase::AttackFrom},
      {"another LAN seat's turn",
       [](TestGame& g) {
         g.state.ownSeat = 2;
         g.state.gameKind = GameKind::LanJoin;
       },
       false, 1, TurnPhase::AttackFrom},
      {"between phases", [](TestGame& g) { g.state.phase = TurnPhase::None; }, false, 1,
       TurnPhase::None},
      {"after the game is won",
       [](TestGame& g) {
         g.state.phase = TurnPhase::None;
         g.state.gameWon = true;
       },
       false, 0, TurnPhase::None},
      {"outside every territory", [](TestGame&) {}, true, 0, TurnPhase::AttackFrom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame g;
    g.Board(3, 2, {{1, {1, 5}}});
    g.state.currentPlayer = 1;
    g.state.phase = TurnPhase::AttackFrom;
    c.arrange(g);
    const MapPoint p = c.outside ? MapPoint{0, 0} : ClickPointOf(1);
    OnMapClick(g.game, kLayout, p.x, p.y);
    EXPECT_EQ(g.ui.beeps, c.beeps);
    EXPECT_EQ(g.state.phase, c.phaseAfter);
    EXPECT_EQ(g.state.territoryPicked[1] == YesNo::Yes, c.phaseAfter == TurnPhase::AttackTo);
  }
}

// Player 1 takes the last territory of player 2, who holds cards; the
// computer player 3 plays next, and player 2 is passed over from then on.
TEST(TurnOrder, AKnockedOutPlayerKeepsHisCardsAndIsSkipped) {
  TestGame g;
  // Player 1 holds North America strongly, so player 3 cannot win at once.
  g.Board(3, 3, {{2, {2, 1}}});
  for (int t : {1, 3, 4, 5, 6, 7, 8, 9}) g.state.territories[t] = {1, 30};
  g.Recount(3);
  g.state.attackMode = AttackMode::OneForOne;
  g.state.currentPlayer = 1;
  g.state.players[2].cards = {1, 0, 2, 0};
  g.state.cardDeck = {13, 14, 12, 2};
  YesNo card = YesNo::Yes;
  ResolveAttack(g.game, 1, 3, 2, card);
  ASSERT_EQ(g.state.players[2].territoryCountOwned, 0);
  EXPECT_EQ(g.state.players[2].cards, (std::array<std::int32_t, 4>{1, 0, 2, 0}));

  EndTurn(g.game);
  g.PlayOut();
  EXPECT_EQ(g.state.turnsTaken[2], 0);
  EXPECT_EQ(g.state.turnsTaken[3], 1);
  EXPECT_EQ(g.state.currentPlayer, 1);
  EXPECT_EQ(g.state.players[2].cards, (std::array<std::int32_t, 4>{1, 0, 2, 0}));
}

// The human's winning attack: no card, no occupation question; the three
// texts of the win are shown before the end-of-game entry of the messages
// marks the board and gives New back.
TEST(HumanWin, EndsTheGameAfterTheTexts) {
  TestGame g;
  g.Board(3, 1, {{2, {2, 1}}});
  g.state.attackMode = AttackMode::OneForOne;
  g.state.territories[1].armies = 9;
  g.Recount(3);
  g.state.currentPlayer = 1;
  g.state.playerNames[1] = "Ann";
  g.state.commands.newGame = false;
  g.state.phase = TurnPhase::AttackFrom;
  g.ui.AnswerArmies({4});
  OnTerritoryClick(g.game, 1);
  OnTerritoryClick(g.game, 2);

  ASSERT_TRUE(g.state.gameWon);
  EXPECT_EQ(g.ui.armyLists.size(), 1u);  // no occupation question
  EXPECT_EQ(g.state.cardDeck, (std::array<std::int32_t, 4>{14, 14, 14, 2}));
  EXPECT_EQ(g.state.phase, TurnPhase::None);
  const CommandState& c = g.state.commands;
  EXPECT_FALSE(c.attack || c.add || c.cards || c.move || c.cancel || c.nextPlayer || c.save ||
               c.saveAs);

  const std::string won = "Ann has won the game ! , 1 losses. ";
  while (g.game.actions.playPosition < g.game.actions.Count()) OnTimerTick(g.game);
  EXPECT_EQ(std::count(g.ui.statusTexts.begin(), g.ui.statusTexts.end(), won), 3);
  EXPECT_FALSE(g.state.gameOver);  // the end entry waits in the messages
  g.PlayOut();
  EXPECT_TRUE(g.state.gameOver);
  EXPECT_TRUE(c.newGame);
  EXPECT_EQ(g.state.territoryMark[2], YesNo::Yes);
  // The course of the game ends with the winning turn, the whole board his.
  ASSERT_FALSE(g.game.history.points().empty());
  EXPECT_EQ(g.game.history.points().back().player, 1);
  EXPECT_EQ(g.game.history.points().back().players[1].territories, g.state.territoryCount);

  const int beeps = g.ui.beeps;
  OnTerritoryClick(g.game, 2);  // the phase is over: clicks change nothing
  OnMapClick(g.game, kLayout, ClickPointOf(2).x, ClickPointOf(2).y);
  EXPECT_EQ(g.ui.beeps, beeps);
}

// Attack, the source and the winning target clicked before the playback has
// shown "Attack from ?" or "to ?": at every speed the win is what the pane
// keeps, and the end of the game still comes.
TEST(HumanWin, PromptsStillWaitingDoNotOverwriteTheWin) {
  for (const GameSpeed speed :
       {GameSpeed::Slow, GameSpeed::Fast, GameSpeed::VeryFast, GameSpeed::Fastest}) {
    SCOPED_TRACE(static_cast<int>(speed));
    TestGame g;
    g.Board(3, 1, {{2, {2, 1}}});
    g.state.attackMode = AttackMode::OneForOne;
    g.state.gameSpeed = ToSpeedFlags(speed);
    g.state.territories[1].armies = 9;
    g.Recount(3);
    g.state.currentPlayer = 1;
    g.state.playerNames[1] = "Ann";
    g.state.commands.attack = true;
    OnAttackCommand(g.game);
    g.ui.AnswerArmies({4});
    OnTerritoryClick(g.game, 1);
    OnTerritoryClick(g.game, 2);
    ASSERT_TRUE(g.state.gameWon);
    g.PlayOut();
    EXPECT_EQ(g.ui.LastStatus(), "Ann has won the game ! , 1 losses. ");
    EXPECT_TRUE(g.state.gameOver);
  }
}

}  // namespace
}  // namespace korvane
