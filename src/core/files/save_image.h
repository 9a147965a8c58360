// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/state/enums.h"
#include "core/state/game_state.h"
#include "core/state/table.h"

namespace korvane {

struct Game;

// A saved game is one fixed block of 2520 bytes with no header, version or
// checksum; every offset below is part of the format.
namespace save_layout {
constexpr std::size_t kSize = 2520;
constexpr std::size_t TerritoryOwner(int territory) {
  return 8 * static_cast<std::size_t>(territory);
}
constexpr std::size_t TerritoryArmies(int territory) {
  return 8 * static_cast<std::size_t>(territory) + 4;
}
constexpr std::size_t PlayerSlotAt(int player) {
  return 944 + 124 * static_cast<std::size_t>(player);
}
constexpr std::size_t GangUpLeader(int player) {
  return 2308 + 8 * static_cast<std::size_t>(player);
}
constexpr std::size_t GangUpTurn(int player) {
  return 2312 + 8 * static_cast<std::size_t>(player);
}
constexpr std::size_t kCurrentPlayer = 2396;
constexpr std::size_t kCardDeck = 2400;  // four counts by CardKind
constexpr std::size_t kCardMarker = 2416;
constexpr std::size_t kHumanCount = 2420;
constexpr std::size_t kPlayerCount = 2424;
constexpr std::size_t kReserved = 2428;
constexpr std::size_t kAttackedThisTurn = 2429;
constexpr std::size_t TurnsTaken(int player) {
  return 2432 + 4 * static_cast<std::size_t>(player);
}
constexpr std::size_t kCardEarnedThisTurn = 2476;
constexpr std::size_t kAttackMode = 2477;
constexpr std::size_t kHiddenTerritories = 2478;
constexpr std::size_t kCapitalCities = 2479;
constexpr std::size_t kHumanNameOne = 2480;
constexpr std::size_t kHumanNameTwo = 2500;
constexpr std::size_t kNameWidth = 20;
}  // namespace save_layout

using SaveImage = std::array<std::uint8_t, save_layout::kSize>;

// What a saved game holds, read and checked, before any of it touches the
// game in progress.
struct SavedGame {
  MapId map = MapId::World;  // recognised from the territories
  Table<TerritoryState, kMaxTerritories> territories;
  Table<PlayerSlot, kMaxPlayers> players;
  Table<GangUpMemory, kMaxPlayers> gangUpMemory;
  std::int32_t currentPlayer = 0;
  std::array<std::int32_t, kCardKinds> cardDeck{};
  std::int32_t cardMarker = 0;
  std::int32_t humanCount = 1;
  std::int32_t playerCount = 0;
  bool attackedThisTurn = false;
  Table<std::int32_t, kMaxPlayers> turnsTaken;
  YesNo cardEarnedThisTurn = YesNo::No;
  AttackMode attackMode = AttackMode::DiceLike;
  bool hiddenTerritories = false;
  bool capitalCities = false;
  std::string humanNameOne;
  std::string humanNameTwo;
};

// Either the checked contents or why the bytes are no game this program can
// go on with.
struct SaveImageReading {
  std::optional<SavedGame> game;
  std::string problem;  // set when game is empty
};

// The image of the game in progress. The two typed names keep at most 19
// bytes, cut at a character; reserved and unused bytes are 0.
SaveImage FillSaveImage(const GameState& state);

// The map a saved board belongs to: World 2 when territory 100 has an owner,
// else Europe when territory 46 has one, else World.
MapId RecogniseMap(std::span<const std::uint8_t, save_layout::kSize> image);

// Reads and checks a saved game. Anything outside the ranges the rules rely
// on (length, owners, counts, players, cards, flags) is refused, so a damaged
// file can never reach the rules.
SaveImageReading ReadSaveImage(std::span<const std::uint8_t> bytes);

// The same for the first bytes of a file of fileSize bytes, so that a file
// read only in part is refused with its real length.
SaveImageReading ReadSaveImage(std::span<const std::uint8_t> bytes, std::uintmax_t fileSize);

// Puts a checked saved game into the game: switches to its map when another
// one is current (selecting a map clears the board, so the territories are
// taken afterwards), then the board, the players and the saved turn values.
// Returns whether the map changed.
bool ApplySaveImage(Game& game, const SavedGame& saved);

}  // namespace korvane
