// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/move_check.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/game.h"
#include "core/rules/cards.h"
#include "core/rules/moves.h"

namespace korvane {

namespace {

namespace L = snapshot_layout;

struct Change {
  int territory;
  std::int32_t before;
  std::int32_t after;
};

// The territories of the board sorted by what changed on them.
struct BoardDiff {
  std::vector<Change> gains;         // the mover's, more armies
  std::vector<Change> drops;         // the mover's, fewer armies
  std::vector<Change> foreignDrops;  // another player's, fewer armies
  std::vector<Change> conquered;     // another player's before, the mover's now
  std::string_view refused;
};

BoardDiff DiffBoard(const GameState& s, const DecodedSnapshot& after, int mover) {
  BoardDiff d;
  for (int t = 1; t <= s.territoryCount && d.refused.empty(); ++t) {
    const TerritoryState& was = s.territories[t];
    const TerritoryState& now = after.territories[t];
    const Change c{t, was.armies, now.armies};
    if (was.owner != now.owner) {
      if (now.owner != mover) {
        d.refused = "a territory given to another player";
      } else {
        d.conquered.push_back(c);
      }
    } else if (was.armies == now.armies) {
      continue;
    } else if (was.owner == mover) {
      (now.armies > was.armies ? d.gains : d.drops).push_back(c);
    } else if (now.armies > was.armies) {
      d.refused = "armies added to another player's territory";
    } else {
      d.foreignDrops.push_back(c);
    }
  }
  return d;
}

std::int32_t Sum(const std::vector<Change>& changes) {
  std::int32_t n = 0;
  for (const Change& c : changes) n += c.after - c.before;
  return n;
}

bool AttacksFrom(const Game& game, int source, int target) {
  const GameState& s = game.state;
  return s.territories[source].armies >= 2 && IsNeighbour(game, source, target);
}

// A source the mover could have attacked `target` from without losing an
// army there: its own neighbour holding two armies or more.
bool HasSourceFor(const Game& game, int mover, int target) {
  const GameState& s = game.state;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territories[t].owner == mover && AttacksFrom(game, t, target)) return true;
  }
  return false;
}

std::string_view CheckAttack(const Game& game, int mover, const BoardDiff& d, int& defender) {
  const GameState& s = game.state;
  if (!d.gains.empty()) return "armies added during an attack";
  if (d.drops.size() > 1) return "armies lost on more than one territory";
  if (d.conquered.size() + d.foreignDrops.size() != 1) {
    // A fallen capital hands over the defender's whole board as it stands.
    if (!s.capitalCities || d.conquered.empty() || !d.foreignDrops.empty()) {
      return "more than one territory attacked";
    }
  }
  Change target = d.conquered.empty() ? d.foreignDrops.front() : d.conquered.front();
  for (const Change& c : d.conquered) {
    const int owner = s.territories[c.territory].owner;
    if (d.conquered.size() > 1 && s.players[owner].capitalTerritory == c.territory) target = c;
  }
  defender = s.territories[target.territory].owner;
  if (d.conquered.empty()) {
    if (target.after < 1) return "an attack that wiped out a territory without taking it";
    if (d.drops.empty()) {
      return HasSourceFor(game, mover, target.territory) ? "" : "an attack from nowhere";
    }
    const Change& source = d.drops.front();
    if (!AttacksFrom(game, source.territory, target.territory)) return "an attack from afar";
    return source.after >= 1 ? "" : "a source left empty";
  }
  if (d.drops.empty()) return "a territory taken with no army moved in";
  const Change& source = d.drops.front();
  if (!AttacksFrom(game, source.territory, target.territory)) return "an attack from afar";
  if (source.after < 1 || target.after < 1 || source.after + target.after > source.before) {
    return "armies that came from nowhere in a conquest";
  }
  if (d.conquered.size() > 1) {
    const int capital = s.players[defender].capitalTerritory;
    if (capital != target.territory) return "more than one territory taken";
    for (const Change& c : d.conquered) {
      if (c.territory == target.territory) continue;
      if (s.territories[c.territory].owner != defender || c.after != c.before) {
        return "more than one territory taken";
      }
    }
  }
  return {};
}

// Cards move only between the mover's hand and the pile, as a step allows:
// a trade the table offers for the hand gives its cards back (its armies
// are then due), the first conquest of a turn draws one; a fallen capital
// takes the loser's hand away. The other hands stay as they are.
std::string_view CheckCards(const GameState& s, const DecodedSnapshot& after, int mover,
                            int defender, bool conquest, bool capitalFell,
                            MoveAllowance& allowance) {
  std::array<std::int32_t, kCardKinds> given{};
  int kinds = 0;
  for (int k = 0; k < kCardKinds; ++k) {
    const auto uk = static_cast<std::size_t>(k);
    given[uk] = s.players[mover].cards[uk] - after.players[mover].cards[uk];
    if (after.cardDeck[uk] - s.cardDeck[uk] != given[uk]) return "cards from nowhere";
    if (given[uk] != 0) ++kinds;
  }
  if (kinds == 1 && std::count(given.begin(), given.end(), -1) == 1) {
    if (!conquest || allowance.cardEarned) return "a card not earned";
    allowance.cardEarned = true;
  } else if (kinds > 0) {
    const PlayerSlot& hand = s.players[mover];
    const TradeTable table = ParseTradeOptions(
        GenerateTradeOptions(hand.Cards(CardKind::Artillery), hand.Cards(CardKind::Infantry),
                             hand.Cards(CardKind::Cavalry), hand.Cards(CardKind::Wild)));
    const TradeEntry* trade = nullptr;
    for (const TradeEntry& e : table) {
      if (e.armies > 0 && e.cards == given) trade = &e;
    }
    if (!trade || after.exchange.player != mover || after.exchange.cardsGivenUp != given ||
        after.exchange.armiesReceived != trade->armies) {
      return "a trade the table does not give";
    }
    allowance.armiesLeft += trade->armies;
  }
  for (int p = 1; p <= s.playerCount; ++p) {
    if (p == mover) continue;
    const bool emptied = capitalFell && p == defender;
    for (int k = 0; k < kCardKinds; ++k) {
      const auto uk = static_cast<std::size_t>(k);
      if (after.players[p].cards[uk] != (emptied ? 0 : s.players[p].cards[uk])) {
        return "another player's cards";
      }
    }
  }
  return {};
}

// The counters the board does not decide: losses only grow, and only the
// two sides of an attack's; capitals change only by the mover's choice in
// the placement or a capital's fall.
std::string_view CheckCounters(const GameState& s, const DecodedSnapshot& after, int mover,
                               int defender, bool placement, bool capitalFell) {
  for (int p = 1; p <= L::kPlayers; ++p) {
    const SnapshotPlayer& now = after.players[p];
    const PlayerSlot& was = s.players[p];
    if (now.losses < was.losses) return "losses";
    if (now.losses != was.losses && p != mover && p != defender) return "losses";
    if (now.capitalTerritory != was.capitalTerritory) {
      const bool chosen = placement && p == mover && was.capitalTerritory == 0 &&
                          s.territories[now.capitalTerritory].owner == mover;
      const bool fell = capitalFell && p == defender && now.capitalTerritory == 0;
      if (!chosen && !fell) return "capitalTerritory";
    }
    if (p != mover && after.turnsTaken[p] != s.turnsTaken[p]) return "turnsTaken";
  }
  const std::int32_t turns = after.turnsTaken[mover] - s.turnsTaken[mover];
  if (turns != 0 && turns != 1) return "turnsTaken";
  return {};
}

}  // namespace

std::string_view CheckJoinerMove(const Game& before, const DecodedSnapshot& after,
                                 MoveMessage message, MoveAllowance& allowance) {
  const GameState& s = before.state;
  const int mover = allowance.mover;
  if (mover < 2 || mover > L::kPlayers) return "mover";
  if (after.playerCount != s.playerCount) return "playerCount";
  if (after.attackMode != s.attackMode || after.hiddenTerritories != s.hiddenTerritories ||
      after.capitalCities != s.capitalCities) {
    return "options";
  }
  for (int p = 1; p <= s.playerCount && p <= L::kPlayers; ++p) {
    if (after.playerNames[p] != s.playerNames[p]) return "names";
  }
  // Whose move it is and how far the setup is, the host decides.
  if (after.currentPlayer != mover) return "currentPlayer";
  if (!allowance.placement && after.setupRound != s.setupRound) return "setupRound";

  const BoardDiff d = DiffBoard(s, after, mover);
  if (!d.refused.empty()) return d.refused;
  // A trade may come in the same message as the step before it: the cards
  // first, for the armies they bring.
  MoveAllowance next = allowance;
  const bool capitalFell = d.conquered.size() > 1;
  int defender = 0;
  if (!d.conquered.empty()) defender = s.territories[d.conquered.front().territory].owner;
  if (!d.foreignDrops.empty()) defender = s.territories[d.foreignDrops.front().territory].owner;
  if (const std::string_view bad =
          CheckCards(s, after, mover, defender, !d.conquered.empty(), capitalFell, next);
      !bad.empty()) {
    return bad;
  }
  if (allowance.placement && next.armiesLeft != allowance.armiesLeft)
    return "a trade in the placement";
  if (allowance.placement || (d.drops.empty() && d.foreignDrops.empty() && d.conquered.empty())) {
    if (!d.drops.empty() || !d.foreignDrops.empty() || !d.conquered.empty()) {
      return "an attack or a move in the placement";
    }
    const std::int32_t placed = Sum(d.gains);
    if (placed > next.armiesLeft) return "more armies than are due";
    next.armiesLeft -= placed;
  } else if (d.foreignDrops.empty() && d.conquered.empty()) {
    // A move, or an attack the attacker lost without a loss to the defender.
    if (d.drops.size() != 1 || d.gains.size() > 1) return "armies moved from more than one place";
    const Change& from = d.drops.front();
    if (from.after < 1) return "a territory left empty";
    if (d.gains.empty()) {
      bool neighbourFought = false;
      for (int t = 1; t <= s.territoryCount; ++t) {
        if (s.territories[t].owner != mover && AttacksFrom(before, from.territory, t)) {
          neighbourFought = true;
        }
      }
      if (!neighbourFought) return "armies lost without an attack";
    } else {
      const Change& to = d.gains.front();
      if (to.after - to.before != from.before - from.after) return "armies that came from nowhere";
      if (!IsNeighbour(before, from.territory, to.territory)) {
        return "a move between territories apart";
      }
    }
  } else {
    if (const std::string_view bad = CheckAttack(before, mover, d, defender); !bad.empty()) {
      return bad;
    }
  }

  if (const std::string_view bad =
          CheckCounters(s, after, mover, defender, allowance.placement, capitalFell);
      !bad.empty()) {
    return bad;
  }
  if (message == MoveMessage::GameWon) {
    for (int t = 1; t <= s.territoryCount; ++t) {
      if (after.territories[t].owner != mover) return "a win without the whole board";
    }
  }
  allowance = next;
  return {};
}

}  // namespace korvane
