/*
 * Asks for 2, 3 or 4 computer players through RadioListDialog; choice() gives an index from 0 to
 * 2, so the number is that plus two.
 */
#include "qt/dialogs/players234_dlg.h"

namespace korvane::dialogs {

CPlayers234Dlg::CPlayers234Dlg(QWidget* parent, int initial)
    : RadioListDialog(parent, QStringLiteral("Computer players"), 211, 108,
                      {
                          {QStringLiteral("2 computer players")},
                          {QStringLiteral("3 computer players")},
                          {QStringLiteral("4 computer players")},
                      },
                      initial) {}

}  // namespace korvane::dialogs
