// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/name_dialog.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QValidator>

namespace korvane::dialogs {

namespace {

// The game keeps a name in 20 bytes of UTF-8 (the saved game's and the
// network's fields), so the edit stops there and not at 20 characters:
// an accented letter past that would be dropped without a word.
class Utf8LengthValidator final : public QValidator {
 public:
  Utf8LengthValidator(int maxBytes, QObject* parent) : QValidator(parent), maxBytes_(maxBytes) {}
  State validate(QString& input, int&) const override {
    return input.toUtf8().size() > maxBytes_ ? Invalid : Acceptable;
  }

 private:
  int maxBytes_;
};

}  // namespace

NameDialog::NameDialog(QWidget* parent, const QString& prompt, const QString& refusal)
    : KorvaneDialog(parent, QStringLiteral("Korvane"), 272, 116) {
  auto* fields = new QVBoxLayout;
  prompt_ = ReadOnlyLine(this, prompt, false);
  prompt_->setObjectName(QStringLiteral("prompt"));
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("name"));
  name_->setMaxLength(kNameLimit);
  name_->setValidator(new Utf8LengthValidator(kNameLimit, name_));
  fields->addSpacing(units().Y(10));
  fields->addWidget(prompt_);
  fields->addSpacing(units().Y(6));
  fields->addWidget(name_);
  if (!refusal.isEmpty()) {
    refusal_ = ReadOnlyLine(this, refusal, false);
    refusal_->setObjectName(QStringLiteral("refusal"));
    refusal_->setFocusPolicy(Qt::NoFocus);
    fields->addSpacing(units().Y(4));
    fields->addWidget(refusal_);
  }
  fields->addStretch();
  PlaceBesideButtons(fields, true);
  name_->setFocus();
  FixSize();
}

QString NameDialog::nameInput() const {
  return name_->text();
}

}  // namespace korvane::dialogs
