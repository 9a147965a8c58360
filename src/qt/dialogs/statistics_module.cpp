// SPDX-License-Identifier: GPL-3.0-or-later
// The entry of the statistics window's module: the one symbol the game
// looks up when the window is first opened.
#include "qt/dialogs/statistics_window.h"

extern "C" Q_DECL_EXPORT korvane::dialogs::StatisticsPane* KorvaneMakeStatisticsWindow(
    const korvane::Game& game, QWidget* parent) {
  return new korvane::dialogs::StatisticsWindow(game, parent);
}
