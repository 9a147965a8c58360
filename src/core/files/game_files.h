// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

#include "core/state/game_file_state.h"

namespace korvane {

struct Game;
struct SettingsFile;
class Ui;

// Texts of the game file commands.
inline constexpr const char* kGameFileFilter = "Korvane games (*.Korsv)|*.Korsv||";
inline constexpr const char* kContinueQuestion = "Do you want to continue this game ?";

// Creates the data folder when missing; a failure is reported and the
// program runs on with whatever it can read.
bool EnsureDataFolder(const std::filesystem::path& dataFolder, Ui& ui);

// The files of the data folder.
std::filesystem::path ScoresFilePath(const std::filesystem::path& dataFolder);
std::filesystem::path SettingsFilePath(const std::filesystem::path& dataFolder);

// The Open command. A file that is no saved game of this program, or whose
// values the rules could not work with, is refused with a message naming it,
// and nothing of the game changes. A game in which no human has a territory left
// plays on behind the dialog and ends, without a winner, once a file is
// chosen.
void OpenGame(Game& game, GameFiles& files, SettingsFile& settings);

// Open with the file already chosen (one named at the program's start): the
// same checks, messages and continue question.
void OpenGameFile(Game& game, GameFiles& files, SettingsFile& settings, const std::string& file);

// The Save command: silently to the known file, else as Save As.
void SaveGame(Game& game, GameFiles& files, SettingsFile& settings);

// The Save As command. A file that cannot be written is reported; the game
// keeps the file it had.
void SaveGameAs(Game& game, GameFiles& files, SettingsFile& settings);

}  // namespace korvane
