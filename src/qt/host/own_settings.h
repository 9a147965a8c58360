// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "core/ai_strong/strong_state.h"

namespace korvane {

// Our own small settings file beside the fixed-size one: Korvane.conf in the
// data folder, in INI form, for choices the fixed layout has no room for.
std::filesystem::path OwnSettingsPath(const std::filesystem::path& dataFolder);

// Normal when the file or the key is missing or holds anything else.
ComputerStrength ReadComputerStrength(const std::filesystem::path& file);
void WriteComputerStrength(const std::filesystem::path& file, ComputerStrength strength);

// The board size in per cent of the map: 100 when the file or the key is
// missing or holds anything but one of the sizes on offer.
int ReadBoardPercent(const std::filesystem::path& file);
void WriteBoardPercent(const std::filesystem::path& file, int percent);

}  // namespace korvane
