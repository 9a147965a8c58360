// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPen>

class QPainter;

namespace korvane::dialogs {

// The small pictures (toolbar and card icons, colour swatches) are designed
// on the 1x pixel grid: outlines one pixel wide on pixel centres. At a higher
// device pixel ratio they are drawn at the device's own resolution, and these
// keep such an outline one device pixel wide and sharp instead of a doubled
// one. At ratio 1 they change nothing.

// The device pixel ratio of what `painter` paints on.
qreal DeviceRatioOf(const QPainter& painter);

// A pen one pixel wide at ratio 1 and one device pixel wide at any other.
QPen OutlinePen(const QPainter& painter, const QColor& colour);

// Moves the origin so that half-pixel coordinates, where the outlines lie,
// fall on the centres of device pixels (exactly so at whole ratios; at
// 1.5 every other one), the same for every copy of a picture wherever it is
// drawn. For a painter that is only translated: call before any rotation.
void OntoDevicePixelCentres(QPainter& painter);

}  // namespace korvane::dialogs
