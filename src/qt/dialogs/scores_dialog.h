// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "qt/dialogs/dialog_base.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace korvane {
struct ScoresBrowser;
}

namespace korvane::dialogs {

// The scores list of one kind of game; "<" and ">" browse through the core's
// model, which decides the categories and lines.
class ScoresDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  ScoresDialog(QWidget* parent, ScoresBrowser& model);

  QLineEdit* titleLine() const { return title_; }
  QLineEdit* optionsLine() const { return options_; }
  QLineEdit* lossesLine() const { return losses_; }
  QListWidget* list() const { return list_; }
  QPushButton* previousButton() const { return previous_; }
  QPushButton* nextButton() const { return next_; }

 private:
  void ShowModel();

  ScoresBrowser& model_;
  QLineEdit* title_;
  QLineEdit* options_;
  QLabel* lossesCaption_;
  QLineEdit* losses_;
  QListWidget* list_;
  QPushButton* previous_;
  QPushButton* next_;
};

}  // namespace korvane::dialogs
