// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "qt/dialogs/dialog_base.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class QListWidget;

namespace korvane::dialogs {

// The army-count list. It has no Cancel button; Escape and the close box
// reject it, and the question comes again. A double click or Enter picks
// the entry.
class ArmyCountDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  ArmyCountDialog(QWidget* parent, const std::vector<std::string>& entries);
  std::string armyChoice() const;
  QListWidget* list() const { return list_; }
  // Opens beside `area` (global coordinates) on the screen that holds it.
  void PlaceBeside(const QRect& area);

 protected:
  // The window frame is known once shown: the place is taken again with it.
  void showEvent(QShowEvent* event) override;

 private:
  void Place();

  QListWidget* list_;
  QRect area_;
};

// Where a window of `size` goes beside `area` without covering it: to the
// right when there is room on `screen`, else to the left, else on the side
// with more room; level with the area's middle; always on the screen.
QPoint BesideArea(const QRect& area, const QSize& size, const QRect& screen);

}  // namespace korvane::dialogs
