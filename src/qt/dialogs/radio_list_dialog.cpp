// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/radio_list_dialog.h"

#include <QVBoxLayout>

namespace korvane::dialogs {

RadioListDialog::RadioListDialog(QWidget* parent, const QString& title, int widthDlu, int heightDlu,
                                 const QList<Entry>& entries, int initial)
    : KorvaneDialog(parent, title, widthDlu, heightDlu), choice_(this) {
  auto* radios = new QVBoxLayout;
  // The base class is built first, so its units are ready to turn the dialog units into pixels
  // here.
  radios->setContentsMargins(units().X(7), units().Y(7), 0, 0);
  for (const Entry& e : entries) choice_.Add(radios, e.text, {}, e.hidden);
  radios->addStretch();
  PlaceBesideButtons(radios, true);
  // Only after the entries are added: until then no index has a button and the initial choice
  // would be lost.
  choice_.Select(initial);
  FixSize();
}

}  // namespace korvane::dialogs
