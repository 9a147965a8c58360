// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>
#include <algorithm>
#include <array>

#include "core/window_model/statistics_view.h"
#include "core/window_model/status_panes.h"
#include "qt/dialogs/statistics_pane.h"
#include "qt/modules/module_loader.h"
#include "qt/view/command_table.h"
#include "qt/view/icons.h"

namespace korvane {

namespace {

// Builds the fixed-size game frame around the map and keeps it in step with the game. Menus and
// toolbars are filled from one command table, and the view supplies the action for each command,
// so a menu entry and a button share one QAction. The constructor makes the host, then the view
// that takes it, then the bars that use both. From then on the host's signals drive the frame:
// they write the status panes, resize and place the window, ask it to close, and open or refresh
// the statistics window.
constexpr QSize kFileButton(24, 24);
constexpr QSize kTurnButton(74, 24);
constexpr QSize kToolbarImage(16, 16);

QToolBar* FixedToolbar(QMainWindow* frame, const QString& name) {
  auto* bar = new QToolBar(name, frame);
  bar->setObjectName(name);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setIconSize(kToolbarImage);
  // The right click is swallowed here and not passed to the frame, because QMainWindow's own
  // context menu would let the user hide the toolbars.
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  frame->addToolBar(Qt::TopToolBarArea, bar);
  return bar;
}

// A sample fixes the width to that text in the pane's own font, plus the margins and 4 pixels, so
// the pane does not jump as its text changes. With a null sample the width stays free, which the
// message pane needs in order to stretch.
QLabel* Pane(QWidget* parent, const char* sample) {
  auto* pane = new QLabel(parent);
  pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  if (sample) {
    const int margins = pane->contentsMargins().left() + pane->contentsMargins().right() + 4;
    pane->setFixedWidth(pane->fontMetrics().horizontalAdvance(QString::fromUtf8(sample)) + margins);
  }
  return pane;
}

}  // namespace

// Only the screen's width decides between centring and a fixed corner. The large layout on 1920 x
// 1080 gives ((1920 - 967) / 2, (1080 - 760) / 2) = (476, 160). At a width of 1024 or less it
// stands at x = 30, and a caption above 25 pixels moves it up from y = 7 to y = 3.
QPoint FrameOrigin(ScreenLayout layout, const ScreenFacts& screen, int captionHeight) {
  const bool tallCaption = captionHeight > 25;
  if (layout == ScreenLayout::Large) {
    if (screen.width > 1024) return {(screen.width - 967) / 2, (screen.height - 760) / 2};
    return {30, tallCaption ? 3 : 7};
  }
  if (screen.width > 800) return {(screen.width - 676) / 2, (screen.height - 525) / 2};
  return {50, tallCaption ? 7 : 11};
}

// The flags leave out the maximize button, in keeping with the fixed size that ApplyGeometry sets.
MainWindow::MainWindow(const ProgramFolders& folders, const ScreenFacts& screen)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setWindowTitle("Korvane");
  host_ = new GameHost(folders, screen, this);
  view_ = new MapView(*host_, this);
  // The window system takes every size of the icon when the window gets
  // it: after the first map, that is off the start's way.
  connect(view_, &MapView::firstPainted, this, [this] { setWindowIcon(ApplicationIcon()); });
  setCentralWidget(view_);
  BuildMenus();
  BuildToolbars();
  BuildStatusBar();
  // turnMenu_ is null until BuildMenus has met the turn menu in its table, so this has to follow
  // it.
  view_->SetTurnMenu(turnMenu_);
  connect(host_, &GameHost::layoutChanged, this, &MainWindow::ApplyGeometry);
  connect(host_, &GameHost::quitRequested, this, &QWidget::close);
  connect(host_, &GameHost::statisticsRequested, this, &MainWindow::ShowStatistics);
  connect(host_, &GameHost::commandsChanged, this, &MainWindow::RefreshStatistics);
  // Signals sent during this call reach the panes and the frame only because the connections
  // above, and those made in BuildStatusBar, already stand.
  host_->AnnounceState();
  // Needs the toolbars, the status bar and the view in place: the size is taken from the frame's
  // size hint, and the blank band is dereferenced.
  ApplyGeometry();
  view_->setFocus();
}

// Every menu walks the whole command table, so entries stand in table order, and a command with
// several place bits appears in several menus. A command that belongs to the menu itself is not
// also put into one of its submenus, since the tests form one chain.
void MainWindow::BuildMenus() {
  for (const MenuEntry& m : MenuBarTable()) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.title));
    if (m.place == kTurnMenu) turnMenu_ = menu;
    QMenu* speed = nullptr;
    QMenu* screen = nullptr;
    QMenu* computers = nullptr;
    QMenu* board = nullptr;
    for (const CommandEntry& e : CommandTable()) {
      QMenu* into = nullptr;
      if (e.places & m.place) {
        into = menu;
      } else if (m.place == kSettingsMenu && (e.places & kSpeedMenu)) {
        // Still null until the walk has passed Smilies, and a speed command listed before it would
        // be left out by the null test below. The screen submenu depends on SolidBackground in the
        // same way, so the table's order matters.
        into = speed;
      } else if (m.place == kSettingsMenu && (e.places & kScreenMenu)) {
        into = screen;
      } else if (m.place == kSettingsMenu && (e.places & kComputersMenu)) {
        // Made at its first command, which puts the submenu at that point of the table's order and
        // leaves no empty submenu when there is no such command.
        if (!computers) computers = menu->addMenu(QString::fromUtf8(kComputersMenuTitle));
        into = computers;
      } else if (m.place == kSettingsMenu && (e.places & kBoardMenu)) {
        if (!board) board = menu->addMenu(QString::fromUtf8(kBoardMenuTitle));
        into = board;
      }
      if (!into) continue;
      if (e.separatorBefore) into->addSeparator();
      into->addAction(view_->ActionOf(e.id));
      // The settings menu: Colors, Smilies, Game Speed, Solid Background,
      // Screen Size, Board size, Computer players.
      if (e.id == CommandId::Smilies) speed = menu->addMenu(QString::fromUtf8(kSpeedMenuTitle));
      if (e.id == CommandId::SolidBackground) {
        screen = menu->addMenu(QString::fromUtf8(kScreenMenuTitle));
      }
    }
  }
  // The help pointer: What's This mode, from the keyboard only.
  auto* pointer = new QAction(this);
  pointer->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F1));
  connect(pointer, &QAction::triggered, this, [] { QWhatsThis::enterWhatsThisMode(); });
  // The shortcut works only because the action is added to the window; no menu or toolbar holds
  // it.
  addAction(pointer);
}

void MainWindow::BuildToolbars() {
  fileBar_ = FixedToolbar(this, "File");
  turnBar_ = FixedToolbar(this, "Turn");
  turnBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  for (const CommandEntry& e : CommandTable()) {
    // The file bit is tested first, so a command that carried both bits would get a button on the
    // file bar only.
    QToolBar* bar = (e.places & kFileToolbar)   ? fileBar_
                    : (e.places & kTurnToolbar) ? turnBar_
                                                : nullptr;
    if (!bar) continue;
    QAction* action = view_->ActionOf(e.id);
    bar->addAction(action);
    if (QWidget* button = bar->widgetForAction(action)) {
      if (bar == fileBar_) {
        button->setFixedSize(kFileButton);
      } else {
        // A minimum and not a fixed size, because these buttons show their text beside the icon
        // and may need more than 74 pixels.
        button->setMinimumSize(kTurnButton);
      }
    }
  }
  // The blank band keeps the toolbars where they stand on the large map;
  // it is given in dialog units of the frame's font.
  blankBand_ = FixedToolbar(this, "Blank");
  auto* blank = new QWidget(blankBand_);
  const QFontMetrics fm(font());
  const int units = host_->screenFacts().width < 1024 ? 87 : 155;
  // A horizontal dialog unit is a quarter of the average character width, a vertical one an eighth
  // of the font height. With characters 8 wide and 16 high, 155 units give 310 pixels and 16 units
  // give 32.
  blank->setFixedSize(units * fm.averageCharWidth() / 4, 16 * fm.height() / 8);
  blankBand_->addWidget(blank);
}

void MainWindow::BuildStatusBar() {
  messagePane_ = Pane(statusBar(), nullptr);
  messagePane_->setText(" ");

  cardsPane_ = Pane(statusBar(), kCardsPaneSample);
  lossesPane_ = Pane(statusBar(), kLossesPaneSample);
  messagePane_->setWhatsThis(QString::fromUtf8(kMessageWhatsThis));
  cardsPane_->setWhatsThis(QString::fromUtf8(kCardsPaneWhatsThis));
  lossesPane_->setWhatsThis(QString::fromUtf8(kLossesPaneWhatsThis));
  // The stretch of 1 hands the message pane all the width left over. A temporary status message
  // covers this pane but not the permanent ones, which is why new game text has to clear it.
  statusBar()->addWidget(messagePane_, 1);
  statusBar()->addPermanentWidget(cardsPane_);
  statusBar()->addPermanentWidget(lossesPane_);
  statusBar()->setSizeGripEnabled(false);
  connect(host_, &GameHost::statusTextChanged, this, [this](const QString& text) {
    messagePane_->setText(text);
    // A command's prompt gives way to what the game says now.
    statusBar()->clearMessage();
  });
  connect(host_, &GameHost::panesChanged, this,
          [this](const QString& cards, const QString& losses) {
            cardsPane_->setText(cards);
            lossesPane_->setText(losses);
          });
}

// Modeless, beside the map where the screen has room, on it where not.
void MainWindow::ShowStatistics() {
  // Loaded at the first request and then kept. After a failed load the pointer is still null, so
  // the next request tries again.
  if (!statistics_) {
    QString error;
    statistics_ = dialogs::MakeStatisticsPane(
        host_->game(), this, modules::ModuleFolders(QCoreApplication::applicationDirPath()), error);
    if (!statistics_) {
      QMessageBox::warning(
          this, QStringLiteral("Statistics"),
          QStringLiteral("The statistics window could not be loaded.\n\n") + error);
      return;
    }
    statistics_->SetPictureFolder(
        QString::fromStdString(host_->commandContext().gamesFolder.string()));
    // QRect::right is the last pixel inside the frame, hence the 1. On a screen 1920 wide with the
    // frame's right edge at 1442 the room is 477: a pane 400 wide goes to x = 1443, while one 600
    // wide goes to 1320 and overlaps the frame.
    const QRect frame = frameGeometry();
    const int room = host_->screenFacts().width - frame.right() - 1;
    const int x = room >= statistics_->width()
                      ? frame.right() + 1
                      : std::max(0, host_->screenFacts().width - statistics_->width());
    statistics_->move(x, frame.top());
  }
  RefreshStatistics();
  statistics_->show();
  statistics_->raise();
  statistics_->activateWindow();
}

void MainWindow::RefreshStatistics() {
  if (!statistics_) return;
  if (StatisticsHidden(host_->game().state)) {
    statistics_->hide();
    return;
  }
  if (!statistics_->isVisible()) return;
  // Indexed by player number: players 1 to 10 fill their own slots, and slot 0 stays an invalid
  // colour.
  std::array<QColor, 11> colours;
  const PlayerColours set{host_->settings().values.playerColours};
  for (int p = 1; p <= 10; ++p) colours[static_cast<std::size_t>(p)] = QColor(set.Normal(p));
  statistics_->SetColours(colours);
  statistics_->Refresh();
}

void MainWindow::ApplyGeometry() {
  const ScreenFacts& screen = host_->screenFacts();
  const ScreenLayout layout = host_->screenLayout();
  // The blank band only keeps the toolbars in place; beside the small map
  // it would make the frame wider than the map, so it shows with the large
  // map only.
  blankBand_->setVisible(layout == ScreenLayout::Large);
  // An earlier call has pinned both limits to one size. They are lifted so that the layout can
  // settle freely before the new hint is read.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  // Takes in the band just shown or hidden; without it the size hint could still be that of the
  // previous layout.
  if (QLayout* l = this->layout()) l->activate();
  setFixedSize(sizeHint());
  const int caption = style()->pixelMetric(QStyle::PM_TitleBarHeight);
  // FrameOrigin works with fixed frame sizes, so it serves only the unscaled board. Otherwise the
  // real size counts: a frame of 1500 x 1000 with a caption of 30 on 1920 x 1080 goes to (210,
  // 25), and one too big for the screen starts at 0.
  if (host_->boardFactor() == 1.0) {
    move(FrameOrigin(layout, screen, caption));
  } else {
    // A larger board is centred on the screen, its caption kept on it.
    move(std::max(0, (screen.width - width()) / 2),
         std::max(0, (screen.height - height() - caption) / 2));
  }
}

// A quit request from the host arrives here too, through close(), so both ways out ask MayClose.
// An ignored event leaves the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (host_->MayClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace korvane
