// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "core/maps/label_layout.h"
#include "core/state/enums.h"

namespace korvane {

struct Game;
class Ui;

// The settings file: 352 bytes, little-endian; flags are single bytes 0 or 1.
namespace settings_layout {
constexpr std::size_t kSize = 352;
constexpr int kColours = 20;
constexpr std::size_t PlayerColour(int slot) {
  return 4 + 4 * static_cast<std::size_t>(slot - 1);
}
constexpr std::size_t kFast = 84;
constexpr std::size_t kSolidBackground = 85;
constexpr std::size_t kBackgroundColour = 88;
constexpr std::size_t kSmilies = 92;
constexpr std::size_t kVeryFast = 93;
constexpr std::size_t kFastest = 94;
constexpr std::size_t kScreenLayout = 95;  // 1 Large, 0 Small
constexpr std::size_t kLastFilePath = 96;
constexpr std::size_t kPathWidth = 254;  // at most 253 characters and a NUL
}  // namespace settings_layout

using SettingsImage = std::array<std::uint8_t, settings_layout::kSize>;

// Colours as the files keep them: 0x00BBGGRR.
constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | (green << 8) | (blue << 16);
}

// Normal colours of players 1-5, their marked colours, then the same for
// players 6-10: the order of the file.
using PlayerColourSet = std::array<std::uint32_t, settings_layout::kColours>;
PlayerColourSet DefaultPlayerColours();
constexpr std::uint32_t kDefaultBackgroundColour = Rgb(0, 64, 64);

// The values kept between runs. The game speed runs in GameState; this copy
// is what the file holds and is refreshed from the game when it is written.
struct Settings {
  PlayerColourSet playerColours = DefaultPlayerColours();
  SpeedFlags gameSpeed;
  bool solidBackground = false;
  std::uint32_t backgroundColour = kDefaultBackgroundColour;
  bool smilies = false;
  ScreenLayout screenLayout = ScreenLayout::Large;
  std::string lastFilePath;  // where the file dialogs open
  friend bool operator==(const Settings&, const Settings&) = default;
};

// The start values: Large on screens 1024 pixels wide or more, and the file
// dialogs at the documents folder.
Settings DefaultSettings(int screenWidth, const std::filesystem::path& documentsFolder);

SettingsImage MakeSettingsImage(const Settings& settings);

// Every field the bytes supply in full and with a possible value replaces the
// one in `current`; the others (a short file, a flag that is neither 0 nor 1,
// a colour with its top byte set, a speed no command sets, a path that is no
// UTF-8) keep it.
Settings ReadSettingsImage(std::span<const std::uint8_t> bytes, const Settings& current);

// Whether the bytes are a whole settings file this program could have
// written: its exact length and every field a possible value.
bool IsSoundSettingsFile(std::span<const std::uint8_t> bytes);

// Added to the report of a settings file that cannot be read.
inline constexpr const char* kSettingsNotSaved =
    " It is left as it is, and settings changed now are not saved.";

// The running settings and the file that mirrors them.
struct SettingsFile {
  std::filesystem::path path;
  Settings values;
  // Set when the file could not be read (no permission, a folder or a pipe
  // in its place) or a damaged one could not be set aside: it is never
  // written over in this run.
  bool fileKept = false;
};

// Reads the file into the running values, or creates it from them when it is
// missing. A damaged file (of another length or with impossible values)
// gives nothing: it is reported once, set aside as "<name>.damaged" and a
// new one written from the running values (the defaults at start-up); an
// unreadable one is reported and kept. A last file whose
// folder does not exist leaves the dialogs at the folder they had. On
// screens 800 pixels wide or less the layout becomes Small whatever the file
// says; the file keeps its value until the next save.
void LoadSettings(SettingsFile& settings, int screenWidth, Ui& ui);

// Writes the running values; a failure is reported and the values stay. A
// file kept since start-up is left alone.
bool SaveSettings(const SettingsFile& settings, Ui& ui);

// The same for a game: its speed is taken from and written into the state.
void LoadSettings(Game& game, SettingsFile& settings, int screenWidth);
bool SaveSettings(Game& game, SettingsFile& settings);

}  // namespace korvane
