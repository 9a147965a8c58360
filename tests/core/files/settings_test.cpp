// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/files/file_fixtures.h"
#include "support/fake_ui.h"

namespace korvane {
namespace {

using testing::Int32At;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Checks the settings at two levels: the 352-byte image, and the file that holds it.
// ReadSettingsImage takes fields one by one and keeps the given running values for impossible
// ones. LoadSettings is stricter: a wrong length or one impossible field condemns the whole file,
// which is set aside and started anew with the defaults. Once an unreadable path has been
// reported, further loads and saves with the same SettingsFile add no message. The overloads that
// take a Game also carry the game speed between its state and the settings.
TEST(SettingsImage, FieldsLieAtTheirOffsets) {
  Settings s = DefaultSettings(1280, "/home/anna/Documents/Korvane");
  // Fastest sets the fast flag at 84 as well as its own at 94, but leaves very fast at 93 clear.
  s.gameSpeed = ToSpeedFlags(GameSpeed::Fastest);
  s.smilies = true;
  s.playerColours[19] = Rgb(1, 2, 3);
  const SettingsImage image = MakeSettingsImage(s);

  ASSERT_EQ(image.size(), 352u);
  EXPECT_EQ(Int32At(image, 0), 0);
  // Player 1's normal colour (0, 128, 192) as 0x00BBGGRR, low byte first.
  EXPECT_EQ((std::vector<std::uint8_t>{image[4], image[5], image[6], image[7]}),
            (std::vector<std::uint8_t>{0, 128, 192, 0}));
  EXPECT_EQ(Int32At(image, 4 + 4 * 5), Rgb(128, 255, 255));  // player 1's marked colour
  // Twenty colours of four bytes fill 4 to 83, so index 19 is at 4 + 76 = 80. Red is the low byte.
  EXPECT_EQ(Int32At(image, 80), 0x030201);
  EXPECT_EQ(image[84], 1);  // fast
  EXPECT_EQ(image[85], 0);
  EXPECT_EQ(Int32At(image, 88), 0x404000);  // (0, 64, 64)
  EXPECT_EQ(image[92], 1);
  EXPECT_EQ(image[93], 0);  // very fast
  EXPECT_EQ(image[94], 1);  // fastest
  EXPECT_EQ(image[95], 1);  // Large
  // By default the last path is a pattern in the documents folder rather than a file.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[96])),
            "/home/anna/Documents/Korvane/*.Korsv");
  // The path has room for 253 bytes, 96 to 348, so the bytes from 349 on stay zero.
  EXPECT_EQ(image[349], 0);
  EXPECT_EQ(image[350], 0);
  EXPECT_EQ(image[351], 0);
}

TEST(SettingsImage, RoundTripsAndKeepsAtMost253PathCharacters) {
  Settings s = DefaultSettings(800, "/docs");
  s.gameSpeed = ToSpeedFlags(GameSpeed::VeryFast);
  s.solidBackground = true;
  s.backgroundColour = Rgb(10, 20, 30);
  s.playerColours[7] = Rgb(255, 255, 255);
  s.lastFilePath = "/games/Europe.Korsv";
  // The fallback is a default-constructed Settings, so the values set above can come from the
  // image alone.
  EXPECT_EQ(ReadSettingsImage(MakeSettingsImage(s), Settings{}), s);

  s.lastFilePath = "/" + std::string(300, 'x');
  const Settings read = ReadSettingsImage(MakeSettingsImage(s), Settings{});
  EXPECT_EQ(read.lastFilePath, s.lastFilePath.substr(0, 253));
}

TEST(SettingsImage, ImpossibleValuesKeepTheRunningOnes) {
  const Settings running = DefaultSettings(1280, "/docs");
  Settings changed = running;
  changed.smilies = true;
  const SettingsImage good = MakeSettingsImage(changed);
  struct Case {
    const char* what;
    std::size_t offset;
    std::uint8_t value;
  };
  // Byte 7 is the top byte of the first colour and must be zero. Flags must be 0 or 1, and very
  // fast is valid just together with fast, so a 1 at 93 with 84 clear is refused.
  for (const Case& c : {Case{"colour with its top byte set", 7, 0x01},
                        Case{"solid background flag 2", 85, 2}, Case{"layout 7", 95, 7},
                        Case{"very fast without fast", 93, 1}, Case{"speed flag 9", 84, 9}}) {
    SettingsImage bad = good;
    bad[c.offset] = c.value;
    Settings read = ReadSettingsImage(bad, running);
    EXPECT_TRUE(read.smilies) << c.what;  // the good fields are still taken
    // Smilies has been checked, so it is levelled here; comparing the whole struct then shows that
    // the bad field kept its running value and nothing else moved.
    read.smilies = running.smilies;
    EXPECT_EQ(read, running) << c.what;
  }
}

struct SettingsFileTest : ::testing::Test {
  TempFolder folder;
  FakeUi ui;
  // Holds the path and the running values together; folder is declared first because the path is
  // built from it.
  SettingsFile settings{folder / "KorSettings.dat", DefaultSettings(1280, "/docs")};
};

TEST_F(SettingsFileTest, FirstStartCreatesTheFileWithTheDefaults) {
  LoadSettings(settings, 1280, ui);
  const std::vector<std::uint8_t> bytes = ReadBytes(settings.path);
  ASSERT_EQ(bytes.size(), 352u);
  EXPECT_EQ(bytes[95], 1);
  const SettingsImage defaults = MakeSettingsImage(DefaultSettings(1280, "/docs"));
  EXPECT_EQ(bytes, std::vector<std::uint8_t>(defaults.begin(), defaults.end()));
  EXPECT_TRUE(ui.errors.empty());
}

TEST_F(SettingsFileTest, NarrowScreenStartsSmallButTheFileKeepsLarge) {
  SaveSettings(settings, ui);  // Large
  settings.values = DefaultSettings(800, "/docs");
  LoadSettings(settings, 800, ui);
  // A screen 800 wide forces Small in memory alone; byte 95 still says Large, so a wider screen
  // gets it back later.
  EXPECT_EQ(settings.values.screenLayout, ScreenLayout::Small);
  EXPECT_EQ(ReadBytes(settings.path)[95], 1);

  settings.values = DefaultSettings(1024, "/docs");
  // 801 is the first width that keeps Large. The width passed here decides, not the 1024 used for
  // the defaults.
  LoadSettings(settings, 801, ui);
  EXPECT_EQ(settings.values.screenLayout, ScreenLayout::Large);
}

// A damaged file gives none of its fields, not even those in range: they
// are as likely junk as the rest.
TEST_F(SettingsFileTest, ShortFileIsKeptAsideAndTheDefaultsStartedAnew) {
  Settings saved = settings.values;
  saved.solidBackground = true;
  saved.backgroundColour = Rgb(1, 1, 1);
  saved.smilies = true;
  const SettingsImage image = MakeSettingsImage(saved);
  // 90 bytes take in the solid-background flag at 85 but end inside the colour at 88 and before
  // smilies at 92. A field-by-field reader would pick up part of the saved values.
  const std::vector<std::uint8_t> shortFile(image.begin(), image.begin() + 90);
  WriteBytes(settings.path, shortFile);

  LoadSettings(settings, 1280, ui);
  EXPECT_EQ(settings.values, DefaultSettings(1280, "/docs"));  // byte 85 not taken either
  EXPECT_EQ(ReadBytes(folder / "KorSettings.dat.damaged"), shortFile);
  const SettingsImage now = MakeSettingsImage(settings.values);
  EXPECT_EQ(ReadBytes(settings.path), std::vector<std::uint8_t>(now.begin(), now.end()));
}

TEST_F(SettingsFileTest, DamagedFileIsReportedOnceKeptAsideAndStartedAnew) {
  Settings saved = settings.values;
  saved.smilies = true;
  const SettingsImage good = MakeSettingsImage(saved);
  struct Case {
    const char* what;
    std::size_t size;
    std::size_t offset;  // a byte set to value, unless beyond the size
    std::uint8_t value;
  };
  // Offset 400 lies beyond the file, so the first two cases change the length alone. The speed
  // case sets the fastest flag at 94 without the fast flag at 84.
  for (const Case& c :
       {Case{"a byte too long", 353, 400, 0}, Case{"empty", 0, 400, 0},
        Case{"colour with its top byte set", 352, 7, 1}, Case{"smilies flag 2", 352, 92, 2},
        Case{"speed no command sets", 352, 94, 1}, Case{"layout 3", 352, 95, 3}}) {
    std::vector<std::uint8_t> bytes(good.begin(), good.end());
    bytes.resize(c.size, 0);
    if (c.offset < c.size) bytes[c.offset] = c.value;
    // Frees the plain .damaged name, which the expected message and the comparison below rely on.
    std::filesystem::remove(folder / "KorSettings.dat.damaged");
    WriteBytes(settings.path, bytes);
    ui.errors.clear();
    // Restoring the defaults keeps one case's values from leaking into the next.
    settings.values = DefaultSettings(1280, "/docs");

    LoadSettings(settings, 1280, ui);
    LoadSettings(settings, 1280, ui);  // start-up reads the file twice
    EXPECT_EQ(ui.errors,
              std::vector<std::string>{settings.path.string() +
                                       " is damaged; it was kept as KorSettings.dat.damaged "
                                       "and a new one was started."})
        << c.what;
    EXPECT_EQ(ReadBytes(folder / "KorSettings.dat.damaged"), bytes) << c.what;
    EXPECT_EQ(settings.values, DefaultSettings(1280, "/docs")) << c.what;  // smilies not taken
    const SettingsImage now = MakeSettingsImage(settings.values);
    EXPECT_EQ(ReadBytes(settings.path), std::vector<std::uint8_t>(now.begin(), now.end()))
        << c.what;
  }
}

TEST_F(SettingsFileTest, DamagedFileBehindALinkIsLeftAsItIs) {
  TempFolder elsewhere;
  const std::vector<std::uint8_t> notes{'n', 'o', 't', 'e', 's'};
  WriteBytes(elsewhere / "notes.txt", notes);
  std::filesystem::create_symlink(elsewhere / "notes.txt", settings.path);

  LoadSettings(settings, 1280, ui);
  LoadSettings(settings, 1280, ui);  // start-up reads the file twice
  EXPECT_EQ(ReadBytes(elsewhere / "notes.txt"), notes);
  // Setting aside renames the link in our folder, so nothing may appear beside the file it names.
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "notes.txt.damaged"));
  EXPECT_EQ(ui.errors.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "KorSettings.dat.damaged"));
  EXPECT_FALSE(std::filesystem::is_symlink(settings.path));
  const SettingsImage defaults = MakeSettingsImage(DefaultSettings(1280, "/docs"));
  EXPECT_EQ(ReadBytes(settings.path), std::vector<std::uint8_t>(defaults.begin(), defaults.end()));
}

TEST_F(SettingsFileTest, UnreadableFileIsReportedAtStartAndNeverReplaced) {
  std::filesystem::create_directory(folder / "folder");
  // A plain open of a pipe for reading waits for a writer, so a loader that did not look at the
  // file's type first would hang here.
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  for (const char* name : {"folder", "pipe"}) {
    SettingsFile odd{folder / name, DefaultSettings(1280, "/docs")};
    ui.errors.clear();
    LoadSettings(odd, 1280, ui);
    LoadSettings(odd, 1280, ui);
    EXPECT_EQ(ui.errors, std::vector<std::string>{"Cannot read " + odd.path.string() +
                                                  ": it is not a regular file. It is left as it "
                                                  "is, and settings changed now are not saved."})
        << name;
    odd.values.smilies = true;  // a settings command
    // The first message already said that changes are not saved, so the refusal is silent and the
    // new value stays in use.
    EXPECT_FALSE(SaveSettings(odd, ui));
    EXPECT_EQ(ui.errors.size(), 1u);
    EXPECT_TRUE(odd.values.smilies);
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / "folder"));
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));

  // The super-user reads any file whatever its permissions.
  if (geteuid() == 0) return;
  WriteBytes(settings.path, MakeSettingsImage(settings.values));
  std::filesystem::permissions(settings.path, std::filesystem::perms::none);
  LoadSettings(settings, 1280, ui);
  // One message is left from the pipe and one is for this file; the list was not cleared after the
  // loop.
  EXPECT_EQ(ui.errors.size(), 2u);
  EXPECT_FALSE(SaveSettings(settings, ui));
  // Replacing a file needs rights on its folder, not on the file, so a save could have succeeded
  // here; the unchanged permissions show that none was made.
  EXPECT_EQ(std::filesystem::status(settings.path).permissions(), std::filesystem::perms::none);
}

TEST_F(SettingsFileTest, LastFileOutsideAnExistingFolderFallsBackToTheDefault) {
  std::filesystem::create_directory(folder / "games");
  struct Case {
    std::string lastFile;
    bool taken;
  };
  // The folder decides, not the file: World.Korsv is not created here and is still accepted. The
  // third name lies in an existing folder but is not valid UTF-8, whereas the é in the last one
  // is.
  for (const Case& c : {Case{(folder / "games" / "World.Korsv").string(), true},
                        Case{(folder / "gone" / "World.Korsv").string(), false},
                        Case{(folder / "games" / "\xFF\xFE.Korsv").string(), false},
                        Case{(folder / "Caf\xC3\xA9.Korsv").string(), true}}) {
    Settings saved = settings.values;
    saved.lastFilePath = c.lastFile;
    WriteBytes(settings.path, MakeSettingsImage(saved));
    settings.values = DefaultSettings(1280, "/docs");
    LoadSettings(settings, 1280, ui);
    EXPECT_EQ(settings.values.lastFilePath, c.taken ? c.lastFile : "/docs/*.Korsv") << c.lastFile;
  }
  // Falling back to the default path does not count as damage, so nothing is reported.
  EXPECT_TRUE(ui.errors.empty());
}

TEST_F(SettingsFileTest, UnwritableFileIsReportedAndValuesStay) {
  // Saving does not create the missing parent folder, so the write fails.
  settings.path = folder / "missing-folder" / "KorSettings.dat";
  settings.values.smilies = true;
  EXPECT_FALSE(SaveSettings(settings, ui));
  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_NE(ui.errors[0].find("KorSettings.dat"), std::string::npos);
  EXPECT_TRUE(settings.values.smilies);
}

TEST_F(SettingsFileTest, GameSpeedTravelsWithTheGame) {
  Game game;
  // The overloads below take no interface argument, so the game must carry one before they are
  // called.
  game.ui = &ui;
  game.state.gameSpeed = ToSpeedFlags(GameSpeed::VeryFast);
  SaveSettings(game, settings);
  EXPECT_EQ(ReadBytes(settings.path)[93], 1);

  Game next;
  next.ui = &ui;
  LoadSettings(next, settings, 1280);
  // The speed has to reach the new game's state, not just the settings values.
  EXPECT_EQ(next.state.gameSpeed, ToSpeedFlags(GameSpeed::VeryFast));
}

}  // namespace
}  // namespace korvane
