/*
 * Asks for 8 or 10 computer players through RadioListDialog, whose choice() gives an index: 0 for
 * 8 and 1 for 10.
 */
#include "qt/dialogs/players810_dlg.h"

namespace korvane::dialogs {

CPlayers810Dlg::CPlayers810Dlg(QWidget* parent, int initial)
    : RadioListDialog(parent, QStringLiteral("Computer players"), 213, 113,
                      {
                          {QStringLiteral("8 computer players")},
                          {QStringLiteral("10 computer players")},
                      },
                      initial) {}

}  // namespace korvane::dialogs
