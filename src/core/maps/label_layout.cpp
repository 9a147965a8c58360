// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/maps/label_layout.h"

#include <algorithm>

namespace korvane {

// Turns territory numbers into picture pixels for drawing labels and filling areas, and pixels
// back into territories for clicks. The functions keep no state: map, layout and metrics come in
// with each LabelContext, and an id outside the enum falls back to World's tables. Points are
// scaled to the layout first and fixed pixel offsets are added afterwards.
const MapPointTables& PointTablesFor(MapId map) {
  switch (map) {
    case MapId::World:
      return WorldPointTables();
    case MapId::Europe:
      return EuropePointTables();
    case MapId::World2:
      return World2PointTables();
  }
  return WorldPointTables();
}

namespace {

MapPoint AnchorOf(const LabelContext& ctx, int territory) {
  const MapPointTables& tables = PointTablesFor(ctx.map);
  const auto& table = ctx.layout == ScreenLayout::Small ? tables.labelSmall : tables.labelLarge;
  const auto index = static_cast<std::size_t>(territory - 1);
  // Territory 0 wraps to a huge index, but the first test already catches it; an unknown territory
  // gets (0, 0).
  if (territory < 1 || index >= table.size()) return {};
  return ScaleForLayout(table[index], ctx.layout);
}

}  // namespace

LabelPositions LabelPlacement(const LabelContext& ctx, int territory) {
  const MapPoint a = AnchorOf(ctx, territory);
  LabelPositions p;
  if (ctx.map == MapId::World2) {
    p.fill = {a.x, a.y + 1};
    p.code = a;
    p.face = a;
    p.count = a;
    p.drawCode = false;
    p.drawFace = false;
    return p;
  }
  p.fill = {a.x, a.y - 12};
  p.code = {a.x, a.y - 12};
  p.face = {a.x, a.y - 12};
  // A large-picture anchor of (100, 200) becomes (70, 140) in the small layout, with the code at y
  // 128 and the count at y 143, or 142 with large metrics.
  p.count = {a.x, a.y + (ctx.largeMetrics ? 2 : 3)};
  return p;
}

std::span<const ExtraFillPoint> ExtraFillPointsFor(const LabelContext& ctx, int scale) {
  const MapPointTables& tables = PointTablesFor(ctx.map);
  if (scale == 2)
    return ctx.layout == ScreenLayout::Small ? tables.extraSmall2x : tables.extraLarge2x;
  return ctx.layout == ScreenLayout::Small ? tables.extraSmall : tables.extraLarge;
}

std::string LabelCountText(const LabelContext& ctx, std::int32_t armies) {
  const bool tight =
      ctx.map == MapId::Europe && ctx.layout == ScreenLayout::Small && ctx.largeMetrics;
  return std::to_string(std::min(armies, tight ? 99 : 999));
}

std::string LabelCodeText(const LabelContext& ctx, std::string_view territoryCode) {
  if (ctx.layout == ScreenLayout::Small && ctx.largeMetrics) {
    // "sco" becomes "sc"; a shorter code comes back whole.
    return std::string(territoryCode.substr(0, 2));
  }
  return std::string(territoryCode);
}

MapBox ClickBoxOf(const LabelContext& ctx, int territory) {
  const MapPoint c = ScaleForLayout(
      PointTablesFor(ctx.map).click[static_cast<std::size_t>(territory - 1)], ctx.layout);
  // The box size is not scaled. The territory must be within the click table, which HitTest
  // ensures through its loop bound.
  return {c.x - 10, c.y - 20, 33, 43};
}

int HitTest(const LabelContext& ctx, int territoryCount, int px, int py) {
  const auto& click = PointTablesFor(ctx.map).click;
  const int last = std::min<int>(territoryCount, static_cast<int>(click.size()));
  for (int t = 1; t <= last; ++t) {
    const MapBox b = ClickBoxOf(ctx, t);
    // Right and bottom edges are exclusive.
    if (px >= b.x && px < b.x + b.width && py >= b.y && py < b.y + b.height) return t;
  }
  return 0;
}

}  // namespace korvane
