/*
 * Builds a small dialog with a read-only prompt above a one-line name field, which takes the
 * focus, and returns the field's text on request.
 */
#include "dialogs/naam_dlg.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace korvane::dialogs {

CNaamDlg::CNaamDlg(QWidget* parent, const QString& prompt)
    : KorvaneDialog(parent, QStringLiteral("Korvane"), 272, 116) {
  auto* fields = new QVBoxLayout;
  prompt_ = ReadOnlyLine(this, prompt, false);
  prompt_->setObjectName(QStringLiteral("prompt"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("name"));
  // Qt cuts longer input here, so nameInput needs no length check of its own.
  name_->setMaxLength(kNameLimit);
  fields->addSpacing(units().Y(10));
  fields->addWidget(prompt_);
  fields->addSpacing(units().Y(6));
  fields->addWidget(name_);
  fields->addStretch();
  PlaceBesideButtons(fields, true);
  name_->setFocus();
  FixSize();
}

QString CNaamDlg::nameInput() const {
  return name_->text();
}

}  // namespace korvane::dialogs
