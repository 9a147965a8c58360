// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/files/file_fixtures.h"
#include "core/window_model/colour_edit.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Runs ColoursCommand with a scripted dialog: the callback in colourAnswers edits the ColourEdit
// and returns true for OK or false for Cancel. The edit keeps the opening colours in saved, the
// shown ones in live and the pending ones in edited. Only OK carries the edited set into the
// settings, marks the image stale, queues an entry and writes the file.
struct ColoursCommandTest : ::testing::Test {
  TempFolder folder;
  TestGame g;
  SettingsFile settings{folder / "KorSettings.dat", DefaultSettings(1280, "/docs")};
  void SetUp() override {
    settings.values.playerColours[0] = Rgb(1, 2, 3);
    settings.values.backgroundColour = Rgb(9, 9, 9);
  }
};

TEST_F(ColoursCommandTest, RestoreDefaultsShowsAtOnceButCancelKeepsTheOpeningColours) {
  const Settings before = settings.values;
  g.ui.colourAnswers.push_back([](ColourEdit& d) {
    d.Change(3, Rgb(50, 50, 50));
    // This replaces both live and edited, so the change to slot 3 is lost too; saved still holds
    // what Cancel returns to.
    d.RestoreDefaults();
    EXPECT_EQ(d.live, ColourSet{});
    EXPECT_EQ(d.edited, ColourSet{});
    EXPECT_EQ(d.saved.players[0], Rgb(1, 2, 3));
    return false;
  });
  EXPECT_FALSE(ColoursCommand(g.game, settings));
  EXPECT_EQ(settings.values, before);
  EXPECT_EQ(g.ui.imageStale, 0);
  EXPECT_FALSE(std::filesystem::exists(settings.path));
}

TEST_F(ColoursCommandTest, OkKeepsTheNewColoursRebuildsAndWritesTheFile) {
  g.ui.colourAnswers.push_back([](ColourEdit& d) {
    d.Change(ColourEdit::kBackgroundSlot, Rgb(0, 0, 200));
    d.Change(7, 0xFF112233u);                    // the top byte never reaches the file
    d.Change(21, Rgb(1, 1, 1));                  // no such slot
    EXPECT_EQ(d.live.background, Rgb(9, 9, 9));  // "Current" shows the live set
    return true;
  });
  EXPECT_TRUE(ColoursCommand(g.game, settings));
  EXPECT_EQ(settings.values.backgroundColour, Rgb(0, 0, 200));
  EXPECT_EQ(settings.values.playerColours[7], 0x112233u);
  EXPECT_EQ(settings.values.playerColours[0], Rgb(1, 2, 3));
  EXPECT_EQ(g.ui.imageStale, 1);
  ASSERT_FALSE(g.game.actions.Empty());
  EXPECT_EQ(g.game.actions.entries.back().kind,
            static_cast<std::int32_t>(ActionKind::CurrentPlayer));
  const std::vector<std::uint8_t> bytes = ReadBytes(settings.path);
  ASSERT_EQ(bytes.size(), settings_layout::kSize);
  // Colours are written red first, so the blue part, 200, is the third byte.
  EXPECT_EQ(bytes[settings_layout::kBackgroundColour + 2], 200);
}

}  // namespace
}  // namespace korvane
