// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/computer_count_dialog.h"

namespace korvane::dialogs {

// Chooses the entries and the size of a radio list by map. The public constructor gets one Offer
// from OfferFor and delegates to the private one, since the base class needs sizes and entries in
// the same call.
struct ComputerCountDialog::Offer {
  int widthDlu;
  int heightDlu;
  QList<Entry> entries;
};

ComputerCountDialog::Offer ComputerCountDialog::OfferFor(bool world2) {
  if (world2) {
    return {213,
            113,
            {{QStringLiteral("8 computer players")}, {QStringLiteral("10 computer players")}}};
  }
  return {211,
          108,
          {{QStringLiteral("2 computer players")},
           {QStringLiteral("3 computer players")},
           {QStringLiteral("4 computer players")}}};
}

// The temporary Offer lives until the delegated constructor has returned, so its reference stays
// valid throughout.
ComputerCountDialog::ComputerCountDialog(QWidget* parent, bool world2, int initial)
    : ComputerCountDialog(parent, OfferFor(world2), initial) {}

ComputerCountDialog::ComputerCountDialog(QWidget* parent, const Offer& offer, int initial)
    : RadioListDialog(parent, QStringLiteral("Computer players"), offer.widthDlu, offer.heightDlu,
                      offer.entries, initial) {}

}  // namespace korvane::dialogs
