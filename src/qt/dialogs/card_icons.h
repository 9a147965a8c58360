// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <vector>

#include "core/state/enums.h"

class QPainter;

namespace korvane::dialogs {

// Card icons are drawn, not loaded: a 32 × 32 card with the kind's emblem
// (a horseshoe, a helmet, a cannon, a star), the same size on every layout.
constexpr int kCardIconSize = 32;

void PaintCardIcon(QPainter& painter, QPoint topLeft, CardKind kind);

// A row of icons, `step` pixels apart.
void PaintCardRow(QPainter& painter, QPoint firstTopLeft, int step,
                  const std::vector<CardKind>& icons);

}  // namespace korvane::dialogs
