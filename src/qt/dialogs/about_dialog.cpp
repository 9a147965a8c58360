// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/about_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::dialogs {

// Stacks the program icon, four centred read-only lines, the credits and a centred button column
// in one vertical layout. Texts are measured in the font of the widget that shows them, and
// FixSize comes last, when the layout holds everything that counts towards the size.
AboutDialog::AboutDialog(QWidget* parent)
    : KorvaneDialog(parent, QStringLiteral("About Korvane"), 159, 183) {
  auto* main = new QVBoxLayout(this);
  auto* icon = new QLabel(this);
  icon->setObjectName(QStringLiteral("icon"));
  // Taken from the parent's top-level window as it is at this moment; without a parent the
  // application's icon is used.
  const QIcon program = parent ? parent->window()->windowIcon() : QApplication::windowIcon();
  icon->setPixmap(program.pixmap(48, 48));
  icon->setAlignment(Qt::AlignCenter);
  main->addWidget(icon);
  main->addSpacing(units().Y(6));
  for (const QString& text :
       {QStringLiteral("Korvane " KORVANE_VERSION),
        QStringLiteral("A game of world conquest by the Korvane team"), QStringLiteral("2026"),
        QStringLiteral("Free to copy and to give away, as it is.")}) {
    QLineEdit* line = ReadOnlyLine(this, text, false);
    line->setAlignment(Qt::AlignCenter);
    // A line edit does not grow with its text, so each line is given the width of its own text and
    // a little more.
    line->setMinimumWidth(line->fontMetrics().horizontalAdvance(text) + units().X(8));
    main->addWidget(line);
  }
  main->addSpacing(units().Y(4));
  auto* credits = new QLabel(kAboutCredits, this);
  credits->setObjectName(QStringLiteral("credits"));
  credits->setAlignment(Qt::AlignCenter);
  credits->setTextInteractionFlags(Qt::TextSelectableByMouse);
  main->addWidget(credits);
  main->addStretch();
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addLayout(MakeButtonColumn(false));
  row->addStretch();
  main->addLayout(row);
  FixSize();
}

}  // namespace korvane::dialogs
