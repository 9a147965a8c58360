// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/attack_help_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::dialogs {

namespace {

// Builds a static help page: one titled box for each attack mode, with the button column below.
// Each string becomes a label of its own, stacked in the order given, so the line breaks are those
// of the lists. The constructor fixes the size last, once both boxes and the buttons are in the
// layout.
QGroupBox* TextBox(QWidget* owner, const QString& title, const QStringList& lines) {
  auto* box = new QGroupBox(title, owner);
  auto* layout = new QVBoxLayout(box);
  for (const QString& line : lines) layout->addWidget(new QLabel(line, box));
  return box;
}

}  // namespace

AttackHelpDialog::AttackHelpDialog(QWidget* parent)
    : KorvaneDialog(parent, QStringLiteral("Attacking"), 263, 159) {
  auto* main = new QVBoxLayout(this);
  main->addWidget(TextBox(this, QStringLiteral("Dice-like"),
                          {QStringLiteral("The outcome of the attack is unpredictable"),
                           QStringLiteral("(a bigger army gives a better chance of winning).")}));
  main->addWidget(TextBox(this, QStringLiteral("1-for-1"),
                          {QStringLiteral("Largest force loses as many as the smaller force"),
                           QStringLiteral("(the biggest army always wins the battle)."),
                           QStringLiteral("This option makes the game more challenging.")}));
  // Spare height gathers here, which keeps the boxes at the top and the buttons at the bottom; the
  // stretch in the row pushes them to the right.
  main->addStretch();
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* buttons = MakeButtonColumn(false);
  row->addLayout(buttons);
  main->addLayout(row);
  FixSize();
}

}  // namespace korvane::dialogs
