// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

namespace korvane {

// Fills the 4-connected area around (x, y) that does not have the border
// colour, as GDI's FloodFill in border mode does. Span filling keeps it to a
// few row scans per area; the pixels reached are marked in the image itself.
class FloodFiller {
 public:
  // Returns the number of pixels filled. image must be Format_RGB32.
  int Fill(QImage& image, int x, int y, QRgb border, QRgb colour);

  struct Span {
    int y, x0, x1;
  };
  // The rows of the last fill's area.
  const std::vector<Span>& FilledSpans() const { return done_; }

 private:
  std::vector<Span> stack_;
  std::vector<Span> done_;
};

}  // namespace korvane
