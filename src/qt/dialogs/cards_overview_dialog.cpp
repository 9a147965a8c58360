// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/cards_overview_dialog.h"

#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "qt/dialogs/card_icons.h"
#include "qt/dialogs/file_colour.h"

namespace korvane::dialogs {

// Lays out and paints a row of card icons above a list of coloured text lines, each set framed by
// a group box. The constructor measures the texts, fixes the window size from them and puts the
// button column at the bottom. IconAt and LineAt serve both the constructor and paintEvent, so the
// frames and what is painted inside them stay in step when the font changes.
CardsOverviewDialog::CardsOverviewDialog(QWidget* parent, const CardsOverview& overview)
    : KorvaneDialog(parent, QStringLiteral("Cards"), 231, 233), overview_(overview) {
  const DialogUnits& u = units();
  // Lines stand at their player's number, not at their place in the list, so the highest number
  // sets the height. Room for five is kept even with fewer opponents.
  int lastPlayer = 5;
  int widest = fontMetrics().horizontalAdvance(QStringLiteral("Abcdefghijklmnopqrst : 10 cards "));
  for (const CardsOverview::Line& l : overview_.opponents) {
    lastPlayer = std::max(lastPlayer, l.player);
    widest = std::max(widest, fontMetrics().horizontalAdvance(QString::fromStdString(l.text)));
  }
  const int right = std::max(u.PX(300), LineAt(1).x() + widest + u.PX(20));
  auto* yours = new QGroupBox(QStringLiteral("your cards"), this);
  yours->setGeometry(u.PX(25), u.PY(25), right - u.PX(25),
                     IconAt(0).y() + kCardIconSize + u.PY(14) - u.PY(25));
  auto* others = new QGroupBox(QStringLiteral("opponents"), this);
  const int othersTop = yours->geometry().bottom() + u.PY(14);
  others->setGeometry(u.PX(25), othersTop, right - u.PX(25),
                      LineAt(lastPlayer).y() + fontMetrics().height() + u.PY(14) - othersTop);

  auto* column = new QWidget(this);
  column->setLayout(MakeButtonColumn(false));
  column->adjustSize();
  const int bottom = others->geometry().bottom() + u.PY(10);
  // FixSize may give more than asked, because the dialog has a minimum size, so the column is
  // placed afterwards from the real width() and height().
  FixSize({right + u.PX(20), bottom + column->height() + u.PY(6)});
  column->move((width() - column->width()) / 2, height() - column->height() - u.PY(6));
}

QPoint CardsOverviewDialog::IconAt(int k) const {
  return {units().PX(50 + 50 * k), units().PY(53)};
}

// Players count from 1: with a 6 by 13 font player 1 is at y 150 and player 3 at 210.
QPoint CardsOverviewDialog::LineAt(int player) const {
  return {units().PX(50), units().PY(150 + 30 * (player - 1))};
}

void CardsOverviewDialog::paintEvent(QPaintEvent* event) {
  KorvaneDialog::paintEvent(event);
  QPainter p(this);
  PaintCardRow(p, IconAt(0), IconAt(1).x() - IconAt(0).x(), overview_.viewerCards);
  for (const CardsOverview::Line& l : overview_.opponents) {
    p.setPen(QColorOf(l.colour));
    const QPoint at = LineAt(l.player);
    p.drawText(QRect(at, QSize(width() - at.x(), fontMetrics().height())),
               Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(l.text));
  }
}

}  // namespace korvane::dialogs
