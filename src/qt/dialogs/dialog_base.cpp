// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/dialog_base.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace korvane::dialogs {

// Gives the dialogs their fonts, their scaling from font size to pixels and their common frame. A
// derived constructor passes its title and minimum size to KorvaneDialog, places its controls with
// units(), gets the buttons from MakeButtonColumn or PlaceBesideButtons, and calls FixSize. The
// font is measured once, at construction, so a later font change does not alter the units.
QFont DialogFont() {
  return QApplication::font("QDialog");
}

// The style hint lets Qt choose another monospaced font where the named one is not installed.
QFont MonospacedDialogFont() {
  QFont f(QStringLiteral("DejaVu Sans Mono"));
  f.setStyleHint(QFont::Monospace);
  f.setPointSizeF(DialogFont().pointSizeF());
  return f;
}

QLineEdit* ReadOnlyLine(QWidget* owner, const QString& text, bool framed) {
  auto* line = new QLineEdit(text, owner);
  line->setReadOnly(true);
  line->setFocusPolicy(Qt::NoFocus);
  if (!framed) {
    line->setFrame(false);
    // Base is the colour behind the text of a line edit; the owner's window colour makes the field
    // blend in.
    QPalette plain = line->palette();
    plain.setColor(QPalette::Base, owner->palette().color(QPalette::Window));
    line->setPalette(plain);
  }
  return line;
}

DialogUnits::DialogUnits(const QFont& font) {
  const QFontMetrics m(font);
  // The average of the 52 letters, rounded, as dialog units are defined.
  const int letters =
      m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // Rounds to nearest in whole numbers: 338 pixels for 52 letters is 6.5 each, and (13 + 1) / 2
  // gives 7. The lower limit of 1 keeps sizes from collapsing to zero.
  avgWidth_ = std::max(1, (letters / 26 + 1) / 2);
  height_ = std::max(1, m.height());
}

KorvaneDialog::KorvaneDialog(QWidget* parent, const QString& title, int widthDlu, int heightDlu,
                             const QFont& font)
    : QDialog(parent), units_(font), widthDlu_(widthDlu), heightDlu_(heightDlu) {
  setWindowTitle(title);
  setFont(font);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// The returned layout is not installed yet; the caller must put it into a widget or another
// layout. OK has index 0, Cancel index 1 if present, and the stretch comes last, so further
// buttons are inserted before it.
QVBoxLayout* KorvaneDialog::MakeButtonColumn(bool withCancel) {
  auto* column = new QVBoxLayout;
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("ok"));
  ok_->setDefault(true);
  ok_->setAutoDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  column->addWidget(ok_);
  if (withCancel) {
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(cancel_);
  }
  column->addStretch();
  const int w = std::max(units_.X(50), ok_->sizeHint().width());
  ok_->setMinimumWidth(w);
  if (cancel_) cancel_->setMinimumWidth(w);
  return column;
}

QVBoxLayout* KorvaneDialog::PlaceBesideButtons(QLayout* content, bool withCancel) {
  // This becomes the dialog's own layout, and a widget can have just one, so call this once per
  // dialog.
  auto* main = new QHBoxLayout(this);
  main->addLayout(content, 1);
  main->addSpacing(units_.X(6));
  QVBoxLayout* buttons = MakeButtonColumn(withCancel);
  main->addLayout(buttons);
  return buttons;
}

void KorvaneDialog::FixSize() {
  // Brings the layout up to date first, so that sizeHint() counts controls added or hidden a
  // moment ago.
  if (layout()) layout()->activate();
  FixSize(sizeHint());
}

void KorvaneDialog::FixSize(QSize content) {
  setFixedSize(std::max(units_.X(widthDlu_), content.width()),
               std::max(units_.Y(heightDlu_), content.height()));
}

}  // namespace korvane::dialogs
