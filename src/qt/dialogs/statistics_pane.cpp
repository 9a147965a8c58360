// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/statistics_pane.h"

#include "qt/modules/module_loader.h"

namespace korvane::dialogs {

namespace {

// The program's one choice of maker, set once at start or found once.
StatisticsPaneMaker& Maker() {
  static StatisticsPaneMaker maker = nullptr;
  return maker;
}

}  // namespace

void UseStatisticsPaneMaker(StatisticsPaneMaker maker) {
  Maker() = maker;
}

StatisticsPane* MakeStatisticsPane(const Game& game, QWidget* parent, const QStringList& folders,
                                   QString& error) {
  if (!Maker()) {
    Maker() = reinterpret_cast<StatisticsPaneMaker>(modules::LoadModuleFunction(
        QStringLiteral("korvane-statistics"), kStatisticsMakerSymbol, folders, error));
    if (!Maker()) return nullptr;
  }
  return Maker()(game, parent);
}

}  // namespace korvane::dialogs
