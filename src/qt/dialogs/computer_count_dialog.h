// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/dialogs/radio_list_dialog.h"

namespace korvane::dialogs {

// How many computers join a single-player game: two, three or four, or on
// World 2 eight or ten.
class ComputerCountDialog : public RadioListDialog {
  Q_OBJECT
 public:
  ComputerCountDialog(QWidget* parent, bool world2, int initial);

 private:
  // The choices of one map and the dialog's size around them.
  struct Offer;
  static Offer OfferFor(bool world2);
  ComputerCountDialog(QWidget* parent, const Offer& offer, int initial);
};

}  // namespace korvane::dialogs
