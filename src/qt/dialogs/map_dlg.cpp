/*
 * Offers the maps as one radio group through RadioListDialog, where the hidden World 2 keeps index
 * 2 and stays selectable.
 */
#include "qt/dialogs/map_dlg.h"

namespace korvane::dialogs {

CMapDlg::CMapDlg(QWidget* parent, int initial)
    : RadioListDialog(parent, QStringLiteral("Map"), 199, 95,
                      {{QStringLiteral("World")},
                       {QStringLiteral("Europe")},
                       {QStringLiteral("World 2  (113 countries)"), true}},
                      initial) {}

}  // namespace korvane::dialogs
