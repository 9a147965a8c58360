// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/statistics_pane.h"

#include <QDir>
#include <QLibrary>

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

QStringList StatisticsModuleFolders(const QString& programFolder) {
  const QDir program(programFolder);
  return {program.absolutePath(), QDir::cleanPath(program.absoluteFilePath("../lib/korvane")),
          QDir::cleanPath(program.absoluteFilePath("../lib/games/korvane"))};
}

StatisticsPane* MakeStatisticsPane(const Game& game, QWidget* parent, const QStringList& folders,
                                   QString& error) {
  if (!Maker()) {
    QStringList tried;
    for (const QString& folder : folders) {
      // Only our own folders, by full path: never the library search path.
      QLibrary module(QDir(folder).absoluteFilePath(QStringLiteral("korvane-statistics")));
      if (!module.load()) {
        tried << module.errorString();
        continue;
      }
      Maker() = reinterpret_cast<StatisticsPaneMaker>(module.resolve(kStatisticsMakerSymbol));
      if (Maker()) break;
      tried << module.errorString();
      module.unload();
    }
    if (!Maker()) {
      error = tried.join(QLatin1Char('\n'));
      return nullptr;
    }
  }
  return Maker()(game, parent);
}

}  // namespace korvane::dialogs
