// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/enums.h"
#include "core/state/table.h"

namespace korvane {

// The scores file: 73 categories of 16 entries of 44 bytes; categories 1..72
// and entries 1..15 are used, the rest is written as 0.
namespace score_layout {
constexpr int kCategories = 72;
constexpr int kEntries = 15;
constexpr std::size_t kCategoryStride = 704;
constexpr std::size_t kEntryStride = 44;
constexpr std::size_t kSize = (kCategories + 1) * kCategoryStride;  // 51392
constexpr std::size_t EntryAt(int category, int entry) {
  return kCategoryStride * static_cast<std::size_t>(category) +
         kEntryStride * static_cast<std::size_t>(entry);
}
constexpr std::size_t kName = 0;
constexpr std::size_t kDate = 20;
constexpr std::size_t kLosses = 40;
constexpr std::size_t kTextWidth = 20;
}  // namespace score_layout

// An entry nobody has won: 19 blanks for name and date, losses 0.
constexpr std::string_view kEmptyScoreText = "                   ";
static_assert(kEmptyScoreText.size() == 19);

struct ScoreEntry {
  std::string name{kEmptyScoreText};
  std::string date{kEmptyScoreText};  // "%b%d%Y%H%M" of the win
  std::int32_t losses = 0;
  friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};

// An entry holds a win when its losses, its name or its date is set: a win
// with 0 losses still has its name and date.
bool ScoreEntryUsed(const ScoreEntry& entry);

using ScoreCategoryEntries = Table<ScoreEntry, score_layout::kEntries>;

struct ScoreTable {
  Table<ScoreCategoryEntries, score_layout::kCategories> categories;
  friend bool operator==(const ScoreTable&, const ScoreTable&) = default;
};

std::vector<std::uint8_t> ScoreTableImage(const ScoreTable& table);

// Takes every entry the bytes supply in full; entries beyond a short file,
// and entries with negative losses, stay empty.
ScoreTable ReadScoreTable(std::span<const std::uint8_t> bytes);

// Whether the bytes are a whole scores file this program could have written:
// its exact length and no entry with negative losses.
bool IsSoundScoreFile(std::span<const std::uint8_t> bytes);

// More losses than this no game played to its end comes near; only junk
// in a damaged file holds them.
constexpr std::int32_t kMostPlausibleLosses = 10'000'000;

// Whether an entry could have been written by this program: free (blank
// name and date, no losses), or a win with a name of printable UTF-8, a
// date as the time stamps give it and losses from 0 to the most plausible.
bool IsPlausibleScoreEntry(const ScoreEntry& entry);

// What a new file started after a damaged one takes over: every plausible
// entry; the others are made free.
ScoreTable PlausibleEntries(ScoreTable table);

// The category of a kind of game, 1..72, or none when the player count fits
// no category of the map (World and Europe: 3..5, World 2: 8..10).
std::optional<int> ScoreCategory(MapId map, bool capitalCities, bool hiddenTerritories,
                                 int playerCount, AttackMode attackMode);

// Writes a win into category c: the first free entry, else the one with the
// most losses (the first of equals), better or not.
void RecordScore(ScoreTable& table, int category, std::string_view name, std::string_view date,
                 std::int32_t losses);

// "%5d", two blanks, the date's first 9 characters, two blanks, the name's
// first 19.
std::string ScoreLine(const ScoreTable& table, int category, int entry);

// The list of a category: entry 1 always, then while the next entry is used.
std::vector<std::string> ScoreListLines(const ScoreTable& table, int category);

}  // namespace korvane
