// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/computer_turn.h"

#include <algorithm>

#include "core/ai/attack.h"
#include "core/ai/board_queries.h"
#include "core/ai/computer_cards.h"
#include "core/ai/continent_targets.h"
#include "core/ai/fortify.h"
#include "core/ai/goal_choice.h"
#include "core/ai/routes.h"
#include "core/ai/strength.h"
#include "core/ai/threats.h"
#include "core/game.h"
#include "core/playback/queues.h"

namespace korvane {

namespace {

// With fewer armies than this on the board, the player's opportunistic
// attacks go only toward his continent target.
constexpr int kRestrainedBelow = 25;

// Everything a pass of the goal loop decides from. Passes are deterministic,
// so a pass that starts from the same inputs as the one before would repeat
// it for ever (a goal whose attacker is too weak to attack changes nothing).
// The statistics and losses are left out: no decision reads them.
struct PassInputs {
  Table<TerritoryState, kMaxTerritories> territories;
  Table<PlayerSlot, kMaxPlayers> players;
  Table<GangUpMemory, kMaxPlayers> gangUpMemory;
  std::array<std::int32_t, kCardKinds> cardDeck{};
  std::int32_t routeCount = 0;
  std::int32_t armiesToPlace = 0;
  std::int32_t cardPotential = 0;
  std::int32_t defendCount = 0;
  std::int32_t blockCount = 0;
  bool sweepFailed = false;
  bool attackedThisTurn = false;
  YesNo cardEarnedThisTurn = YesNo::No;
  // Compares member by member, so a new field takes part by itself, but CaptureInputs must also
  // fill it or it stays equal in every pass.
  friend bool operator==(const PassInputs&, const PassInputs&) = default;
};

PassInputs CaptureInputs(const Game& game) {
  const GameState& s = game.state;
  const ComputerTurnState& cs = game.computer;
  PassInputs in;
  in.territories = s.territories;
  in.players = s.players;
  // The player slots are copied whole, so these counters have to be blanked; otherwise a change in
  // them alone would make a repeated pass look new.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    in.players[p].stats = {};
    in.players[p].losses = 0;
  }
  in.gangUpMemory = s.gangUpMemory;
  in.cardDeck = s.cardDeck;
  in.routeCount = game.map.routes.routeCount;
  in.armiesToPlace = cs.armiesToPlace;
  in.cardPotential = cs.cardPotential;
  in.defendCount = cs.defendCount;
  in.blockCount = cs.blockCount;
  in.sweepFailed = cs.sweepFailed;
  in.attackedThisTurn = s.attackedThisTurn;
  in.cardEarnedThisTurn = s.cardEarnedThisTurn;
  return in;
}

TerritoryList TerritoriesOf(const Game& game, int player) {
  TerritoryList list;
  int n = 0;
  // Takes the lowest-numbered territories and stops at 13, which leaves the last slot of the list
  // as its closing 0.
  for (int t = 1; t <= game.state.territoryCount && n < kEnemyListCapacity; ++t) {
    if (game.state.territories[t].owner == player) list[++n] = t;
  }
  return list;
}

// Puts `amount` armies on the target from the armies to place; when those
// fall short or there are none, what there is and the territory
// reinforcement, which ends the turn.
void Strengthen(Game& game, int target, int amount) {
  ComputerTurnState& cs = game.computer;
  // With 8 armies to place, an amount of 5 leaves 3 for a later goal and the turn goes on. An
  // amount of 12 puts down all 8 and then the territory reinforcement.
  if (cs.armiesToPlace == 0) {
    PlaceTerritoryReinforcement(game, target);
  } else if (amount <= cs.armiesToPlace) {
    PlaceArmies(game, target, amount);
    cs.armiesToPlace -= amount;
  } else {
    PlaceArmies(game, target, cs.armiesToPlace);
    cs.armiesToPlace = 0;
    PlaceTerritoryReinforcement(game, target);
  }
}

void CarryOutGoal(Game& game) {
  using G = ComputerGoal;
  ComputerTurnState& cs = game.computer;
  const G goal = cs.goal;
  // The block goals are not consecutive in the enum, so they are mapped to their prediction number
  // here rather than by arithmetic.
  if (const int k = BlockIndex(goal); k != 0) {
    BlockPlacement(game, k);
    return;
  }
  switch (goal) {
    case G::Defend:
      DefendPlacement(game);
      break;
    case G::TakeContinent:
      Sweep(game, cs.enemyList, false);
      break;
    case G::BreakContinent:
      BreakAttack(game, 1);
      break;
    case G::FinishContinent:
      RouteAttack(game, cs.finishRoute, goal);
      break;
    case G::RouteAttack:
      RouteAttack(game, cs.attackRoute, goal);
      break;
    case G::Eliminate:
      Sweep(game, TerritoriesOf(game, cs.eliminateVictim), false);
      break;
    case G::AttackWeakest:
      Sweep(game, TerritoriesOf(game, cs.weakVictim), true);
      break;
    case G::CapitalAttack:
      RouteAttack(game, cs.capitalRoute, goal);
      break;
    case G::CapitalDefend:
      CapitalDefend(game);
      break;
    // Reached with None, after a gang-up for instance, and with Raid, whose attack RunGoalLoop
    // starts itself.
    default:
      break;
  }
}

// Whether the goal loop goes on: a pass that changed nothing the next pass
// decides from would only be repeated.
bool RunGoalLoop(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  PassInputs previous;
  bool havePrevious = false;
  do {
    PassInputs now = CaptureInputs(game);
    if (havePrevious && now == previous) break;
    previous = std::move(now);
    havePrevious = true;
    ++cs.goalPasses;

    ChooseGoal(game);
    if (GangUpCheck(game)) {
      // Cleared so that the goal just chosen is not also carried out after the gang-up attacks,
      // and so that it does not keep the loop going.
      cs.goal = ComputerGoal::None;
      GangUpAttacks(game);
    }
    CarryOutGoal(game);
    if (s.gameWon) return false;

    if (!cs.turnDone) {
      // An attack has changed the board, so the ranking is renewed before the raid test below
      // reads its first entry.
      if (s.attackedThisTurn) {
        cs.cardPotential = 0;
        RankStrength(game, true);
      }
      const int strongest = cs.ranking[1].player;
      // The division drops the remainder: 14 territories give 4 and fail, 15 give 5 and pass.
      if (s.currentMap == MapId::World && strongest != me && strongest != 0 &&
          s.players[strongest].territoryCountOwned / 3 > 4) {
        const RoutePlan raid = FindRaidRoute(game);
        if (raid.value > 0) {
          cs.raidRoute = raid;
          // Being other than None, this goal lets the loop make another pass after the raid,
          // unless a limit below clears it.
          cs.goal = ComputerGoal::Raid;
          RouteAttack(game, raid, ComputerGoal::Raid);
          if (s.gameWon) return false;
        }
      }
    }
    cs.cardPotential = 0;  // a trade not made in the first pass is not made later
    // Ends the loop at the third defend pass, the fourth block pass or a failed sweep. turnDone is
    // left alone, so the end phase can still follow.
    if (cs.defendCount > 2 || cs.blockCount > 3 || cs.sweepFailed) cs.goal = ComputerGoal::None;
  } while (cs.goal != ComputerGoal::None && !cs.turnDone);
  return true;
}

// Returns false when the game was won.
bool RunEndPhase(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  RankStrength(game, true);
  for (int p = 1; p <= s.playerCount; ++p) {
    const int n = s.players[p].territoryCountOwned;
    // A third of the territories, rounded down, but at least 3: 8 territories give 3, 14 give 4,
    // and a player with none gets 0.
    cs.playerInfo[p].reinforcement = n > 0 ? std::max(3, n / 3) : 0;
  }
  if (s.players[me].armyCount < kRestrainedBelow) cs.restrained = YesNo::Yes;
  UpdateMinStrongReinforcement(game);

  const auto attack = [&] {
    OpportunisticAttack(game);
    // Reports only whether play goes on, not whether an attack took place; the tests below read
    // that from the state.
    return !s.gameWon;
  };
  if (s.attackedThisTurn && HasStrongOpponent(game)) {
    // The second attack is skipped when the first wins the game.
    if (!attack() || !attack()) return false;
  }
  // From here on attacks are made only while the turn has not yet earned a card.
  if (s.cardEarnedThisTurn == YesNo::No) {
    AssessContinents(game, false);
    if (!s.attackedThisTurn) {
      EndPlacement(game);
      if (s.gameWon) return false;
      // No attack had been made before EndPlacement, so a set flag now means that it attacked
      // instead of placing.
      if (s.attackedThisTurn && HasStrongOpponent(game) && !attack()) return false;
      // The card is tested again because the attacks just made may have earned it.
      if (s.attackedThisTurn && s.cardEarnedThisTurn == YesNo::No) {
        if (!attack()) return false;
        if (HasStrongOpponent(game) && !attack()) return false;
      }
    } else {
      if (!attack()) return false;
      if (HasStrongOpponent(game) && !attack()) return false;
    }
  }
  return !s.gameWon;
}

}  // namespace

void DefendPlacement(Game& game) {
  ComputerTurnState& cs = game.computer;
  // Counted before the early return, so a pass that finds no threat still moves the goal loop
  // toward its limit.
  ++cs.defendCount;
  if (cs.threatCount == 0) return;
  int target = cs.threats[1].territory;
  // Behind a gate the armies go out to the outpost that faces the enemy.
  const int outpost = OutpostOf(game, target, Me(game));
  // Both 0 and -1 keep the armies on the threatened territory itself.
  if (outpost > 0) target = outpost;
  Strengthen(game, target, cs.defenceDeficit);
}

void BlockPlacement(Game& game, int prediction) {
  ComputerTurnState& cs = game.computer;
  // Counted even when there is no target, as in DefendPlacement.
  ++cs.blockCount;
  const int target = cs.blockTarget[static_cast<std::size_t>(prediction)];
  if (target == 0) return;
  Strengthen(game, target, cs.blockValue[static_cast<std::size_t>(prediction)]);
}

void CapitalDefend(Game& game) {
  ComputerTurnState& cs = game.computer;
  const int target = game.state.players[Me(game)].capitalTerritory;
  if (cs.armiesToPlace > 0) {
    PlaceArmies(game, target, cs.armiesToPlace);
    cs.armiesToPlace = 0;
  }
  PlaceTerritoryReinforcement(game, target);
  // Stops the goal loop and makes RunComputerTurn skip the end phase, since everything has been
  // placed on the capital.
  cs.turnDone = true;
}

void EndPlacement(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  const int me = Me(game);
  // Counted afresh from the board, so that the test for restraint uses the armies as they stand
  // now.
  int armies = 0;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territories[t].owner == me) armies += s.territories[t].armies;
  }
  s.players[me].armyCount = armies;
  if (armies < kRestrainedBelow) cs.restrained = YesNo::Yes;

  if (OpportunisticAttack(game) || s.gameWon) return;  // the reinforcement is forfeited

  const auto mineFacing = [&](int t) {
    return s.territories[t].owner == me && HasEnemyNeighbour(game, t, me);
  };
  // The search for a place goes from the best planned attack to the target continents and last to
  // any own territory facing an enemy. Each loop stops once a target is set, so the first find
  // wins.
  BuildCandidates(game, CandidateMode::TowardTarget);
  int target = 0;
  if (cs.planCount > 0) {
    // Without a best candidate the first planned attack serves; the armies go to the territory it
    // starts from.
    target = cs.plan[static_cast<std::size_t>(cs.bestCandidate > 0 ? cs.bestCandidate : 1)].from;
  }
  for (int k = 1; k <= cs.targetCount && target == 0; ++k) {
    const int c = cs.targets[static_cast<std::size_t>(k)].continent;
    if (c == 0) continue;
    const Continent& cont = game.map.continents[c];
    for (int m = 1; m <= cont.memberCount && target == 0; ++m) {
      if (mineFacing(cont.members[m])) target = cont.members[m];
    }
    // No member of the continent will do, so this looks for an own territory next to one of its
    // borders.
    const BorderList& borders = game.map.borderTerritories[c];
    for (int i = 1; i <= game.map.borderScanLimit && borders[i] != 0 && target == 0; ++i) {
      const NeighbourList& n = game.map.adjacency[borders[i]];
      for (int j = 1; j <= kNeighbourSlots && n[j] != 0 && target == 0; ++j) {
        if (mineFacing(n[j])) target = n[j];
      }
    }
  }
  for (int t = 1; t <= s.territoryCount && target == 0; ++t) {
    if (mineFacing(t)) target = t;
  }
  if (target == 0) return;  // nothing left to face: the board is his
  PlaceArmies(game, target, cs.armiesToPlace);
  cs.armiesToPlace = 0;
  PlaceTerritoryReinforcement(game, target);
}

void OpenComputerTurn(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  // The route table may have been replaced since the last turn.
  cs.routeIndex.indexedCount = -1;
  PrepareComputer(game);

  QueueCurrentPlayer(game);
  QueueStatusText(game, ComputerLabel(game, Me(game)) + " is next.");
  // Fills the armies to place and the card potential, both of which the goal loop reads in its
  // first pass.
  StartTurnCards(game);
  s.cardEarnedThisTurn = YesNo::No;
  s.attackedThisTurn = false;
  // The record lives on in the Game between turns, so a turnDone or sweepFailed left from the last
  // turn would end this one's goal loop after one pass.
  cs.turnDone = false;
  cs.defendCount = 0;
  cs.blockCount = 0;
  cs.sweepFailed = false;
  cs.goalPasses = 0;
}

void RunComputerTurn(Game& game) {
  GameState& s = game.state;
  ComputerTurnState& cs = game.computer;
  // A player without territories leaves no trace in the playback, as this comes before the opening
  // queues anything.
  if (s.players[Me(game)].territoryCountOwned == 0) return;
  OpenComputerTurn(game);

  // False means the game was won, and nothing more is done.
  if (!RunGoalLoop(game)) return;
  // A turn already marked done skips the end phase but still reaches the fortifying below.
  if (!cs.turnDone && !RunEndPhase(game)) return;
  if (s.attackedThisTurn) {
    // The attacks may have changed the borders, so the threats are assessed anew before armies are
    // moved.
    AssessThreats(game);
    Fortify(game);
  }
}

}  // namespace korvane
