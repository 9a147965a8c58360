// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window as the player opens it from the Scores menu.
#include <QAction>
#include <QtCharts/QLineSeries>

#include "qt/dialogs/statistics_window.h"
#include "window_fixture.h"

namespace korvane {
namespace {

using StatisticsOpen = testing::WindowFixture;

// Disabled before a deal; once dealt it opens modeless beside the map and
// follows the history after every event.
TEST_F(StatisticsOpen, OpensBesideTheMapAndFollowsTheHistory) {
  Open({3200, 1440, false});  // room to the right of the map
  QAction* statistics = view().ActionOf(CommandId::Statistics);
  EXPECT_FALSE(statistics->isEnabled());
  {
    testing::AcceptEveryDialog accept;
    view().ActionOf(CommandId::NewGame)->trigger();
  }
  ASSERT_NE(game().state.currentPlayer, 0);
  ASSERT_TRUE(statistics->isEnabled());
  statistics->trigger();
  auto* w = dynamic_cast<dialogs::StatisticsWindow*>(frame->statisticsWindow());
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  // Right of the map, at its top (the offscreen platform adds its own frame).
  EXPECT_GT(w->x(), frame->frameGeometry().right() - 20);
  EXPECT_NEAR(w->y(), frame->frameGeometry().top(), 40);

  const int before = w->line(0, 1)->count();
  game().history.RecordTurnEnd(game().state, 1, 0, 0);
  host().TimerTick();  // any event: the window catches up after it
  EXPECT_EQ(w->line(0, 1)->count(), before + 1);
  EXPECT_EQ(w->line(0, 1)->points().back().y(), game().state.players[1].territoryCountOwned);
}

}  // namespace
}  // namespace korvane
