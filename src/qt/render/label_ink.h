// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <string_view>
#include <vector>

#include "core/maps/label_layout.h"

namespace korvane {

// Every pixel a territory's label can blacken during a game, in picture
// pixels of the layout: its code where the map shows one, and its count at
// any three-digit value (the widest a game reaches), plain or underlined as
// for a capital. The map generator keeps these pixels on the territory's
// own land and inside its own click box.
struct LabelInk {
  std::vector<QPoint> code;
  std::vector<QPoint> count;
  // The label's text area: the box around both lines.
  QRect Area() const;
};

// At a `scale` above 1: the same texts as an image of that many device
// pixels a picture pixel draws them (the font's pixel size and the text
// origins scaled), in device pixels; the stencils' own ink, not the 1x ink
// enlarged.
LabelInk WidestLabelInk(const LabelContext& ctx, int territory, std::string_view territoryCode,
                        int scale = 1);

}  // namespace korvane
