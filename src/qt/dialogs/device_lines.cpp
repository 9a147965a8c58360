// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/device_lines.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

namespace korvane::dialogs {

qreal DeviceRatioOf(const QPainter& painter) {
  const QPaintEngine* engine = painter.paintEngine();
  const QPaintDevice* device = engine ? engine->paintDevice() : painter.device();
  return device ? device->devicePixelRatioF() : 1.0;
}

QPen OutlinePen(const QPainter& painter, const QColor& colour) {
  const qreal ratio = DeviceRatioOf(painter);
  return QPen(colour, ratio == 1.0 ? 1.0 : 1.0 / ratio);
}

void OntoDevicePixelCentres(QPainter& painter) {
  const qreal ratio = DeviceRatioOf(painter);
  if (ratio == 1.0) return;
  // Where logical (0.5, 0.5) falls on the device, and the centre of the
  // device pixel it falls in: the picture moves by the difference, so every
  // copy of it is drawn alike wherever it stands.
  const QPointF at = painter.deviceTransform().map(QPointF(0.5, 0.5));
  const QPointF centre(std::floor(at.x()) + 0.5, std::floor(at.y()) + 0.5);
  painter.translate((centre - at) / ratio);
}

}  // namespace korvane::dialogs
