/*
 * Converts settings to and from a fixed-layout byte image and loads or saves that image as a file.
 * Reading starts from the current values and replaces only fields that are present and valid, so a
 * short or damaged file still yields usable settings. The overloads taking a Game wrap the plain
 * ones and keep the game's speed and the stored speed in step; errors go to the Ui.
 */
#include "files/settings.h"

#include "aggregate/game.h"
#include "files/byte_image.h"
#include "files/file_io.h"

namespace korvane {

using namespace settings_layout;

PlayerColourSet DefaultPlayerColours() {
  return {Rgb(0, 128, 192),   Rgb(255, 64, 64),   Rgb(255, 224, 64),  Rgb(0, 160, 64),
          Rgb(160, 128, 160), Rgb(128, 255, 255), Rgb(255, 192, 192), Rgb(255, 255, 192),
          Rgb(128, 255, 128), Rgb(224, 224, 224), Rgb(192, 128, 0),   Rgb(128, 128, 192),
          Rgb(255, 128, 128), Rgb(128, 128, 128), Rgb(128, 128, 64),  Rgb(255, 192, 128),
          Rgb(192, 192, 255), Rgb(255, 192, 192), Rgb(192, 192, 192), Rgb(192, 192, 128)};
}

Settings DefaultSettings(int screenWidth, const std::filesystem::path& documentsFolder) {
  Settings s;
  s.screenLayout = screenWidth >= 1024 ? ScreenLayout::Large : ScreenLayout::Small;
  s.lastFilePath = (documentsFolder / "*.Korsv").string();
  return s;
}

SettingsImage MakeSettingsImage(const Settings& s) {
  // Starts zeroed, so bytes that no field covers are the same in each saved file.
  SettingsImage image{};
  for (int k = 1; k <= kColours; ++k) {
    // Colours are numbered from 1 in the layout but stored from index 0.
    PutInt32(image, PlayerColour(k),
             static_cast<std::int32_t>(s.playerColours[static_cast<std::size_t>(k - 1)]));
  }
  image[kFast] = s.gameSpeed.fast ? 1 : 0;
  image[kSolidBackground] = s.solidBackground ? 1 : 0;
  PutInt32(image, kBackgroundColour, static_cast<std::int32_t>(s.backgroundColour));
  image[kSmilies] = s.smilies ? 1 : 0;
  image[kVeryFast] = s.gameSpeed.veryFast ? 1 : 0;
  image[kFastest] = s.gameSpeed.fastest ? 1 : 0;
  image[kScreenLayout] = s.screenLayout == ScreenLayout::Large ? 1 : 0;
  // A path longer than kPathWidth - 1 bytes is cut to fit, at a character boundary.
  PutText(image, kLastFilePath, kPathWidth, s.lastFilePath);
  return image;
}

Settings ReadSettingsImage(std::span<const std::uint8_t> bytes, const Settings& current) {
  Settings s = current;
  // Checked field by field, so a truncated file still supplies the fields that lie wholly within
  // it.
  const auto has = [&](std::size_t offset, std::size_t size) {
    return offset + size <= bytes.size();
  };
  const auto colour = [&](std::size_t offset, std::uint32_t& out) {
    // A value with any of the top eight bits set is not accepted as a colour, and the current one
    // stays.
    if (has(offset, 4) && GetUint32(bytes, offset) <= 0x00FFFFFFu) out = GetUint32(bytes, offset);
  };
  const auto flag = [&](std::size_t offset, bool& out) {
    // Only 0 and 1 are accepted; a byte of 2 leaves the flag as it was.
    if (has(offset, 1) && bytes[offset] <= 1) out = bytes[offset] == 1;
  };

  for (int k = 1; k <= kColours; ++k) {
    colour(PlayerColour(k), s.playerColours[static_cast<std::size_t>(k - 1)]);
  }
  flag(kSolidBackground, s.solidBackground);
  colour(kBackgroundColour, s.backgroundColour);
  flag(kSmilies, s.smilies);

  // The three speed flags only make sense together, as one of the four
  // speeds the menu sets.
  if (has(kFast, 1) && has(kFastest, 1)) {
    const SpeedFlags speed{bytes[kFast] == 1, bytes[kVeryFast] == 1, bytes[kFastest] == 1};
    const bool bytes_ok = bytes[kFast] <= 1 && bytes[kVeryFast] <= 1 && bytes[kFastest] <= 1;
    // Converting to a speed and back must reproduce the same flags. A combination that matches no
    // single speed comes back different, so the current speed is kept.
    if (bytes_ok && speed == ToSpeedFlags(SpeedOf(speed))) s.gameSpeed = speed;
  }
  if (has(kScreenLayout, 1) && bytes[kScreenLayout] <= 1) {
    s.screenLayout = bytes[kScreenLayout] == 1 ? ScreenLayout::Large : ScreenLayout::Small;
  }
  if (has(kLastFilePath, kPathWidth)) {
    std::string path = GetText(bytes, kLastFilePath, kPathWidth);
    // An empty stored path does not erase the current one.
    if (!path.empty()) s.lastFilePath = std::move(path);
  }
  return s;
}

void LoadSettings(SettingsFile& settings, int screenWidth, Ui& ui) {
  // Bytes beyond kSize are ignored by ReadSettingsImage, so an overlong file is still read field
  // by field.
  const FileRead read = ReadWholeFile(settings.path, kSize);
  switch (read.outcome) {
    case FileRead::Outcome::Read:
      settings.values = ReadSettingsImage(read.bytes, settings.values);
      break;
    case FileRead::Outcome::Missing:
      // With no file yet, the current values are written out to create one.
      SaveSettings(settings, ui);
      break;
    case FileRead::Outcome::Failed:
      // Kept as it is: replacing a file we could not read might lose it.
      ui.ShowError(read.error);
      break;
  }
  // Comes last so that it also overrides a Large layout just read from the file. When the file was
  // missing, it has already been written with the earlier layout.
  if (screenWidth <= 800) settings.values.screenLayout = ScreenLayout::Small;
}

bool SaveSettings(const SettingsFile& settings, Ui& ui) {
  // An empty error text means success; on failure the player is told here, so callers need not
  // report it again.
  const std::string error = WriteFileAtomically(settings.path, MakeSettingsImage(settings.values));
  if (!error.empty()) ui.ShowError(error);
  return error.empty();
}

void LoadSettings(Game& game, SettingsFile& settings, int screenWidth) {
  // The game's speed goes in first as the fallback: if the file is missing, unreadable or holds an
  // invalid speed, the same value is copied back below.
  settings.values.gameSpeed = game.state.gameSpeed;
  LoadSettings(settings, screenWidth, game.UI());
  game.state.gameSpeed = settings.values.gameSpeed;
}

bool SaveSettings(Game& game, SettingsFile& settings) {
  // The game holds the speed in use, so it is copied in before the image is made; otherwise an
  // older speed would be saved.
  settings.values.gameSpeed = game.state.gameSpeed;
  return SaveSettings(settings, game.UI());
}

}  // namespace korvane
