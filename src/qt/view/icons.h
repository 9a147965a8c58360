// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

#include "qt/view/command_table.h"

namespace korvane {

// The toolbar pictures, drawn here at 16 x 16; Qt derives their greyed
// forms for disabled buttons.
QIcon CommandIconOf(CommandIcon icon);

// The program's icon, from the compiled-in resources.
QIcon ApplicationIcon();

}  // namespace korvane
