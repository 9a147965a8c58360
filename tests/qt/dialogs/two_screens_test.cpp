// SPDX-License-Identifier: GPL-3.0-or-later
// Windows moved between screens of different device pixel ratios (the
// offscreen screens of two_screens.json): what they paint follows the
// screen they are on, and nothing of the other screen's ratio stays behind.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <functional>
#include <memory>

#include "core/platform/ui.h"
#include "picture_checks.h"
#include "qt/dialogs/card_icons.h"
#include "qt/view/icons.h"
#include "sample_dialogs.h"

namespace korvane::dialogs {
namespace {

struct Shown {
  const char* name;
  std::shared_ptr<QWidget> widget;
  QRect part;      // the painted part looked at, in the widget's logical pixels
  QColor outline;  // the colour of its one-pixel outline
};

QImage PartOf(QWidget& widget, QRect part) {
  const qreal ratio = widget.devicePixelRatioF();
  const QImage whole = widget.grab().toImage();
  const QPoint at = (QPointF(part.topLeft()) * ratio).toPoint();
  return whole.copy(QRect(at, (QSizeF(part.size()) * ratio).toSize()));
}

// Moves the window onto `screen` and waits until it has taken on its ratio.
void MoveOnto(QWidget& widget, const QScreen* screen) {
  widget.move(screen->geometry().topLeft() + QPoint(20, 20));
  ASSERT_TRUE(QTest::qWaitFor([&] {
    return widget.screen() == screen && widget.devicePixelRatioF() == screen->devicePixelRatio();
  }));
}

std::vector<Shown> Windows() {
  const QSize icon(kCardIconSize, kCardIconSize);
  const QColor card(70, 55, 40);

  auto toolbar = std::make_shared<QToolBar>();
  toolbar->setIconSize(QSize(16, 16));
  toolbar->addAction(CommandIconOf(CommandIcon::New), QString());
  toolbar->adjustSize();
  const auto [trade, overview, window, coloursDialog] = MakeSampleDialogs();
  return {
      {"toolbar", toolbar, toolbar->rect(), QColor(60, 60, 60)},
      {"trade", trade, QRect(trade->IconAt(0), icon), card},
      {"overview", overview, QRect(overview->IconAt(0), icon), card},
      {"card window", window, QRect(window->IconAt(0), icon), card},
      {"colours", coloursDialog, coloursDialog->SwatchOf(1, false).adjusted(0, 0, 1, 1),
       coloursDialog->palette().color(QPalette::WindowText)},
  };
}

TEST(TwoScreens, WhatIsPaintedFollowsTheScreenTheWindowIsOn) {
  auto named = [](const char* name) -> const QScreen* {
    for (const QScreen* screen : QGuiApplication::screens()) {
      if (screen->name() == QLatin1String(name)) return screen;
    }
    return nullptr;
  };
  const QScreen* plain = named("plain");
  const QScreen* sharp = named("sharp");
  const QScreen* between = named("between");
  ASSERT_TRUE(plain && sharp && between) << "run with the screens of two_screens.json";
  for (const Shown& w : Windows()) {
    SCOPED_TRACE(w.name);
    MoveOnto(*w.widget, plain);
    w.widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.widget.get()));
    const QImage once = PartOf(*w.widget, w.part);

    MoveOnto(*w.widget, sharp);
    EXPECT_EQ(w.widget->devicePixelRatioF(), 2.0);
    const QImage twice = PartOf(*w.widget, w.part);
    EXPECT_EQ(twice.size(), w.part.size() * 2);
    EXPECT_GT(MixedBlocksOf(twice), 0);
    ExpectOneDevicePixelOutline(once, twice, w.outline);

    MoveOnto(*w.widget, between);
    EXPECT_EQ(w.widget->devicePixelRatioF(), 1.5);
    MoveOnto(*w.widget, plain);
    EXPECT_EQ(PartOf(*w.widget, w.part), once);
  }
}

}  // namespace
}  // namespace korvane::dialogs
