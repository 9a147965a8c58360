// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/ui.h"
#include "qt/dialogs/dialog_base.h"
#include "qt/dialogs/radio_choice.h"

class QCheckBox;

namespace korvane::dialogs {

// Map, attack mode and the options of a new game. World 2 and capital
// cities are never offered; "Hidden territories" is hidden in a LAN game.
class GameOptionsDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  GameOptionsDialog(QWidget* parent, const GameOptionsChoice& initial, bool lan);

  GameOptionsChoice choice() const;
  RadioChoice& maps() { return map_; }
  RadioChoice& attacks() { return attack_; }
  QCheckBox* hiddenBox() const { return hidden_; }
  QCheckBox* capitalsBox() const { return capitals_; }
  QPushButton* helpButton() const { return help_; }

 private:
  RadioChoice map_;
  RadioChoice attack_;
  QCheckBox* hidden_;
  QCheckBox* capitals_;
  QPushButton* help_;
};

}  // namespace korvane::dialogs
