// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file of any length and content gives settings that write a
// sound file and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/files/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const Settings defaults = DefaultSettings(1280, "/home/player/Documents/Korvane");
  const Settings read = ReadSettingsImage(std::span<const std::uint8_t>(data, size), defaults);
  if (read.backgroundColour > 0xFFFFFFu) std::abort();
  for (std::uint32_t c : read.playerColours) {
    if (c > 0xFFFFFFu) std::abort();
  }
  if (read.gameSpeed != ToSpeedFlags(SpeedOf(read.gameSpeed))) std::abort();
  if (read.lastFilePath.empty() || read.lastFilePath.size() > 253) std::abort();

  const SettingsImage image = MakeSettingsImage(read);
  if (!IsSoundSettingsFile(image)) std::abort();
  const Settings other = DefaultSettings(800, "/elsewhere");
  if (!(ReadSettingsImage(image, other) == read)) std::abort();
  return 0;
}
