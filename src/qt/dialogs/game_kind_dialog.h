// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/dialogs/dialog_base.h"
#include "qt/dialogs/radio_choice.h"

namespace korvane::dialogs {

// The kind of game: single player, hotseat, computers only, LAN host, LAN join.
class GameKindDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  GameKindDialog(QWidget* parent, int kindChoice);
  int kindChoice() const { return choice_.Selected(); }
  RadioChoice& radios() { return choice_; }

 private:
  RadioChoice choice_;
};

}  // namespace korvane::dialogs
