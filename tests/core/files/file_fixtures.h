// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/ai/self_play.h"
#include "core/game.h"

namespace korvane::testing {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the test ends.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("korvane-files-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

inline std::int32_t Int32At(std::span<const std::uint8_t> image, std::size_t offset) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(image[offset]) |
                                   static_cast<std::uint32_t>(image[offset + 1]) << 8 |
                                   static_cast<std::uint32_t>(image[offset + 2]) << 16 |
                                   static_cast<std::uint32_t>(image[offset + 3]) << 24);
}

inline void SetInt32At(std::span<std::uint8_t> image, std::size_t offset, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < 4; ++i) image[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

// A game in the middle of play on the map already selected: territories
// dealt round the table with 1 + t % 4 armies, continent 1 given wholly to
// player 1, the counters matching the board, a few cards and statistics, and
// player 1 to move.
inline void SetUpGameInProgress(Game& game, int playerCount) {
  GameState& s = game.state;
  s.playerCount = playerCount;
  s.humanCount = 1;
  s.currentPlayer = 1;
  for (int t = 1; t <= s.territoryCount; ++t) s.territories[t] = {1 + t % playerCount, 1 + t % 4};
  const Continent& first = game.map.continents[1];
  for (int i = 1; i <= first.memberCount; ++i) s.territories[first.members[i]].owner = 1;
  for (int p = 1; p <= kMaxPlayers; ++p) s.players[p] = {};
  for (int t = 1; t <= s.territoryCount; ++t) {
    PlayerSlot& slot = s.players[s.territories[t].owner];
    ++slot.territoryCountOwned;
    slot.armyCount += s.territories[t].armies;
  }
  for (int c = 1; c <= s.continentCount; ++c) {
    const Continent& cont = game.map.continents[c];
    const int owner = s.territories[cont.members[1]].owner;
    bool all = true;
    for (int i = 1; i <= cont.memberCount; ++i)
      all = all && s.territories[cont.members[i]].owner == owner;
    if (all) {
      s.players[owner].continentOwned[c] = 1;
      s.players[owner].continentBonus += cont.bonus;
    }
  }
  s.players[1].Cards(CardKind::Cavalry) = 2;
  s.players[2].Cards(CardKind::Wild) = 1;
  s.Deck(CardKind::Cavalry) = 12;
  s.Deck(CardKind::Wild) = 1;
  s.players[1].losses = 17;
  s.players[2].stats.battlesWon = 5;
  s.turnsTaken[1] = 4;
  s.turnsTaken[2] = 3;
  s.gangUpMemory[3] = {1, 2};
  s.cardMarker = kCardTradeOffered;
  s.humanNameOne = "Anna";
  s.humanNameTwo = " ";
}

// A World 2 game of computers (seed 85) played for 200 turns, handed to its
// absent human for saving, with the figures of a long game: statistics and
// losses past ten million, up to the largest 32-bit values, and as many
// armies on the board as 32 bits can count, piled on one territory of the
// strongest player. The game needs its random generator wired. Returns that
// territory, or 0 when the game ended early.
inline int SetUpLongWorld2Game(Game& game) {
  constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
  DealSelfPlayGame(game, MapId::World2, 10, 85);
  for (int turn = 0; turn < 200 && PlaySelfPlayTurn(game); ++turn) {
  }
  GameState& s = game.state;
  if (s.gameWon) return 0;
  s.currentPlayer = 1;
  s.humanCount = 1;
  s.humanNameOne = "Anna";
  int strongest = 2;
  for (int p = 2; p <= s.playerCount; ++p) {
    PlayerSlot& slot = s.players[p];
    if (slot.territoryCountOwned > s.players[strongest].territoryCountOwned) strongest = p;
    slot.stats.armiesSentToAttack = 10'021'733 + p;
    slot.stats.battles = kMost - p;
    slot.stats.battlesLost = 12'000'000;
    slot.losses = p % 2 == 0 ? kMost : 10'000'001;
  }
  s.players[2].stats = {kMost, kMost, kMost, kMost, kMost, kMost, kMost, kMost, kMost, kMost};
  std::int64_t others = 0;
  int pile = 0;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territories[t].owner == strongest && pile == 0) {
      pile = t;
    } else {
      others += s.territories[t].armies;
    }
  }
  s.territories[pile].armies = static_cast<std::int32_t>(kMost - others);
  s.players[strongest].armyCount = kMost;
  return pile;
}

}  // namespace korvane::testing
