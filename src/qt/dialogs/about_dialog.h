#pragma once

#include "qt/dialogs/dialog_base.h"

namespace korvane::dialogs {

// "About Korvane": the program icon, name and version, credit, year and how
// the game may be passed on.
class AboutDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent);
};

}  // namespace korvane::dialogs
