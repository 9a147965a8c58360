// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cstdlib>

namespace korvane::dialogs {

// Pixels within a small distance of the outline colour.
inline int InkOf(const QImage& img, QColor outline) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.alpha() > 200 && std::abs(c.red() - outline.red()) +
                                     std::abs(c.green() - outline.green()) +
                                     std::abs(c.blue() - outline.blue()) <
                                 40)
        ++n;
    }
  }
  return n;
}

// A point-doubled picture is made of uniform 2 x 2 blocks.
inline int MixedBlocksOf(const QImage& img) {
  int n = 0;
  for (int y = 0; y + 1 < img.height(); y += 2) {
    for (int x = 0; x + 1 < img.width(); x += 2) {
      const QRgb c = img.pixel(x, y);
      if (img.pixel(x + 1, y) != c || img.pixel(x, y + 1) != c || img.pixel(x + 1, y + 1) != c) ++n;
    }
  }
  return n;
}

// The outline at ratio 2 twice as long as at 1 but no wider: about twice the
// pixels, where a doubled one has three to four times as many.
inline void ExpectOneDevicePixelOutline(const QImage& once, const QImage& twice, QColor outline) {
  const int ink1 = InkOf(once, outline), ink2 = InkOf(twice, outline);
  EXPECT_GT(ink1, 0);
  EXPECT_GE(ink2, 3 * ink1 / 2) << ink1 << " " << ink2;
  EXPECT_LT(2 * ink2, 5 * ink1) << ink1 << " " << ink2;
}

}  // namespace korvane::dialogs
