// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/view/map_view.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "qt/view/command_table.h"
#include "qt/view/icons.h"

namespace korvane {

// Paints the host's map image in a fixed-size widget and turns Qt input into host calls. The
// actions are built before the first RefreshCommands, which walks them; from then on the host's
// signals drive the widget: a command change re-reads enabled and checked states, an image change
// schedules a repaint, a layout change resizes it. Click and tooltip positions pass through ToMap,
// so the host gets map pixels whatever the board factor is. The first paint also queues
// firstPainted.
MapView::MapView(GameHost& host, QWidget* parent) : QWidget(parent), host_(host) {
  // Qt no longer erases the background for this widget, so paintEvent has to cover every pixel
  // itself, edges included.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  setWhatsThis(QString::fromUtf8(kMapWhatsThis));
  BuildActions();
  connect(&host_, &GameHost::commandsChanged, this, &MapView::RefreshCommands);
  connect(&host_, &GameHost::imageChanged, this, qOverload<>(&QWidget::update));
  // Connected before the frame's own reaction, which reads the map's size.
  connect(&host_, &GameHost::layoutChanged, this, &MapView::FollowLayout);
  FollowLayout();
  RefreshCommands();
}

QSize MapView::MapSize(ScreenLayout layout) {
  return MapPixelSize(layout);
}

void MapView::FollowLayout() {
  setFixedSize(host_.boardSize());
}

// Rounds down after dividing, so a map pixel owns the whole block of window pixels drawn for it:
// at factor 2, x 6 and 7 both give 3. A plain cast would turn -0.5 into 0 and count a point left
// of the map as inside it.
QPoint MapView::ToMap(QPointF at) const {
  const double f = host_.boardFactor();
  return {static_cast<int>(std::floor(at.x() / f)), static_cast<int>(std::floor(at.y() / f))};
}

// ---- Commands -------------------------------------------------------------

void MapView::BuildActions() {
  for (const CommandEntry& entry : CommandTable()) {
    auto* action = new QAction(QString::fromUtf8(entry.text), this);
    if (entry.buttonText) action->setIconText(QString::fromUtf8(entry.buttonText));
    if (entry.prompt) action->setStatusTip(QString::fromUtf8(entry.prompt));
    if (entry.tooltip) action->setToolTip(QString::fromUtf8(entry.tooltip));
    action->setCheckable(entry.checkable);
    action->setIcon(CommandIconOf(entry.icon));
    action->setIconVisibleInMenu(false);
    if (const char* help = WhatsThisOf(entry.id)) action->setWhatsThis(QString::fromUtf8(help));
    const CommandId id = entry.id;
    // triggered fires on user activation but not on setChecked, so RefreshCommands can set check
    // marks without running commands.
    connect(action, &QAction::triggered, this, [this, id] { host_.RunCommand(id); });
    actions_[id] = action;
  }
  // ActionOf returns null for a command without a table entry, so the command table must keep
  // HelpTopics.
  ActionOf(CommandId::HelpTopics)->setShortcut(QKeySequence::HelpContents);
  ActionOf(CommandId::HelpTopics)->setShortcutContext(Qt::ApplicationShortcut);
}

QAction* MapView::ActionOf(CommandId id) const {
  const auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void MapView::RefreshCommands() {
  for (const auto& [id, action] : actions_) {
    const CommandStatus status = host_.CommandStatusOf(id);
    action->setEnabled(status.enabled);
    if (action->isCheckable()) action->setChecked(status.checked);
  }
}

// ---- Qt events ------------------------------------------------------------

bool MapView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QString text = host_.TooltipAt(ToMap(help->pos()));
    if (text.isEmpty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
  }
  return QWidget::event(event);
}

void MapView::paintEvent(QPaintEvent*) {
  // A window moved to a screen of another ratio paints there first.
  host_.SetDeviceRatio(devicePixelRatioF());
  // Comes after the ratio is set and before the image is taken by reference below.
  host_.EnsureImage();
  QPainter painter(this);
  const QImage& image = host_.renderer().image();
  painter.drawImage(0, 0, image);
  // A map a pixel short of the layout's size leaves an edge the image does
  // not cover: it is not left to whatever the window held there.
  const QSizeF shown = image.deviceIndependentSize();
  // Sizes here are in device-independent units: an image 999 pixels wide at ratio 1.5 covers 666
  // of them, so a widget 667 wide gets a black strip one unit wide.
  if (shown.width() < width()) {
    painter.fillRect(QRectF(shown.width(), 0, width() - shown.width(), height()), Qt::black);
  }
  if (shown.height() < height()) {
    painter.fillRect(QRectF(0, shown.height(), width(), height() - shown.height()), Qt::black);
  }
  if (painted_) return;
  painted_ = true;
  if (reportFirstPaint_) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "first-paint %lld\n",
                 static_cast<long long>(std::chrono::nanoseconds(now).count()));
  }
  // Not from inside the paint: what follows may change the window.
  QMetaObject::invokeMethod(this, &MapView::firstPainted, Qt::QueuedConnection);
}

void MapView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    host_.MapClick(ToMap(event->position()), mapToGlobal(QPoint(0, 0)));
}

void MapView::contextMenuEvent(QContextMenuEvent* event) {
  if (!turnMenu_) return;
  RefreshCommands();
  // The hint stands in for the real width, which a menu not yet shown has not been given. A hint
  // of 200 opens the menu 100 to the left of the pointer, centred on it.
  const QSize size = turnMenu_->sizeHint();
  turnMenu_->exec(event->globalPos() - QPoint(size.width() / 2, 0));
}

void MapView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F2) {
    host_.KeyPressed(KeyId::F2);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace korvane
