// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/self_play.h"

#include "core/ai/computer_turn.h"
#include "core/maps/map_selection.h"
#include "core/rules/computer_placement.h"
#include "core/rules/continents.h"
#include "core/rules/setup.h"

namespace korvane {

// Sets up and plays games among computer players one turn at a time, and offers a hash and a
// consistency check to verify them. DealSelfPlayGame must run first: it builds the board, the
// player counters and the empty playback queues that PlaySelfPlayTurn relies on. Each turn fills
// the queues, which are hashed on request and then emptied, so a running hash takes in each turn
// once. Seat 1 stays without territory throughout, and BoardIsConsistent treats any territory it
// owns as an error.
void DealSelfPlayGame(Game& game, MapId map, int players, std::uint32_t seed, bool capitalCities) {
  SelectMap(game, map);
  InitialiseMap(game, map);
  GameState& s = game.state;
  s.gameKind = GameKind::ComputersOnly;
  s.computerAttackMargin = 3;
  s.gameSpeed = ToSpeedFlags(GameSpeed::Fast);
  s.capitalCities = capitalCities;
  // Must precede the deal, so that the same seed gives the same board.
  game.random->Seed(seed);
  DealOnce(game, players - 1);
  s.playerCount = players;
  for (int p = 1; p <= kMaxPlayers; ++p) s.players[p] = {};
  for (int t = 1; t <= s.territoryCount; ++t) {
    TerritoryState& ts = s.territories[t];
    if (ts.armies < 1) ts.armies = 1;
    // Moves what seat 1 was dealt to the last seat, which the deal for players - 1 leaves out.
    // With four players, a deal to 1..3 becomes one to 2..4.
    if (ts.owner == 1) ts.owner = players;
  }
  for (int p = 2; p <= players; ++p) {
    s.currentPlayer = p;
    PlaceComputerInitialArmies(game);
  }
  // Tallied after placement, so the counts include the armies just placed.
  for (int t = 1; t <= s.territoryCount; ++t) {
    PlayerSlot& slot = s.players[s.territories[t].owner];
    ++slot.territoryCountOwned;
    slot.armyCount += s.territories[t].armies;
  }
  for (int p = 1; p <= players; ++p) RecountContinents(game, p);
  for (int t = 1; t <= s.territoryCount; ++t) s.displayTable[t] = s.territories[t];
  s.currentPlayer = 2;
  game.actions.Clear();
  game.messages.Clear();
}

bool PlaySelfPlayTurn(Game& game, std::uint64_t* actionHash) {
  GameState& s = game.state;
  RunComputerTurn(game);
  // Has to come before the queues are cleared, or there would be nothing to hash.
  if (actionHash) *actionHash = HashRecordedActions(game, *actionHash);
  game.actions.Clear();
  game.messages.Clear();
  // After a win the turn is neither counted nor handed on, so currentPlayer is still the one who
  // just played.
  if (s.gameWon) return false;
  ++s.turnsTaken[s.currentPlayer];
  do {
    // Wraps from the last seat to 1: with four players, 4 % 4 + 1 = 1, which owns nothing and is
    // skipped. The loop ends only if some player holds territory.
    s.currentPlayer = s.currentPlayer % s.playerCount + 1;
  } while (s.players[s.currentPlayer].territoryCountOwned == 0);
  return true;
}

namespace {

constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t HashByte(std::uint64_t hash, std::uint8_t byte) {
  return (hash ^ byte) * kFnvPrime;
}

// Little-endian bytes, so the hash does not depend on the machine.
std::uint64_t HashWord(std::uint64_t hash, std::int32_t word) {
  // Unsigned, so a negative word shifts without sign bits; -2 is hashed as FE FF FF FF.
  const auto u = static_cast<std::uint32_t>(word);
  for (int shift = 0; shift < 32; shift += 8) {
    hash = HashByte(hash, static_cast<std::uint8_t>(u >> shift));
  }
  return hash;
}

std::uint64_t HashQueue(const PlaybackQueue& queue, std::uint64_t hash) {
  for (const QueuedAction& e : queue.entries) {
    hash = HashWord(hash, e.kind);
    for (int i = 1; i <= 6; ++i) hash = HashWord(hash, e.args[i]);
    // The length goes in ahead of the text, so the end of one entry cannot be mistaken for the
    // start of the next.
    hash = HashWord(hash, static_cast<std::int32_t>(e.text.size()));
    for (const char c : e.text) hash = HashByte(hash, static_cast<std::uint8_t>(c));
  }
  return hash;
}

}  // namespace

std::uint64_t HashRecordedActions(const Game& game, std::uint64_t hash) {
  return HashQueue(game.messages, HashQueue(game.actions, hash));
}

bool BoardIsConsistent(const Game& game) {
  const GameState& s = game.state;
  Table<std::int32_t, kMaxPlayers> count;
  for (int t = 1; t <= s.territoryCount; ++t) {
    const TerritoryState& ts = s.territories[t];
    if (ts.owner < 2 || ts.owner > s.playerCount || ts.armies < 1) return false;
    ++count[ts.owner];
  }
  // Starts at 1 to check that the counter of the empty seat is 0 as well.
  for (int p = 1; p <= s.playerCount; ++p) {
    if (count[p] != s.players[p].territoryCountOwned) return false;
    for (int c = 1; c <= s.continentCount; ++c) {
      if ((s.players[p].continentOwned[c] == 1) != OwnsContinent(game, p, c)) return false;
    }
  }
  return true;
}

}  // namespace korvane
