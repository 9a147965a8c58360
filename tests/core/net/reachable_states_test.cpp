// SPDX-License-Identifier: GPL-3.0-or-later
// Every state the rules reach in whole games is one a LAN message may carry
// and a saved game may hold: the snapshot check and the save check take it.
#include <gtest/gtest.h>

#include <string>

#include "core/ai/self_play.h"
#include "core/files/save_image.h"
#include "core/net/state_snapshot.h"
#include "support/lan_table.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Empty when both checks take the state, else what refused it.
std::string Refused(const Game& game) {
  // A LAN machine counts only itself as human; the checks of the rest hold
  // for any game on a map a snapshot covers.
  GameState lan = game.state;
  lan.humanCount = 1;
  const std::string_view bad = CheckSnapshot(DecodeSnapshot(BuildSnapshot(lan, game.exchange, {})));
  if (!bad.empty()) return "snapshot: " + std::string(bad);
  const SaveImage image = FillSaveImage(game.state);
  const SaveImageReading read = ReadSaveImage(image);
  if (!read.game) return "save: " + read.problem;
  return {};
}

class ComputersOnly : public ::testing::TestWithParam<MapId> {};

TEST_P(ComputersOnly, EveryTurnsEndPassesBothChecks) {
  for (std::uint32_t seed = 1; seed <= 4; ++seed) {
    TestGame t(GetParam());
    DealSelfPlayGame(t.game, GetParam(), 5, seed, seed % 2 == 0);
    ASSERT_EQ(Refused(t.game), "") << "seed " << seed;
    for (int turn = 0; turn < 3000 && PlaySelfPlayTurn(t.game); ++turn) {
      ASSERT_EQ(Refused(t.game), "") << "seed " << seed << " turn " << turn;
    }
    EXPECT_TRUE(t.state.gameWon) << "seed " << seed;
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, ComputersOnly, ::testing::Values(MapId::World, MapId::Europe));

int TurnsTaken(const GameState& s) {
  int turns = 0;
  for (int p = 1; p <= kMaxSeats; ++p) turns += s.turnsTaken[p];
  return turns;
}

// Five humans, so no computer's assessment recounts the army counts: every
// machine after every round, and every snapshot sent, pass, through a long
// game (two of these humans left alone can hold each other off for ever),
// nothing ends in network errors and the host refuses no move.
class FiveHumansOnTheLan : public ::testing::TestWithParam<int> {};

TEST_P(FiveHumansOnTheLan, EveryStatePassesBothChecks) {
  LanTable table(4);
  table.attack = GetParam();
  table.OpenLobby(MapId::World);
  ASSERT_EQ(table.Host().lan.RegisteredPlayers(), kMaxSeats);
  table.Start(0);
  std::vector<std::string> refusedSent;
  const auto check = table.net.delivered;
  table.net.delivered = [&](const MemoryNetwork::Event& e) {
    check(e);
    if (e.kind != MemoryNetwork::Event::Kind::Data || e.bytes.size() < kLengthFieldWidth) return;
    const NetMessage m = ParseMessage(std::string_view(e.bytes).substr(kLengthFieldWidth));
    if (ShapeOf(m.code) != PayloadShape::Snapshot) return;
    const std::string_view bad = CheckSnapshot(DecodeSnapshot(m.payload));
    if (!bad.empty()) refusedSent.push_back(std::to_string(m.code) + ": " + std::string(bad));
  };
  for (int round = 0; TurnsTaken(table.Host().game.state) < 600 && !table.AllWon(); ++round) {
    ASSERT_LT(round, 20000);
    table.PlayRounds(1);
    for (auto& m : table.machines) {
      ASSERT_EQ(Refused(m->game), "") << m->link.Name() << " round " << round;
      ASSERT_TRUE(m->ui.errors.empty()) << m->ui.errors.front() << " round " << round;
    }
    ASSERT_EQ(refusedSent, std::vector<std::string>{}) << "round " << round;
  }
  // Nor does the host's move check refuse any of it.
  for (const std::string& text : table.Host().ui.statusTexts) {
    EXPECT_EQ(text.rfind("Refused from ", 0), std::string::npos) << text;
  }
}

// Dice-like, one-for-one.
INSTANTIATE_TEST_SUITE_P(AttackModes, FiveHumansOnTheLan, ::testing::Values(0, 1));

}  // namespace
}  // namespace korvane
