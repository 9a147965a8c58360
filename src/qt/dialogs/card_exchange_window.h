// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include "core/window_model/card_views.h"
#include "qt/dialogs/dialog_base.h"

namespace korvane::dialogs {

// The small modeless window that shows everyone the set a player turned in.
class CardExchangeWindow : public KorvaneDialog {
  Q_OBJECT
 public:
  CardExchangeWindow(QWidget* parent, const CardWindowView& view);
  void Show(const CardWindowView& view);
  const CardWindowView& view() const { return view_; }
  QPoint IconAt(int slot) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CardWindowView view_;
};

// The one card window of the map view: opening shows it (or brings the open
// one up to date), closing destroys it.
class CardWindow {
 public:
  explicit CardWindow(QWidget* parent) : parent_(parent) {}
  ~CardWindow() { Close(); }
  CardWindow(const CardWindow&) = delete;
  CardWindow& operator=(const CardWindow&) = delete;

  void Open(const CardWindowView& view);
  void Close();
  CardExchangeWindow* window() const { return window_; }

 private:
  QWidget* parent_;
  QPointer<CardExchangeWindow> window_;
};

}  // namespace korvane::dialogs
