// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QButtonGroup>
#include <QString>

class QBoxLayout;
class QRadioButton;
class QWidget;

namespace korvane::dialogs {

// A radio group whose result is the zero-based index of the checked button
// in the order the buttons were added; a hidden button still counts, so a
// value the dialog does not offer survives a showing unchanged.
class RadioChoice {
 public:
  explicit RadioChoice(QWidget* owner);

  // Adds a button, with an optional note on the line below it.
  QRadioButton* Add(QBoxLayout* into, const QString& text, const QString& note = {},
                    bool hidden = false);
  void Select(int index);
  int Selected() const;
  QRadioButton* Button(int index) const;
  int Count() const;

 private:
  QWidget* owner_;
  QButtonGroup group_;
};

}  // namespace korvane::dialogs
