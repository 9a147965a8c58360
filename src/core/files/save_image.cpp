// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/save_image.h"

#include <cstdint>
#include <limits>

#include "core/files/byte_image.h"
#include "core/game.h"
#include "core/maps/map_definition.h"
#include "core/maps/map_selection.h"
#include "core/state/attack_margins.h"

namespace korvane {

namespace {

using namespace save_layout;

// Every count a running game keeps is a signed 32-bit word, so this is the
// most any of them can reach: statistics and losses may go up to it, and the
// armies on the whole board together too, as the rules count them in 32 bits.
constexpr std::int32_t kMostCount = std::numeric_limits<std::int32_t>::max();

// Turn numbers stay far lower: a game would need years of play to pass this.
constexpr std::int32_t kMostTurns = 10'000'000;

constexpr std::array<std::int32_t, kCardKinds> kCardsOfKind{14, 14, 14, 2};

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) {
  return v >= lo && v <= hi;
}

std::string Num(std::int32_t v) {
  return std::to_string(v);
}

// Player counts the new-game dialogs offer on each map.
bool PlayerCountFits(MapId map, std::int32_t n) {
  return map == MapId::World2 ? InRange(n, 8, 10) : InRange(n, 3, 5);
}

SavedGame Decode(std::span<const std::uint8_t> image) {
  SavedGame g;
  g.map = RecogniseMap(image.first<kSize>());
  for (int t = 1; t <= kMaxTerritories; ++t) {
    g.territories[t] = {GetInt32(image, TerritoryOwner(t)), GetInt32(image, TerritoryArmies(t))};
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    PlayerSlotWords words{};
    for (int w = 1; w < kPlayerSlotWords; ++w) {
      words[static_cast<std::size_t>(w)] =
          GetInt32(image, PlayerSlotAt(p) + 4 * static_cast<std::size_t>(w));
    }
    g.players[p] = FromWords(words);  // word 0 is reserved and stays 0
    g.gangUpMemory[p] = {GetInt32(image, GangUpLeader(p)), GetInt32(image, GangUpTurn(p))};
    g.turnsTaken[p] = GetInt32(image, TurnsTaken(p));
  }
  g.currentPlayer = GetInt32(image, kCurrentPlayer);
  for (std::size_t k = 0; k < kCardKinds; ++k) g.cardDeck[k] = GetInt32(image, kCardDeck + 4 * k);
  g.cardMarker = GetInt32(image, kCardMarker);
  g.humanCount = GetInt32(image, kHumanCount);
  g.playerCount = GetInt32(image, kPlayerCount);
  g.humanNameOne = GetText(image, kHumanNameOne, kNameWidth);
  g.humanNameTwo = GetText(image, kHumanNameTwo, kNameWidth);
  return g;
}

// The byte flags and characters, checked before they become enums and bools.
std::string CheckBytes(std::span<const std::uint8_t> image, SavedGame& g) {
  const auto flag = [&](std::size_t at, bool& out, const char* what) -> std::string {
    if (image[at] > 1) return std::string("the ") + what + " flag is " + Num(image[at]);
    out = image[at] == 1;
    return {};
  };
  const auto yesNo = [&](std::size_t at, const char* what) -> std::string {
    if (image[at] != 'j' && image[at] != 'n') {
      return std::string("the ") + what + " mark is byte " + Num(image[at]);
    }
    return {};
  };
  std::string problem = flag(kAttackedThisTurn, g.attackedThisTurn, "attacked-this-turn");
  if (problem.empty())
    problem = flag(kHiddenTerritories, g.hiddenTerritories, "hidden territories");
  if (problem.empty()) problem = flag(kCapitalCities, g.capitalCities, "capital cities");
  if (problem.empty()) problem = yesNo(kCardEarnedThisTurn, "card-earned");
  if (problem.empty()) problem = yesNo(kAttackMode, "attack mode");
  if (!problem.empty()) return problem;
  g.cardEarnedThisTurn = static_cast<YesNo>(image[kCardEarnedThisTurn]);
  g.attackMode = AttackModeFromChar(static_cast<char>(image[kAttackMode]));
  return {};
}

// Every territory of the map owned by a player in the game and holding an
// army at least, none beyond the map; `owned` gets each player's count.
std::string CheckBoard(const SavedGame& g, int territoryCount,
                       Table<std::int32_t, kMaxPlayers>& owned) {
  std::int64_t boardArmies = 0;
  for (int t = 1; t <= kMaxTerritories; ++t) {
    const TerritoryState& ts = g.territories[t];
    if (t > territoryCount) {
      if (ts.owner != 0) return "territory " + Num(t) + " is not on the map but has an owner";
      continue;
    }
    if (!InRange(ts.owner, 1, g.playerCount)) {
      return "territory " + Num(t) + " has owner " + Num(ts.owner);
    }
    if (ts.armies < 1) return "territory " + Num(t) + " has " + Num(ts.armies) + " armies";
    boardArmies += ts.armies;
    ++owned[ts.owner];
  }
  if (boardArmies > kMostCount) return "the board holds more armies than the game can count";
  return {};
}

// One player's record. Slots beyond the player count may hold values of an
// earlier game, so they only have to be harmless, not consistent with this
// board; `ownedOnBoard` is what the board gives the player.
std::string CheckPlayerSlot(const SavedGame& g, int territoryCount, int player,
                            std::int32_t ownedOnBoard) {
  const PlayerSlot& s = g.players[player];
  const std::string who = "player " + Num(player);
  const bool playing = player <= g.playerCount;
  for (int c = 1; c <= kMaxContinents; ++c) {
    if (!InRange(s.continentOwned[c], 0, 1)) return who + " has a bad continent mark";
  }
  if (!InRange(s.territoryCountOwned, 0, kMaxTerritories) ||
      (playing && s.territoryCountOwned != ownedOnBoard)) {
    return who + " is said to own " + Num(s.territoryCountOwned) + " territories";
  }
  // The running army total may drift from the board, below zero too, and
  // only the computer player reads it, after recounting: any value is kept.
  if (s.losses < 0) return who + " has impossible losses";
  for (std::size_t k = 0; k < kCardKinds; ++k) {
    if (!InRange(s.cards[k], 0, kCardsOfKind[k])) return who + " holds impossible cards";
  }
  const PlayerStats& st = s.stats;
  for (std::int32_t v : {st.battles, st.attacksMade, st.reinforcementTurns, st.armiesSentToAttack,
                         st.battlesLost, st.battlesWon, st.continentArmiesReceived,
                         st.cardArmiesReceived, st.continentsBroken, st.continentsGained}) {
    if (v < 0) return who + " has impossible statistics";
  }
  if (!InRange(s.capitalTerritory, 0, territoryCount)) {
    return who + " has territory " + Num(s.capitalTerritory) + " as capital";
  }
  if (!InRange(g.gangUpMemory[player].leader, 0, kMaxPlayers) ||
      !InRange(g.gangUpMemory[player].turn, 0, kMostTurns) ||
      !InRange(g.turnsTaken[player], 0, kMostTurns)) {
    return who + " has impossible turn counts";
  }
  return {};
}

// The continent marks and the bonus of a player in the game: they are kept
// up to date at every change of owner, and the rules trust them.
std::string CheckContinentMarks(const SavedGame& g, const MapDefinition& def, int player) {
  const PlayerSlot& s = g.players[player];
  const std::string who = "player " + Num(player);
  std::int32_t bonus = 0;
  for (int c = 1; c <= kMaxContinents; ++c) {
    bool all = c <= def.numbers.continentCount;
    if (all) {
      const ContinentDef& cd = def.continents[static_cast<std::size_t>(c - 1)];
      for (int i = 0; i < cd.memberCount; ++i) {
        all = all && g.territories[cd.members[static_cast<std::size_t>(i)]].owner == player;
      }
      if (all) bonus += cd.bonus;
    }
    if (s.continentOwned[c] != (all ? 1 : 0)) {
      return who + "'s continent " + Num(c) + " does not match the board";
    }
  }
  if (s.continentBonus != bonus) return who + "'s continent bonus does not match the board";
  return {};
}

// The pile and the hands of the players in the game hold no more cards of a
// kind than the game has.
std::string CheckCardsInPlay(const SavedGame& g) {
  std::array<std::int32_t, kCardKinds> cardsInPlay = g.cardDeck;
  for (int p = 1; p <= g.playerCount; ++p) {
    for (std::size_t k = 0; k < kCardKinds; ++k) cardsInPlay[k] += g.players[p].cards[k];
  }
  for (std::size_t k = 0; k < kCardKinds; ++k) {
    if (cardsInPlay[k] > kCardsOfKind[k]) return "the cards do not add up";
  }
  return {};
}

std::string CheckPlayers(const SavedGame& g, const MapDefinition& def) {
  const int territoryCount = def.numbers.territoryCount;
  if (!PlayerCountFits(g.map, g.playerCount)) {
    return "the number of players (" + Num(g.playerCount) + ") does not fit the map";
  }
  if (!InRange(g.humanCount, 1, 2)) return "the number of humans is " + Num(g.humanCount);
  // Saving is offered in a turn of a human at a machine: player 1, player 2
  // of two humans, or the own seat of a LAN joiner, who is a computer once
  // the game is opened on its own.
  if (!InRange(g.currentPlayer, 1, g.playerCount)) {
    return "the player to move (" + Num(g.currentPlayer) + ") is not in the game";
  }

  Table<std::int32_t, kMaxPlayers> owned;
  std::string problem = CheckBoard(g, territoryCount, owned);
  if (!problem.empty()) return problem;

  for (std::size_t k = 0; k < kCardKinds; ++k) {
    if (!InRange(g.cardDeck[k], 0, kCardsOfKind[k])) return "the card pile is impossible";
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    problem = CheckPlayerSlot(g, territoryCount, p, owned[p]);
    if (problem.empty() && p <= g.playerCount) problem = CheckContinentMarks(g, def, p);
    if (!problem.empty()) return problem;
  }
  return CheckCardsInPlay(g);
}

}  // namespace

SaveImage FillSaveImage(const GameState& s) {
  SaveImage image{};
  for (int t = 1; t <= kMaxTerritories; ++t) {
    PutInt32(image, TerritoryOwner(t), s.territories[t].owner);
    PutInt32(image, TerritoryArmies(t), s.territories[t].armies);
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const PlayerSlotWords words = ToWords(s.players[p]);
    for (int w = 1; w < kPlayerSlotWords; ++w) {
      PutInt32(image, PlayerSlotAt(p) + 4 * static_cast<std::size_t>(w),
               words[static_cast<std::size_t>(w)]);
    }
    PutInt32(image, GangUpLeader(p), s.gangUpMemory[p].leader);
    PutInt32(image, GangUpTurn(p), s.gangUpMemory[p].turn);
    PutInt32(image, TurnsTaken(p), s.turnsTaken[p]);
  }
  PutInt32(image, kCurrentPlayer, s.currentPlayer);
  for (std::size_t k = 0; k < kCardKinds; ++k) PutInt32(image, kCardDeck + 4 * k, s.cardDeck[k]);
  PutInt32(image, kCardMarker, s.cardMarker);
  PutInt32(image, kHumanCount, s.humanCount);
  PutInt32(image, kPlayerCount, s.playerCount);
  image[kAttackedThisTurn] = s.attackedThisTurn ? 1 : 0;
  image[kCardEarnedThisTurn] = static_cast<std::uint8_t>(s.cardEarnedThisTurn);
  image[kAttackMode] = static_cast<std::uint8_t>(ToStoredChar(s.attackMode));
  image[kHiddenTerritories] = s.hiddenTerritories ? 1 : 0;
  image[kCapitalCities] = s.capitalCities ? 1 : 0;
  PutText(image, kHumanNameOne, kNameWidth, s.humanNameOne);
  PutText(image, kHumanNameTwo, kNameWidth, s.humanNameTwo);
  return image;
}

MapId RecogniseMap(std::span<const std::uint8_t, save_layout::kSize> image) {
  if (GetInt32(image, TerritoryOwner(100)) >= 1) return MapId::World2;
  if (GetInt32(image, TerritoryOwner(46)) != 0) return MapId::Europe;
  return MapId::World;
}

SaveImageReading ReadSaveImage(std::span<const std::uint8_t> bytes) {
  return ReadSaveImage(bytes, bytes.size());
}

SaveImageReading ReadSaveImage(std::span<const std::uint8_t> bytes, std::uintmax_t fileSize) {
  if (bytes.size() != kSize || fileSize != kSize) {
    return {std::nullopt, "it is " + std::to_string(fileSize) + " bytes long, a saved game has " +
                              std::to_string(kSize)};
  }
  SavedGame g = Decode(bytes);
  std::string problem = CheckBytes(bytes, g);
  if (problem.empty()) problem = CheckPlayers(g, MapDefinitionFor(g.map));
  if (!problem.empty()) return {std::nullopt, problem};
  return {std::move(g), {}};
}

bool ApplySaveImage(Game& game, const SavedGame& saved) {
  const bool changed = SelectMap(game, saved.map);
  GameState& s = game.state;
  for (int t = 1; t <= kMaxTerritories; ++t) {
    // Only the map's own slots carry armies; the rest stay clear as selecting
    // the map left them.
    s.territories[t] = t <= s.territoryCount ? saved.territories[t] : TerritoryState{};
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    s.players[p] = saved.players[p];
    s.gangUpMemory[p] = saved.gangUpMemory[p];
    s.turnsTaken[p] = saved.turnsTaken[p];
  }
  s.currentPlayer = saved.currentPlayer;
  s.cardDeck = saved.cardDeck;
  s.cardMarker = saved.cardMarker;
  s.humanCount = saved.humanCount;
  s.playerCount = saved.playerCount;
  s.attackedThisTurn = saved.attackedThisTurn;
  s.cardEarnedThisTurn = saved.cardEarnedThisTurn;
  s.attackMode = saved.attackMode;
  s.computerAttackMargin = ComputerAttackMargin(saved.attackMode);
  s.hiddenTerritories = saved.hiddenTerritories;
  s.hidingApplied = saved.hiddenTerritories;
  s.capitalCities = saved.capitalCities;
  s.humanNameOne = saved.humanNameOne;
  s.humanNameTwo = saved.humanNameTwo;
  return changed;
}

}  // namespace korvane
