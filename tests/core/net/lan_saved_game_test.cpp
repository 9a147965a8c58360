// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/files/file_fixtures.h"
#include "core/files/game_files.h"
#include "core/files/settings.h"
#include "core/turns/timer_tick.h"
#include "support/lan_table.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// A joiner may save in its own turn; opened alone, its seat is a computer's,
// so the computers play on until player 1 is due.
TEST(LanSavedGame, AGameSavedOnAJoinerOpensAndTheComputersPlayOn) {
  LanTable table(1);
  table.OpenLobby(MapId::World);
  table.Start(1);
  LanMachine& j2 = table.Joiner(2);
  ASSERT_TRUE(table.PlayUntil([&] {
    const GameState& s = j2.game.state;
    return s.currentPlayer == 2 && s.humanTurnStarted && s.commands.save;
  }));
  testing::TempFolder folder;
  SettingsFile settings{folder / "KorSettings.dat",
                        DefaultSettings(1280, (folder / "Documents").string())};
  const std::string file = (folder / "joiner.Korsv").string();
  j2.ui.fileAnswers = {file};
  SaveGameAs(j2.game, j2.game.files, settings);
  ASSERT_TRUE(j2.ui.errors.empty());

  TestGame later;
  later.ui.fileAnswers = {file};
  later.ui.yesNoAnswers = {true};
  OpenGame(later.game, later.game.files, settings);
  ASSERT_TRUE(later.ui.errors.empty()) << later.ui.errors.front();
  EXPECT_EQ(later.state.ownSeat, 0);
  later.PlayOut();
  EXPECT_EQ(later.state.currentPlayer, 1);
  EXPECT_TRUE(later.state.humanTurnStarted);
  EXPECT_EQ(later.state.turnsTaken[2], j2.game.state.turnsTaken[2] + 1);
  EXPECT_EQ(later.state.turnsTaken[3], j2.game.state.turnsTaken[3] + 1);
}

}  // namespace
}  // namespace korvane
