// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "support/lan_table.h"

namespace korvane {
namespace {

// A host and two joiners with two computer players play one whole game; every
// message leaves its receiver with the board it carried, and whenever the
// network is quiet and the host's replay done, every machine holds the host's
// board.
class WholeLanGame : public ::testing::TestWithParam<MapId> {};

TEST_P(WholeLanGame, EveryMachineKeepsTheHostsBoardToTheEnd) {
  LanTable table(2);
  table.OpenLobby(GetParam());
  ASSERT_EQ(table.Host().lan.RegisteredPlayers(), 3);
  table.Start(2);
  ASSERT_EQ(table.Host().game.state.playerCount, 5);
  for (int round = 0; round < 20000 && !table.AllWon(); ++round) {
    table.PlayRounds(1);
    // A computer's initial placement is made as the host replays it; the
    // next message carries it.
    if (table.net.Quiet() && table.Host().game.actions.Empty()) {
      ASSERT_EQ(table.DifferentFromHost(), std::vector<std::string>{}) << "round " << round;
    }
    ASSERT_EQ(table.mismatches, std::vector<std::string>{});
    for (auto& m : table.machines) ASSERT_TRUE(m->ui.errors.empty()) << m->ui.errors.front();
  }
  ASSERT_TRUE(table.AllWon());
  EXPECT_EQ(table.DifferentFromHost(), std::vector<std::string>{});
  // Every state honest play reaches passes the host's move check.
  for (const std::string& text : table.Host().ui.statusTexts) {
    EXPECT_EQ(text.rfind("Refused from ", 0), std::string::npos) << text;
  }
  const GameState& host = table.Host().game.state;
  int winner = 0;
  for (int p = 1; p <= host.playerCount; ++p) {
    if (host.players[p].territoryCountOwned == host.territoryCount) winner = p;
  }
  ASSERT_NE(winner, 0);
  for (auto& m : table.machines) {
    EXPECT_EQ(m->game.state.players[winner].territoryCountOwned, host.territoryCount);
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, WholeLanGame, ::testing::Values(MapId::World, MapId::Europe));

}  // namespace
}  // namespace korvane
