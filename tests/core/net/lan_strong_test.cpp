// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "core/platform/null_ui.h"
#include "support/lan_table.h"

namespace korvane {
namespace {

struct Played {
  SharedBoard board;
  std::vector<HistoryPoint> points;
  int handOvers = 0;
};

// Some rounds of a LAN game whose host's computers all play Strong and whose
// host leaves every hand-over with a Strong computer due, as its window
// asks. The hand-over is then played, with the Strong choices worked out
// ahead on a copy of the host's game (as the window's worker does) or not.
Played Play(bool workedOut) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  table.Start(3);
  LanMachine& host = table.Host();
  host.game.strong.seats.fill(true);
  host.lan.WorkStrongTurnsAhead(true);
  Played played;
  for (int round = 0; round < 1500 && !table.AllWon(); ++round) {
    table.PlayRounds(1);
    if (!host.lan.StrongHandOverDue()) continue;
    ++played.handOvers;
    if (workedOut) {
      NullUi ui;
      FakeClock clock;
      ScriptedRandom random = host.random;
      Game copy = host.game;
      copy.ui = &ui;
      copy.random = &random;
      copy.clock = &clock;
      host.game.strong.ready = WorkOutHandOver(copy);
      EXPECT_FALSE(host.game.strong.ready.empty()) << "a Strong computer was due";
    }
    host.lan.HandOverNow();
    EXPECT_TRUE(host.game.strong.ready.empty()) << "every choice taken";
    EXPECT_FALSE(host.lan.StrongHandOverDue());
    table.net.DeliverAll();
  }
  played.board = BoardOf(host.game);
  played.points = host.game.history.points();
  return played;
}

// The hand-over played from choices worked out ahead plays the very game it
// plays when every Strong turn works its choice out itself.
TEST(LanStrongComputers, AHandOverWorkedOutAheadPlaysTheSameGame) {
  const Played itself = Play(false);
  const Played ahead = Play(true);
  EXPECT_GT(ahead.handOvers, 5);
  EXPECT_EQ(ahead.handOvers, itself.handOvers);
  EXPECT_GT(ahead.points.size(), 60u);
  EXPECT_TRUE(ahead.points == itself.points)
      << ahead.points.size() << " turns against " << itself.points.size();
  EXPECT_TRUE(ahead.board == itself.board);
}

}  // namespace
}  // namespace korvane
