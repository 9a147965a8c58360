// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/playback/queues.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Checks which calls leave an entry in the playback queue and that entries read back as they were
// recorded. In quick mode an ordinary status text is dropped, while the pause, the territory and
// the text queued with QueueStatusTextAlways stay, so four calls leave three entries.
TEST(Playback, QuickModeQueuesNoTexts) {
  TestGame g;
  g.state.gameSpeed.fast = true;
  QueueStatusText(g.game, "dropped");
  QueuePause(g.game);
  QueueTerritory(g.game, 1);
  QueueStatusTextAlways(g.game, "kept");
  ASSERT_EQ(g.game.actions.Count(), 3);
  EXPECT_EQ(g.game.actions.entries[2].text, "kept");
}

// The accessors read back what the appenders recorded, each by its meaning.
TEST(Playback, EntriesReadBackByWhatTheyMean) {
  TestGame g;
  g.Board(3, 2, {{5, {3, 7}}});
  // Set before the territory is queued, so that its entry reads back as highlighted.
  g.state.drawMarked = true;
  QueueTerritory(g.game, 5);
  // The numbers are the cards given up by kind, 1, 2, 0 and 1, then the armies received and the
  // trader.
  QueueAction(g.game, ActionKind::OpenCardWindow, 1, 2, 0, 1, 10, 4);
  AddMessageEntry(g.game, MessageKind::TurnCommands, 1);
  ASSERT_EQ(g.game.actions.Count(), 2);

  const QueuedAction& territory = g.game.actions.entries[0];
  EXPECT_EQ(territory.Territory(), 5);
  EXPECT_EQ(territory.ShownOwner(), 3);
  EXPECT_EQ(territory.ShownArmies(), 7);
  EXPECT_TRUE(territory.Highlighted());

  const QueuedAction& window = g.game.actions.entries[1];
  EXPECT_EQ(window.CardsGivenUp(CardKind::Artillery), 1);
  EXPECT_EQ(window.CardsGivenUp(CardKind::Infantry), 2);
  EXPECT_EQ(window.CardsGivenUp(CardKind::Cavalry), 0);
  EXPECT_EQ(window.CardsGivenUp(CardKind::Wild), 1);
  EXPECT_EQ(window.ArmiesReceived(), 10);
  EXPECT_EQ(window.Trader(), 4);

  EXPECT_TRUE(g.game.messages.entries.back().AttackPossible());
}

}  // namespace
}  // namespace korvane
