// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/army_count_dialog.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace korvane::dialogs {

// Offers a list of army counts in a narrow window that stands next to a given area of the screen.
// The constructor fills the list in the caller's order and selects the first entry. PlaceBeside
// stores the area and moves the window, and showEvent repeats the move with the real frame size.
// BesideArea does the arithmetic without touching a window, and armyChoice gives the selected
// entry back as text.
ArmyCountDialog::ArmyCountDialog(QWidget* parent, const std::vector<std::string>& entries)
    : KorvaneDialog(parent, QStringLiteral("Armies"), 47, 62) {
  auto* main = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setSortingEnabled(false);
  for (const std::string& e : entries) list_->addItem(QString::fromStdString(e));
  if (list_->count() > 0) list_->setCurrentRow(0);
  // Wide enough for "999" beside the scroll bar whatever the font.
  list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("99999")) +
                         list_->verticalScrollBar()->sizeHint().width() + 8);
  main->addWidget(list_, 1);
  QVBoxLayout* buttons = MakeButtonColumn(false);
  // Lifts the button's minimum width so that it does not force the narrow dialog wider.
  okButton()->setMinimumWidth(0);
  main->addLayout(buttons);
  connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
  list_->setFocus();
  FixSize();
}

// On a screen from 0 to 1919, a window 200 wide beside an area ending at 1000 has 1919 - 1000 - 8
// = 911 pixels and goes to x = 1009. If the area spans 1700 to 1800, only 111 are left there, so
// it goes left, to 1700 - 8 - 200 = 1492.
QPoint BesideArea(const QRect& area, const QSize& size, const QRect& screen) {
  constexpr int kGap = 8;
  const int roomRight = screen.right() - area.right() - kGap;
  const int roomLeft = area.left() - screen.left() - kGap;
  int x = 0;
  if (roomRight >= size.width()) {
    x = area.right() + 1 + kGap;
  } else if (roomLeft >= size.width()) {
    x = area.left() - kGap - size.width();
  } else {
    x = roomRight >= roomLeft ? screen.right() + 1 - size.width() : screen.left();
  }
  int y = area.center().y() - size.height() / 2;
  // std::clamp needs an upper bound not below the lower one. The inner max ensures that, and a
  // window larger than the screen then starts at its left or top edge.
  x = std::clamp(x, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
  y = std::clamp(y, screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
  return {x, y};
}

void ArmyCountDialog::PlaceBeside(const QRect& area) {
  area_ = area;
  Place();
}

void ArmyCountDialog::Place() {
  // Null until PlaceBeside has been called; a dialog shown without it is not moved.
  if (area_.isNull()) return;
  const QScreen* screen = QGuiApplication::screenAt(area_.center());
  // screenAt gives null when the middle of the area lies on no screen.
  if (!screen && parentWidget()) screen = parentWidget()->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  // A window's position is that of its frame.
  move(BesideArea(area_, frameGeometry().size(), screen->availableGeometry()));
}

void ArmyCountDialog::showEvent(QShowEvent* event) {
  KorvaneDialog::showEvent(event);
  Place();
}

std::string ArmyCountDialog::armyChoice() const {
  // Without a current row the first entry counts, and an empty list answers "0".
  const QListWidgetItem* item = list_->currentItem();
  if (!item && list_->count() > 0) item = list_->item(0);
  return item ? item->text().toStdString() : std::string("0");
}

}  // namespace korvane::dialogs
