// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QWidget>
#include <map>

#include "core/window_model/commands.h"
#include "qt/host/game_host.h"

class QAction;
class QMenu;

namespace korvane {

// The map window: shows the host's map image, and hands the mouse and the
// keys to the host. It holds the window's actions, one per command, which
// run their command through the host and take their enabled and checked
// state from it; the turn commands' menu is also its right-click menu.
class MapView final : public QWidget {
  Q_OBJECT

 public:
  MapView(GameHost& host, QWidget* parent = nullptr);

  GameHost& host() { return host_; }

  QAction* ActionOf(CommandId id) const;
  // The menu of the turn commands, shown on a right click.
  void SetTurnMenu(QMenu* menu) { turnMenu_ = menu; }
  // Enabled and checked state of every action, from the core.
  void RefreshCommands();

  static QSize MapSize(ScreenLayout layout);
  // A point of the window, in map pixels: the board may be larger.
  QPoint ToMap(QPointF at) const;

 signals:
  // Once, after the first map has been painted: what can wait until the
  // player sees the board goes here.
  void firstPainted();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildActions();
  void FollowLayout();

  GameHost& host_;
  std::map<CommandId, QAction*> actions_;
  QMenu* turnMenu_ = nullptr;
  bool painted_ = false;
  // For bench/startup: whether the first map on the screen is to be
  // reported (only when KORVANE_REPORT_FIRST_PAINT is set).
  bool reportFirstPaint_ = qEnvironmentVariableIsSet("KORVANE_REPORT_FIRST_PAINT");
};

}  // namespace korvane
