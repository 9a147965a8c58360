#pragma once

#include "qt/dialogs/dialog_base.h"

namespace korvane::dialogs {

// What the two attack modes mean; opened by the options dialog's Help.
class CAttackhelpDlg : public KorvaneDialog {
  Q_OBJECT
 public:
  explicit CAttackhelpDlg(QWidget* parent);
};

}  // namespace korvane::dialogs
