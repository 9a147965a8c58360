// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ai/computer_turn_state.h"

namespace korvane {

struct Game;

// How a conquest is followed up: the move-in rules differ by the kind of
// attack that made it.
enum class MoveMode { Opportunistic, Sweep, Break, RouteNext };

// The texts of one kind of attack and of its move into the conquered
// territory, kept together so they can be found.
struct AttackTexts {
  const char* attack;
  const char* moveOne;
  const char* moveMore;
};

extern const AttackTexts kBreakTexts;
extern const AttackTexts kSweepTexts;
extern const AttackTexts kOpportunisticTexts;
extern const AttackTexts kGangUpTexts;
extern const AttackTexts kRouteTexts;

// Which opportunistic candidates BuildCandidates collects.
enum class CandidateMode {
  TowardTarget,      // into the first target continent
  AgainstStrongest,  // against weak territories of the strongest player
};

// Attacks `to` from `from` with every army of `from` but one.
void AttackOnce(Game& game, int from, int to, const char* text);
// Moves `armies` from `from` into the conquered `to`, saying so in the texts
// of the attack; nothing when `armies` is not positive.
void MoveIn(Game& game, int from, int to, int armies, const AttackTexts& texts);
// How many of the `available` armies follow a conquest of `to` from `from`.
int MoveInAmount(const Game& game, int from, int to, int available, MoveMode mode);
// The move of all armies but one into `to` when `to` faces more danger.
void PostConquestMove(Game& game, int from, int to, MoveMode mode);

// The player's own placements; both record the territory before and after.
void PlaceArmies(Game& game, int territory, int armies);
void PlaceTerritoryReinforcement(Game& game, int territory);

// Breaks into a continent at the given entry of the break list.
void BreakAttack(Game& game, int breakEntry);
void Sweep(Game& game, const TerritoryList& enemies, bool lenient);
void RouteAttack(Game& game, const RoutePlan& plan, ComputerGoal goal);
// Returns whether an attack was made.
bool OpportunisticAttack(Game& game);
// Builds the opportunistic candidates of the mode into the plan and sets
// the best entry and its ratio.
void BuildCandidates(Game& game, CandidateMode mode);
void GangUpAttacks(Game& game);

}  // namespace korvane
