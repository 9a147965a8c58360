#pragma once

#include "core/ai/computer_turn_state.h"

namespace korvane {

struct Game;

// How a conquest is followed up: the move-in rules differ by the kind of
// attack that made it.
enum class MoveMode : int { Opportunistic = 0, Sweep = 4, Break = 5, RouteNext = 9 };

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

// Attacks t from a with every army of a but one.
void AttackOnce(Game& game, int a, int t, const char* text);
void MoveIn(Game& game, int a, int t, int n, const AttackTexts& texts);
int MoveInAmount(const Game& game, int a, int t, int n, MoveMode mode);
void PostConquestMove(Game& game, int a, int t, MoveMode mode);

// The player's own placements; both record the territory before and after.
void PlaceArmies(Game& game, int t, int n);
void PlaceTerritoryReinforcement(Game& game, int t);

void BreakAttack(Game& game, int k);
void Sweep(Game& game, const TerritoryList& enemies, bool lenient);
void RouteAttack(Game& game, const RoutePlan& plan, ComputerGoal goal);
// Returns whether an attack was made.
bool OpportunisticAttack(Game& game);
// Builds the opportunistic candidates in mode 1 (toward the target
// continent) or 2 (against the strongest player); sets the best entry.
void BuildCandidates(Game& game, int mode);
void GangUpAttacks(Game& game);

}  // namespace korvane
