// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/setup.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/platform/lan_playback.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/continents.h"
#include "core/rules/player_labels.h"

namespace korvane {

namespace {

// Deals the board and runs the initial placement. DealTerritories draws whole deals from the
// tables below, keeps the first one that passes the balance rules for every player dealt to, and
// only then lets FinalizeDeal fill in the counters. BeginInitialPlacement and
// MoveInitialPlacementOn then pass the placement from seat to seat: computer seats are recorded
// for playback, while a human seat sets the phase and returns to wait for input. Both work on
// currentPlayer and setupRound, which Advance moves together; the placement ends once setupRound
// exceeds playerCount.
struct DealPlan {
  int quota;
  int firstExtra;  // 0: no extra territories
  int threshold;   // catch-up spread
  int armyPreset;
};

// In each plan with extras, firstExtra is quota * dealt + 1: Europe with four players deals 11
// each, 44 in all, and the extras start at 45. DealWith relies on this, since a gap would leave
// territories without an owner. A player count not named here gets the last plan of its map.
DealPlan PlanFor(MapId map, int dealt) {
  switch (map) {
    case MapId::World:
      if (dealt == 3) return {14, 0, 3, 35};
      if (dealt == 4) return {10, 41, 2, 31};
      return {8, 41, 2, 26};
    case MapId::Europe:
      if (dealt == 3) return {15, 46, 3, 36};
      if (dealt == 4) return {11, 45, 2, 32};
      return {9, 46, 2, 27};
    case MapId::World2:
      if (dealt == 8) return {14, 113, 3, 34};
      if (dealt == 9) return {13, 0, 2, 32};
      return {11, 111, 2, 31};
  }
  return {0, 0, 2, 0};
}

// A balance rule: broken when the player holds more than `limit` of the
// continent's members plus the listed territories around it.
struct ApproachRule {
  int continent;
  std::vector<int> around;
  int limit;
};

struct BalanceRules {
  std::vector<int> caps;  // per continent 1..n
  std::vector<ApproachRule> approaches;
  bool worldPair;  // World: 4 of North America together with 2 of South America
};

// The tables are static, so the returned reference stays valid after the call. caps needs an entry
// for each continent of the map, because BreaksBalance indexes it by continent number less one.
const BalanceRules& RulesFor(MapId map) {
  static const BalanceRules kWorld{{4, 2, 3, 4, 5, 3},
                                   {{1, {10, 20, 36}, 6},
                                    {2, {9, 14}, 2},
                                    {3, {12, 25, 26, 27}, 5},
                                    {4, {3, 14, 15, 27, 28, 29}, 6}},
                                   true};
  static const BalanceRules kEurope{{3, 1, 4, 2, 4, 2, 2, 5},
                                    {{1, {8, 10, 20, 29}, 5},
                                     {2, {2, 7, 10, 11, 21, 23}, 5},
                                     {3, {7, 9, 17, 18, 33}, 6},
                                     {4, {6, 14, 16}, 3},
                                     {5, {8, 9, 31, 42, 43}, 6},
                                     {6, {2, 21, 44, 45}, 3},
                                     {7, {37, 38, 46}, 3},
                                     {8, {22, 25, 28, 29, 32, 34, 35}, 9}},
                                    false};
  static const BalanceRules kWorld2{{2, 4, 4, 3, 3, 4, 2, 4, 3, 4, 3},
                                    {{1, {7, 93, 116}, 3},
                                     {3, {15, 33, 41, 42, 54}, 6},
                                     {4, {24, 25, 26, 27, 45, 53, 79, 90}, 7},
                                     {5, {35, 38, 39, 40, 44}, 5},
                                     {6, {3, 23, 65, 66, 74, 75, 76, 77, 78}, 7},
                                     {7, {60, 63, 72, 73, 74}, 4},
                                     {8, {34, 57, 59, 60, 65, 68, 69, 70, 71, 84, 85, 93, 98}, 8},
                                     {9, {34, 72, 79, 100, 101, 102}, 5},
                                     {10, {1, 72, 86, 106, 107}, 6},
                                     {11, {95, 103}, 3}},
                                    false};
  switch (map) {
    case MapId::World:
      return kWorld;
    case MapId::Europe:
      return kEurope;
    case MapId::World2:
      return kWorld2;
  }
  return kWorld;
}

// Counts the player's territories per continent once, then tests every rule on those counts. On
// World, four territories in continent 1 pass its cap of 4, but together with 10, 20 and 36 the
// sum is 7, over the approach limit of 6.
bool BreaksBalance(const Game& game, const BalanceRules& rules, int player) {
  const GameState& s = game.state;
  std::vector<int> in(static_cast<std::size_t>(s.continentCount) + 1, 0);
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territories[t].owner == player) ++in[static_cast<std::size_t>(ContinentOf(game, t))];
  }
  auto ownedIn = [&](int c) { return in[static_cast<std::size_t>(c)]; };
  for (int c = 1; c <= s.continentCount; ++c) {
    if (ownedIn(c) > rules.caps[static_cast<std::size_t>(c - 1)]) return true;
  }
  if (rules.worldPair && ownedIn(1) >= 4 && ownedIn(2) >= 2) return true;
  for (const ApproachRule& r : rules.approaches) {
    int around = 0;
    for (int t : r.around) around += s.territories[t].owner == player ? 1 : 0;
    if (ownedIn(r.continent) + around > r.limit) return true;
  }
  return false;
}

// Two draws of 1..n until they differ; the second is the candidate.
int DrawCandidate(Random& random, int n) {
  // n must be at least 2; with a single player the second draw could never differ and the loop
  // would not end.
  const int l = random.Below(n) + 1;
  int m = random.Below(n) + 1;
  while (m == l) m = random.Below(n) + 1;
  return m;
}

// Seats count from 1, so the remainder is taken before adding one: with four players, 3 gives 4
// and 4 gives 1.
int NextPlayer(int p, int n) {
  return p % n + 1;
}

void DealWith(Game& game, int dealt, const DealPlan& plan) {
  GameState& s = game.state;
  Random& random = game.Rng();
  // Owner 0 marks a territory as not dealt yet, which the quota loop tests, so a repeated attempt
  // has to wipe the previous one first.
  for (int t = 1; t <= s.territoryCount; ++t) s.territories[t] = {0, 1};
  std::vector<int> count(static_cast<std::size_t>(dealt) + 1, 0);
  const int lastInQuota = plan.quota * dealt;
  for (int k = 1; k <= lastInQuota; ++k) {
    int candidate = DrawCandidate(random, dealt);
    // Slot 0 of count stays unused; left in, it would hold the lowest count at 0.
    const auto counts = std::span(count).subspan(1);
    const int highest = *std::max_element(counts.begin(), counts.end());
    const auto lowestIt = std::min_element(counts.begin(), counts.end());
    // Once the spread passes the threshold, the player with the fewest territories replaces the
    // drawn one. With counts 5, 1, 4 and a threshold of 3 the spread is 4, so player 2 is chosen;
    // on a tie the lowest number wins.
    if (highest - *lowestIt > plan.threshold) {
      candidate = static_cast<int>(lowestIt - counts.begin()) + 1;
    }
    // A player at quota passes the territory to the next seat. This ends because k stays within
    // quota * dealt, so somebody is still below quota.
    while (s.territories[k].owner == 0) {
      if (count[static_cast<std::size_t>(candidate)] < plan.quota) {
        s.territories[k].owner = candidate;
        ++count[static_cast<std::size_t>(candidate)];
      } else {
        candidate = NextPlayer(candidate, dealt);
      }
    }
  }
  if (plan.firstExtra != 0) {
    int candidate = DrawCandidate(random, dealt);
    // Extras go round seat by seat without entering count; FinalizeDeal adds them to the players'
    // totals.
    for (int t = plan.firstExtra; t <= s.territoryCount; ++t) {
      s.territories[t].owner = candidate;
      candidate = NextPlayer(candidate, dealt);
    }
  }
}

void FinalizeDeal(Game& game, int dealt, const DealPlan& plan) {
  GameState& s = game.state;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // Every slot starts clean, also those above the players dealt to: a seat
    // left over from an earlier game must not bring its cards along.
    s.players[p] = PlayerSlot{};
    if (p <= dealt) {
      // The quota loop fills every player dealt to exactly, so the quota serves as the count until
      // the extras are added.
      s.players[p].territoryCountOwned = plan.quota;
      s.players[p].armyCount = plan.armyPreset;
    }
  }
  if (plan.firstExtra != 0) {
    for (int t = plan.firstExtra; t <= s.territoryCount; ++t) {
      PlayerSlot& owner = s.players[s.territories[t].owner];
      ++owner.territoryCountOwned;
      ++owner.armyCount;
    }
  }
  // Clears whatever a larger map left above this map's last territory.
  for (int t = s.territoryCount + 1; t <= kMaxTerritories; ++t) s.territories[t] = {};

  // Here the deal went to seats 1..4, or 1..9 on World 2. Seat 1 is the human's, so its share
  // moves to the last seat, 5 or 10, and player 1 is left with nothing.
  if (s.gameKind == GameKind::ComputersOnly) {
    s.playerCount = s.currentMap == MapId::World2 ? 10 : 5;
    const int last = s.playerCount;
    for (int t = 1; t <= s.territoryCount; ++t) {
      if (s.territories[t].owner == 1) s.territories[t].owner = last;
    }
    s.players[last].territoryCountOwned = s.players[1].territoryCountOwned;
    s.players[last].armyCount = s.players[1].armyCount;
    s.players[1].territoryCountOwned = 0;
    s.players[1].armyCount = 0;
  }
  // Has to follow the move above, since continent ownership depends on the final owners.
  for (int p = 1; p <= s.playerCount; ++p) RecountContinents(game, p);
  for (int t = 1; t <= s.territoryCount; ++t) s.displayTable[t] = s.territories[t];
  // The players start again, and so does the course of the game.
  game.history.Reset(s, 1);
}

// The figures repeat those of InitialArmies and must change together with them.
std::string PlacementAnnouncement(const GameState& s, int player) {
  std::string text = PlayerLabel(s, player);
  if (s.currentMap == MapId::World2) return text + ", initial placement of 20 armies.";
  if (s.playerCount > 4) return text + ", initial placement of 18 armies.";
  return text + ", initial placement of 21 armies.";
}

// Also true for a LAN player sitting at another machine, since IsHumanHere asks only about this
// one.
bool IsComputerSeat(const GameState& s, int player) {
  return !IsHumanHere(s, player);
}

// Round and seat move together: after playerCount steps everyone has placed and the seat is back
// where the placement began.
void Advance(GameState& s) {
  ++s.setupRound;
  s.currentPlayer = NextPlayer(s.currentPlayer, s.playerCount);
}

void BeginCapitalSelection(Game& game, const char* prompt) {
  game.state.phase = TurnPhase::CapitalSelection;
  QueueCurrentPlayer(game);
  AddMessage(game, prompt);
}

}  // namespace

std::string InitialPlacementPrompt(int armiesLeft) {
  return "Select a territory for initial army placement, available: " + std::to_string(armiesLeft);
}

// initialArmiesLeft is set first because the prompt at the end prints it.
void BeginHumanPlacement(Game& game) {
  GameState& s = game.state;
  s.phase = TurnPhase::InitialPlacement;
  s.initialArmiesLeft = InitialArmies(s);
  QueueCurrentPlayer(game);
  QueueStatusText(game, PlacementAnnouncement(s, s.currentPlayer));
  AddMessage(game, InitialPlacementPrompt(s.initialArmiesLeft));
}

int InitialArmies(const GameState& state) {
  if (state.currentMap == MapId::World2) return 20;
  return state.playerCount > 4 ? 18 : 21;
}

void DealTerritories(Game& game) {
  GameState& s = game.state;
  int dealt = s.playerCount;
  // One seat fewer than will play, because FinalizeDeal hands seat 1's share to the last seat.
  if (s.gameKind == GameKind::ComputersOnly) dealt = s.currentMap == MapId::World2 ? 9 : 4;
  const DealPlan plan = PlanFor(s.currentMap, dealt);
  const BalanceRules& rules = RulesFor(s.currentMap);

  // Seeding stays outside the loop: the same clock second would bring back the same rejected deal.
  game.Rng().Seed(static_cast<std::uint32_t>(game.clock->NowSeconds()));
  for (;;) {
    DealWith(game, dealt, plan);
    bool balanced = true;
    for (int p = 1; p <= dealt && balanced; ++p) balanced = !BreaksBalance(game, rules, p);
    if (balanced) break;
  }
  FinalizeDeal(game, dealt, plan);
}

// Unlike DealTerritories, this neither seeds the generator nor sets the players' counters and the
// display table.
void DealOnce(Game& game, int playersDealt) {
  DealWith(game, playersDealt, PlanFor(game.state.currentMap, playersDealt));
}

bool BeginInitialPlacement(Game& game) {
  GameState& s = game.state;
  if (s.gameKind == GameKind::ComputersOnly) {
    // Seat 1 holds nothing in this kind of game, so the placement starts at 2.
    s.currentPlayer = 2;
  } else {
    do {
      // Draws from 0..playerCount and repeats on 0, which leaves 1..playerCount.
      s.currentPlayer = game.Rng().Below(s.playerCount + 1);
    } while (s.currentPlayer == 0);
  }
  s.setupRound = 1;
  s.phase = s.capitalCities ? TurnPhase::CapitalSelection : TurnPhase::InitialPlacement;

  // Stops at the first seat played here. With computers only on World it queues 2, 3, 4 and 5,
  // then Advance wraps to 1 and the loop ends.
  while (s.currentPlayer != 1 && IsComputerSeat(s, s.currentPlayer)) {
    QueueComputerSetup(game, s.currentPlayer);
    Advance(s);
  }

  if (s.gameKind == GameKind::ComputersOnly) {
    s.currentPlayer = 2;
    s.phase = TurnPhase::None;
    QueueCurrentPlayer(game);
    return true;
  }
  if (s.capitalCities) {
    BeginCapitalSelection(game, "Select your capital city");
    return false;
  }
  BeginHumanPlacement(game);
  return false;
}

// Makes the player current but leaves setupRound alone, so callers follow up with Advance.
void QueueComputerSetup(Game& game, int player) {
  GameState& s = game.state;
  s.currentPlayer = player;
  QueueCurrentPlayer(game);
  QueueStatusText(game, PlacementAnnouncement(s, player));
  QueuePause(game);
  QueuePause(game);
  QueueAction(game, ActionKind::ComputerPlacement, player);
  QueueAction(game, ActionKind::HighlightOwnArmies, player);
  for (int i = 0; i < 4; ++i) QueuePause(game);
  QueueAction(game, ActionKind::UnhighlightOwnArmies, player);
}

bool MoveInitialPlacementOn(Game& game) {
  GameState& s = game.state;
  if (game.lan) {  // on the LAN the host decides who places next
    if (s.QuickMode()) SetStatusText(game, " ");
    s.phase = TurnPhase::None;
    game.lan->InitialPlacementDone(game);
    return false;
  }
  if (s.QuickMode()) SetStatusText(game, " ");
  Advance(s);
  bool over = s.setupRound > s.playerCount;
  if (!over) {
    // A second human is caught here because the loop below stops only at player 1. Seat 2 comes
    // directly after seat 1, so that loop does not run into a human there.
    if (s.currentPlayer == 2 && !IsComputerSeat(s, 2)) {
      if (s.capitalCities) {
        BeginCapitalSelection(game, "Select your capital city.");
      } else {
        BeginHumanPlacement(game);
      }
      return false;
    }
    // Ends at player 1, who still has to place, or when the round count runs out, which the next
    // check tells apart.
    while (s.currentPlayer != 1 && s.setupRound <= s.playerCount) {
      QueueComputerSetup(game, s.currentPlayer);
      Advance(s);
    }
    over = s.setupRound > s.playerCount;
    if (!over) {
      if (s.capitalCities) {
        BeginCapitalSelection(game, "Select your capital city.");
      } else {
        BeginHumanPlacement(game);
      }
      return false;
    }
  }
  // currentPlayer is now the seat that placed first, so it also takes the first turn. With three
  // players starting at 2, the order is 2, 3, 1 and then 2 again.
  s.phase = TurnPhase::None;
  if (s.QuickMode()) AddMessage(game, " ");
  QueueCurrentPlayer(game);
  return true;
}

}  // namespace korvane
