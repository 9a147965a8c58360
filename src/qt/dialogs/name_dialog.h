// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/dialogs/dialog_base.h"

class QLineEdit;

namespace korvane::dialogs {

// A player's name (at most 20 bytes of UTF-8) under a prompt; also the LAN
// host's question about computer players.
class NameDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  static constexpr int kNameLimit = 20;

  // A refusal (what a name must be) shows under the edit when a name was
  // just refused; none otherwise.
  NameDialog(QWidget* parent, const QString& prompt, const QString& refusal = {});
  QString nameInput() const;
  QLineEdit* nameEdit() const { return name_; }
  QLineEdit* promptLine() const { return prompt_; }
  QLineEdit* refusalLine() const { return refusal_; }

 private:
  QLineEdit* prompt_;
  QLineEdit* name_;
  QLineEdit* refusal_ = nullptr;
};

}  // namespace korvane::dialogs
