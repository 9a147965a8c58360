// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/dialogs/dialog_base.h"

class QLineEdit;

namespace korvane::dialogs {

// A joiner's question for the host: a computer name or a dotted address, or
// nothing to search the network. Enter in the box presses OK.
class HostNameDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  HostNameDialog(QWidget* parent, const QString& hostName);
  QString hostName() const;
  QLineEdit* hostEdit() const { return host_; }

 private:
  QLineEdit* host_;
};

}  // namespace korvane::dialogs
