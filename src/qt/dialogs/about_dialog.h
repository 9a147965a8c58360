// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/dialogs/dialog_base.h"

namespace korvane::dialogs {

// Below the four lines: the licence and whose work the game is made with.
inline constexpr const char* kAboutCredits =
    "Korvane is free software: GPL-3.0-or-later,\n"
    "the GNU General Public License, version 3 or later.\n"
    "The map artwork is generated from Natural Earth (public domain).\n"
    "The labels are drawn in DejaVu Sans, under its own licence.\n"
    "Made with Qt, under the GNU LGPL.";

// "About Korvane": the program icon, name and version, credit, year and how
// the game may be passed on, then the credits.
class AboutDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  explicit AboutDialog(QWidget* parent);
};

}  // namespace korvane::dialogs
