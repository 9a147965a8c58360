// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/map_choice_dialog.h"

namespace korvane::dialogs {

// World 2 is hidden, not left out: an initial value of 2 still selects it, and choice() returns 2
// if nothing is changed.
MapChoiceDialog::MapChoiceDialog(QWidget* parent, int initial)
    : RadioListDialog(parent, QStringLiteral("Map"), 199, 95,
                      {{QStringLiteral("World")},
                       {QStringLiteral("Europe")},
                       {QStringLiteral("World 2  (113 countries)"), true}},
                      initial) {}

}  // namespace korvane::dialogs
