// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/card_exchange_window.h"

#include <QPainter>
#include <algorithm>

#include "qt/dialogs/card_icons.h"
#include "qt/dialogs/file_colour.h"

namespace korvane::dialogs {

// Paints a heading, a row of card icons and a footer in a small modeless window, and keeps at most
// one such window for its owner. Show only stores the view and asks for a repaint; paintEvent then
// reads everything from that copy. CardWindow creates the window at the first Open, passes later
// views to the same one, and deletes it in Close.
CardExchangeWindow::CardExchangeWindow(QWidget* parent, const CardWindowView& view)
    : KorvaneDialog(parent, QStringLiteral("Cards"), 189, 94), view_(view) {
  setModal(false);
  setWindowFlag(Qt::Tool);
  // Showing the window does not activate it, so the keyboard stays where it was.
  setAttribute(Qt::WA_ShowWithoutActivating);
  const DialogUnits& u = units();
  // Measured on sample lines with a name of 20 letters and not on the view, because the size is
  // fixed once and later views reuse the window. IconAt(4) below makes room for a fifth icon.
  const int textWidth = std::max(
      fontMetrics().horizontalAdvance(QStringLiteral("Abcdefghijklmnopqrst exchanges this set : ")),
      fontMetrics().horizontalAdvance(QStringLiteral("Abcdefghijklmnopqrst gets 20 armies.")));
  FixSize({std::max(IconAt(4).x() + kCardIconSize, u.PX(15) + textWidth) + u.PX(15),
           u.PY(120) + fontMetrics().height() + u.PY(12)});
}

void CardExchangeWindow::Show(const CardWindowView& view) {
  view_ = view;
  update();
  show();
}

QPoint CardExchangeWindow::IconAt(int k) const {
  return {units().PX(15 + 50 * k), units().PY(53)};
}

void CardExchangeWindow::paintEvent(QPaintEvent* event) {
  KorvaneDialog::paintEvent(event);
  QPainter p(this);
  p.setPen(QColorOf(view_.colour));
  const int h = fontMetrics().height();
  p.drawText(QRect(QPoint(units().PX(15), units().PY(10)), QSize(width(), h)),
             Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(view_.heading));
  p.drawText(QRect(QPoint(units().PX(15), units().PY(120)), QSize(width(), h)),
             Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(view_.footer));
  PaintCardRow(p, IconAt(0), IconAt(1).x() - IconAt(0).x(), view_.icons);
}

void CardWindow::Open(const CardWindowView& view) {
  if (!window_) {
    window_ = new CardExchangeWindow(parent_, view);
    // Placed only when created, so a later Open leaves the window where the user has moved it.
    if (parent_) {
      const QRect frame = parent_->window()->geometry();
      window_->move(frame.center().x() - window_->width() / 2, frame.top() + 60);
    }
  }
  window_->Show(view);
}

void CardWindow::Close() {
  // Deleting null does nothing, so Close may come with no window open, and the next Open finds
  // null and makes a new one.
  delete window_.data();  // QPointer forgets it
}

}  // namespace korvane::dialogs
