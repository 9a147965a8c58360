// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/state/enums.h"

namespace korvane {

// "1024x768" draws the large pictures; "800x600" the small ones, with every
// anchor point scaled by 70/100.
enum class ScreenLayout { Large, Small };

// The map area of a layout in map pixels: what the window shows of the
// pictures, whatever the board's size on the screen.
struct MapSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
};

constexpr MapSize MapSizeOf(ScreenLayout layout) {
  return layout == ScreenLayout::Large ? MapSize{954, 632} : MapSize{668, 451};
}

struct MapPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend constexpr bool operator==(const MapPoint&, const MapPoint&) = default;
};

// A further area of a territory, filled after its main area. In final
// picture pixels of one layout: never scaled.
struct ExtraFillPoint {
  std::int32_t territory = 0;
  MapPoint point;
};

// The points that belong to one map's pictures. Label and click points are
// in large-picture pixels, [0] is territory 1.
struct MapPointTables {
  std::span<const MapPoint> labelLarge;
  std::span<const MapPoint> labelSmall;
  std::span<const MapPoint> click;
  std::span<const ExtraFillPoint> extraLarge;
  std::span<const ExtraFillPoint> extraSmall;
  // The same for the pictures at twice the size, in their own pixels: the
  // 1x points doubled and whatever further areas the finer borders close.
  std::span<const ExtraFillPoint> extraLarge2x;
  std::span<const ExtraFillPoint> extraSmall2x;
};

const MapPointTables& WorldPointTables();
const MapPointTables& EuropePointTables();
const MapPointTables& World2PointTables();
const MapPointTables& PointTablesFor(MapId map);

// Where one territory's label goes, in picture pixels of the layout.
struct LabelPositions {
  MapPoint fill;         // start of the colour fill
  MapPoint code;         // top-left corner of the code text
  MapPoint count;        // top-left corner of the count text
  MapPoint face;         // top-left corner of the 15 x 15 face
  bool drawCode = true;  // World 2 labels are counts only
  bool drawFace = true;  // only World and Europe have faces
};

struct LabelContext {
  MapId map = MapId::World;
  ScreenLayout layout = ScreenLayout::Large;
  bool largeMetrics = false;
};

constexpr std::int32_t ScaleForLayout(std::int32_t length, ScreenLayout layout) {
  return layout == ScreenLayout::Small ? length * 70 / 100 : length;
}

constexpr MapPoint ScaleForLayout(MapPoint point, ScreenLayout layout) {
  return {ScaleForLayout(point.x, layout), ScaleForLayout(point.y, layout)};
}

LabelPositions LabelPlacement(const LabelContext& ctx, int territory);

// The extra fill points for the map and layout, of the pictures at `scale`
// 1 or 2.
std::span<const ExtraFillPoint> ExtraFillPointsFor(const LabelContext& ctx, int scale = 1);

std::string LabelCountText(const LabelContext& ctx, std::int32_t armies);

std::string LabelCodeText(const LabelContext& ctx, std::string_view territoryCode);

// A rectangle of picture pixels of the layout.
struct MapBox {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend constexpr bool operator==(const MapBox&, const MapBox&) = default;
};

// The box around a territory's label that takes its clicks.
MapBox ClickBoxOf(const LabelContext& ctx, int territory);

// The territory whose click box holds (px, py), lowest number first, or 0.
int HitTest(const LabelContext& ctx, int territoryCount, int px, int py);

}  // namespace korvane
