// SPDX-License-Identifier: GPL-3.0-or-later
// The painted pictures (toolbar and card icons, and what the card dialogs
// and the colours dialog paint themselves) at device pixel ratios 1, 1.5
// and 2: drawn at the device's resolution, outlines one device pixel wide.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>

#include "core/platform/ui.h"
#include "picture_checks.h"
#include "qt/dialogs/card_icons.h"
#include "qt/view/icons.h"
#include "sample_dialogs.h"

namespace korvane::dialogs {
namespace {

QImage Blank(QSize logical, qreal ratio) {
  QImage img(QSizeF(QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(ratio);
  img.fill(Qt::transparent);
  return img;
}

// `part` of the widget as it paints itself at `ratio`.
QImage PartOf(QWidget& widget, QRect part, qreal ratio) {
  QImage whole = Blank(widget.size(), ratio);
  widget.render(&whole);
  const QPoint at = (QPointF(part.topLeft()) * ratio).toPoint();
  QImage cut = whole.copy(QRect(at, (QSizeF(part.size()) * ratio).toSize()));
  cut.setDevicePixelRatio(ratio);
  return cut;
}

struct Part {
  const char* name;
  QSize logical;
  QColor outline;  // the colour of its one-pixel outline
  std::function<QImage(qreal ratio)> paint;
};

Part ToolbarIcon(const char* name, CommandIcon icon, QColor outline) {
  // One icon asked at every ratio in turn, as a window moved between screens
  // asks it.
  const QIcon shared = CommandIconOf(icon);
  return {name, {16, 16}, outline, [shared](qreal ratio) {
            return shared.pixmap(QSize(16, 16), ratio).toImage();
          }};
}

Part CardIcon(const char* name, CardKind kind) {
  return {name, {kCardIconSize, kCardIconSize}, QColor(70, 55, 40), [kind](qreal ratio) {
            QImage img = Blank({kCardIconSize, kCardIconSize}, ratio);
            QPainter p(&img);
            PaintCardIcon(p, {0, 0}, kind);
            return img;
          }};
}

template <typename Dialog>
Part DialogPart(const char* name, std::shared_ptr<Dialog> dialog, QRect part, QColor outline) {
  return {name, part.size(), outline,
          [dialog, part](qreal ratio) { return PartOf(*dialog, part, ratio); }};
}

std::vector<Part> Parts() {
  const QColor card(70, 55, 40);
  const QSize icon(kCardIconSize, kCardIconSize);
  const auto [trade, overview, window, coloursDialog] = MakeSampleDialogs();
  return {
      ToolbarIcon("new", CommandIcon::New, QColor(60, 60, 60)),
      ToolbarIcon("open", CommandIcon::Open, QColor(120, 90, 20)),
      ToolbarIcon("save", CommandIcon::Save, QColor(20, 30, 80)),
      ToolbarIcon("cards", CommandIcon::Cards, QColor(40, 40, 40)),
      ToolbarIcon("move", CommandIcon::Move, QColor(20, 60, 140)),
      ToolbarIcon("add", CommandIcon::Add, QColor(20, 100, 20)),
      // The globe's outline is round: at 1x hardly a pixel of it is the pen's
      // own colour, so its width is not measured.
      ToolbarIcon("attack", CommandIcon::Attack, QColor()),
      ToolbarIcon("next", CommandIcon::Next, QColor(10, 90, 10)),
      CardIcon("cavalry", CardKind::Cavalry),
      CardIcon("infantry", CardKind::Infantry),
      CardIcon("artillery", CardKind::Artillery),
      CardIcon("wild", CardKind::Wild),
      DialogPart("trade row", trade, QRect(trade->IconAt(1), icon), card),
      DialogPart("overview", overview, QRect(overview->IconAt(0), icon), card),
      DialogPart("card window", window, QRect(window->IconAt(0), icon), card),
      // An aliased rectangle: its outline runs one pixel past the swatch.
      DialogPart("colour swatch", coloursDialog,
                 coloursDialog->SwatchOf(1, false).adjusted(0, 0, 1, 1),
                 coloursDialog->palette().color(QPalette::WindowText)),
  };
}

TEST(SharpPictures, DrawnAtTheDevicePixelRatioWithOneDevicePixelOutlines) {
  for (const Part& part : Parts()) {
    SCOPED_TRACE(part.name);
    const QImage once = part.paint(1);
    const QImage twice = part.paint(2);
    const QImage oneAndAHalf = part.paint(1.5);
    for (const auto& [img, ratio] : {std::pair{once, 1.0}, {twice, 2.0}, {oneAndAHalf, 1.5}}) {
      EXPECT_EQ(img.size(), (QSizeF(part.logical) * ratio).toSize()) << ratio;
      EXPECT_EQ(img.devicePixelRatio(), ratio);
    }
    // Back at 1 after the other ratios: the same picture, nothing stale.
    EXPECT_EQ(part.paint(1), once);
    // Drawn afresh at 2, not the 1x picture blown up.
    EXPECT_GT(MixedBlocksOf(twice), 0);
    if (part.outline.isValid()) ExpectOneDevicePixelOutline(once, twice, part.outline);
  }
}

// At 1.5 a card one logical pixel further on starts half a device pixel off
// the grid; it is moved onto it, so a row of cards shows alike rather than
// every other one blurred differently.
TEST(SharpPictures, AtAFractionalRatioACardIsDrawnAlikeWhereverItStands) {
  const qreal ratio = 1.5;
  const QSize canvas(kCardIconSize + 4, kCardIconSize + 4);
  auto paintedAt = [&](QPoint at) {
    QImage img = Blank(canvas, ratio);
    QPainter p(&img);
    PaintCardIcon(p, at, CardKind::Artillery);
    return img;
  };
  const QImage here = paintedAt({0, 0});
  const QImage further = paintedAt({1, 1});  // 1.5 device pixels on, drawn 2 on
  const QRect card(0, 0, here.width() - 2, here.height() - 2);
  EXPECT_EQ(further.copy(card.translated(2, 2)), here.copy(card));
}

}  // namespace
}  // namespace korvane::dialogs
