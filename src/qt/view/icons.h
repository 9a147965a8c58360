// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

#include "qt/view/command_table.h"

namespace korvane {

// The toolbar pictures, designed at 16 x 16 and drawn at whatever size and
// device pixel ratio they are shown at; the style derives their greyed forms
// for disabled buttons.
QIcon CommandIconOf(CommandIcon icon);

// The program's icon, from the compiled-in resources.
QIcon ApplicationIcon();

}  // namespace korvane
