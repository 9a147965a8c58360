// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/game_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/dialogs/attack_help_dialog.h"

namespace korvane::dialogs {

// Shows the map, the attack system and two check boxes, filled from a GameOptionsChoice, and gives
// the user's settings back in the same form. The constructor builds the controls, sets them from
// the initial values and then fixes the size; choice() reads them again when the caller asks,
// normally after OK.
GameOptionsDialog::GameOptionsDialog(QWidget* parent, const GameOptionsChoice& initial, bool lan)
    : KorvaneDialog(parent, QStringLiteral("Game options"), 195, 249), map_(this), attack_(this) {
  auto* left = new QVBoxLayout;
  auto* mapBox = new QGroupBox(QStringLiteral("Map"), this);
  auto* m = new QVBoxLayout(mapBox);
  map_.Add(m, QStringLiteral("World"));
  map_.Add(m, QStringLiteral("Europe"));
  map_.Add(m, QStringLiteral("World 2   (113 countries)"), {}, true);
  auto* attackBox = new QGroupBox(QStringLiteral("Attacking"), this);
  auto* a = new QVBoxLayout(attackBox);
  attack_.Add(a, QStringLiteral("Dice-like results"));
  attack_.Add(a, QStringLiteral("1-for-1 system"));
  hidden_ = new QCheckBox(QStringLiteral("Hidden territories"), this);
  capitals_ = new QCheckBox(QStringLiteral("Capital cities"), this);
  left->addWidget(mapBox);
  left->addSpacing(units().Y(6));
  left->addWidget(attackBox);
  left->addSpacing(units().Y(6));
  left->addWidget(hidden_);
  left->addWidget(capitals_);
  left->addStretch();
  QVBoxLayout* buttons = PlaceBesideButtons(left, true);
  help_ = new QPushButton(QStringLiteral("Help"), this);
  help_->setObjectName(QStringLiteral("help"));
  help_->setAutoDefault(false);
  // Needs the OK button, which exists only once PlaceBesideButtons has run.
  help_->setMinimumWidth(okButton()->minimumWidth());
  buttons->insertWidget(2, help_);
  // The help is modal over this dialog and lasts for the one call, so the options stay as they are
  // meanwhile.
  connect(help_, &QPushButton::clicked, this, [this] { AttackHelpDialog(this).exec(); });

  map_.Select(initial.map);
  attack_.Select(initial.attack);
  hidden_->setChecked(initial.hidden);
  capitals_->setChecked(initial.capitals);
  capitals_->hide();
  // Hiding does not clear a check box: choice() still returns the value it was given.
  if (lan) hidden_->hide();
  // Comes after the hiding, since a layout reserves no room for hidden controls.
  FixSize();
}

GameOptionsChoice GameOptionsDialog::choice() const {
  GameOptionsChoice c;
  c.map = map_.Selected();
  c.attack = attack_.Selected();
  c.hidden = hidden_->isChecked();
  c.capitals = capitals_->isChecked();
  return c;
}

}  // namespace korvane::dialogs
