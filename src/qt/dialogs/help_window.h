// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QListWidget;
class QTextBrowser;

namespace korvane::dialogs {

// The handbook: its pages with a contents list, back and forward.
class HelpWindow : public QWidget {
  Q_OBJECT
 public:
  explicit HelpWindow(QWidget* parent);

  // The one help window of `parent`, made on first use, raised afterwards.
  static HelpWindow* ShowFor(QWidget* parent);

  QTextBrowser* browser() const { return browser_; }
  QListWidget* contents() const { return contents_; }

 private:
  QTextBrowser* browser_;
  QListWidget* contents_;
};

}  // namespace korvane::dialogs
