// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/strength.h"

#include <algorithm>
#include <array>

#include "core/ai/board_queries.h"
#include "core/game.h"

namespace korvane {

namespace {

using PlayerTally = std::array<int, kMaxPlayers + 1>;

// Integer division with a minimum of 3: 8 territories give 3, 14 give 4, and none give 0.
int Reinforcement(int territories) {
  return territories > 0 ? std::max(3, territories / 3) : 0;
}

int CardsHeld(const PlayerSlot& slot) {
  return slot.cards[0] + slot.cards[1] + slot.cards[2] + slot.cards[3];
}

// What the territory counts toward its owner's strength: its armies, a third
// of them when no enemy is next to it, and a big army facing one big enemy
// army no more than what it has beyond that army, with a floor.
int BoardValue(const Game& game, int territory, int owner) {
  const int armies = ArmiesOn(game, territory);
  const NeighbourSums sums = SumNeighbours(game, territory, owner);
  if (sums.enemyArmies == 0) return armies / 3;
  if (armies >= 21 && sums.enemyCount == 1 && sums.enemyArmies > 20) {
    // The floor is 20 or a third of the armies, whichever is larger. Against 25 enemies, 30 armies
    // count 20 and 60 count 35; 90 against 80 count 30.
    return std::max(std::max(armies / 3, 20), armies - sums.enemyArmies);
  }
  return armies;
}

// Recounts each player's armyCount and the players alive; returns the
// players' board values.
PlayerTally CountBoard(Game& game) {
  GameState& s = game.state;
  PlayerTally armies{};
  PlayerTally boardScore{};
  for (int t = 1; t <= s.territoryCount; ++t) {
    const int p = Owner(game, t);
    // Skips owners outside the player range, which would index past the tallies.
    if (p < 1 || p > kMaxPlayers) continue;
    armies[static_cast<std::size_t>(p)] += ArmiesOn(game, t);
    boardScore[static_cast<std::size_t>(p)] += BoardValue(game, t, p);
  }
  ComputerTurnState& cs = game.computer;
  // ReinforcementOutlook and LeaderOf both read this count, so RankStrength calls CountBoard
  // before either. It rests on territoryCountOwned, which is not recounted here.
  cs.aliveCount = 0;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    s.players[p].armyCount = armies[static_cast<std::size_t>(p)];
    if (p <= s.playerCount && s.players[p].territoryCountOwned > 0) ++cs.aliveCount;
  }
  return boardScore;
}

// What the player's cards and territory reinforcement add to his strength.
int ReinforcementOutlook(const Game& game, const PlayerSlot& slot) {
  if (slot.territoryCountOwned == 0) return 0;
  // Indexed by players alive less 2, covering 2 to 10.
  static constexpr int kWorld2Offset[] = {180, 120, 90, 70, 60, 50, 40, 40, 30};
  const int alive = game.computer.aliveCount;
  int score = 0;
  const int cards = CardsHeld(slot);
  if (cards == 3) score += 5;
  if (cards == 4 || cards == 5) score += 10;
  const int reinforcement = Reinforcement(slot.territoryCountOwned);
  if (game.state.currentMap == MapId::World2) {
    // The result may be negative: 12 territories give a reinforcement of 4, and with five alive
    // that adds 40 - 70 = -30.
    if (alive >= 2 && alive <= 10) score += 10 * reinforcement - kWorld2Offset[alive - 2];
  } else if (alive <= 3) {
    // Off World2 the deduction shrinks as more players are alive, and with six or more the
    // territory part adds nothing.
    score += 10 * reinforcement - 50;
  } else if (alive == 4) {
    score += 10 * reinforcement - 40;
  } else if (alive == 5) {
    score += 10 * reinforcement - 30;
  }
  return score;
}

// The first of the ranking when he stands far enough ahead of the others,
// else 0.
int LeaderOf(const ComputerTurnState& cs) {
  const auto shareOf = [&](int entries, double threshold) {
    double sum = 0;
    for (int i = 1; i <= entries; ++i) sum += cs.ranking[static_cast<std::size_t>(i)].score;
    // Without this a board of zero scores would divide by zero.
    if (sum == 0) return false;
    // The first player's score as a percentage. Scores of 50, 30, 25 and 20 sum to 125, so he has
    // exactly 40 and leads at a threshold of 40.
    return cs.ranking[1].score / (sum / 100) >= threshold;
  };
  bool leads = false;
  if (cs.aliveCount <= 3) {
    // He must beat the next two together; 50 against 30 and 20 is not enough.
    leads = cs.ranking[1].score > cs.ranking[2].score + cs.ranking[3].score;
  } else if (cs.aliveCount == 4) {
    leads = shareOf(4, 40.0);
  } else if (cs.aliveCount == 5) {
    leads = shareOf(5, 40.0);
  } else {
    leads = shareOf(kMaxPlayers, 35.0);
  }
  return leads ? cs.ranking[1].player : 0;
}

int StrongTable(MapId map, int alive, int kept) {
  // Keeps the old threshold outside the tables and guards the index below.
  if (alive < 2 || alive > 10) return kept;
  static constexpr int kWorld2[] = {20, 14, 11, 9, 8, 7, 6, 6, 5};
  // With three alive this gives 5; with six the entry is 0 and the former threshold stays.
  static constexpr int kWorld[] = {0, 5, 5, 4, 0, 0, 0, 0, 0};  // 0: keep
  static constexpr int kEurope[] = {5, 6, 5, 5, 5, 5, 5, 5, 5};
  const int i = alive - 2;
  switch (map) {
    case MapId::World2:
      return kWorld2[i];
    case MapId::World:
      return kWorld[i] == 0 ? kept : kWorld[i];
    case MapId::Europe:
      return kEurope[i];
  }
  return kept;
}

}  // namespace

// The steps build on each other: CountBoard sets the players alive, the scores use that number,
// the sort orders them and LeaderOf reads the sorted entries. Until the sort an entry's index is
// the player; afterwards it is his rank.
void RankStrength(Game& game, bool withContinents) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  // Entries beyond playerCount stay blank with score 0, and so sort ahead of players with negative
  // scores.
  for (auto& e : cs.ranking) e = {};
  const PlayerTally boardScore = CountBoard(game);
  for (int p = 1; p <= s.playerCount; ++p) {
    const PlayerSlot& slot = s.players[p];
    int score = boardScore[static_cast<std::size_t>(p)];
    if (withContinents) {
      for (int c = 1; c <= s.continentCount; ++c) {
        score += slot.continentOwned[c] * game.map.continents[c].weight;
      }
    }
    score += ReinforcementOutlook(game, slot);
    cs.ranking[static_cast<std::size_t>(p)] = {p, score};
  }
  // A stable sort, so the lower player number comes first among equal scores. Entry 0 is left out.
  std::stable_sort(
      cs.ranking.begin() + 1, cs.ranking.end(),
      [](const StrengthEntry& a, const StrengthEntry& b) { return a.score > b.score; });
  cs.leader = LeaderOf(cs);
}

void ComputePlayerInfo(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  for (int p = 1; p <= kMaxPlayers; ++p) cs.playerInfo[p] = {};
  for (int p = 1; p <= s.playerCount; ++p) {
    PlayerSlot& slot = s.players[p];
    PlayerInfo& info = cs.playerInfo[p];
    if (slot.territoryCountOwned == 0) {
      slot.continentBonus = 0;  // a player without territory owns no continent
      continue;
    }
    const int cards = CardsHeld(slot);
    // Two cards count 5, three 10, four or five 15, and any other number 0.
    info.cardValue = cards == 2 ? 5 : cards == 3 ? 10 : (cards == 4 || cards == 5) ? 15 : 0;
    info.continentBonus = slot.continentBonus;
    info.reinforcement = Reinforcement(slot.territoryCountOwned);
  }
  // A second pass, because the maxima need every player's own values first. With bonuses of 5, 2
  // and 0, the first player sees 2 and the others see 5.
  for (int p = 1; p <= s.playerCount; ++p) {
    PlayerInfo& info = cs.playerInfo[p];
    for (int q = 1; q <= s.playerCount; ++q) {
      if (q == p) continue;
      info.othersMaxBonus = std::max(info.othersMaxBonus, cs.playerInfo[q].continentBonus);
      info.othersMaxCardValue = std::max(info.othersMaxCardValue, cs.playerInfo[q].cardValue);
    }
  }
}

void UpdateMinStrongReinforcement(Game& game) {
  const GameState& s = game.state;
  // Counted afresh, so this does not depend on RankStrength having set aliveCount.
  int alive = 0;
  for (int p = 1; p <= s.playerCount; ++p) alive += s.players[p].territoryCountOwned > 0 ? 1 : 0;
  game.computer.minStrongReinforcement =
      StrongTable(s.currentMap, alive, game.computer.minStrongReinforcement);
}

// Expects RankStrength, ComputePlayerInfo and UpdateMinStrongReinforcement to have run for the
// present board. With a threshold of 5, the top ranked opponent needs at least 15 territories.
bool HasStrongOpponent(const Game& game) {
  const ComputerTurnState& cs = game.computer;
  const int strongest = cs.ranking[1].player;
  // The first entry can be blank, with player 0, when the scores of all players are negative.
  return strongest != 0 && strongest != Me(game) &&
         cs.playerInfo[strongest].reinforcement >= cs.minStrongReinforcement;
}

}  // namespace korvane
