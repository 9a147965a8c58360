// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringList>

namespace korvane {

// What the test program saw while it read pictures ahead and made the
// application (render_test_main.cpp).
QStringList& StartMessages();
QImage& MaskReadAhead();

}  // namespace korvane
