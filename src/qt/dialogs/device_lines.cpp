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
  // Logical 0.5 lands on device ratio / 2, inside the device pixel
  // floor(ratio / 2), whose centre is half a pixel further on.
  const qreal shift = std::floor(ratio / 2) + 0.5 - ratio / 2;
  if (shift != 0.0) painter.translate(shift / ratio, shift / ratio);
}

}  // namespace korvane::dialogs
