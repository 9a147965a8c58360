// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pictures as the game fills them, each territory in a colour of its own,
// so that a pixel tells which territory's land it is.
#include <QImage>
#include <vector>

#include "core/maps/label_layout.h"
#include "qt/render/flood_fill.h"
#include "qt/render/map_renderer.h"

namespace korvane {

inline QRgb TerritoryColour(int t) {
  return qRgb(40 + (t * 37) % 200, 10 + t, 200 - (t * 53) % 150);
}

// The main fill point and the extra ones of territory t.
inline std::vector<MapPoint> FillPointsOf(const LabelContext& ctx, int t) {
  std::vector<MapPoint> pts{LabelPlacement(ctx, t).fill};
  for (const ExtraFillPoint& e : ExtraFillPointsFor(ctx)) {
    if (e.territory == t) pts.push_back(e.point);
  }
  return pts;
}

inline QImage FillEveryTerritory(const LabelContext& ctx, int territoryCount,
                                 const QImage& picture) {
  QImage img = picture.copy();
  FloodFiller f;
  for (int t = 1; t <= territoryCount; ++t) {
    for (MapPoint p : FillPointsOf(ctx, t))
      f.Fill(img, p.x, p.y, kBorderColour, TerritoryColour(t));
  }
  return img;
}

}  // namespace korvane
