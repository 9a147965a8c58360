// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include "qt/dialogs/dialog_base.h"
#include "qt/dialogs/radio_choice.h"

namespace korvane::dialogs {

// A dialog that is one radio group beside OK and Cancel.
class RadioListDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  struct Entry {
    QString text;
    bool hidden = false;
  };
  RadioListDialog(QWidget* parent, const QString& title, int widthDlu, int heightDlu,
                  const QList<Entry>& entries, int initial);

  int choice() const { return choice_.Selected(); }
  RadioChoice& radios() { return choice_; }

 private:
  RadioChoice choice_;
};

}  // namespace korvane::dialogs
