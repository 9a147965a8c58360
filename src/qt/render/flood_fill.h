#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace korvane {

// Fills the 4-connected area around (x, y) that does not have the border
// colour, as GDI's FloodFill in border mode does. Span filling keeps it to a
// few row scans per area; the stamp buffer marks visited pixels without
// clearing a whole-image bitmap for every fill: one byte a pixel, cleared
// once in 255 fills.
class FloodFiller {
 public:
  // Returns the number of pixels filled. image must be Format_RGB32.
  int Fill(QImage& image, int x, int y, QRgb border, QRgb colour);

 private:
  std::vector<std::uint8_t> stamp_;
  std::uint8_t generation_ = 0;
  struct Span {
    int y, x0, x1;
  };
  std::vector<Span> stack_;
};

}  // namespace korvane
