// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/lan_table.h"

namespace korvane {
namespace {

// The host records every turn's end of a LAN game; a joiner's history of an
// earlier game goes when the host's deal arrives.
TEST(LanHistory, TheHostRecordsEveryTurnAndAJoinerDropsAnEarlierGame) {
  LanTable table(2);
  Game& joiner = table.Joiner(2).game;
  joiner.history.Reset(joiner.state, 1);
  joiner.history.RecordTurnEnd(joiner.state, 7, 0, 0);  // of a game before
  ASSERT_EQ(joiner.history.points().size(), 1u);

  table.OpenLobby(MapId::World);
  table.Start(2);
  EXPECT_TRUE(joiner.history.points().empty());
  const GameHistory& host = table.Host().game.history;
  for (int round = 0; round < 20000 && host.points().size() < 12 && !table.AllWon(); ++round) {
    table.PlayRounds(1);
  }
  ASSERT_GE(host.points().size(), 12u);
  for (std::size_t i = 0; i < host.points().size(); ++i) {
    EXPECT_EQ(host.points()[i].turn, static_cast<int>(i) + 1);
  }
  for (const HistoryPoint& point : joiner.history.points()) EXPECT_NE(point.player, 7);
}

}  // namespace
}  // namespace korvane
