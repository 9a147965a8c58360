// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/sim/scripted_human.h"

#include <algorithm>

#include "core/game.h"
#include "core/rules/cards.h"
#include "core/rules/reinforcements.h"
#include "core/turns/human_turn.h"
#include "core/turns/lifecycle.h"
#include "core/turns/timer_tick.h"

namespace korvane {

// Plays one human seat by turning the game state into at most one click or command per call of
// Act. Outside a turn's phases Act tries cards, attack, reinforcements and end of turn in that
// order; inside a phase it finishes what an earlier call began. ChooseAttack leaves its pair in
// from_ and to_ for those later calls. Place queues its number in answers_ before it clicks, so
// that AnswerArmies has it ready if the dialog asks.
std::string ScriptedHuman::AnswerArmies(const std::vector<std::string>& entries) {
  if (!answers_.empty()) {
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  if (entries.empty()) return "0";
  // The same list again means the last answer did not settle it, so the next entry is tried: three
  // entries give indexes 0, 1, 2 and then stay at 2. Act clears last_, so each new action starts
  // at the front.
  next_ = entries == last_ ? next_ + 1 : 0;
  last_ = entries;
  return entries[std::min(next_, entries.size() - 1)];
}

namespace {

bool Own(const GameState& s, int t) {
  return s.territories[t].owner == s.currentPlayer;
}

bool HasEnemyNeighbour(const Game& g, int t) {
  const NeighbourList& nb = g.map.adjacency[t];
  // Neighbours sit in slots from 1 on, and a 0 ends the list early.
  for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
    if (!Own(g.state, nb[i])) return true;
  }
  return false;
}

}  // namespace

bool ScriptedHuman::ComputersLeft(const GameState& s) {
  // Seats above seatCount are the computers; one without territories no longer counts.
  for (int p = s.seatCount + 1; p <= s.playerCount; ++p) {
    if (s.players[p].territoryCountOwned > 0) return true;
  }
  return false;
}

bool ScriptedHuman::Late(const GameState& s) const {
  return turnsSeen_ > 20 && ComputersLeft(s);
}

bool ScriptedHuman::Place(Game& game) {
  const GameState& s = game.state;
  // The initial armies spread over the weakest fronts, the reinforcements
  // pile onto the strongest one, to break through later.
  const bool spread = s.phase == TurnPhase::InitialPlacement;
  int best = 0;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (!Own(s, t)) continue;
    if (spread && s.territories[t].armies >= 4) continue;
    // Late in the game he piles his armies where they do nothing, so the
    // computers bring the game to an end.
    const bool front = HasEnemyNeighbour(game, t) != (!spread && Late(s));
    const bool bestFront = best != 0 && HasEnemyNeighbour(game, best) != (!spread && Late(s));
    const int a = s.territories[t].armies;
    // A front beats any other territory, then armies decide; on a tie the lower number stays.
    const bool better = best == 0 || (front && !bestFront) ||
                        (front == bestFront && (spread ? a < s.territories[best].armies
                                                       : a > s.territories[best].armies));
    if (better) best = t;
  }
  if (best == 0) return false;
  int armies = 0;
  switch (s.phase) {
    case TurnPhase::InitialPlacement:
      // Tops up to four at most: with 2 armies there and 10 left, min(3, 10, 2) places 2.
      armies = std::min({3, s.initialArmiesLeft, 4 - s.territories[best].armies});
      break;
    case TurnPhase::ContinentArmies:
      armies = s.continentArmiesLeft;
      break;
    case TurnPhase::TerritoryArmies:
      armies = s.territoryArmiesLeft;
      break;
    case TurnPhase::CardArmies:
      armies = s.cardArmiesLeft;
      break;
    default:
      break;
  }
  // Drops an answer no dialog took, which would otherwise be given for this placement.
  answers_.clear();
  if (armies > 0) answers_.push_back(std::to_string(armies));
  OnTerritoryClick(game, best);
  return true;
}

bool ScriptedHuman::ChooseAttack(Game& game) {
  const GameState& s = game.state;
  for (int a = 1; a <= s.territoryCount; ++a) {
    if (!Own(s, a) || s.territories[a].armies < 3) continue;
    const NeighbourList& nb = game.map.adjacency[a];
    for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
      const int defending = s.territories[nb[i]].armies;
      // Among humans alone any majority will do, or nobody would ever win.
      const bool worth = ComputersLeft(s) ? defending * 2 < s.territories[a].armies
                                          : defending + 1 < s.territories[a].armies;
      if (!Own(s, nb[i]) && worth) {
        from_ = a;
        to_ = nb[i];
        return true;
      }
    }
  }
  return false;
}

bool ScriptedHuman::Act(Game& game) {
  GameState& s = game.state;
  last_.clear();
  if (!game.actions.Empty() || !game.messages.Empty() || s.gameWon) return false;
  if (s.currentPlayer != s.ownSeat) return false;
  switch (s.phase) {
    case TurnPhase::InitialPlacement:
    case TurnPhase::CapitalSelection:
    case TurnPhase::ContinentArmies:
    case TurnPhase::TerritoryArmies:
    case TurnPhase::CardArmies:
      return Place(game);
    case TurnPhase::AttackFrom:
      // Checked again because the board may have changed since the choice; a stale or spent pair
      // cancels the command.
      if (from_ != 0 && Own(s, from_) && s.territories[from_].armies >= 3 && !Own(s, to_)) {
        OnTerritoryClick(game, from_);
      } else {
        OnCancelCommand(game);
      }
      return true;
    case TurnPhase::AttackTo:
      OnTerritoryClick(game, to_);
      // With the pair cleared, a return to AttackFrom cancels instead of repeating the attack.
      from_ = to_ = 0;
      ++attacksThisTurn_;
      return true;
    case TurnPhase::MoveFrom:
    case TurnPhase::MoveTo:
      OnCancelCommand(game);
      return true;
    case TurnPhase::None:
      break;
  }
  if (!s.humanTurnStarted) return false;
  // lastTurn_ starts at -1, so even a first turn with a count of 0 registers as new.
  if (s.turnsTaken[s.currentPlayer] != lastTurn_) {
    lastTurn_ = s.turnsTaken[s.currentPlayer];
    attacksThisTurn_ = 0;
    ++turnsSeen_;
  }
  CommandState& c = s.commands;
  if (c.cards && (s.mustTradeCards != 0 || s.cardsTradable == YesNo::Yes)) {
    OnCardsCommand(game, 0);
    return true;
  }
  // Up to three attacks with a clear majority, else the reinforcements.
  if (c.attack && attacksThisTurn_ < 3 && ChooseAttack(game)) {
    OnAttackCommand(game);
    return true;
  }
  if (c.add && !s.attackedThisTurn) {
    OnAddCommand(game);
    return true;
  }
  if (NextPlayerEnabled(game)) {
    EndTurn(game);
    return true;
  }
  return false;
}

}  // namespace korvane
