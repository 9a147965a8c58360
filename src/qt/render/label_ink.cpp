// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/render/label_ink.h"

#include <set>
#include <utility>

#include "qt/render/map_renderer.h"

namespace korvane {

namespace {

// Collects the pixels that a territory's label can mark, over a range of counts. WidestLabelInk
// chooses the texts and takes their places from LabelPlacement; InkOf draws each text plain and
// underlined and merges the pixels that are not white.
std::vector<QPoint> InkOf(const std::vector<std::string>& texts, MapPoint origin,
                          ScreenLayout layout, int scale) {
  std::set<std::pair<int, int>> seen;
  for (const std::string& text : texts) {
    for (bool underline : {false, true}) {
      const QImage s = LabelStencil(QString::fromStdString(text),
                                    LabelFont(layout, underline, static_cast<double>(scale)));
      for (int y = 0; y < s.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(s.constScanLine(y));
        for (int x = 0; x < s.width(); ++x) {
          if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) seen.insert({y, x});
        }
      }
    }
  }
  std::vector<QPoint> out;
  out.reserve(seen.size());
  // The origin is unscaled but the stencil is drawn at scale: with scale 2, origin x 10 and
  // stencil x 3 give 23.
  for (const auto& [y, x] : seen) out.emplace_back(origin.x * scale + x, origin.y * scale + y);
  return out;
}

}  // namespace

QRect LabelInk::Area() const {
  QRect r;
  for (const auto* line : {&code, &count}) {
    // United with a null rectangle returns the other one, so the first point starts the area; no
    // ink leaves it null.
    for (const QPoint& p : *line) r = r.united(QRect(p, QSize(1, 1)));
  }
  return r;
}

LabelInk WidestLabelInk(const LabelContext& ctx, int territory, std::string_view territoryCode,
                        int scale) {
  const LabelPositions pos = LabelPlacement(ctx, territory);
  // All digits in every place a three-digit count has them.
  std::vector<std::string> counts{LabelCountText(ctx, 100)};
  // Gives 111, 222 up to 999; the 100 above adds the zeros.
  for (int d = 1; d <= 9; ++d) counts.push_back(LabelCountText(ctx, 111 * d));
  LabelInk ink;
  ink.count = InkOf(counts, pos.count, ctx.layout, scale);
  if (pos.drawCode) {
    ink.code = InkOf({LabelCodeText(ctx, territoryCode)}, pos.code, ctx.layout, scale);
  }
  return ink;
}

}  // namespace korvane
