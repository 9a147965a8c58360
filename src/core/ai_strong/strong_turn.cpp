// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai_strong/strong_turn.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/ai/attack.h"
#include "core/ai/board_queries.h"
#include "core/ai/computer_cards.h"
#include "core/ai/computer_turn.h"
#include "core/ai/fortify.h"
#include "core/ai/strength.h"
#include "core/ai/threats.h"
#include "core/game.h"
#include "core/platform/null_ui.h"
#include "core/playback/queues.h"

namespace korvane {

namespace {

// A playout looks two rounds ahead: this turn, every other player's turn as
// the designed computer would play it, the player's next turn played the
// same way, and the others once more. More samples on the small maps, where
// a round is cheap; World 2 with ten players keeps its worst turn in bounds.
constexpr int kSamplesSmall = 8;
constexpr int kSamplesLarge = 2;
// A margin added to the designed attack margin: the cautious candidate.
constexpr int kCautiousExtra = 3;

enum class Kind { Designed, Cautious, Hold, Grab };

struct Candidate {
  Kind kind = Kind::Designed;
  int territory = 0;  // where a hold turn puts everything
  int conquests = 0;  // how many conquests a grab turn goes for
};

// A grab attacks only where the armies it sends outnumber the defenders by
// this much; anything less is a gamble the designed turn takes already.
constexpr double kGrabRatio = 2.0;

// A clock that stands still: nothing in a turn asks it, but a copy of the
// game must not reach the real one.
class StillClock final : public Clock {
 public:
  std::int64_t NowSeconds() override { return 0; }
  LocalTime Now() override { return {}; }
};

// No attack: every army of the turn, cards traded when the hand allows,
// and the territory reinforcement go onto one territory.
void HoldTurn(Game& game, int territory) {
  OpenComputerTurn(game);
  ComputerTurnState& cs = game.computer;
  if (cs.cardPotential > 0) TradeCards(game);
  PlaceArmies(game, territory, cs.armiesToPlace);
  cs.armiesToPlace = 0;
  PlaceTerritoryReinforcement(game, territory);
}

// The best attack of the player's own territories on an enemy neighbour: the
// most armies sent for each defender, the armies still to place counted on
// the attacker. Returns false when none reaches the grab ratio.
bool BestGrab(const Game& game, int& from, int& to) {
  const GameState& s = game.state;
  const int me = Me(game);
  const int spare = game.computer.armiesToPlace;
  double best = kGrabRatio;
  from = to = 0;
  for (int a = 1; a <= s.territoryCount; ++a) {
    if (s.territories[a].owner != me || a == s.players[me].capitalTerritory) continue;
    const int sent = s.territories[a].armies - 1 + spare;
    if (sent < 2) continue;
    const NeighbourList& n = game.map.adjacency[a];
    for (int j = 1; j <= kNeighbourSlots && n[j] != 0; ++j) {
      if (s.territories[n[j]].owner == me) continue;
      const double ratio = static_cast<double>(sent) / s.territories[n[j]].armies;
      if (ratio > best) {
        best = ratio;
        from = a;
        to = n[j];
      }
    }
  }
  return from != 0;
}

// A few sure attacks for the card of the turn, forgoing the territory
// reinforcement, then the designed moves at the end of a turn with attacks.
void GrabTurn(Game& game, int conquests) {
  OpenComputerTurn(game);
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  RankStrength(game, true);
  const int me = Me(game);
  for (int k = 0; k < conquests; ++k) {
    int from = 0, to = 0;
    if (!BestGrab(game, from, to)) break;
    PlaceArmies(game, from, cs.armiesToPlace);
    cs.armiesToPlace = 0;
    AttackOnce(game, from, to, kOpportunisticTexts.attack);
    if (s.gameWon) return;
    if (s.territories[to].owner != me) break;
    const int available = s.territories[from].armies - 1;
    const int m = MoveInAmount(game, from, to, available, MoveMode::Opportunistic);
    if (m >= 1) {
      MoveIn(game, from, to, m, kOpportunisticTexts);
    } else {
      PostConquestMove(game, from, to, MoveMode::Opportunistic);
    }
  }
  if (!s.attackedThisTurn) {
    // Nothing was worth it: the turn reinforces where the armies went.
    EndPlacement(game);
    if (s.gameWon) return;
  }
  if (cs.armiesToPlace > 0) {
    int from = 0, to = 0;
    BestGrab(game, from, to);
    for (int t = 1; t <= s.territoryCount && from == 0; ++t) {
      if (s.territories[t].owner == me && HasEnemyNeighbour(game, t, me)) from = t;
    }
    PlaceArmies(game, from, cs.armiesToPlace);
    cs.armiesToPlace = 0;
  }
  if (s.attackedThisTurn) {
    AssessThreats(game);
    Fortify(game);
  }
}

void PlayCandidate(Game& game, const Candidate& c) {
  GameState& s = game.state;
  switch (c.kind) {
    case Kind::Designed:
      RunComputerTurn(game);
      break;
    case Kind::Cautious: {
      const std::int32_t margin = s.computerAttackMargin;
      s.computerAttackMargin = margin + kCautiousExtra;
      RunComputerTurn(game);
      s.computerAttackMargin = margin;
      break;
    }
    case Kind::Hold:
      HoldTurn(game, c.territory);
      break;
    case Kind::Grab:
      GrabTurn(game, c.conquests);
      break;
  }
}

// The player's own territories that face an enemy: the most threatened (the
// enemy armies around it less its own) and the biggest stack.
std::vector<Candidate> Candidates(const Game& game) {
  const GameState& s = game.state;
  const int me = Me(game);
  std::vector<Candidate> out{
      {Kind::Designed, 0, 0}, {Kind::Cautious, 0, 0}, {Kind::Grab, 0, 1}, {Kind::Grab, 0, 3}};
  int threatened = 0, threatValue = 0, stack = 0;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territories[t].owner != me) continue;
    const NeighbourSums n = SumNeighbours(game, t, me);
    if (n.enemyCount == 0) continue;
    const int value = n.enemyArmies - s.territories[t].armies;
    if (threatened == 0 || value > threatValue) {
      threatened = t;
      threatValue = value;
    }
    if (stack == 0 || s.territories[t].armies > s.territories[stack].armies) stack = t;
  }
  if (threatened != 0) out.push_back({Kind::Hold, threatened, 0});
  if (stack != 0 && stack != threatened) out.push_back({Kind::Hold, stack, 0});
  return out;
}

// How well the player stands: his share of the income, of the armies and of
// the territories; nothing when he is out, everything when he has won.
double Standing(const Game& game, int me) {
  const GameState& s = game.state;
  if (s.players[me].territoryCountOwned == 0) return 0.0;
  if (s.players[me].territoryCountOwned == s.territoryCount) return 10.0;
  double income[kMaxPlayers + 1] = {};
  double incomeAll = 0, armiesAll = 0, territoriesAll = 0;
  for (int p = 1; p <= s.playerCount; ++p) {
    const PlayerSlot& slot = s.players[p];
    if (slot.territoryCountOwned == 0) continue;
    income[p] = std::max(3, slot.territoryCountOwned / 3) + std::max(0, slot.continentBonus);
    incomeAll += income[p];
  }
  for (int t = 1; t <= s.territoryCount; ++t) armiesAll += s.territories[t].armies;
  territoriesAll = s.territoryCount;
  const PlayerSlot& mine = s.players[me];
  int myArmies = 0;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territories[t].owner == me) myArmies += s.territories[t].armies;
  }
  return income[me] / incomeAll + myArmies / armiesAll + mine.territoryCountOwned / territoriesAll;
}

// What the board shows, the turns taken and the player to move, with every
// hand when `hands`, folded into one number.
std::uint64_t BoardHash(const Game& game, bool hands) {
  const GameState& s = game.state;
  std::uint64_t h = 14695981039346656037ull;
  const auto mix = [&h](std::int64_t v) {
    h ^= static_cast<std::uint64_t>(v);
    h *= 1099511628211ull;
  };
  for (int t = 1; t <= s.territoryCount; ++t) {
    mix(s.territories[t].owner);
    mix(s.territories[t].armies);
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    mix(s.turnsTaken[p]);
    if (!hands) continue;
    for (const std::int32_t count : s.players[p].cards) mix(count);
  }
  mix(s.currentPlayer);
  return h;
}

// A seed from what the board shows, so a turn decides the same for the same
// game; the game's own stream is never read.
std::uint32_t BoardSeed(const Game& game) {
  const std::uint64_t h = BoardHash(game, false);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// The rest of the round after the candidate: every other player's turn as
// the designed computer plays it. Returns false once the game is won.
bool PlayRound(Game& game, int me) {
  GameState& s = game.state;
  for (int turns = 1; turns < s.playerCount; ++turns) {
    do {
      s.currentPlayer = s.currentPlayer % s.playerCount + 1;
    } while (s.players[s.currentPlayer].territoryCountOwned == 0);
    if (s.currentPlayer == me) return true;
    RunComputerTurn(game);
    game.actions.Clear();
    game.messages.Clear();
    if (s.gameWon) return false;
  }
  return true;
}

}  // namespace

int ChooseStrongTurn(const Game& game) {
  const GameState& s = game.state;
  const int me = Me(game);
  const std::vector<Candidate> candidates = Candidates(game);

  NullUi ui;
  StillClock clock;
  SeededRandom random;
  Game scratch;
  const int samples = s.territoryCount > 50 ? kSamplesLarge : kSamplesSmall;
  const std::uint32_t seed = BoardSeed(game);
  std::size_t best = 0;
  if (candidates.size() == 1) return 0;
  double bestValue = -1.0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    double value = 0.0;
    for (int k = 0; k < samples; ++k) {
      scratch = game;
      scratch.ui = &ui;
      scratch.random = &random;
      scratch.clock = &clock;
      scratch.scores = nullptr;
      scratch.lan = nullptr;
      scratch.actions.Clear();
      scratch.messages.Clear();
      // The same stream for every candidate, so they meet the same luck.
      random.Seed(seed + static_cast<std::uint32_t>(k) * 2654435761u);
      PlayCandidate(scratch, candidates[i]);
      scratch.actions.Clear();
      scratch.messages.Clear();
      // The second round sees what the candidate set up: the player's own
      // next turn, played as the designed computer would, reaps it.
      if (!scratch.state.gameWon && PlayRound(scratch, me)) {
        PlayCandidate(scratch, {Kind::Designed, 0, 0});
        scratch.actions.Clear();
        scratch.messages.Clear();
        if (!scratch.state.gameWon) PlayRound(scratch, me);
      }
      value += Standing(scratch, me);
    }
    if (value > bestValue) {
      bestValue = value;
      best = i;
    }
  }
  return static_cast<int>(best);
}

std::uint64_t StrongStateKey(const Game& game) {
  return BoardHash(game, true);
}

void RunStrongComputerTurn(Game& game) {
  if (game.state.players[Me(game)].territoryCountOwned == 0) return;
  const std::uint64_t key = StrongStateKey(game);
  StrongComputers& strong = game.strong;
  int chosen = -1;
  const auto ahead = std::find_if(strong.ready.begin(), strong.ready.end(),
                                  [key](const StrongChoice& c) { return c.state == key; });
  if (ahead != strong.ready.end()) {
    chosen = ahead->candidate;
    strong.ready.erase(ahead);
  } else {
    chosen = ChooseStrongTurn(game);
  }
  if (strong.keepChoices) strong.made.push_back({key, chosen});
  const std::vector<Candidate> candidates = Candidates(game);
  const std::size_t pick = std::min(static_cast<std::size_t>(chosen), candidates.size() - 1);
  PlayCandidate(game, candidates[pick]);
}

void PlayComputerTurn(Game& game) {
  const int p = game.state.currentPlayer;
  if (p >= 1 && p <= kMaxPlayers && game.strong.seats[static_cast<std::size_t>(p)]) {
    RunStrongComputerTurn(game);
  } else {
    RunComputerTurn(game);
  }
}

void AnnounceStrongComputers(Game& game) {
  AddMessage(game, kStrongComputersText);
  AddMessagePause(game);
}

bool ApplyComputerStrength(Game& game) {
  const bool strong = game.strong.chosen == ComputerStrength::Strong;
  game.strong.seats.fill(strong);
  game.strong.ready.clear();
  return strong;
}

}  // namespace korvane
