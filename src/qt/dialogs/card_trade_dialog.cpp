// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/card_trade_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include "qt/dialogs/card_icons.h"

namespace korvane::dialogs {

namespace {

// Shows the possible trades as rows of a radio button, card icons and a text, and reports the row
// chosen. The radio buttons are child widgets, while icons and texts are painted in paintEvent;
// both take their height from IconAt, so they move together when it changes. Apart from the button
// column, everything is placed by hand in units that PX and PY scale, and the dialog's size
// follows from those places.
constexpr int kFirstIconX = 73;
constexpr int kIconStep = 50;
constexpr int kTextGap = 13;

}  // namespace

CardTradeDialog::CardTradeDialog(QWidget* parent, const TradeView& trade, int tradeChoice)
    : KorvaneDialog(parent, QStringLiteral("Trading in Cards for Armies"), 337, 194),
      trade_(trade) {
  const DialogUnits& u = units();
  // Room for a row of five icons, 73 + 5 * 50 + 13 = 336 units, and a sample text after it.
  const int contentRight = u.PX(kFirstIconX + 5 * kIconStep + kTextGap) +
                           fontMetrics().horizontalAdvance(QStringLiteral(" = 20 armies"));
  auto* box = new QGroupBox(QStringLiteral("Select :"), this);
  // From the margin to a margin's width past the widest row.
  const int margin = u.PX(12);
  // RowTop(kRows) is where one more row would start. Taking off the box's own top turns that lower
  // edge into a height.
  box->setGeometry(margin, u.PY(12), contentRight, RowTop(kRows) + u.PY(4) - u.PY(12));
  auto* group = new QButtonGroup(this);
  for (int i = 0; i < kRows; ++i) {
    auto* radio = new QRadioButton(this);
    const QSize hint = radio->sizeHint();
    // Centred on the icons: a button 20 high starts (32 - 20) / 2 = 6 pixels below their top.
    radio->setGeometry(u.PX(32), IconAt(i).y() + (kCardIconSize - hint.height()) / 2, hint.width(),
                       hint.height());
    // All kRows buttons are made, even without a trade behind them, so rows_ has no null entry for
    // the code that indexes it.
    radio->setEnabled(i < static_cast<int>(trade_.rows.size()));
    group->addButton(radio, i);
    rows_[static_cast<std::size_t>(i)] = radio;
  }
  // A choice outside 0 to kRows - 1 falls back to the first row, which keeps the index below in
  // range.
  const int pick = tradeChoice >= 0 && tradeChoice < kRows ? tradeChoice : 0;
  rows_[static_cast<std::size_t>(pick)]->setChecked(true);

  auto* column = new QWidget(this);
  column->setLayout(MakeButtonColumn(true));
  column->adjustSize();
  const int columnX = box->geometry().right() + u.PX(14);
  column->move(columnX, u.PY(12));
  FixSize({columnX + column->width() + u.PX(10), box->geometry().bottom() + u.PY(12)});
}

// Rows start at 33, 73 and 113 units and so on, and IconAt puts the icons 6 units lower, so those
// of row 1 are at about 79.
int CardTradeDialog::RowTop(int i) const {
  return units().PY(33 + 40 * i);
}

QPoint CardTradeDialog::IconAt(int i) const {
  return {units().PX(kFirstIconX), RowTop(i) + units().PY(6)};
}

int CardTradeDialog::tradeChoice() const {
  for (int i = 0; i < kRows; ++i) {
    if (rows_[static_cast<std::size_t>(i)]->isChecked()) return i;
  }
  return 0;
}

void CardTradeDialog::paintEvent(QPaintEvent* event) {
  KorvaneDialog::paintEvent(event);
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const int step = units().PX(kIconStep);
  // Trades beyond kRows have no radio button and are not painted either.
  for (std::size_t i = 0; i < trade_.rows.size() && i < kRows; ++i) {
    const TradeRow& row = trade_.rows[i];
    const QPoint at = IconAt(static_cast<int>(i));
    PaintCardRow(p, at, step, row.icons);
    // The text follows the row's own number of icons: after three it starts about 73 + 150 + 13 =
    // 236 units from the left.
    const int textX = at.x() + step * static_cast<int>(row.icons.size()) + units().PX(kTextGap);
    p.drawText(QRect(textX, at.y(), width() - textX, kCardIconSize),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(row.armiesText));
  }
}

}  // namespace korvane::dialogs
