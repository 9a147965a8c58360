// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/host_name_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace korvane::dialogs {

HostNameDialog::HostNameDialog(QWidget* parent, const QString& hostName)
    : KorvaneDialog(parent, QStringLiteral("Korvane"), 325, 158) {
  auto* fields = new QVBoxLayout;
  // Lines appear in the order of the calls, so the edit has to be added between the second and the
  // third label.
  auto label = [&](const QString& text) { fields->addWidget(new QLabel(text, this)); };
  label(QStringLiteral("Enter the host's computer name : "));
  label(QStringLiteral("(for example 192.168.1.20 or gamebox)"));
  // The name passed in is only a starting value, which the user may edit or clear.
  host_ = new QLineEdit(hostName, this);
  host_->setObjectName(QStringLiteral("host"));
  fields->addWidget(host_);
  label(QStringLiteral("or press Enter to start searching (w2k/XP only)"));
  fields->addSpacing(units().Y(4));
  label(QStringLiteral("Be sure to start the server first."));
  label(QStringLiteral("Firewalls can block traffic !  Allow access to port 5466"));
  fields->addStretch();
  PlaceBesideButtons(fields, true);
  // A line edit in a dialog hands Enter to the default button: OK.
  host_->setFocus();
  FixSize();
}

// The text comes back as typed, blanks included; an empty string is a valid answer and stands for
// the search.
QString HostNameDialog::hostName() const {
  return host_->text();
}

}  // namespace korvane::dialogs
