// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window_model/card_views.h"
#include "qt/dialogs/dialog_base.h"

namespace korvane::dialogs {

// The cards overview: the viewer's cards, and how many cards each opponent
// holds, in his colour.
class CardsOverviewDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  CardsOverviewDialog(QWidget* parent, const CardsOverview& overview);
  const CardsOverview& overview() const { return overview_; }
  QPoint IconAt(int slot) const;
  QPoint LineAt(int player) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CardsOverview overview_;
};

}  // namespace korvane::dialogs
