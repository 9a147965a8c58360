// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/dialogs/dialog_base.h"

namespace korvane::dialogs {

// What the two attack modes mean; opened by the options dialog's Help.
class AttackHelpDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  explicit AttackHelpDialog(QWidget* parent);
};

}  // namespace korvane::dialogs
