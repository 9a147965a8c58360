// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window_model/colour_edit.h"
#include "qt/dialogs/dialog_base.h"

namespace korvane::dialogs {

// The colours: the live colours beside the new ones, a "Change" button per
// row, "Restore defaults". The model in the core does the bookkeeping.
class ColoursDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  ColoursDialog(QWidget* parent, ColourEdit& model);

  QPushButton* changeButton(int slot) const;
  QPushButton* restoreButton() const { return restore_; }
  // Where a slot's colour is painted, in the live or the new column.
  QRect SwatchOf(int slot, bool edited) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Pick(int slot);

  ColourEdit& model_;
  QPushButton* restore_;
};

}  // namespace korvane::dialogs
