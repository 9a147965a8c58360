// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

namespace korvane {
struct Game;
}

namespace korvane::dialogs {

// The statistics window as the frame drives it. Its chart is drawn with Qt
// Charts, whose libraries (OpenGL's among them) cost more than a megabyte
// and some milliseconds at every start: the window lives in a module of its
// own, loaded when it is first opened.
class StatisticsPane : public QWidget {
 public:
  using QWidget::QWidget;

  // The players' colours, by player 1..10.
  virtual void SetColours(const std::array<QColor, 11>& colours) = 0;
  // Where Save picture starts.
  virtual void SetPictureFolder(const QString& folder) = 0;
  // Catches up with the game's history.
  virtual void Refresh() = 0;
};

using StatisticsPaneMaker = StatisticsPane* (*)(const Game& game, QWidget* parent);

// The name the module exports its maker under.
inline constexpr char kStatisticsMakerSymbol[] = "KorvaneMakeStatisticsWindow";

// A program that links the window in (the tests) names its maker here; the
// game itself loads the module.
void UseStatisticsPaneMaker(StatisticsPaneMaker maker);

// The window, from the maker named or from the module korvane-statistics in
// `folders` (modules::ModuleFolders); nullptr with `error` set when the
// module cannot be loaded.
StatisticsPane* MakeStatisticsPane(const Game& game, QWidget* parent, const QStringList& folders,
                                   QString& error);

}  // namespace korvane::dialogs
