#include "qt/render/flood_fill.h"

#include <algorithm>

namespace korvane {

int FloodFiller::Fill(QImage& image, int x, int y, QRgb border, QRgb colour) {
  const int w = image.width(), h = image.height();
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  const std::size_t size = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  if (stamp_.size() != size) {
    stamp_.assign(size, 0);
    generation_ = 0;
  }
  if (++generation_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0);
    generation_ = 1;
  }
  border &= 0xFFFFFFu;
  auto row = [&](int yy) { return reinterpret_cast<QRgb*>(image.scanLine(yy)); };
  auto open = [&](const QRgb* r, const std::uint8_t* st, int xx) {
    return (r[xx] & 0xFFFFFFu) != border && st[xx] != generation_;
  };
  int filled = 0;
  stack_.clear();
  stack_.push_back({y, x, x});
  while (!stack_.empty()) {
    const Span s = stack_.back();
    stack_.pop_back();
    QRgb* r = row(s.y);
    std::uint8_t* st = stamp_.data() + static_cast<std::size_t>(s.y) * static_cast<std::size_t>(w);
    int xx = s.x0;
    // Walk the seed range; each open run is extended left and right.
    while (xx <= s.x1) {
      if (!open(r, st, xx)) {
        ++xx;
        continue;
      }
      int a = xx;
      while (a > 0 && open(r, st, a - 1)) --a;
      int b = xx;
      while (b < w - 1 && open(r, st, b + 1)) ++b;
      for (int i = a; i <= b; ++i) {
        r[i] = colour;
        st[i] = generation_;
      }
      filled += b - a + 1;
      if (s.y > 0) stack_.push_back({s.y - 1, a, b});
      if (s.y < h - 1) stack_.push_back({s.y + 1, a, b});
      xx = b + 1;
    }
  }
  return filled;
}

}  // namespace korvane
