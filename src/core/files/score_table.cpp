// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/score_table.h"

#include <algorithm>
#include <cstdio>

#include "core/files/byte_image.h"
#include "core/platform/text.h"
#include "core/platform/time_stamp.h"

namespace korvane {

using namespace score_layout;

namespace {

// An empty string counts as blank too, since the search finds nothing in it either.
bool Blank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

bool ScoreEntryUsed(const ScoreEntry& entry) {
  return entry.losses != 0 || !Blank(entry.name) || !Blank(entry.date);
}

std::vector<std::uint8_t> ScoreTableImage(const ScoreTable& table) {
  // The zero fill also supplies category 0 and entry 0 of each category, which the loops skip
  // because both indexes start at 1.
  std::vector<std::uint8_t> image(kSize, 0);
  for (int c = 1; c <= kCategories; ++c) {
    for (int e = 1; e <= kEntries; ++e) {
      const ScoreEntry& entry = table.categories[c][e];
      PutText(image, EntryAt(c, e) + kName, kTextWidth, entry.name);
      PutText(image, EntryAt(c, e) + kDate, kTextWidth, entry.date);
      PutInt32(image, EntryAt(c, e) + kLosses, entry.losses);
    }
  }
  return image;
}

ScoreTable ReadScoreTable(std::span<const std::uint8_t> bytes) {
  ScoreTable table;
  for (int c = 1; c <= kCategories; ++c) {
    for (int e = 1; e <= kEntries; ++e) {
      const std::size_t at = EntryAt(c, e);
      // Offsets only grow through the loops, so the first entry that does not fit ends the
      // reading. With 800 bytes, entry 1 of category 1 spans 748 to 791 and is read; entry 2 would
      // end at 836 and is not.
      if (at + kEntryStride > bytes.size()) return table;
      const std::int32_t losses = GetInt32(bytes, at + kLosses);
      if (losses < 0) continue;
      // Assigned in place: the blanks of an empty entry already have room, so
      // reading a whole file allocates nothing more.
      ScoreEntry& entry = table.categories[c][e];
      entry.name = TextAt(bytes, at + kName, kTextWidth);
      entry.date = TextAt(bytes, at + kDate, kTextWidth);
      entry.losses = losses;
    }
  }
  return table;
}

bool IsSoundScoreFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kSize) return false;
  for (int c = 1; c <= kCategories; ++c) {
    for (int e = 1; e <= kEntries; ++e) {
      if (GetInt32(bytes, EntryAt(c, e) + kLosses) < 0) return false;
    }
  }
  return true;
}

bool IsPlausibleScoreEntry(const ScoreEntry& entry) {
  // Only the exact default passes here, 19 blanks in both texts. An entry with empty strings
  // differs from it and fails below on its empty name.
  if (entry == ScoreEntry{}) return true;
  const bool printable = std::none_of(entry.name.begin(), entry.name.end(), [](char c) {
    // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
  });
  return !entry.name.empty() && printable && IsValidUtf8(entry.name) && IsTimeStamp(entry.date) &&
         entry.losses >= 0 && entry.losses <= kMostPlausibleLosses;
}

ScoreTable PlausibleEntries(ScoreTable table) {
  for (int c = 1; c <= kCategories; ++c) {
    for (int e = 1; e <= kEntries; ++e) {
      ScoreEntry& entry = table.categories[c][e];
      // A freed entry keeps its place; later ones do not move up.
      if (!IsPlausibleScoreEntry(entry)) entry = ScoreEntry{};
    }
  }
  return table;
}

std::optional<int> ScoreCategory(MapId map, bool capitalCities, bool hiddenTerritories,
                                 int playerCount, AttackMode attackMode) {
  const int fewest = map == MapId::World2 ? 8 : 3;
  if (playerCount < fewest || playerCount > fewest + 2) return std::nullopt;
  // Each map takes 24 categories: 12 for each capitals choice, 6 for each hidden choice, 2 for
  // each player count. Europe with capitals, nothing hidden, 4 players and OneForOne gives 24 + 12
  // + 0 + 2 + 2 = 40.
  const int base = map == MapId::World ? 0 : map == MapId::Europe ? 24 : 48;
  return base + (capitalCities ? 12 : 0) + (hiddenTerritories ? 6 : 0) +
         2 * (playerCount - fewest) + (attackMode == AttackMode::OneForOne ? 2 : 1);
}

void RecordScore(ScoreTable& table, int category, std::string_view name, std::string_view date,
                 std::int32_t losses) {
  // The category is used unchecked as an index, so callers pass one that ScoreCategory returned.
  ScoreCategoryEntries& entries = table.categories[category];
  int chosen = 0;
  for (int e = 1; e <= kEntries && chosen == 0; ++e) {
    if (!ScoreEntryUsed(entries[e])) chosen = e;
  }
  if (chosen == 0) {
    chosen = 1;
    for (int e = 2; e <= kEntries; ++e) {
      // With losses 30, 50, 50 and the rest lower, the strict comparison settles on entry 2.
      if (entries[e].losses > entries[chosen].losses) chosen = e;
    }
  }
  entries[chosen] = {std::string(Utf8Prefix(name, kTextWidth - 1)),
                     std::string(Utf8Prefix(date, kTextWidth - 1)), losses};
}

std::string ScoreLine(const ScoreTable& table, int category, int entry) {
  const ScoreEntry& e = table.categories[category][entry];
  char losses[16];
  // Five is a minimum width: larger numbers widen the column, and any 32-bit value fits the
  // buffer.
  std::snprintf(losses, sizeof losses, "%5d", static_cast<int>(e.losses));
  return std::string(losses) + "  " + e.date.substr(0, 9) + "  " +
         std::string(Utf8Prefix(e.name, kTextWidth - 1));
}

std::vector<std::string> ScoreListLines(const ScoreTable& table, int category) {
  std::vector<std::string> lines{ScoreLine(table, category, 1)};
  // A free entry in the middle hides those after it until RecordScore fills the gap.
  for (int e = 2; e <= kEntries && ScoreEntryUsed(table.categories[category][e]); ++e) {
    lines.push_back(ScoreLine(table, category, e));
  }
  return lines;
}

}  // namespace korvane
