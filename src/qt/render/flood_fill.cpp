// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/render/flood_fill.h"

namespace korvane {

int FloodFiller::Fill(QImage& image, int x, int y, QRgb border, QRgb colour) {
  const int w = image.width(), h = image.height();
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  border &= 0xFFFFFFu;
  // While the fill runs, a pixel it has reached keeps its new colour with a
  // top byte of 0: the image's own alpha byte, 0xFF everywhere in
  // Format_RGB32, is the mark, so no bitmap of the whole image is needed.
  // The byte is set again when the fill is done.
  const QRgb reached = colour & 0xFFFFFFu;
  auto row = [&](int yy) { return reinterpret_cast<QRgb*>(image.scanLine(yy)); };
  auto open = [&](const QRgb* r, int xx) {
    return (r[xx] >> 24) != 0 && (r[xx] & 0xFFFFFFu) != border;
  };
  int filled = 0;
  stack_.clear();
  done_.clear();
  stack_.push_back({y, x, x});
  while (!stack_.empty()) {
    const Span s = stack_.back();
    stack_.pop_back();
    QRgb* r = row(s.y);
    int xx = s.x0;
    // Walk the seed range; each open run is extended left and right.
    while (xx <= s.x1) {
      if (!open(r, xx)) {
        ++xx;
        continue;
      }
      int a = xx;
      while (a > 0 && open(r, a - 1)) --a;
      int b = xx;
      while (b < w - 1 && open(r, b + 1)) ++b;
      for (int i = a; i <= b; ++i) r[i] = reached;
      done_.push_back({s.y, a, b});
      filled += b - a + 1;
      if (s.y > 0) stack_.push_back({s.y - 1, a, b});
      if (s.y < h - 1) stack_.push_back({s.y + 1, a, b});
      xx = b + 1;
    }
  }
  const QRgb painted = colour | 0xFF000000u;
  for (const Span& s : done_) {
    QRgb* r = row(s.y);
    for (int i = s.x0; i <= s.x1; ++i) r[i] = painted;
  }
  return filled;
}

}  // namespace korvane
