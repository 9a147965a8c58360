// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/game_kind_dialog.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace korvane::dialogs {

// Offers five kinds of game in two group boxes and reports the chosen one. A single RadioChoice
// takes the options of both boxes, so there is one answer for the whole dialog and not one per
// box. The order of the Add calls matters, as the options are given no numbers of their own.
GameKindDialog::GameKindDialog(QWidget* parent, int kindChoice)
    : KorvaneDialog(parent, QStringLiteral("Korvane"), 236, 220), choice_(this) {
  auto* groups = new QVBoxLayout;
  auto* players = new QGroupBox(QStringLiteral("Players"), this);
  auto* p = new QVBoxLayout(players);
  choice_.Add(p, QStringLiteral("Single player game"));
  choice_.Add(p, QStringLiteral("2 humans and 2 computers"), QStringLiteral("(hotseat mode)"));
  choice_.Add(p, QStringLiteral("Computer players only"));
  auto* lan = new QGroupBox(QStringLiteral("LAN game"), this);
  auto* l = new QVBoxLayout(lan);
  choice_.Add(l, QStringLiteral("Start network game"), QStringLiteral("(host player / server)"));
  choice_.Add(l, QStringLiteral("Join network game"));
  groups->addWidget(players);
  groups->addSpacing(units().Y(8));
  groups->addWidget(lan);
  groups->addStretch();
  PlaceBesideButtons(groups, true);
  // Selecting comes after the last Add, when the option to be chosen exists.
  choice_.Select(kindChoice);
  FixSize();
}

}  // namespace korvane::dialogs
