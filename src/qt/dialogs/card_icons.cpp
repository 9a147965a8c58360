// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/card_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <numbers>

#include "qt/dialogs/device_lines.h"

namespace korvane::dialogs {

namespace {

// Draws card icons as vector shapes: a pale card with one emblem for its kind. PaintCardIcon moves
// the painter to the card's corner first, so the emblem functions work in coordinates of the 32 x
// 32 card. They leave pen and brush changed, and its save and restore keep that from the caller.
// PaintCardRow repeats the icon at a fixed step.
void Horseshoe(QPainter& p) {
  QPen pen(QColor(130, 80, 35), 4.5, Qt::SolidLine, Qt::FlatCap);
  p.setPen(pen);
  // Arc angles count in sixteenths of a degree, counterclockwise from three o'clock. Starting at
  // -40 and running 260 degrees ends at 220, which leaves a gap of 100 degrees centred on the
  // bottom.
  p.setBrush(Qt::NoBrush);
  // Open at the bottom, like a horseshoe nailed the lucky way up turned over.
  p.drawArc(QRectF(8.5, 7, 15, 17), -40 * 16, 260 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 245, 225));
  for (const QPointF at : {QPointF(9.6, 13), QPointF(22.4, 13), QPointF(10.5, 19),
                           QPointF(21.5, 19), QPointF(16, 8.1)})
    p.drawEllipse(at, 0.9, 0.9);
}

void Helmet(QPainter& p) {
  p.setPen(OutlinePen(p, QColor(35, 60, 30)));
  p.setBrush(QColor(80, 120, 60));
  QPainterPath dome;
  dome.moveTo(8, 18);
  // Path angles are whole degrees, unlike those of drawArc. The arc starts at the left end (8,
  // 18), where the path already stands, and sweeps clockwise over the top to (24, 18); closing the
  // path draws the flat lower edge.
  dome.arcTo(QRectF(8, 8, 16, 20), 180, -180);
  dome.closeSubpath();
  p.drawPath(dome);
  p.drawRoundedRect(QRectF(5.5, 17.5, 21, 3.5), 1.5, 1.5);
  p.setPen(QPen(QColor(35, 60, 30), 1.2));
  p.drawLine(QPointF(12, 21), QPointF(11, 25));  // chin strap
  p.drawLine(QPointF(20, 21), QPointF(21, 25));
}

void Cannon(QPainter& p) {
  p.setPen(OutlinePen(p, QColor(30, 30, 30)));
  p.setBrush(QColor(70, 70, 80));
  // The shift and the turn apply to the barrel only. After the restore the wheel is drawn in card
  // coordinates again, over the barrel.
  p.save();
  p.translate(13, 20);
  p.rotate(-28);
  p.drawRoundedRect(QRectF(-3, -3, 16, 6), 2, 2);
  p.drawEllipse(QPointF(-3.5, 0), 3, 3);
  p.restore();
  p.setBrush(QColor(140, 90, 40));
  p.drawEllipse(QPointF(13, 22), 5, 5);
  p.setBrush(QColor(250, 245, 225));
  p.drawEllipse(QPointF(13, 22), 1.5, 1.5);
}

void Star(QPainter& p) {
  QPolygonF star;
  // Ten corners 36 degrees apart alternate between the outer and the inner radius. The y axis
  // points down, so -90 degrees is the top: k = 0 gives (16, 6) and k = 1 about (18.5, 13).
  for (int k = 0; k < 10; ++k) {
    const double r = k % 2 == 0 ? 10.5 : 4.3;
    const double a = -std::numbers::pi / 2 + k * std::numbers::pi / 5;
    star << QPointF(16 + r * std::cos(a), 16.5 + r * std::sin(a));
  }
  p.setPen(OutlinePen(p, QColor(150, 100, 10)));
  p.setBrush(QColor(235, 180, 30));
  p.drawPolygon(star);
}

}  // namespace

void PaintCardIcon(QPainter& p, QPoint topLeft, CardKind kind) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(topLeft);
  OntoDevicePixelCentres(p);
  p.setPen(OutlinePen(p, QColor(70, 55, 40)));
  p.setBrush(QColor(250, 245, 225));
  // The card is narrower than its square and centred in it: 4.5 units stay free on the left and on
  // the right.
  p.drawRoundedRect(QRectF(4.5, 0.5, 23, 31), 3, 3);
  switch (kind) {
    case CardKind::Cavalry:
      Horseshoe(p);
      break;
    case CardKind::Infantry:
      Helmet(p);
      break;
    case CardKind::Artillery:
      Cannon(p);
      break;
    case CardKind::Wild:
      Star(p);
      break;
  }
  p.restore();
}

void PaintCardRow(QPainter& p, QPoint first, int step, const std::vector<CardKind>& icons) {
  // An empty list draws nothing. With a step of 50 and the first icon at x = 20, the third stands
  // at 120.
  for (std::size_t k = 0; k < icons.size(); ++k)
    PaintCardIcon(p, first + QPoint(step * static_cast<int>(k), 0), icons[k]);
}

}  // namespace korvane::dialogs
