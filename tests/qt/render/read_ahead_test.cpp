// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "qt/render/map_renderer.h"
#include "read_ahead.h"

namespace korvane {

// The reader thread starts before the application: Qt must still take the
// thread that makes the application for the main one, or it puts the
// window's objects on the wrong thread.
TEST(ReadAhead, TheApplicationStaysOnTheMainThread) {
  for (const QString& text : StartMessages())
    EXPECT_FALSE(text.contains("main() thread")) << text.toStdString();
}

TEST(ReadAhead, APictureReadAheadIsThePictureReadNow) {
  const QImage now = ReadPicture(QStringLiteral(":/maps/world_small_mask.png"));
  ASSERT_FALSE(now.isNull());
  EXPECT_EQ(MaskReadAhead(), now);
}

}  // namespace korvane
