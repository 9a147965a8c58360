// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "core/game.h"
#include "qt/dialogs/statistics_pane.h"
#include "qt/dialogs/statistics_window.h"
#include "qt/modules/module_loader.h"

namespace korvane::dialogs {
namespace {

TEST(StatisticsModule, IsLookedForBesideTheProgramThenInItsLibFolder) {
  struct Case {
    const char* program;
    QStringList folders;
  };
  for (const Case& c : {
           Case{"/usr/games", {"/usr/games", "/usr/lib/korvane", "/usr/lib/games/korvane"}},
           Case{"/home/ann/.local/bin",
                {"/home/ann/.local/bin", "/home/ann/.local/lib/korvane",
                 "/home/ann/.local/lib/games/korvane"}},
       }) {
    EXPECT_EQ(modules::ModuleFolders(c.program), c.folders) << c.program;
  }
}

// The game's own way to the window: the module the build puts beside the
// program, loaded by its full path, its window a real statistics window.
TEST(StatisticsModule, LoadsAndMakesTheWindow) {
  Game game;
  QString error;
  UseStatisticsPaneMaker(nullptr);
  QTemporaryDir empty;
  EXPECT_EQ(MakeStatisticsPane(game, nullptr, {empty.path()}, error), nullptr);
  EXPECT_TRUE(error.contains("korvane-statistics")) << error.toStdString();

  error.clear();
  std::unique_ptr<StatisticsPane> pane(
      MakeStatisticsPane(game, nullptr, {empty.path(), KORVANE_STATISTICS_MODULE_DIR}, error));
  ASSERT_NE(pane, nullptr) << error.toStdString();
  EXPECT_TRUE(error.isEmpty());
  EXPECT_EQ(pane->windowTitle(), "Statistics");
  pane->Refresh();
  UseStatisticsPaneMaker(nullptr);
}

}  // namespace
}  // namespace korvane::dialogs
