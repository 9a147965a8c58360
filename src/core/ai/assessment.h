#pragma once

#include "core/ai/computer_turn_state.h"

namespace korvane {

struct Game;

// Each assessment looks at the board for currentPlayer and leaves its lists
// and scores in game.computer.

// Ranks every player's strength, recounting each player's armyCount.
void RankStrength(Game& game, bool withContinents);
void ComputePlayerInfo(Game& game);
void AssessThreats(Game& game);
// Continent targets of the player; with predictions, first those of the
// players after him in turn order.
void AssessContinents(Game& game, bool withPredictions);
// Which of the listed enemy territories can be attacked this turn; 0 unless
// all of them (and, strictly, with armies to spare).
int PlanSweep(Game& game, const TerritoryList& enemies, bool lenient);
void AssessBreaks(Game& game);
void FindEliminateVictim(Game& game);
void FindWeakVictim(Game& game);
void ScoreGoals(Game& game);
void DominanceVeto(Game& game);
int BlockTarget(const Game& game, int continent);

// The break score as the scoring computes it from the break list.
int BreakScore(const Game& game);

// The goal of the highest score; on a tie the earlier goal; none unless a
// score is positive.
ComputerGoal PickBestGoal(const std::array<std::int32_t, kScoredGoals + 1>& scores);

// The corrections of the chosen goal in game.computer.goal by the other
// goals' scores and lists.
void ApplyPreferences(Game& game);

// All assessments, the scores, the choice and its corrections.
void ChooseGoal(Game& game);

// Whether this pass gangs up on the leader instead of its goal.
bool GangUpCheck(Game& game);

// The card rule's value of a hand: with `trading`, the full rule; without,
// the estimate used before a trade is due. `handIn` receives the cards a
// trade gives up.
int CardValue(const std::array<std::int32_t, kCardKinds>& hand, bool trading,
              std::array<std::int32_t, kCardKinds>* handIn = nullptr);
// The trade a hand of fewer than five cards could still make; 0 when none.
int CardPotentialOf(const std::array<std::int32_t, kCardKinds>& hand);

// A player with a strong position among the others, by the end-phase tables.
void UpdateMinStrongReinforcement(Game& game);
bool HasStrongOpponent(const Game& game);

}  // namespace korvane
