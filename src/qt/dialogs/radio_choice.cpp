// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/radio_choice.h"

#include <QBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

namespace korvane::dialogs {

// The group is a member and also a child of the owner, so a RadioChoice must be destroyed before
// its owner, as a member of the dialog is; otherwise the owner would try to delete it.
RadioChoice::RadioChoice(QWidget* owner) : owner_(owner), group_(owner) {
  group_.setExclusive(true);
}

QRadioButton* RadioChoice::Add(QBoxLayout* into, const QString& text, const QString& note,
                               bool hidden) {
  auto* button = new QRadioButton(text, owner_);
  // The id is the number of buttons already in the group: 0, then 1, then 2.
  group_.addButton(button, group_.buttons().size());
  into->addWidget(button);
  if (!note.isEmpty()) {
    auto* label = new QLabel(note, owner_);
    // The note sits under the button's text, not under its circle.
    const int indent = owner_->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                       owner_->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    label->setContentsMargins(indent, 0, 0, 0);
    into->addWidget(label);
    if (hidden) label->hide();
  }
  if (hidden) button->hide();
  return button;
}

// An index without a button falls back to the first one; an empty group is left alone.
void RadioChoice::Select(int index) {
  if (QAbstractButton* b = group_.button(index)) {
    b->setChecked(true);
  } else if (QAbstractButton* first = group_.button(0)) {
    first->setChecked(true);
  }
}

// The group reports -1 when nothing is checked, which reads as 0 here.
int RadioChoice::Selected() const {
  return std::max(0, group_.checkedId());
}

// Null for an index without a button. The cast holds because Add puts in radio buttons only.
QRadioButton* RadioChoice::Button(int index) const {
  return static_cast<QRadioButton*>(group_.button(index));
}

int RadioChoice::Count() const {
  return static_cast<int>(group_.buttons().size());
}

}  // namespace korvane::dialogs
