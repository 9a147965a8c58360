#pragma once

#include "qt/dialogs/radio_list_dialog.h"

namespace korvane::dialogs {

// How many computers join a single-player game.
class CPlayers810Dlg : public RadioListDialog {
  Q_OBJECT
 public:
  CPlayers810Dlg(QWidget* parent, int initial);
};

}  // namespace korvane::dialogs
