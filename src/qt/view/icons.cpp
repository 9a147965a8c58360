// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/view/icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <iterator>
#include <vector>

#include "qt/dialogs/device_lines.h"
#include "qt/render/map_renderer.h"

namespace korvane {

using dialogs::DeviceRatioOf;
using dialogs::OntoDevicePixelCentres;
using dialogs::OutlinePen;

namespace {

constexpr int kSize = 16;

void Page(QPainter& p) {
  QPainterPath sheet;
  sheet.moveTo(3.5, 1.5);
  sheet.lineTo(10.5, 1.5);
  sheet.lineTo(13.5, 4.5);
  sheet.lineTo(13.5, 14.5);
  sheet.lineTo(3.5, 14.5);
  sheet.closeSubpath();
  p.setPen(OutlinePen(p, QColor(60, 60, 60)));
  p.setBrush(Qt::white);
  p.drawPath(sheet);
  p.setBrush(QColor(200, 200, 200));
  p.drawPolygon(QPolygonF({{10.5, 1.5}, {10.5, 4.5}, {13.5, 4.5}}));
  p.setPen(OutlinePen(p, QColor(150, 150, 170)));
  for (int y = 7; y <= 12; y += 2) p.drawLine(5, y, 11, y);
}

void Folder(QPainter& p) {
  p.setPen(OutlinePen(p, QColor(120, 90, 20)));
  p.setBrush(QColor(230, 190, 80));
  p.drawPolygon(
      QPolygonF({{0.5, 3.5}, {5.5, 3.5}, {6.5, 5.5}, {13.5, 5.5}, {13.5, 13.5}, {0.5, 13.5}}));
  p.setBrush(QColor(250, 215, 110));
  p.drawPolygon(QPolygonF({{2.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {0.5, 13.5}}));
}

void Disk(QPainter& p) {
  p.setPen(OutlinePen(p, QColor(20, 30, 80)));
  p.setBrush(QColor(50, 80, 170));
  p.drawRect(QRectF(1.5, 1.5, 13, 13));
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.fillRect(QRectF(9, 2.5, 2, 3), QColor(50, 80, 170));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3.5, 9.5, 9, 5));
}

void Cross(QPainter& p) {
  p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
  p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void CardsPicture(QPainter& p) {
  p.setPen(OutlinePen(p, QColor(40, 40, 40)));
  p.save();
  p.translate(7, 9);
  p.rotate(-15);
  p.setBrush(QColor(245, 240, 220));
  p.drawRoundedRect(QRectF(-5.5, -6.5, 8, 11), 1.5, 1.5);
  p.restore();
  p.save();
  p.translate(9, 8);
  p.rotate(12);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(-3.5, -6.5, 8, 11), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 30, 30));
  p.drawEllipse(QPointF(0.5, -1), 2, 2);
  p.restore();
}

void Arrow(QPainter& p) {
  p.setPen(OutlinePen(p, QColor(20, 60, 140)));
  p.setBrush(QColor(70, 130, 220));
  p.drawPolygon(QPolygonF(
      {{1.5, 6.5}, {8.5, 6.5}, {8.5, 2.5}, {14.5, 8}, {8.5, 13.5}, {8.5, 9.5}, {1.5, 9.5}}));
}

void Plus(QPainter& p) {
  p.setPen(OutlinePen(p, QColor(20, 100, 20)));
  p.setBrush(QColor(60, 170, 60));
  p.drawPolygon(QPolygonF({{6.5, 1.5},
                           {9.5, 1.5},
                           {9.5, 6.5},
                           {14.5, 6.5},
                           {14.5, 9.5},
                           {9.5, 9.5},
                           {9.5, 14.5},
                           {6.5, 14.5},
                           {6.5, 9.5},
                           {1.5, 9.5},
                           {1.5, 6.5},
                           {6.5, 6.5}}));
}

void GlobeWithArrow(QPainter& p) {
  p.setPen(OutlinePen(p, QColor(20, 60, 120)));
  p.setBrush(QColor(90, 160, 230));
  p.drawEllipse(QRectF(0.5, 3.5, 11, 11));
  p.setBrush(QColor(60, 150, 60));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(2.5, 6, 4, 3.5));
  p.drawEllipse(QRectF(6, 9.5, 3.5, 3));
  p.setPen(QPen(QColor(20, 60, 120), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(3.5, 3.5, 5, 11));
  p.drawLine(QPointF(0.5, 9), QPointF(11.5, 9));
  p.setPen(QPen(QColor(200, 30, 30), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 7), QPointF(13.5, 1.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 30, 30));
  p.drawPolygon(QPolygonF({{15.5, 0}, {15.5, 5.5}, {10, 0}}));
}

void GreenTriangle(QPainter& p) {
  p.setPen(OutlinePen(p, QColor(10, 90, 10)));
  p.setBrush(QColor(40, 180, 40));
  p.drawPolygon(QPolygonF({{4.5, 2.5}, {13.5, 8}, {4.5, 13.5}}));
}

void Draw(QPainter& p, CommandIcon icon) {
  switch (icon) {
    case CommandIcon::New:
      Page(p);
      break;
    case CommandIcon::Open:
      Folder(p);
      break;
    case CommandIcon::Save:
      Disk(p);
      break;
    case CommandIcon::Cancel:
      Cross(p);
      break;
    case CommandIcon::Cards:
      CardsPicture(p);
      break;
    case CommandIcon::Move:
      Arrow(p);
      break;
    case CommandIcon::Add:
      Plus(p);
      break;
    case CommandIcon::Attack:
      GlobeWithArrow(p);
      break;
    case CommandIcon::Next:
      GreenTriangle(p);
      break;
    case CommandIcon::None:
      break;
  }
}

// A square picture made for each size in device pixels (QIcon asks for the
// logical size times the ratio, and the default scaledPixmap comes here),
// painted at the painter's own ratio.
class SquareIconEngine : public QIconEngine {
 public:
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = DeviceRatioOf(*painter);
    QPixmap picture = pixmap((QSizeF(rect.size()) * ratio).toSize(), mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect, picture);
  }

 protected:
  // The greyed (or otherwise marked) form the style derives, as it does for
  // pictures handed to QIcon as pixmaps.
  static QPixmap Styled(QIcon::Mode mode, const QPixmap& picture) {
    if (mode == QIcon::Normal) return picture;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return picture;
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
  }
};

// Paints the picture for every size and device pixel ratio asked, so a
// toolbar at 150 % or 200 % gets it drawn at its own resolution rather than
// a resampled copy, and a window moved to another screen gets the one for
// that screen. The last few pictures are kept, by device size and mode (and
// the palette the greyed ones come from), as a toolbar asks again at every
// repaint.
class CommandIconEngine final : public SquareIconEngine {
 public:
  explicit CommandIconEngine(CommandIcon icon) : icon_(icon) {}

  QIconEngine* clone() const override { return new CommandIconEngine(icon_); }
  QString key() const override { return QStringLiteral("KorvaneCommandIcon"); }

  // The 16-pixel design scaled to fill the size.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return {};
    const qint64 palette = mode == QIcon::Normal ? 0 : QGuiApplication::palette().cacheKey();
    for (const Kept& k : kept_) {
      if (k.side == side && k.mode == mode && k.palette == palette) return k.picture;
    }
    QPixmap picture(side, side);
    picture.setDevicePixelRatio(static_cast<qreal>(side) / kSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    OntoDevicePixelCentres(p);
    Draw(p, icon_);
    p.end();
    picture.setDevicePixelRatio(1.0);
    picture = Styled(mode, picture);
    if (kept_.size() >= kKept) kept_.erase(kept_.begin());
    kept_.push_back({side, mode, palette, picture});
    return picture;
  }

 private:
  struct Kept {
    int side;
    QIcon::Mode mode;
    qint64 palette;
    QPixmap picture;
  };
  // Enough for the normal, greyed and hovered forms at two ratios.
  static constexpr std::size_t kKept = 6;

  CommandIcon icon_;
  std::vector<Kept> kept_;
};

// The program's icon, read from its pictures only when a size is asked for.
// Handed to QIcon as files, every size would be read at once and kept as a
// pixmap for the window's life (a third of a megabyte, the 256-pixel one
// mostly), though the window system takes them once, when the window gets
// its icon.
class ProgramIconEngine final : public SquareIconEngine {
 public:
  QIconEngine* clone() const override { return new ProgramIconEngine; }
  QString key() const override { return QStringLiteral("KorvaneProgramIcon"); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int side : kSides) sizes.append(QSize(side, side));
    return sizes;
  }

  // The picture drawn for the size, or the next larger one scaled down to it.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return {};
    const int* drawn =
        std::find_if(std::begin(kSides), std::end(kSides), [side](int s) { return s >= side; });
    const int from = drawn == std::end(kSides) ? kSides[std::size(kSides) - 1] : *drawn;
    QImage picture = ReadPicture(QStringLiteral(":/icons/korvane-%1.png").arg(from));
    if (from != side) {
      picture = picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return Styled(mode, QPixmap::fromImage(std::move(picture)));
  }

 private:
  static constexpr int kSides[] = {16, 32, 48, 64, 128, 256};
};

}  // namespace

QIcon CommandIconOf(CommandIcon icon) {
  if (icon == CommandIcon::None) return {};
  return QIcon(new CommandIconEngine(icon));
}

QIcon ApplicationIcon() {
  return QIcon(new ProgramIconEngine);
}

}  // namespace korvane
