/*
 * Rates the board for the computer player to move and settles on one goal for the turn. ChooseGoal
 * drives the work: strength ranking, threats, continent targets, sweep plan, breaks, routes and
 * victims are written into game.computer, ScoreGoals turns them into goal scores, and the capital
 * rule and preferences may then replace the best scorer. The steps share that state, so their
 * order matters: later ones read the army counts, leader, lists and plan that earlier ones left.
 * The tables here count from 1, and in territory lists a 0 entry marks the end.
 */
#include "core/ai/assessment.h"

#include <algorithm>

#include "core/ai/board_queries.h"
#include "core/ai/routes.h"
#include "core/game.h"

namespace korvane {

namespace {

// Hands back a reference, so the same call reads a score or overwrites it; the goal's enum value
// is the index.
int& Score(Game& game, ComputerGoal g) {
  return game.computer.scores[static_cast<std::size_t>(g)];
}

// A third of the territories rounded down, but at least 3 while the player holds one: 8 gives 3,
// 14 gives 4, 0 gives 0.
int Reinforcement(int territories) {
  return territories > 0 ? std::max(3, territories / 3) : 0;
}

int CardsHeld(const PlayerSlot& p) {
  return p.cards[0] + p.cards[1] + p.cards[2] + p.cards[3];
}

// Leader 0 means that nobody stands out, which counts as no other leader, as does leading oneself.
bool OtherLeader(const Game& game) {
  const int leader = game.computer.leader;
  return leader != 0 && leader != Me(game);
}

// Members of c that the player does not own, in member order.
TerritoryList EnemyMembers(const Game& game, int c, int player) {
  // Continent 0 stands for "no target" and yields an empty list, from which PlanSweep plans
  // nothing.
  TerritoryList list;
  if (c == 0) return list;
  const Continent& cont = game.map.continents[c];
  int n = 0;
  for (int m = 1; m <= cont.memberCount && n < kEnemyListCapacity; ++m) {
    if (Owner(game, cont.members[m]) != player) list[++n] = cont.members[m];
  }
  return list;
}

// Counterpart of EnemyMembers with the ownership test reversed; the same capacity limit and
// continent 0 rule hold.
TerritoryList OwnMembers(const Game& game, int c, int player) {
  TerritoryList list;
  if (c == 0) return list;
  const Continent& cont = game.map.continents[c];
  int n = 0;
  for (int m = 1; m <= cont.memberCount && n < kEnemyListCapacity; ++m) {
    if (Owner(game, cont.members[m]) == player) list[++n] = cont.members[m];
  }
  return list;
}

// Sorts entries 1 to count and leaves slot 0 alone. Stability matters: equal entries keep the
// order they were found in, so ties fall to the lower continent or the earlier border.
template <typename Entry, std::size_t N, typename Less>
void StableSortEntries(std::array<Entry, N>& entries, int count, Less less) {
  std::stable_sort(entries.begin() + 1, entries.begin() + 1 + count, less);
}

// Looks at seats 1 to 5 whatever the number of players; the break keeps a continent from being
// counted twice.
int ContinentsOwnedByFirstFive(const Game& game, int lastContinent) {
  int n = 0;
  for (int c = 1; c <= lastContinent; ++c) {
    for (int q = 1; q <= 5; ++q) {
      if (game.state.players[q].continentOwned[c] == 1) {
        ++n;
        break;
      }
    }
  }
  return n;
}

// The continent targets of P, best first.
int EvaluateContinents(const Game& game, int P, bool self,
                       std::array<ContinentTarget, kMaxContinents + 1>& out) {
  const GameState& s = game.state;
  const ComputerPreferences& prefs = MapPreferences(game);
  int count = 0;
  for (int c = 1; c <= s.continentCount; ++c) {
    // Continents already owned are no targets, so a player who owns them all gets a count of 0.
    if (OwnsContinentFlag(game, P, c)) continue;
    const Continent& cont = game.map.continents[c];
    int score = 0;
    for (int m = 1; m <= cont.memberCount; ++m) {
      const int t = cont.members[m];
      // An enemy member costs its armies plus 2. Own 5 armies on one member and 3 enemy armies on
      // another give 5 - 3 - 2 = 0.
      score += Owner(game, t) == P ? ArmiesOn(game, t) : -ArmiesOn(game, t) - 2;
    }
    if (Names(prefs.expansionTarget, c) && OwnsContinentFlag(game, P, prefs.expansionFrom)) {
      score += 5;
    }
    if (ListNames(prefs.favouredTargets, c)) score += self ? 5 : 2;
    // An outside territory can touch several borders of the continent; marking it here makes its
    // armies count once.
    std::array<bool, kMaxTerritories + 1> counted{};
    const BorderList& borders = game.map.borderTerritories[c];
    for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
      const NeighbourList& n = game.map.adjacency[borders[i]];
      for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
        const int u = n[j];
        if (ContinentOfCached(game, u) == c || counted[static_cast<std::size_t>(u)]) continue;
        counted[static_cast<std::size_t>(u)] = true;
        if (Owner(game, u) == P) {
          score += ArmiesOn(game, u);
        } else if (ArmiesOn(game, u) > 2) {
          // Hostile neighbours outside the continent weigh in above 2 armies: 6 armies take off 4,
          // while 2 take off nothing.
          score -= ArmiesOn(game, u) - 2;
        }
      }
    }
    out[static_cast<std::size_t>(++count)] = {c, score};
  }
  const auto byScore = [](const ContinentTarget& a, const ContinentTarget& b) {
    return a.score > b.score;
  };
  StableSortEntries(out, count, byScore);
  if (count == 0) return 0;

  ContinentTarget& first = out[1];
  const bool shunned = Names(prefs.shunnedFirstTarget, first.continent);
  if (shunned && s.currentMap == MapId::Europe) {
    const int owned = ContinentsOwnedByFirstFive(game, 8);
    int enemyArmies = 0;
    const Continent& cont = game.map.continents[first.continent];
    for (int m = 1; m <= cont.memberCount; ++m) {
      if (Owner(game, cont.members[m]) != P) enemyArmies += ArmiesOn(game, cont.members[m]);
    }
    // For a predicted opponent the shunned continent is always demoted. For the player itself it
    // stays first when 7 of the 8 continents are owned by seats 1 to 5, or when at most 2 enemy
    // armies remain on it.
    if (!self || (owned != 7 && enemyArmies > 2)) {
      // The penalty takes effect through the second sort; without it the continent would keep the
      // first slot that callers read.
      first.score -= 100;
      StableSortEntries(out, count, byScore);
    }
  } else if (shunned && s.currentMap == MapId::World) {
    int ownMembers = 0;
    int ownArmies = 0;
    int enemyArmies = 0;
    const Continent& cont = game.map.continents[first.continent];
    for (int m = 1; m <= cont.memberCount; ++m) {
      const int t = cont.members[m];
      if (Owner(game, t) == P) {
        ++ownMembers;
        ownArmies += ArmiesOn(game, t);
      } else {
        enemyArmies += ArmiesOn(game, t);
      }
    }
    const int owned = ContinentsOwnedByFirstFive(game, 5);
    const bool applies = self || game.computer.aliveCount != 5;
    // The World map keeps the shunned continent first if the player holds exactly 3 members, if 5
    // continents are owned, or if its own armies there exceed twice the enemy's: 9 against 4 keeps
    // it, 8 against 4 does not.
    if (applies && ownMembers != 3 && owned != 5 && ownArmies <= 2 * enemyArmies) {
      first.score -= 100;
      StableSortEntries(out, count, byScore);
    }
  }
  const int capital = s.players[P].capitalTerritory;
  if (s.capitalCities && capital > 0) {
    // A capital of 0 (none chosen, or fallen) names no continent.
    const int c = ContinentOfCached(game, capital);
    // While its capital's continent is not fully owned, the player has to aim there first. The
    // slot is overwritten without another sort, so the entry stays in front despite the lowered
    // score.
    if (!OwnsContinentFlag(game, P, c) && out[1].continent != c) {
      out[1].continent = c;
      out[1].score -= 200;
    }
  }
  return count;
}

// Looks up the reinforcement that counts as strong, by map and players alive. The first column is
// for 2 alive, so 3 alive on World gives 5. Outside 2 to 10 alive, or at a 0 in the World row, the
// previous value is kept.
int StrongTable(MapId map, int alive, int kept) {
  if (alive < 2 || alive > 10) return kept;
  static constexpr int kWorld2[] = {20, 14, 11, 9, 8, 7, 6, 6, 5};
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

// Values a hand from k, the number of cards that count: kinds 0 to 2 count from two alike, kind 3
// always. The base is 5 * k - 5, so two of kind 0 and one of kind 3 make k = 3 and value 10. The
// cases below correct single hands, and handIn, if not null, receives the cards used.
int CardValue(const std::array<std::int32_t, kCardKinds>& hand, bool trading,
              std::array<std::int32_t, kCardKinds>* handIn) {
  std::array<std::int32_t, kCardKinds> in{};
  const int w = hand[3];
  int k = 0;
  for (std::size_t kind = 0; kind < 3; ++kind) {
    if (hand[kind] >= 2) {
      k += hand[kind];
      in[kind] = hand[kind];
    }
  }
  k += w;
  in[3] = w;
  const auto anyEquals = [&](int n) { return hand[0] == n || hand[1] == n || hand[2] == n; };
  int value = 5 * k - 5;
  // This catches two pairs: {2, 2, 0, 0} has k = 4 and would be worth 15, but gets 10. A pair with
  // two of kind 3 keeps 15.
  if (k == 4 && w != 2 && anyEquals(2)) value = 10;
  // Pairs add at least 2, so k is 1 just when a lone card of kind 3 counts. It is joined by the
  // first kind held once, and the value becomes 5 instead of 0.
  if (k == 1) {
    for (std::size_t kind = 0; kind < 3; ++kind) {
      if (hand[kind] == 1) {
        in[kind] = 1;
        break;
      }
    }
    value = 5;
  }
  // An actual trade pays less for some five-card hands: {3, 2, 0, 0} and {2, 2, 0, 1} both drop
  // from 20 to 15.
  if (trading) {
    if (value == 20 && w != 2 && anyEquals(3)) value = 15;
    if (k == 5 && value == 20 && w == 1 && anyEquals(2)) value = 15;
  }
  // Without a counting card the formula gives -5, so value and cards used are reset to nothing.
  if (k == 0) {
    value = 0;
    in = {};
  }
  if (handIn) *handIn = in;
  return value;
}

// Asks for two alike among the first three kinds, or one of them together with kind 3, before
// valuing the hand. {1, 1, 1, 0} gives 0, {1, 0, 0, 1} gives 5.
int CardPotentialOf(const std::array<std::int32_t, kCardKinds>& hand) {
  const int a = hand[0], i = hand[1], c = hand[2], w = hand[3];
  const int total = a + i + c + w;
  if (total >= 2 && (a >= 2 || i >= 2 || c >= 2 || (w >= 1 && (a >= 1 || i >= 1 || c >= 1)))) {
    return CardValue(hand, false);
  }
  return 0;
}

// Rebuilds the ranking, the leader, aliveCount and the players' armyCount from the board. Anything
// that reads the ranking sees the latest call, so it matters whether that call included continent
// weights.
void RankStrength(Game& game, bool withContinents) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  for (auto& e : cs.ranking) e = {};
  std::array<int, kMaxPlayers + 1> armies{};
  std::array<int, kMaxPlayers + 1> boardScore{};
  for (int t = 1; t <= s.territoryCount; ++t) {
    const int p = Owner(game, t);
    if (p < 1 || p > kMaxPlayers) continue;
    const int a = ArmiesOn(game, t);
    armies[static_cast<std::size_t>(p)] += a;
    const NeighbourSums sums = SumNeighbours(game, t, p);
    int v = a;
    if (sums.enemyArmies == 0) {
      // Armies with no enemy next to them count a third: 9 are worth 3.
      v = a / 3;
    } else if (a >= 21 && sums.enemyCount == 1 && sums.enemyArmies > 20) {
      // A big stack facing one big enemy stack is partly tied down. It is worth what it has over
      // the enemy, but at least 20 and at least a third: 50 against 25 counts 25, 30 against 28
      // counts 20.
      v = std::max(std::max(a / 3, 20), a - sums.enemyArmies);
    }
    boardScore[static_cast<std::size_t>(p)] += v;
  }
  // The alive count has to be complete before the scoring loop, which picks its offsets by it.
  cs.aliveCount = 0;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    s.players[p].armyCount = armies[static_cast<std::size_t>(p)];
    if (p <= s.playerCount && s.players[p].territoryCountOwned > 0) ++cs.aliveCount;
  }
  static constexpr int kWorld2Offset[] = {180, 120, 90, 70, 60, 50, 40, 40, 30};
  for (int p = 1; p <= s.playerCount; ++p) {
    const PlayerSlot& slot = s.players[p];
    int score = boardScore[static_cast<std::size_t>(p)];
    if (withContinents) {
      for (int c = 1; c <= s.continentCount; ++c) {
        score += slot.continentOwned[c] * game.map.continents[c].weight;
      }
    }
    if (slot.territoryCountOwned > 0) {
      const int cards = CardsHeld(slot);
      if (cards == 3) score += 5;
      if (cards == 4 || cards == 5) score += 10;
      const int r = Reinforcement(slot.territoryCountOwned);
      if (s.currentMap == MapId::World2) {
        if (cs.aliveCount >= 2 && cs.aliveCount <= 10) {
          // On World2 with 2 alive, 40 territories give a reinforcement of 13 and so 130 - 180 =
          // -50, while 54 give 18 and break even.
          score += 10 * r - kWorld2Offset[cs.aliveCount - 2];
        }
      } else if (cs.aliveCount <= 3) {
        // With up to 3 alive a reinforcement of 5 is neutral: 12 territories give 4 and cost 10
        // points. The neutral point falls to 4 and 3 with 4 and 5 alive, and beyond that
        // reinforcement is left out.
        score += 10 * r - 50;
      } else if (cs.aliveCount == 4) {
        score += 10 * r - 40;
      } else if (cs.aliveCount == 5) {
        score += 10 * r - 30;
      }
    }
    cs.ranking[static_cast<std::size_t>(p)] = {p, score};
  }
  // The sort covers unused slots too. They hold player 0 and score 0, so a player with a negative
  // score lands behind them.
  std::stable_sort(
      cs.ranking.begin() + 1, cs.ranking.end(),
      [](const StrengthEntry& a, const StrengthEntry& b) { return a.score > b.score; });

  cs.leader = 0;
  // Tests the first player's percentage of the leading entries' total; a total of 0 is turned away
  // before the division. Scores of 45, 25, 20 and 10 give 45 percent, which passes a threshold of
  // 40.
  const auto shareOf = [&](int entries, double threshold) {
    double sum = 0;
    for (int i = 1; i <= entries; ++i) sum += cs.ranking[static_cast<std::size_t>(i)].score;
    if (sum == 0) return false;
    return cs.ranking[1].score / (sum / 100) >= threshold;
  };
  bool leads = false;
  if (cs.aliveCount <= 3) {
    // With few players the first must beat the next two together: 50 leads against 30 and 15, but
    // not against 30 and 20.
    leads = cs.ranking[1].score > cs.ranking[2].score + cs.ranking[3].score;
  } else if (cs.aliveCount == 4) {
    leads = shareOf(4, 40.0);
  } else if (cs.aliveCount == 5) {
    leads = shareOf(5, 40.0);
  } else {
    leads = shareOf(kMaxPlayers, 35.0);
  }
  if (leads) cs.leader = cs.ranking[1].player;
}

// Works in two passes, because the highest bonus and card value among the others can be found once
// those of all players are filled in.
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
    // Rated by the number of cards, not by their kinds: 2 give 5, 3 give 10, 4 or 5 give 15, other
    // counts 0.
    info.cardValue = cards == 2 ? 5 : cards == 3 ? 10 : (cards == 4 || cards == 5) ? 15 : 0;
    info.continentBonus = slot.continentBonus;
    info.reinforcement = Reinforcement(slot.territoryCountOwned);
  }
  for (int p = 1; p <= s.playerCount; ++p) {
    PlayerInfo& info = cs.playerInfo[p];
    for (int q = 1; q <= s.playerCount; ++q) {
      if (q == p) continue;
      // The maxima start at 0 and skip the player itself, so they describe the best that some
      // opponent has.
      info.othersMaxBonus = std::max(info.othersMaxBonus, cs.playerInfo[q].continentBonus);
      info.othersMaxCardValue = std::max(info.othersMaxCardValue, cs.playerInfo[q].cardValue);
    }
  }
}

// Lists borders of the player's own continents with a need, where a lower number is more urgent
// and a negative one means too weak. ScoreGoals and ApplyPreferences look at the first entry, so
// the final sort decides which border counts.
void AssessThreats(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  cs.threatCount = 0;

  // Opponent territories that could start an attack, by owner then number.
  std::array<std::int32_t, kMaxTerritories + 1> starts{};
  // Collected once up front, as the same starting points are tried against each border below.
  int startCount = 0;
  for (int q = 1; q <= s.playerCount; ++q) {
    if (q == me) continue;
    for (int t = 1; t <= s.territoryCount; ++t) {
      if (Owner(game, t) == q && ArmiesOn(game, t) > 2 && HasEnemyNeighbour(game, t, q)) {
        starts[static_cast<std::size_t>(++startCount)] = t;
      }
    }
  }

  for (int c = 1; c <= s.continentCount; ++c) {
    if (!OwnsContinentFlag(game, me, c)) continue;
    const BorderList& borders = game.map.borderTerritories[c];
    for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
      const int b = borders[i];
      int a = ArmiesOn(game, b);
      const int o = OutpostOf(game, b, me);
      int deficit = 0;
      int combined = 0;
      // A border aims for 20 armies, counted together with its outpost if it has one. 8 alone is a
      // deficit of -12, and with 7 on the outpost -5. At 20 or more combined, the value turns
      // positive and holds the sum.
      if (a < 20) {
        if (o == 0) {
          deficit = a - 20;
        } else if (o > 0) {
          combined = ArmiesOn(game, o) + a;
          deficit = combined < 20 ? combined - 20 : combined;
        }
      }
      int danger = 0;
      for (int k = 1; k <= startCount; ++k) {
        const int st = starts[static_cast<std::size_t>(k)];
        const int sa = ArmiesOn(game, st);
        // A stack no larger than the border, or than border and outpost together, is no danger;
        // skipping it also saves the path search.
        if (sa <= a || sa <= combined) continue;
        const AttackPath path = FindAttackPath(game, Owner(game, st), st, b);
        if (path.found && path.value > danger) danger = path.value;
      }
      // The worst attack replaces the border's own strength. With 8 armies, no outpost and a
      // danger of 6, a becomes -6 and the need -6 - 12 = -18; without danger it would be -12.
      if (danger > 0) a = -danger;
      int need = a;
      if (a < 1) {
        need = a + deficit;
      } else if (deficit < 0) {
        need = deficit;
      }
      // An outpost stands in for the border when asking whether enemies are adjacent.
      const int face = o > 0 ? o : b;
      bool append = false;
      if (HasEnemyNeighbour(game, face, me)) {
        append = true;
      } else if (deficit < 0) {
        append = true;
        // No enemy is adjacent here, so the shortfall alone counts and the danger found above is
        // dropped.
        need = deficit;
      }
      if (!append || cs.threatCount >= kThreatCapacity) continue;
      // A border that holds is credited with its outpost too: 9 armies and 16 in front raise the
      // need from 9 to 25, which makes it less urgent.
      if (need > 0 && deficit > 0 && need < combined) need = combined;
      cs.threats[static_cast<std::size_t>(++cs.threatCount)] = {b, need};
    }
  }
  StableSortEntries(cs.threats, cs.threatCount,
                    [](const ThreatEntry& x, const ThreatEntry& y) { return x.need < y.need; });
}

// Refreshes the player's own target and member lists; the forecast for the other seats is redone
// on request and otherwise left as it was.
void AssessContinents(Game& game, bool withPredictions) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  if (withPredictions) {
    cs.predictedCount = 0;
    cs.predicted.fill({});
    const int pc = s.playerCount;
    const int lastPrediction = pc > 8 ? 9 : pc > 5 ? 7 : pc > 4 ? 4 : pc > 3 ? 3 : 2;
    for (int k = 1; k <= lastPrediction; ++k) {
      // Seats follow in turn order after the player and wrap around: for seat 3 of 4, k = 1 gives
      // seat 4 and k = 2 gives seat 1.
      const int p = (me - 1 + k) % pc + 1;
      std::array<ContinentTarget, kMaxContinents + 1> list{};
      const int n = EvaluateContinents(game, p, false, list);
      cs.predicted[static_cast<std::size_t>(k)] = {p, n > 0 ? list[1] : ContinentTarget{}};
      cs.predictedCount = k;
    }
  }
  cs.targets.fill({});
  cs.targetCount = EvaluateContinents(game, me, true, cs.targets);
  const int first = cs.targetCount > 0 ? cs.targets[1].continent : 0;
  // These lists follow the first target. The sweep plan is made from enemyList, so it has to be
  // rebuilt after this call.
  cs.enemyList = EnemyMembers(game, first, me);
  cs.ownList = OwnMembers(game, first, me);
}

// Pairs enemy territories with the largest adjacent own army and stores the pairs in cs.plan,
// replacing the plan before. Unless lenient, it is all or nothing: one territory that can't be
// attacked empties the plan.
int PlanSweep(Game& game, const TerritoryList& enemies, bool lenient) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const int spare = cs.armiesToPlace + cs.cardPotential;
  cs.planCount = 0;
  int examined = 0;
  int fromSum = 0;
  int toSum = 0;
  const int limit = std::min<int>(game.map.memberScanLimit, kEnemyListCapacity);
  for (int i = 1; i <= limit && enemies[i] != 0; ++i) {
    const int e = enemies[i];
    ++examined;
    int best = 0;
    const NeighbourList& n = game.map.adjacency[e];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
      // Against the same defender the largest ratio is the largest army.
      if (Owner(game, n[j]) == me && (best == 0 || ArmiesOn(game, n[j]) > ArmiesOn(game, best))) {
        best = n[j];
      }
    }
    // Left out of the plan but already counted as examined, so a strict sweep fails on it.
    if (best == 0) continue;
    const int aa = ArmiesOn(game, best);
    const int ea = ArmiesOn(game, e);
    // The attacker must outnumber the defender with the spare armies added. With none to spare it
    // also needs more than 2 armies, except in DiceLike mode.
    if (aa > 0 && ea < aa + spare &&
        (spare > 0 || aa > 2 || s.attackMode == AttackMode::DiceLike) &&
        cs.planCount < kPlanCapacity) {
      cs.plan[static_cast<std::size_t>(++cs.planCount)] = {best, e, aa, ea};
      fromSum += aa;
      toSum += ea;
    }
  }
  if (!lenient) {
    // Spare armies were granted to each pair above but exist once, so the totals are checked too.
    // Attackers of 6 and 5 with 1 spare against 5 and 5 pass one by one, but 12 <= 10 + 2 drops
    // the plan.
    if (cs.planCount < examined || fromSum + spare <= toSum + cs.planCount) cs.planCount = 0;
  }
  return cs.planCount;
}

// Finds borders of continents held by an opponent that the player can strike, and sorts them by
// margin so that the best is first, where BreakScore reads it.
void AssessBreaks(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const int spare = cs.armiesToPlace + cs.cardPotential;
  cs.breakCount = 0;
  for (int c = 1; c <= s.continentCount; ++c) {
    if (OwnsContinentFlag(game, me, c)) continue;
    bool held = false;
    for (int q = 1; q <= s.playerCount; ++q) held = held || OwnsContinentFlag(game, q, c);
    if (!held) continue;
    const BorderList& borders = game.map.borderTerritories[c];
    for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
      const int b = borders[i];
      // The margin is the adjacent own armies less the defender: neighbours of 6 and 3 against 4
      // give 5. It may be negative, since spare armies are added later in BreakScore.
      int margin = -ArmiesOn(game, b);
      int counted = 0;
      const NeighbourList& n = game.map.adjacency[b];
      for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
        if (Owner(game, n[j]) != me) continue;
        // In OneForOne mode a neighbour that would still have 2 armies or fewer with the spare
        // ones can't help.
        if (s.attackMode == AttackMode::OneForOne && ArmiesOn(game, n[j]) + spare <= 2) continue;
        margin += ArmiesOn(game, n[j]);
        ++counted;
      }
      if (counted > 0 && cs.breakCount < kBreakCapacity) {
        cs.breaks[static_cast<std::size_t>(++cs.breakCount)] = {b, margin};
      }
    }
  }
  StableSortEntries(cs.breaks, cs.breakCount,
                    [](const BreakEntry& x, const BreakEntry& y) { return x.margin > y.margin; });
}

// Picks the opponent cheapest to wipe out among those with at most 13 territories whose whole
// holding passes a strict sweep. It needs the armyCount set by RankStrength.
void FindEliminateVictim(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  // The sweep plan of the continent target stays what the scoring reads.
  const auto savedPlan = cs.plan;
  // PlanSweep below overwrites the plan for each candidate, so both plan and count are put back at
  // the end.
  const int savedCount = cs.planCount;
  cs.eliminateVictim = 0;
  cs.eliminateCost = 0;
  for (int q = 1; q <= s.playerCount; ++q) {
    const PlayerSlot& slot = s.players[q];
    if (q == me || slot.armyCount <= 0 || slot.territoryCountOwned > 13) continue;
    TerritoryList list;
    int n = 0;
    int cost = 0;
    for (int t = 1; t <= s.territoryCount && n < kEnemyListCapacity; ++t) {
      if (Owner(game, t) != q) continue;
      list[++n] = t;
      // One army is added per territory: three with 2, 1 and 4 armies cost 7 + 3 = 10.
      cost += ArmiesOn(game, t) + 1;
    }
    if (PlanSweep(game, list, false) == 0) continue;
    if (cs.eliminateVictim == 0 || cost < cs.eliminateCost) {
      cs.eliminateVictim = q;
      cs.eliminateCost = cost;
    }
  }
  cs.plan = savedPlan;
  cs.planCount = savedCount;
}

// A looser test than FindEliminateVictim: one own territory beside the victim is enough, provided
// it has more than 1 army or there are spare ones. On equal cost the lower seat stays chosen.
void FindWeakVictim(Game& game) {
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const bool spare = cs.armiesToPlace + cs.cardPotential > 0;
  cs.weakVictim = 0;
  cs.weakCost = 0;
  for (int q = 1; q <= s.playerCount; ++q) {
    const PlayerSlot& slot = s.players[q];
    if (q == me || slot.territoryCountOwned < 1 || slot.territoryCountOwned > 13) continue;
    bool reachable = false;
    int cost = 0;
    for (int t = 1; t <= s.territoryCount; ++t) {
      if (Owner(game, t) != q) continue;
      cost += ArmiesOn(game, t) + 1;
      const NeighbourList& n = game.map.adjacency[t];
      for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
        if (Owner(game, n[j]) == me && (spare || ArmiesOn(game, n[j]) > 1)) reachable = true;
      }
    }
    if (!reachable) continue;
    if (cs.weakVictim == 0 || cost < cs.weakCost) {
      cs.weakVictim = q;
      cs.weakCost = cost;
    }
  }
}

// Picks an own territory with an enemy beside it from which to hold up a continent. A border goes
// before another member, and the last match wins in both scans; failing those, the first match
// just across a border is taken. 0 means none.
int BlockTarget(const Game& game, int continent) {
  if (continent == 0) return 0;
  const int me = Me(game);
  const auto usable = [&](int t) { return Owner(game, t) == me && HasEnemyNeighbour(game, t, me); };
  int member = 0;
  const Continent& cont = game.map.continents[continent];
  for (int m = 1; m <= cont.memberCount; ++m) {
    if (usable(cont.members[m])) member = cont.members[m];
  }
  int border = 0;
  const BorderList& borders = game.map.borderTerritories[continent];
  for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
    if (usable(borders[i])) border = borders[i];
  }
  if (border != 0) return border;
  if (member != 0) return member;
  for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0; ++i) {
    const NeighbourList& n = game.map.adjacency[borders[i]];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
      if (usable(n[j])) return n[j];
    }
  }
  return 0;
}

// Adds the spare armies to the best margin: -1 with 3 to place and a potential of 2 gives 4, while
// totals up to 2 give 0. If someone else leads, a break counts just when it hits the leader.
int BreakScore(const Game& game) {
  const ComputerTurnState& cs = game.computer;
  if (cs.breakCount == 0) return 0;
  const int v = cs.breaks[1].margin + cs.armiesToPlace + cs.cardPotential;
  if (v <= 2) return 0;
  if (OtherLeader(game) && Owner(game, cs.breaks[1].territory) != cs.leader) return 0;
  return v;
}

// Turns the findings in game.computer into scores. Later blocks clear scores set by earlier ones,
// so the order is part of the rules.
void ScoreGoals(Game& game) {
  using G = ComputerGoal;
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  ComputePlayerInfo(game);
  cs.scores.fill(0);
  cs.blockTarget.fill(0);
  cs.blockValue.fill(0);
  cs.alternativeContinent = 0;
  cs.defenceDeficit = 0;
  cs.routeTarget = 0;
  const PlayerInfo& mine = cs.playerInfo[me];
  // The best continent bonus plus the best card value among the opponents. It is the yardstick
  // taken off the gains below: 5 and 10 make 15.
  const int ob = mine.othersMaxBonus + mine.othersMaxCardValue;
  const bool otherLeader = OtherLeader(game);
  const int spare = cs.armiesToPlace + cs.cardPotential;

  if (cs.threatCount > 0) {
    // A need of 12 against 15 leaves -3, which scores Defend 3; a need of 15 or more leaves Defend
    // at 0.
    const int v = cs.threats[1].need - ob;
    if (v < 0) {
      Score(game, G::Defend) = -v;
      cs.defenceDeficit = -v;
    }
  }
  if (s.attackedThisTurn) Score(game, G::Defend) = 0;

  if (cs.targetCount > 0) {
    const ContinentTarget first = cs.targets[1];
    const int v = first.score + spare - ob;
    const int c = first.continent;
    // A target score of 6 with 5 spare against 3 gives 8 and passes; continents on the easy list
    // pass from 4.
    if (v > 7 || (ListNames(MapPreferences(game).easyTargets, c) && v > 3)) {
      Score(game, G::TakeContinent) = v;
    }
    // Without a sweep plan the first target is given up, and the best other continent that can be
    // swept takes its place.
    if (cs.planCount == 0) {
      Score(game, G::TakeContinent) = 0;
      int best = 0;
      TerritoryList bestList;
      for (int k = 2; k <= cs.targetCount; ++k) {
        const ContinentTarget t = cs.targets[static_cast<std::size_t>(k)];
        const TerritoryList list = EnemyMembers(game, t.continent, me);
        if (PlanSweep(game, list, false) == 0) continue;
        const int w = t.score + spare - ob;
        const bool small = ListNames(MapPreferences(game).easyAlternatives, t.continent);
        const int candidate = (w > 7 || (small && w > 3)) ? w : 0;
        if (candidate > best) {
          best = candidate;
          bestList = list;
          cs.alternativeContinent = t.continent;
        }
      }
      if (best > 0) {
        // DominanceVeto weighs the armies in enemyList, so the list must follow the continent now
        // aimed at.
        cs.enemyList = bestList;
        Score(game, G::TakeContinent) = best;
      }
    }
  }

  if (cs.finishRoute.value > 0) {
    const int v = cs.finishRoute.value - ob;
    if (v > 7) Score(game, G::FinishContinent) = v;
  }

  for (int k = 1; k <= cs.predictedCount; ++k) {
    PredictedTarget& pt = cs.predicted[static_cast<std::size_t>(k)];
    if (k <= 4 && cs.aliveCount < 5 &&
        Names(MapPreferences(game).watchedPrediction, pt.target.continent)) {
      // The raise is stored in the prediction itself and not just in the score computed from it.
      pt.target.score += 4;
    }
    const PlayerInfo& info = cs.playerInfo[pt.player];
    // Measures the forecast player's gain against its rivals: target 6, cards 5 and bonus 2, less
    // 3 and 5, give 5. Above 3 it is worth blocking, if BlockTarget finds a place.
    const int value = pt.target.score + info.cardValue + info.continentBonus - info.othersMaxBonus -
                      info.othersMaxCardValue;
    if (value > 3) {
      const int target = BlockTarget(game, pt.target.continent);
      if (target != 0) {
        Score(game, BlockGoal(k)) = value;
        cs.blockTarget[static_cast<std::size_t>(k)] = target;
        cs.blockValue[static_cast<std::size_t>(k)] = value;
      }
    }
    if (otherLeader || s.attackedThisTurn) Score(game, BlockGoal(k)) = 0;
  }

  const int army = s.players[me].armyCount;
  // With 60 armies and a cost of 28, 32 remain and 28 is below half, so the goal scores 100. A
  // cost of 30 fails the second test.
  if (!otherLeader && cs.eliminateVictim != 0 && army - cs.eliminateCost > 25 &&
      cs.eliminateCost < army / 2) {
    Score(game, G::Eliminate) = 100;
  }
  if (!otherLeader && cs.weakVictim != 0 && army - cs.weakCost > 25) {
    int v = 0;
    // The tests run from loose to strict and the last that holds wins. With 200 armies, a cost of
    // 90 gives 20, 30 gives 50 and 15 gives 100.
    if (cs.weakCost < army / 2) v = 20;
    if (cs.weakCost < army / 5) v = 50;
    if (cs.weakCost < 20) v = 100;
    Score(game, G::AttackWeakest) = v;
  }
  if (Score(game, G::Eliminate) > 0) Score(game, G::AttackWeakest) = 0;

  {
    const int strongest = cs.ranking[1].player;
    const auto weight = [&](int p) {
      return cs.playerInfo[p].reinforcement + cs.playerInfo[p].continentBonus;
    };
    const int strong = weight(strongest);
    int others = 0;
    for (int i = 2; i <= s.playerCount; ++i)
      others += weight(cs.ranking[static_cast<std::size_t>(i)].player);
    cs.ganging = YesNo::No;
    // When the strongest player's reinforcement and bonus match those of the rest together,
    // blocking single continents is dropped. With 12 against 11 and another player leading,
    // ganging up is switched on as well.
    if (others <= strong && strongest != me) {
      for (int k = 1; k <= kPredictions; ++k) Score(game, BlockGoal(k)) = 0;
      if (otherLeader && others < strong) cs.ganging = YesNo::Yes;
    }
  }

  Score(game, G::BreakContinent) = BreakScore(game);

  // With a leader and more than two players alive, attacks on anyone but the top-ranked player are
  // cancelled, unless the computer itself is on top.
  const auto restrainUnlessStrongest = [&](G goal, int territory) {
    if (cs.aliveCount > 2 && cs.leader != 0 && Score(game, goal) > 0 &&
        Owner(game, territory) != cs.ranking[1].player && me != cs.ranking[1].player) {
      Score(game, goal) = 0;
      cs.restrained = YesNo::Yes;
    }
  };
  // Restraint is judged on a ranking without continent weights. The call also replaces the leader,
  // while otherLeader above keeps its earlier answer.
  RankStrength(game, false);
  cs.restrained = YesNo::No;
  cs.continentVetoed = YesNo::No;
  if (cs.breakCount > 0) restrainUnlessStrongest(G::BreakContinent, cs.breaks[1].territory);

  if (cs.attackRoute.value > 0) {
    if (cs.attackRoute.value > 2) Score(game, G::RouteAttack) = cs.attackRoute.value;
    cs.routeTarget = RouteTerritoryAt(game, cs.attackRoute.route, cs.attackRoute.targetPosition);
    restrainUnlessStrongest(G::RouteAttack, cs.routeTarget);
  }

  // Brings back the full ranking and leader, which DominanceVeto and HasStrongOpponent go by.
  RankStrength(game, true);
  if (cs.aliveCount > 2) DominanceVeto(game);

  // Among computers alone, a stack above 350 ends caution: defending and blocking are dropped and
  // the flags lifted, so FinishContinent survives the check below. Scores already cancelled stay
  // at 0.
  if (s.gameKind == GameKind::ComputersOnly) {
    bool huge = false;
    for (int t = 1; t <= s.territoryCount; ++t) huge = huge || ArmiesOn(game, t) > 350;
    if (huge) {
      Score(game, G::Defend) = 0;
      for (int k = 1; k <= kPredictions; ++k) Score(game, BlockGoal(k)) = 0;
      cs.restrained = YesNo::No;
      cs.continentVetoed = YesNo::No;
    }
  }
  if (cs.restrained == YesNo::Yes || cs.continentVetoed == YesNo::Yes) {
    Score(game, G::FinishContinent) = 0;
    cs.ganging = YesNo::No;
  }
}

// Plays through the losses of the planned attacks and cancels those that would leave another
// player dominant. It relies on armyCount from RankStrength and on the scores, lists and routes
// already being in place.
void DominanceVeto(Game& game) {
  using G = ComputerGoal;
  const GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  if (Score(game, G::TakeContinent) <= 0 && Score(game, G::BreakContinent) <= 0 &&
      Score(game, G::RouteAttack) <= 0) {
    return;
  }
  std::array<int, kMaxPlayers + 1> base{};
  for (int p = 1; p <= kMaxPlayers; ++p) base[static_cast<std::size_t>(p)] = s.players[p].armyCount;
  const int threshold = cs.aliveCount == 5 ? 40 : cs.aliveCount < 8 ? 50 : 35;
  const auto dominantOther = [&](const std::array<int, kMaxPlayers + 1>& armies) {
    double sum = 0;
    for (int p = 1; p <= kMaxPlayers; ++p) sum += armies[static_cast<std::size_t>(p)];
    if (sum == 0) return false;
    // Seats are tried from the last down, and the first at or above the threshold settles it; if
    // that is the computer itself, nothing is vetoed.
    for (int p = kMaxPlayers; p >= 1; --p) {
      if (armies[static_cast<std::size_t>(p)] / (sum / 100) >= threshold) return p != me;
    }
    return false;
  };
  const auto at = [](std::array<int, kMaxPlayers + 1>& a, int p) -> int& {
    return a[static_cast<std::size_t>(p)];
  };

  if (Score(game, G::TakeContinent) > 0) {
    // A fresh copy per goal keeps the trials apart. With 50, 40 and 60 armies, a fight over 20
    // leaves 30, 20 and 60: the third player goes from 40 to about 55 percent, and with 3 alive
    // the limit is 50.
    auto armies = base;
    int sum = 0;
    for (int i = 1; i <= kEnemyListCapacity && cs.enemyList[i] != 0; ++i) {
      sum += ArmiesOn(game, cs.enemyList[i]);
    }
    at(armies, me) -= sum;
    at(armies, Owner(game, cs.enemyList[1])) -= sum;
    if (cs.leader == 0 && dominantOther(armies)) {
      Score(game, G::TakeContinent) = 0;
      cs.continentVetoed = YesNo::Yes;
    }
  }
  if (Score(game, G::BreakContinent) > 0) {
    auto armies = base;
    const int t = cs.breaks[1].territory;
    at(armies, me) -= ArmiesOn(game, t);
    at(armies, Owner(game, t)) -= ArmiesOn(game, t);
    // A break against the leader stands; returning here also leaves RouteAttack as scored.
    if (cs.leader != 0 && Owner(game, t) == cs.leader) return;
    if (dominantOther(armies)) {
      Score(game, G::BreakContinent) = 0;
      cs.restrained = YesNo::Yes;
    }
  }
  if (Score(game, G::RouteAttack) > 0) {
    auto armies = base;
    const RoutePlan& r = cs.attackRoute;
    const int dir = r.targetPosition > r.startPosition ? 1 : -1;
    int total = 0;
    // Walks from the step after the start up to and including the target, in either direction: 3
    // to 6 visits 4, 5, 6. Start and target must differ, or the walk begins past its end.
    for (int p = r.startPosition + dir;; p += dir) {
      const int t = RouteTerritoryAt(game, r.route, p);
      at(armies, Owner(game, t)) -= ArmiesOn(game, t);
      total += ArmiesOn(game, t);
      if (p == r.targetPosition) break;
    }
    at(armies, me) -= total;
    if ((cs.leader == 0 || Owner(game, cs.routeTarget) != cs.leader) && dominantOther(armies)) {
      Score(game, G::RouteAttack) = 0;
      cs.restrained = YesNo::Yes;
    }
  }
  // With no leader, one huge foreign stack still calls for restraint. It must exceed 40 and twice
  // the next largest stack: 90 against 44 qualifies, 90 against 45 does not.
  if (cs.leader == 0) {
    int x = 0;
    for (int t = 1; t <= s.territoryCount; ++t) {
      if (x == 0 || ArmiesOn(game, t) > ArmiesOn(game, x)) x = t;
    }
    int second = 0;
    for (int t = 1; t <= s.territoryCount; ++t) {
      if (t != x) second = std::max(second, ArmiesOn(game, t));
    }
    if (x != 0 && Owner(game, x) != me && ArmiesOn(game, x) > 40 &&
        ArmiesOn(game, x) > 2 * second) {
      cs.restrained = YesNo::Yes;
      Score(game, G::TakeContinent) = 0;
      Score(game, G::BreakContinent) = 0;
      Score(game, G::FinishContinent) = 0;
      Score(game, G::RouteAttack) = 0;
    }
  }
}

namespace {

// Switches to defending the capital if an opponent has a route to it, or to attacking one if the
// computer has a route of its own. The second check comes last and wins.
void ApplyCapitalRule(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  const int capital = s.players[me].capitalTerritory;
  // Judged as if the capital were 5 armies weaker than it is.
  if (capital > 0) s.territories[capital].armies -= 5;
  // Must be left by break, not return, so that the 5 armies taken off above are given back.
  for (int q = 1; q <= s.playerCount && capital > 0; ++q) {
    if (q == me || s.players[q].armyCount <= 0) continue;
    const auto& hand = s.players[q].cards;
    int spare = std::max(0, s.players[q].continentBonus);
    int potential = 0;
    // Five or more cards count at their trading value as armies in hand; a smaller hand is passed
    // on as mere potential.
    if (hand[0] + hand[1] + hand[2] + hand[3] >= 5) {
      spare += CardValue(hand, true);
    } else {
      potential = CardPotentialOf(hand);
    }
    const RoutePlan plan = FindCapitalRoute(game, q, spare, potential);
    if (plan.value > 0 && RouteTerritoryAt(game, plan.route, plan.targetPosition) == capital) {
      cs.goal = ComputerGoal::CapitalDefend;
      break;
    }
  }
  if (capital > 0) s.territories[capital].armies += 5;
  const RoutePlan own = FindCapitalRoute(game, me, cs.armiesToPlace, cs.cardPotential);
  if (own.value > 0) {
    cs.goal = ComputerGoal::CapitalAttack;
    cs.capitalRoute = own;
  }
}

}  // namespace

// Adjusts the goal through rules applied in sequence, so a later one can overturn an earlier one.
// The goal is changed through a reference, and the scores stay as they are.
void ApplyPreferences(Game& game) {
  using G = ComputerGoal;
  const ComputerTurnState& cs = game.computer;
  G& goal = game.computer.goal;
  const int foothold = game.map.footholdContinent;
  const int me = Me(game);
  const auto cont = [&](int t) { return t > 0 ? ContinentOfCached(game, t) : 0; };
  const auto bonus = [&](int c) { return c > 0 ? game.map.continents[c].bonus : 0; };
  const int breakTerritory = cs.breakCount > 0 ? cs.breaks[1].territory : 0;
  const int threatTerritory = cs.threatCount > 0 ? cs.threats[1].territory : 0;
  const int routeTerritory = cs.routeTarget;
  const int first = cs.targetCount > 0 ? cs.targets[1].continent : 0;
  const int take = Score(game, G::TakeContinent);
  const int brk = Score(game, G::BreakContinent);
  const int route = Score(game, G::RouteAttack);
  const int defend = Score(game, G::Defend);

  if (goal == G::TakeContinent) {
    const int target = cs.alternativeContinent != 0 ? cs.alternativeContinent : first;
    // A target on the foothold continent gives way to a worthwhile attack elsewhere; if both
    // qualify, the route wins because it is tested last.
    if (target == foothold) {
      if (brk > 2 && cont(breakTerritory) != foothold) goal = G::BreakContinent;
      if (route > 2 && cont(routeTerritory) != foothold) goal = G::RouteAttack;
    }
  }
  if ((goal == G::BreakContinent || goal == G::RouteAttack) && take > 0) {
    // Taking a continent is preferred if its bonus is at least that of the one attacked: 5 against
    // 3 switches, and so does a tie.
    if (brk > 2 && bonus(cont(breakTerritory)) <= bonus(first)) goal = G::TakeContinent;
    if (route > 2 && bonus(cont(routeTerritory)) <= bonus(first)) goal = G::TakeContinent;
  }
  if ((goal == G::TakeContinent || goal == G::FinishContinent || goal == G::BreakContinent ||
       goal == G::RouteAttack) &&
      defend > 0) {
    // The first threat comes before conquest if an enemy is beside it and it has fewer than 20
    // armies.
    if (HasEnemyNeighbour(game, threatTerritory, me) && ArmiesOn(game, threatTerritory) < 20)
      goal = G::Defend;
  }
  if (goal == G::Defend) {
    const int d = bonus(cont(threatTerritory));
    // Also reached when the rule above has just chosen Defend. Attacking wins again if its
    // continent's bonus is no lower than the threatened one's.
    if (brk > 2 && d <= bonus(cont(breakTerritory))) goal = G::BreakContinent;
    if (route > 2 && d <= bonus(cont(routeTerritory))) goal = G::RouteAttack;
  }
  // A block is the weakest choice: whatever qualifies replaces it, and by order of tests Defend
  // beats FinishContinent, then TakeContinent, RouteAttack and BreakContinent.
  if (BlockIndex(goal) != 0) {
    if (brk > 2 && cont(breakTerritory) != foothold) goal = G::BreakContinent;
    if (route > 2 && cont(routeTerritory) != foothold) goal = G::RouteAttack;
    if (take > 0) goal = G::TakeContinent;
    if (Score(game, G::FinishContinent) > 0) goal = G::FinishContinent;
    if (defend > 0 && cont(threatTerritory) != foothold &&
        HasEnemyNeighbour(game, threatTerritory, me)) {
      goal = G::Defend;
    }
  }
}

// A score must be above 0 and above the best so far, so ties go to the lower goal number, and
// without a positive score the result is None.
ComputerGoal PickBestGoal(const std::array<std::int32_t, kScoredGoals + 1>& scores) {
  ComputerGoal goal = ComputerGoal::None;
  int best = 0;
  for (int g = 1; g <= kScoredGoals; ++g) {
    if (scores[static_cast<std::size_t>(g)] > best) {
      best = scores[static_cast<std::size_t>(g)];
      goal = static_cast<ComputerGoal>(g);
    }
  }
  return goal;
}

// Runs the whole assessment. The ranking comes first because later steps use its army counts and
// leader; the sweep needs the enemy list from AssessContinents, and ScoreGoals needs all of them.
void ChooseGoal(Game& game) {
  ComputerTurnState& cs = game.computer;
  PrepareComputer(game);
  RankStrength(game, true);
  AssessThreats(game);
  AssessContinents(game, true);
  PlanSweep(game, cs.enemyList, false);
  cs.finishRoute = FindFinishRoute(game);
  AssessBreaks(game);
  cs.attackRoute = FindAttackRoute(game);
  FindEliminateVictim(game);
  FindWeakVictim(game);
  ScoreGoals(game);

  cs.goal = PickBestGoal(cs.scores);
  if (game.state.capitalCities) ApplyCapitalRule(game);
  ApplyPreferences(game);
  const int g = static_cast<int>(cs.goal);
  // Read after the adjustments, since they may have changed the goal. Goals outside the scored
  // range, such as the capital ones when numbered beyond it, get 0.
  cs.goalScore = g >= 1 && g <= kScoredGoals ? cs.scores[static_cast<std::size_t>(g)] : 0;
}

// Tells whether to gang up on the leader now, and withdraws the flag if a conquest goal has a
// score or the same leader was answered too recently.
bool GangUpCheck(Game& game) {
  using G = ComputerGoal;
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  if (cs.ganging != YesNo::Yes || cs.goal == G::CapitalAttack) return false;
  if (Score(game, G::TakeContinent) >= 1 || Score(game, G::FinishContinent) >= 1 ||
      Score(game, G::BreakContinent) >= 1 || Score(game, G::RouteAttack) >= 1) {
    cs.ganging = YesNo::No;
    return false;
  }
  const int me = Me(game);
  GangUpMemory& memory = s.gangUpMemory[me];
  // If turn 6 was remembered for this leader, turns 7 to 9 are refused and turn 10 passes. A
  // different leader passes at once.
  if (memory.leader == cs.leader && s.turnsTaken[me] - memory.turn < 4) {
    cs.ganging = YesNo::No;
    return false;
  }
  memory = {cs.leader, s.turnsTaken[me]};
  return true;
}

// Counts the living players itself, so it does not depend on an earlier RankStrength; the current
// value goes in as the fallback.
void UpdateMinStrongReinforcement(Game& game) {
  const GameState& s = game.state;
  int alive = 0;
  for (int p = 1; p <= s.playerCount; ++p) alive += s.players[p].territoryCountOwned > 0 ? 1 : 0;
  game.computer.minStrongReinforcement =
      StrongTable(s.currentMap, alive, game.computer.minStrongReinforcement);
}

// Goes by the latest ranking and player info, so both must be up to date. A first slot without a
// player counts as no opponent.
bool HasStrongOpponent(const Game& game) {
  const ComputerTurnState& cs = game.computer;
  const int strongest = cs.ranking[1].player;
  return strongest != 0 && strongest != Me(game) &&
         cs.playerInfo[strongest].reinforcement >= cs.minStrongReinforcement;
}

}  // namespace korvane
