// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/dialogs/radio_list_dialog.h"

namespace korvane::dialogs {

// The map of a computers-only game; World 2 exists but is not offered.
class MapChoiceDialog : public RadioListDialog {
  Q_OBJECT
 public:
  MapChoiceDialog(QWidget* parent, int initial);
};

}  // namespace korvane::dialogs
