// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start: a bare Qt window with the game's
// frame (its menus, two toolbars of drawn icons, the blank band, the status
// bar's three panes, a map-sized view) and nothing of the game in it. The
// view paints one colour; with KORVANE_REPORT_FIRST_PAINT set, its first
// paint is reported as the game reports its first map (see start_probe).
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>
#include <chrono>
#include <cstdio>
#include <initializer_list>

namespace {

// Builds a main window from standard Qt widgets, shows it and runs the event loop; its menu and
// toolbar actions are connected to nothing. main fills the frame through two lambdas, menu and
// bar, with Drawn making icons and Pane making status labels. It calls show() last, so the central
// View's first paint, and the time it reports, come after all of that work.
class View : public QWidget {
 public:
  View() {
    // Tells Qt that paintEvent covers every pixel, so no background is erased first; the fill must
    // keep covering the whole rect().
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(954, 632);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), QColor(0, 0, 255));
    // The flag limits the report to one line however often the view repaints. The stamp is a raw
    // steady clock reading, not a duration, so whoever reads it must subtract a start time.
    if (!reported_ && qEnvironmentVariableIsSet("KORVANE_REPORT_FIRST_PAINT")) {
      reported_ = true;
      const auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::fprintf(stderr, "first-paint %lld\n",
                   static_cast<long long>(std::chrono::nanoseconds(now).count()));
    }
  }

 private:
  bool reported_ = false;
};

QIcon Drawn(int k) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  // Hues step by 40 degrees, so k from 0 to 8 gives nine different colours, 0 to 320, and 9 would
  // wrap back to 0.
  p.setBrush(QColor::fromHsv(k * 40 % 360, 180, 220));
  p.drawEllipse(1, 1, 13, 13);
  return QIcon(pixmap);
}

QLabel* Pane(QWidget* parent, int width) {
  auto* pane = new QLabel(parent);
  pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  // A width of 0 leaves the size to the layout.
  if (width) pane->setFixedWidth(width);
  return pane;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow frame;
  frame.setWindowTitle("Bare");
  auto* view = new View;
  frame.setCentralWidget(view);

  const auto menu = [&](const char* title, std::initializer_list<const char*> items) {
    QMenu* m = frame.menuBar()->addMenu(QString::fromUtf8(title));
    for (const char* item : items) m->addAction(QString::fromUtf8(item));
    return m;
  };
  menu("&Game", {"&New Game...", "&Open...", "&Save", "Save &As...", "E&xit"});
  menu("&Scores", {"Scores..."});
  menu("&Cards", {"Cards..."});
  QMenu* settings = menu("S&ettings", {"&Colors...", "&Smilies"});
  QMenu* speed = settings->addMenu("Game Speed");
  for (const char* s : {"&Slow", "&Fast", "&Very Fast", "F&astest"}) speed->addAction(s);
  settings->addAction("Solid &Background");
  QMenu* screen = settings->addMenu("Screen Size");
  for (const char* s : {"800x600", "1024x768"}) screen->addAction(s);
  menu("&Map", {"&World", "&Europe", "W&orld 2"});
  menu("&Help", {"&Help Topics", "&About..."});
  menu(" ", {"&Cancel", "Ca&rds", "&Move", "A&dd", "&Attack", "&Next player"});

  // Captured by reference and counted on across calls: the File bar uses 0 to 2 and the Turn bar 3
  // to 8.
  int k = 0;
  const auto bar = [&](const char* name, std::initializer_list<const char*> items) {
    auto* b = new QToolBar(name, &frame);
    b->setMovable(false);
    b->setIconSize(QSize(16, 16));
    for (const char* item : items) b->addAction(Drawn(k++), item);
    frame.addToolBar(Qt::TopToolBarArea, b);
    return b;
  };
  bar("File", {"New", "Open", "Save"});
  bar("Turn", {"Cancel", "Cards", "Move", "Add", "Attack", "Next"})
      ->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  auto* band = bar("Blank", {});
  auto* blank = new QWidget(band);
  blank->setFixedSize(240, 16);
  band->addWidget(blank);

  // Stretch 1 lets this pane take the width left over by the two fixed ones.
  frame.statusBar()->addWidget(Pane(frame.statusBar(), 0), 1);
  frame.statusBar()->addPermanentWidget(Pane(frame.statusBar(), 90));
  frame.statusBar()->addPermanentWidget(Pane(frame.statusBar(), 90));
  frame.statusBar()->setSizeGripEnabled(false);
  frame.show();
  return app.exec();
}
