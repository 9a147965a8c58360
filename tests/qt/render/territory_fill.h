// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pictures as the game fills them, each territory in a colour of its own,
// so that a pixel tells which territory's land it is.
#include <QImage>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/maps/label_layout.h"
#include "qt/render/flood_fill.h"
#include "qt/render/label_ink.h"
#include "qt/render/map_renderer.h"

namespace korvane {

inline QRgb TerritoryColour(int t) {
  return qRgb(40 + (t * 37) % 200, 10 + t, 200 - (t * 53) % 150);
}

// The picture pair of a map and layout at `scale` 1 or 2 (the pictures at
// twice the size), in 32 bits.
inline QImage LoadMapPictureAt(MapId map, ScreenLayout layout, bool mask, int scale) {
  if (scale == 1) return LoadMapPicture(map, layout, mask);
  const char* name = map == MapId::World ? "world" : map == MapId::Europe ? "europe" : "world2";
  return QImage(QStringLiteral(":/maps/%1_%2%3@2x.png")
                    .arg(QLatin1String(name),
                         QLatin1String(layout == ScreenLayout::Large ? "large" : "small"),
                         QLatin1String(mask ? "_mask" : "")))
      .convertToFormat(QImage::Format_RGB32);
}

// The main fill point and the extra ones of territory t, in pixels of the
// pictures at `scale`: the main one is the 1x point scaled.
inline std::vector<MapPoint> FillPointsOf(const LabelContext& ctx, int t, int scale = 1) {
  const MapPoint fill = LabelPlacement(ctx, t).fill;
  std::vector<MapPoint> pts{{fill.x * scale, fill.y * scale}};
  for (const ExtraFillPoint& e : ExtraFillPointsFor(ctx, scale)) {
    if (e.territory == t) pts.push_back(e.point);
  }
  return pts;
}

inline QImage FillEveryTerritory(const LabelContext& ctx, int territoryCount, const QImage& picture,
                                 int scale = 1) {
  QImage img = picture.copy();
  FloodFiller f;
  for (int t = 1; t <= territoryCount; ++t) {
    for (MapPoint p : FillPointsOf(ctx, t, scale))
      f.Fill(img, p.x, p.y, kBorderColour, TerritoryColour(t));
  }
  return img;
}

}  // namespace korvane
