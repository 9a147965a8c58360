// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include "qt/view/map_view.h"

class QLabel;
class QToolBar;

namespace korvane {

namespace dialogs {
class StatisticsPane;
}

// The main window: menu bar, the two toolbars and the blank band, the status bar
// with its three panes, and the map window as its only client. It has no
// sizing border: its size follows the map of the layout.
class MainWindow final : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(const ProgramFolders& folders, const ScreenFacts& screen);

  GameHost& host() { return *host_; }
  MapView& view() { return *view_; }
  QMenu* turnMenu() const { return turnMenu_; }
  QToolBar* fileToolbar() const { return fileBar_; }
  QToolBar* turnToolbar() const { return turnBar_; }
  QLabel* messagePane() const { return messagePane_; }
  QLabel* cardsPane() const { return cardsPane_; }
  QLabel* lossesPane() const { return lossesPane_; }
  // The statistics window once opened, else nullptr.
  dialogs::StatisticsPane* statisticsWindow() const { return statistics_; }

  // Fixed size around the map, at the place the layout gives on this screen.
  void ApplyGeometry();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolbars();
  void BuildStatusBar();
  void ShowStatistics();
  void RefreshStatistics();

  GameHost* host_;
  MapView* view_;
  QMenu* turnMenu_ = nullptr;
  QToolBar* fileBar_ = nullptr;
  QToolBar* turnBar_ = nullptr;
  QToolBar* blankBand_ = nullptr;
  QLabel* messagePane_ = nullptr;
  QLabel* cardsPane_ = nullptr;
  QLabel* lossesPane_ = nullptr;
  dialogs::StatisticsPane* statistics_ = nullptr;
};

// The top-left corner of the frame for a layout on a screen.
QPoint FrameOrigin(ScreenLayout layout, const ScreenFacts& screen, int captionHeight);

}  // namespace korvane
