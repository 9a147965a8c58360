// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/settings.h"

#include "core/files/byte_image.h"
#include "core/files/file_io.h"
#include "core/game.h"
#include "core/platform/text.h"

namespace korvane {

namespace fs = std::filesystem;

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
  SettingsImage image{};
  for (int k = 1; k <= kColours; ++k) {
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
  PutText(image, kLastFilePath, kPathWidth, s.lastFilePath);
  return image;
}

namespace {

// Takes the fields of the bytes as ReadSettingsImage says; `possible` is
// cleared when a field holds a value this program never writes.
Settings ReadFields(std::span<const std::uint8_t> bytes, const Settings& current, bool& possible) {
  Settings s = current;
  possible = bytes.size() == kSize;
  const auto has = [&](std::size_t offset, std::size_t size) {
    return offset + size <= bytes.size();
  };
  const auto colour = [&](std::size_t offset, std::uint32_t& out) {
    if (!has(offset, 4)) return;
    if (GetUint32(bytes, offset) <= 0x00FFFFFFu) {
      out = GetUint32(bytes, offset);
    } else {
      possible = false;
    }
  };
  const auto flag = [&](std::size_t offset, bool& out) {
    if (!has(offset, 1)) return;
    if (bytes[offset] <= 1) {
      out = bytes[offset] == 1;
    } else {
      possible = false;
    }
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
    const bool bytesOk = bytes[kFast] <= 1 && bytes[kVeryFast] <= 1 && bytes[kFastest] <= 1;
    if (bytesOk && speed == ToSpeedFlags(SpeedOf(speed))) {
      s.gameSpeed = speed;
    } else {
      possible = false;
    }
  }
  bool large = s.screenLayout == ScreenLayout::Large;
  flag(kScreenLayout, large);
  s.screenLayout = large ? ScreenLayout::Large : ScreenLayout::Small;
  if (has(kLastFilePath, kPathWidth)) {
    // A path that is no UTF-8 cannot have come from a file dialog; it is
    // dropped, but the rest of the file is good.
    std::string path = GetText(bytes, kLastFilePath, kPathWidth);
    if (!path.empty() && IsValidUtf8(path)) s.lastFilePath = std::move(path);
  }
  return s;
}

}  // namespace

Settings ReadSettingsImage(std::span<const std::uint8_t> bytes, const Settings& current) {
  bool possible = true;
  return ReadFields(bytes, current, possible);
}

bool IsSoundSettingsFile(std::span<const std::uint8_t> bytes) {
  bool possible = true;
  ReadFields(bytes, Settings{}, possible);
  return possible;
}

void LoadSettings(SettingsFile& settings, int screenWidth, Ui& ui) {
  const FileRead read = ReadWholeFile(settings.path, kSize);
  switch (read.outcome) {
    case FileRead::Outcome::Read: {
      settings.fileKept = false;
      if (IsSoundSettingsFile(read.bytes)) {
        const std::string folderBefore = settings.values.lastFilePath;
        settings.values = ReadSettingsImage(read.bytes, settings.values);
        // A folder since removed would open the file dialogs nowhere.
        std::error_code ec;
        if (!fs::is_directory(fs::path(settings.values.lastFilePath).parent_path(), ec)) {
          settings.values.lastFilePath = folderBefore;
        }
        break;
      }
      // The fields of a damaged file that happen to be in range are no
      // better than the rest: the running values stay, the defaults at
      // start-up. Written over in place, the file itself would be lost.
      const SetAside aside = SetDamagedFileAside(settings.path);
      if (aside.moved) {
        ui.ShowError(aside.message);
        SaveSettings(settings, ui);
      } else {
        ui.ShowError(aside.message + kSettingsNotSaved);
        settings.fileKept = true;
      }
      break;
    }
    case FileRead::Outcome::Missing:
      settings.fileKept = false;
      SaveSettings(settings, ui);
      break;
    case FileRead::Outcome::Failed:
      // Kept as it is: replacing a file we could not read might lose it.
      // Told once, though start-up reads the file twice.
      if (!settings.fileKept) ui.ShowError(read.error + kSettingsNotSaved);
      settings.fileKept = true;
      break;
  }
  if (screenWidth <= 800) settings.values.screenLayout = ScreenLayout::Small;
}

bool SaveSettings(const SettingsFile& settings, Ui& ui) {
  if (settings.fileKept) return false;
  const std::string error = WriteFileAtomically(settings.path, MakeSettingsImage(settings.values));
  if (!error.empty()) ui.ShowError(error);
  return error.empty();
}

void LoadSettings(Game& game, SettingsFile& settings, int screenWidth) {
  settings.values.gameSpeed = game.state.gameSpeed;
  LoadSettings(settings, screenWidth, game.UI());
  game.state.gameSpeed = settings.values.gameSpeed;
}

bool SaveSettings(Game& game, SettingsFile& settings) {
  settings.values.gameSpeed = game.state.gameSpeed;
  return SaveSettings(settings, game.UI());
}

}  // namespace korvane
