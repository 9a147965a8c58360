// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/help_window.h"

#include <QAction>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace korvane::dialogs {

namespace {

// Both strings are read as Latin-1, so they must stay plain ASCII: an accented letter saved as
// UTF-8 would show as two characters.
struct Page {
  const char* file;
  const char* title;
};

// The contents, in reading order.
constexpr Page kPages[] = {
    {"index.html", "Welcome"},
    {"starting.html", "Starting a game"},
    {"turn.html", "A turn, step by step"},
    {"attacking.html", "Attacking"},
    {"cards.html", "Cards"},
    {"moving.html", "Moving armies"},
    {"computers.html", "The computer players"},
    {"lan.html", "Playing over the network"},
    {"settings.html", "Settings"},
    {"scores.html", "The scores list"},
    {"files.html", "Saved games and other files"},
    {"map-world.html", "The World map"},
    {"map-europe.html", "The Europe map"},
    {"map-world2.html", "The World 2 map"},
};

QUrl PageUrl(const char* file) {
  return QUrl(QStringLiteral("qrc:/help/") + QString::fromLatin1(file));
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Korvane Help"));
  auto* main = new QVBoxLayout(this);
  main->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QToolBar(this);
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  main->addWidget(bar);
  auto* split = new QSplitter(this);
  contents_ = new QListWidget(split);
  contents_->setObjectName(QStringLiteral("contents"));
  for (const Page& page : kPages) {
    // Giving the list as parent appends the item, so the rows keep the order of kPages. The URL
    // goes along under UserRole, and the handlers below need no index into the table.
    auto* item = new QListWidgetItem(QString::fromLatin1(page.title), contents_);
    item->setData(Qt::UserRole, PageUrl(page.file));
  }
  browser_ = new QTextBrowser(split);
  browser_->setOpenExternalLinks(true);
  split->addWidget(contents_);
  split->addWidget(browser_);
  // Index 1 is the browser, added second: it takes the width gained when the window grows.
  split->setStretchFactor(1, 1);
  contents_->setSpacing(2);
  // The hint measures the titles, so it is asked for only after the items are in.
  contents_->setMinimumWidth(contents_->sizeHintForColumn(0) + 24);
  main->addWidget(split, 1);

  QAction* back =
      bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"));
  QAction* forward =
      bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"));
  QAction* home =
      bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Contents"));
  back->setShortcut(QKeySequence::Back);
  forward->setShortcut(QKeySequence::Forward);
  // Nothing has been visited yet; from here on the browser's own signals switch the two actions.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
  connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
  connect(home, &QAction::triggered, browser_, &QTextBrowser::home);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  connect(contents_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { browser_->setSource(item->data(Qt::UserRole).toUrl()); });
  // The contents list follows the page shown, however it was reached.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    for (int i = 0; i < contents_->count(); ++i) {
      // Only file names are compared, so a link to a place within a page, such as cards.html#sets,
      // still marks the page's row. A page outside the list leaves the mark where it was.
      if (contents_->item(i)->data(Qt::UserRole).toUrl().fileName() == url.fileName()) {
        // Moving the mark must not reach listeners on the list as if the user had picked a row.
        const QSignalBlocker quiet(contents_);
        contents_->setCurrentRow(i);
      }
    }
  });
  // Set after the handlers are connected, so that this first page marks row 0. It also becomes the
  // page that home() returns to.
  browser_->setSource(PageUrl(kPages[0].file));
  resize(760, 560);
  // The two sizes add up to more than the window's width; the splitter scales them to fit, and the
  // minimum width keeps the titles readable.
  split->setSizes({contents_->minimumWidth(), width()});
}

// Closing only hides the window, so a later call finds it with its page and history as they were.
// Only direct children are searched. Without a parent there is nothing to search, and a new window
// is made at each call.
HelpWindow* HelpWindow::ShowFor(QWidget* parent) {
  HelpWindow* window =
      parent ? parent->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!window) window = new HelpWindow(parent);
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace korvane::dialogs
