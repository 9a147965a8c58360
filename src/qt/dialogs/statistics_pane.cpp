// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/statistics_pane.h"

#include "qt/modules/module_loader.h"

namespace korvane::dialogs {

// A later call replaces the maker named before.
void UseStatisticsPaneMaker(StatisticsPaneMaker maker) {
  modules::ChosenMaker<StatisticsPaneMaker>() = maker;
}

// The lookup comes first and is what fills `error`; without a maker the function ends there, and
// neither the game nor the parent is touched.
StatisticsPane* MakeStatisticsPane(const Game& game, QWidget* parent, const QStringList& folders,
                                   QString& error) {
  const StatisticsPaneMaker maker = modules::MakerOf<StatisticsPaneMaker>(
      QStringLiteral("korvane-statistics"), kStatisticsMakerSymbol, folders, error);
  return maker ? maker(game, parent) : nullptr;
}

}  // namespace korvane::dialogs
