// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/scores_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/window_model/scores_browser.h"

namespace korvane::dialogs {

// The model is held by reference and must outlive the dialog. Browsing moves the caller's own
// model, so the category last shown is still the current one after closing.
ScoresDialog::ScoresDialog(QWidget* parent, ScoresBrowser& model)
    : KorvaneDialog(parent, QStringLiteral("Scores"), 188, 263, MonospacedDialogFont()),
      model_(model) {
  auto* main = new QVBoxLayout(this);
  title_ = ReadOnlyLine(this, {}, true);
  options_ = ReadOnlyLine(this, {}, true);
  main->addWidget(title_);
  main->addWidget(options_);

  list_ = new QListWidget(this);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The captions stand over the columns of the lines: "%5d", two blanks,
  // nine characters of date, two blanks, the name.
  const int ch = list_->fontMetrics().horizontalAdvance(QLatin1Char('0'));
  const int inset = list_->frameWidth() + 4;
  auto* captions = new QHBoxLayout;
  captions->setSpacing(0);
  captions->setContentsMargins(inset, 0, 0, 0);
  // Widths in characters: 5 digits and 2 blanks make 7, 9 characters of date and 2 blanks make 11,
  // so names start at column 18. Zero means the caption takes the rest of the row.
  const struct {
    const char* text;
    int columns;
  } heads[] = {{"Losses", 7}, {"Date", 11}, {"Name", 0}};
  for (const auto& h : heads) {
    auto* label = new QLabel(QString::fromLatin1(h.text), this);
    // Counting in widths of "0" works only because the dialog is given a monospaced font; a change
    // to the line format must be matched in these numbers.
    if (h.columns > 0) label->setFixedWidth(h.columns * ch);
    captions->addWidget(label, h.columns > 0 ? 0 : 1);
  }
  main->addSpacing(units().Y(4));
  main->addLayout(captions);
  // Room for the 15 entries, each line in full.
  list_->setMinimumSize(ch * 42 + 2 * list_->frameWidth() + 24,
                        list_->fontMetrics().lineSpacing() * 15 + 2 * list_->frameWidth() + 8);
  main->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout;
  previous_ = new QPushButton(QStringLiteral("<"), this);
  previous_->setObjectName(QStringLiteral("previous"));
  next_ = new QPushButton(QStringLiteral(">"), this);
  next_->setObjectName(QStringLiteral("next"));
  // A push button in a dialog becomes the default one when it has the focus; without this, Enter
  // would go on browsing instead of pressing OK.
  previous_->setAutoDefault(false);
  next_->setAutoDefault(false);
  buttons->addWidget(previous_);
  buttons->addStretch();
  QVBoxLayout* ok = MakeButtonColumn(false);
  buttons->addLayout(ok);
  buttons->addStretch();
  buttons->addWidget(next_);
  main->addLayout(buttons);

  lossesCaption_ = new QLabel(QStringLiteral("Losses :"), this);
  losses_ = ReadOnlyLine(this, {}, true);
  auto* lossesRow = new QHBoxLayout;
  lossesRow->addWidget(lossesCaption_);
  lossesRow->addWidget(losses_);
  main->addLayout(lossesRow);
  // The losses row is hidden but still exists: ShowModel keeps filling it, and lossesLine() can be
  // read.
  lossesCaption_->hide();
  losses_->hide();

  connect(previous_, &QPushButton::clicked, this, [this] {
    model_.PreviousCategory();
    ShowModel();
  });
  connect(next_, &QPushButton::clicked, this, [this] {
    model_.NextCategory();
    ShowModel();
  });
  // Shows the category the model already stands at. All the widgets that ShowModel writes to must
  // exist by now.
  ShowModel();
  FixSize();
}

// The model does not announce its changes, so this has to follow each step through the categories.
// The list is emptied first, or the new lines would pile up below the old.
void ScoresDialog::ShowModel() {
  title_->setText(QString::fromStdString(model_.scoresTitle));
  options_->setText(QString::fromStdString(model_.scoresOptions));
  losses_->setText(QString::fromStdString(model_.scoresLosses));
  list_->clear();
  for (const std::string& line : model_.lines) list_->addItem(QString::fromStdString(line));
}

}  // namespace korvane::dialogs
