// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/colours_dialog.h"

#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/dialogs/device_lines.h"
#include "qt/dialogs/file_colour.h"

namespace korvane::dialogs {

namespace {

// Slots 0..19 are the player colours in the order of PlayerColourSet, 20
// the background. Each player has a row, his normal colours on the left and
// his marked ones on the right; players 6 to 10 are not offered.
constexpr int kSwatchWidth = 32;
constexpr int kSwatchHeight = 19;
// Left edges in pixels of a 6 by 13 font; they must go through PX before use.
constexpr int kLiveNormalX = 33, kNewNormalX = 153, kLiveMarkedX = 249, kNewMarkedX = 374;

bool IsBackground(int slot) {
  return slot == ColourEdit::kBackgroundSlot;
}

bool IsMarked(int slot) {
  return !IsBackground(slot) && IsMarkedColourSlot(slot);
}

// The background is tested first, so its slot is not passed to PlayerOfColourSlot.
bool IsOffered(int slot) {
  return IsBackground(slot) || PlayerOfColourSlot(slot) <= 5;
}

// Players 1 to 5 get rows 0 to 4 and player 6 wraps round to row 0, which gives the hidden buttons
// a valid place too. The background's -1 is a mark that SwatchOf tests for, not a row.
int RowOf(int slot) {
  return IsBackground(slot) ? -1 : (PlayerOfColourSlot(slot) - 1) % 5;
}

}  // namespace

// Keeps a reference to the caller's model, which must outlive the dialog. Captions and buttons are
// child widgets, while the swatches are painted, so each change to the model has to be followed by
// update().
ColoursDialog::ColoursDialog(QWidget* parent, ColourEdit& model)
    : KorvaneDialog(parent, QStringLiteral("Change Colors"), 376, 219), model_(model) {
  const DialogUnits& u = units();
  auto box = [&](const QString& title, int left, int top, int right, int bottom) {
    auto* b = new QGroupBox(title, this);
    b->setGeometry(u.PX(left), u.PY(top), u.PX(right - left), u.PY(bottom - top));
    return b;
  };
  // The bottom edge follows from the last row: its top is 76 + 28 * 4 = 188, the swatch adds 19
  // and the margin 12, which gives 219.
  box(QStringLiteral("Player colors"), 15, 40, 235, 76 + 28 * 4 + kSwatchHeight + 12);
  box(QStringLiteral("Attack colors"), 240, 40, 420, 76 + 28 * 4 + kSwatchHeight + 12);
  box(QStringLiteral("Background color, Oceans"), 15, 262, 235, 286 + kSwatchHeight + 12);
  for (int x : {kLiveNormalX, kNewNormalX, kLiveMarkedX, kNewMarkedX}) {
    const bool live = x == kLiveNormalX || x == kLiveMarkedX;
    auto* caption = new QLabel(live ? QStringLiteral("Current") : QStringLiteral("New"), this);
    caption->adjustSize();
    caption->move(u.PX(x + kSwatchWidth / 2) - caption->width() / 2, u.PY(60));
  }

  for (int slot = 0; slot <= ColourEdit::kBackgroundSlot; ++slot) {
    auto* change = new QPushButton(QStringLiteral("Change"), this);
    change->setObjectName(QStringLiteral("change%1").arg(slot));
    change->setAutoDefault(false);
    const QRect live = SwatchOf(slot, false);
    const QRect fresh = SwatchOf(slot, true);
    const int gap = fresh.left() - live.right();
    // The button stands between the two swatches and may not touch them. With a 6 by 13 font the
    // normal pair leaves a gap of 89, so the button is at most 73 wide, even if its text asks for
    // more.
    const int w = std::min(gap - u.PX(16), std::max(u.PX(64), change->sizeHint().width()));
    const int h = std::min(u.PY(26), change->sizeHint().height());
    change->setGeometry(live.right() + (gap - w) / 2, live.center().y() - h / 2, w, h);
    connect(change, &QPushButton::clicked, this, [this, slot] { Pick(slot); });
    // Players 6 to 10 have their buttons, but this dialog offers only 1 to 5.
    if (!IsOffered(slot)) change->hide();
  }

  QVBoxLayout* buttons = MakeButtonColumn(true);
  restore_ = new QPushButton(QStringLiteral("Restore defaults"), this);
  restore_->setObjectName(QStringLiteral("restore"));
  restore_->setAutoDefault(false);
  // Index 2 is the place after OK and Cancel and before the stretch that MakeButtonColumn adds
  // last.
  buttons->insertWidget(2, restore_);
  connect(restore_, &QPushButton::clicked, this, [this] {
    model_.RestoreDefaults();
    update();
  });
  auto* column = new QWidget(this);
  column->setLayout(buttons);
  column->adjustSize();
  const int columnX = u.PX(430);
  column->move(columnX, u.PY(40));
  FixSize({columnX + column->width() + u.PX(10), u.PY(286 + kSwatchHeight + 22)});
}

// Finds the button by the object name set in the constructor; a slot outside 0 to 20 gives
// nullptr.
QPushButton* ColoursDialog::changeButton(int slot) const {
  return findChild<QPushButton*>(QStringLiteral("change%1").arg(slot));
}

// Player 3 is in row 2, so his swatches start at 76 + 56 = 132 before scaling. The background has
// its own top and, as it does not count as marked, uses the two left columns.
QRect ColoursDialog::SwatchOf(int slot, bool edited) const {
  const DialogUnits& u = units();
  const int row = RowOf(slot);
  const int top = row < 0 ? 286 : 76 + 28 * row;
  int x = edited ? kNewNormalX : kLiveNormalX;
  if (IsMarked(slot)) x = edited ? kNewMarkedX : kLiveMarkedX;
  return {u.PX(x), u.PY(top), u.PX(kSwatchWidth), u.PY(kSwatchHeight)};
}

void ColoursDialog::paintEvent(QPaintEvent* event) {
  KorvaneDialog::paintEvent(event);
  QPainter p(this);
  p.setPen(OutlinePen(p, palette().color(QPalette::WindowText)));
  for (int slot = 0; slot <= ColourEdit::kBackgroundSlot; ++slot) {
    if (!IsOffered(slot)) continue;
    for (bool edited : {false, true}) {
      p.setBrush(QColorOf(ColourEdit::Of(edited ? model_.edited : model_.live, slot)));
      p.drawRect(SwatchOf(slot, edited));
    }
  }
}

// The picker opens on the edited colour, not the live one, so a second pick goes on from the
// first.
void ColoursDialog::Pick(int slot) {
  const QColor current = QColorOf(ColourEdit::Of(model_.edited, slot));
  const QColor picked = QColorDialog::getColor(current, this);
  if (!picked.isValid()) return;  // the picker's Cancel
  model_.Change(slot, FileColourOf(picked));
  update();
}

}  // namespace korvane::dialogs
