// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include "core/window_model/card_views.h"
#include "qt/dialogs/dialog_base.h"

class QRadioButton;

namespace korvane::dialogs {

// The trade: six rows of sets, each with its radio button; only the rows
// that show a set can be picked.
class CardTradeDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  static constexpr int kRows = 6;

  CardTradeDialog(QWidget* parent, const TradeView& trade, int tradeChoice);
  int tradeChoice() const;
  QRadioButton* row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
  // Where row i's first icon is painted.
  QPoint IconAt(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int RowTop(int index) const;

  TradeView trade_;
  std::array<QRadioButton*, kRows> rows_{};
};

}  // namespace korvane::dialogs
