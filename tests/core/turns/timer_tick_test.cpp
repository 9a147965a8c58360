// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/playback/queues.h"
#include "core/turns/human_turn.h"
#include "core/turns/timer_tick.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Checks how OnTimerTick plays back what the game has queued, one entry per call. State such as
// state.territories changes at once, while the action queue and the message log hold what the
// player is still to see. A tick takes the oldest action first, turns to the log only once the
// actions are played out, and looks for a due human turn when both are empty. The same two queues
// hold back map clicks and the Next Player command.
TEST(Playback, OneActionPerTickThenTheMessages) {
  TestGame g;
  g.Board(3, 2);
  g.state.currentPlayer = 2;  // a computer: no human turn is due
  g.state.territories[7] = {2, 9};
  QueueTerritory(g.game, 7);
  QueueStatusText(g.game, "pc II is attacking.");
  AddMessage(g.game, "Attack from ?");

  OnTimerTick(g.game);
  EXPECT_EQ(g.state.displayTable[7], (TerritoryState{2, 9}));
  EXPECT_TRUE(g.ui.busy);
  EXPECT_TRUE(g.ui.statusTexts.empty());
  OnTimerTick(g.game);
  EXPECT_EQ(g.ui.LastStatus(), "pc II is attacking.");
  OnTimerTick(g.game);  // the action queue is played out: the first message
  EXPECT_EQ(g.ui.LastStatus(), "Attack from ?");
  EXPECT_TRUE(g.game.actions.Empty());
  // Busy outlasts the last message by one tick: it clears on the tick that finds nothing more to
  // show.
  EXPECT_TRUE(g.ui.busy);
  OnTimerTick(g.game);  // the log is played out too
  EXPECT_TRUE(g.game.messages.Empty());
  EXPECT_FALSE(g.ui.busy);
  EXPECT_EQ(g.ui.statusTexts.size(), 2u);
}

TEST(Playback, TheDisplayLagsUntilTheEntryPlays) {
  TestGame g;
  g.Board(3, 2);
  g.state.currentPlayer = 2;
  g.state.territories[3] = {3, 4};
  g.state.drawMarked = true;
  QueueTerritory(g.game, 3);
  EXPECT_EQ(g.state.displayTable[3], (TerritoryState{2, 1}));
  // With drawMarked set, the mark is made when the entry is queued, before the tick draws the
  // territory.
  EXPECT_EQ(g.state.territoryMark[3], YesNo::Yes);
  OnTimerTick(g.game);
  EXPECT_EQ(g.state.displayTable[3], (TerritoryState{3, 4}));
  EXPECT_EQ(g.ui.drawn.back(), (FakeUi::Drawn{3, true}));
}

TEST(Playback, TextsBeyondTheLimitAreDroppedButMovesNeverAre) {
  TestGame g;
  g.Board(3, 2);
  g.state.currentPlayer = 2;
  // Each round adds a territory entry and a text, so 100 rounds fill 200 entries. The last 50
  // rounds add territory entries only, which gives 150 and 100.
  for (int i = 0; i < 150; ++i) {
    g.state.territories[1].armies = i + 1;
    QueueTerritory(g.game, 1);
    QueueStatusText(g.game, "text " + std::to_string(i));
  }
  QueueAction(g.game, ActionKind::EndOfGame);
  for (int i = 0; i < 120; ++i) AddMessage(g.game, "message");
  AddMessageEntry(g.game, MessageKind::TurnCommands, 1);

  int territoryEntries = 0, texts = 0;
  for (const QueuedAction& e : g.game.actions.entries) {
    territoryEntries += e.kind == static_cast<int>(ActionKind::Territory);
    texts += e.kind == static_cast<int>(ActionKind::StatusText);
  }
  EXPECT_EQ(territoryEntries, 150);
  EXPECT_EQ(texts, 100);  // texts stop once 200 entries are held
  EXPECT_EQ(g.game.actions.entries.back().kind, static_cast<int>(ActionKind::EndOfGame));
  // Of the 120 messages 100 are kept; the TurnCommands entry still gets in as number 101.
  EXPECT_EQ(g.game.messages.Count(), 101);
  EXPECT_EQ(g.game.messages.entries.back().kind, static_cast<int>(MessageKind::TurnCommands));

  g.PlayOut();
  EXPECT_EQ(g.state.displayTable[1], (TerritoryState{2, 150}));
  EXPECT_TRUE(g.state.gameOver);
  EXPECT_TRUE(g.state.commands.attack);
}

TEST(Playback, ClicksAreRefusedWhileMovesPlay) {
  TestGame g;
  g.Board(3, 1);
  g.state.currentPlayer = 1;
  g.state.phase = TurnPhase::AttackFrom;
  // A pause shows nothing, yet it is an entry in the queue, and that alone turns the click into a
  // beep.
  QueuePause(g.game);
  OnMapClick(g.game, {}, 10, 10);
  EXPECT_EQ(g.ui.beeps, 1);
  EXPECT_EQ(g.state.selectedTerritory, 0);
}

TEST(Playback, NextPlayerWaitsForBothQueues) {
  TestGame g;
  g.state.commands.nextPlayer = true;
  EXPECT_TRUE(NextPlayerEnabled(g.game));
  AddMessage(g.game, "Press Next, finish your turn.");
  EXPECT_FALSE(NextPlayerEnabled(g.game));
  g.PlayOut();
  EXPECT_TRUE(NextPlayerEnabled(g.game));
}

TEST(Playback, AnEmptyTickStartsTheDueHumanTurnOnly) {
  TestGame g;
  g.Board(3, 1);
  g.state.currentPlayer = 1;
  g.state.humanTurnStarted = true;
  OnTimerTick(g.game);
  EXPECT_TRUE(g.game.messages.Empty());
  // The flag stops the announcement from repeating on every empty tick; the tick that starts the
  // turn sets it again.
  g.state.humanTurnStarted = false;
  OnTimerTick(g.game);
  EXPECT_TRUE(g.state.humanTurnStarted);
  EXPECT_EQ(g.ui.LastStatus(), "Player One is next.");
}

TEST(Playback, Intervals) {
  TestGame g;
  const struct {
    GameSpeed speed;
    int ms;
  } cases[] = {{GameSpeed::Slow, 1024},
               {GameSpeed::Fast, 768},
               {GameSpeed::VeryFast, 384},
               {GameSpeed::Fastest, 384}};
  // VeryFast and Fastest share 384 ms, so the interval alone can't tell them apart.
  for (const auto& c : cases) {
    g.state.gameSpeed = ToSpeedFlags(c.speed);
    EXPECT_EQ(PlaybackInterval(g.game), c.ms);
  }
}

}  // namespace
}  // namespace korvane
