// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ai/ai_board.h"
#include "core/ai/goal_choice.h"
#include "core/ai/goal_scores.h"
#include "core/ai/strength.h"

namespace korvane {
namespace {

using G = ComputerGoal;

// Builds a score array indexed by the goal's enum value, with 0 for each goal not named. The order
// of the pairs is lost, and a goal named twice keeps its last value. A goal whose value is above
// kScoredGoals must not be passed, since the write would land outside the array.
std::array<std::int32_t, kScoredGoals + 1> Scores(std::initializer_list<std::pair<G, int>> s) {
  std::array<std::int32_t, kScoredGoals + 1> scores{};
  for (auto [g, v] : s) scores[static_cast<std::size_t>(g)] = v;
  return scores;
}

// A goal has to score above zero to be picked: with Defend at -4 and the rest at 0 the answer is
// still None. The array keeps no trace of the order in which a test names its goals, so reordering
// the pairs cannot change how a tie falls.
TEST(PickBestGoal, HighestScoreAndTiesToTheEarlierGoal) {
  EXPECT_EQ(PickBestGoal(Scores({})), G::None);
  EXPECT_EQ(PickBestGoal(Scores({{G::Defend, -4}})), G::None);
  EXPECT_EQ(PickBestGoal(Scores({{G::Defend, 5}, {G::RouteAttack, 9}})), G::RouteAttack);
  EXPECT_EQ(PickBestGoal(Scores({{G::Defend, 9}, {G::TakeContinent, 9}})), G::Defend);
  EXPECT_EQ(PickBestGoal(Scores({{G::BlockNext2, 6}, {G::FinishContinent, 6}})), G::BlockNext2);
  EXPECT_EQ(PickBestGoal(Scores({{G::AttackWeakest, 20}, {G::BlockNext5, 21}})), G::BlockNext5);
}

// World. The lists the preferences read: the first threat is on 10 (South
// America, bonus 2), the first break territory is 22 (continent 4, bonus 5),
// the route target is 39 (Australia, bonus 1, the foothold), the first
// continent target is North America (bonus 5).
class PreferenceTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void SetUp() override {
    LayBoard(t, 4, 2, {3}, {{10, {2, 5}}, {22, {4, 3}}});
    ComputerTurnState& cs = t.game.computer;
    cs.threatCount = 1;
    // The lists count from index 1, so a single entry goes into slot 1 with a count of 1.
    cs.threats[1] = {10, -6};
    cs.breakCount = 1;
    cs.breaks[1] = {22, 4};
    cs.routeTarget = 39;
    cs.targetCount = 1;
    cs.targets[1] = {1, 10};
  }
  // Sets the chosen goal by hand instead of through PickBestGoal, so a case shows what
  // ApplyPreferences alone makes of it. The threat, break and target lists stay as SetUp or the
  // test left them.
  G After(G goal, std::initializer_list<std::pair<G, int>> scores) {
    t.game.computer.scores = Scores(scores);
    t.game.computer.goal = goal;
    ApplyPreferences(t.game);
    return t.game.computer.goal;
  }
};

TEST_F(PreferenceTest, Rules) {
  // A lower score does not keep a goal from taking over: Defend at 3 displaces RouteAttack at 9.
  // The preferences also chain: the second case passes from RouteAttack through Defend to
  // BreakContinent, because continent 4's bonus of 5 exceeds South America's 2. In the third case
  // the bonuses are 5 and 5, and equality favours taking.
  const struct {
    const char* rule;
    G chosen;
    std::initializer_list<std::pair<G, int>> scores;
    G expected;
  } cases[] = {
      {"a continent goal yields to a weak threatened border",
       G::RouteAttack,
       {{G::RouteAttack, 9}, {G::Defend, 3}},
       G::Defend},
      {"then the defence yields to a break of a richer continent",
       G::RouteAttack,
       {{G::RouteAttack, 9}, {G::Defend, 3}, {G::BreakContinent, 3}},
       G::BreakContinent},
      {"a break of a continent worth no more than the target yields to taking it",
       G::BreakContinent,
       {{G::BreakContinent, 9}, {G::TakeContinent, 1}},
       G::TakeContinent},
      {"taking a continent other than the foothold stays",
       G::TakeContinent,
       {{G::TakeContinent, 9}, {G::RouteAttack, 5}},
       G::TakeContinent},
      {"a block yields to a break outside the foothold",
       G::BlockNext1,
       {{G::BlockNext1, 9}, {G::BreakContinent, 3}},
       G::BreakContinent},
      {"a block yields to defending a border outside the foothold, last",
       G::BlockNext3,
       {{G::BlockNext3, 9}, {G::BreakContinent, 3}, {G::TakeContinent, 1}, {G::Defend, 1}},
       G::Defend},
  };
  for (const auto& c : cases) EXPECT_EQ(After(c.chosen, c.scores), c.expected) << c.rule;
}

// Unlike the North America case in Rules, taking at 9 loses to a break at 3. The break is not
// handed back to taking either, since continent 4's bonus of 5 is more than Australia's 1.
TEST_F(PreferenceTest, TakingTheFootholdGivesWayToABreakElsewhere) {
  t.game.computer.targets[1] = {6, 10};  // Australia, the foothold
  EXPECT_EQ(After(G::TakeContinent, {{G::TakeContinent, 9}, {G::BreakContinent, 3}}),
            G::BreakContinent);
}

// Three players of 30, 30 and 40 armies (player 2 to move): taking the
// enemy list of 20 armies from player 3 leaves player 4 with half of all.
class DominanceTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void SetUp() override { LayBoard(t, 4, 2, {3}, {}); }
  // Overwrites the army counts left by LayBoard and runs the veto once. With 30, 30 and 20,
  // counting the 20 listed armies as lost on both sides leaves 10, 10 and 20, so player 4 has
  // exactly half.
  void Armies(int me, int third, int fourth) {
    t.state.players[2].armyCount = me;
    t.state.players[3].armyCount = third;
    t.state.players[4].armyCount = fourth;
    ComputerTurnState& cs = t.game.computer;
    cs.aliveCount = 3;
    cs.leader = 0;
    cs.enemyList = {};
    cs.enemyList[1] = 1;
    t.state.territories[1] = {3, 20};
    // A score above zero is needed here, or a veto that sets it to 0 could not be told from no
    // veto.
    cs.scores = Scores({{G::TakeContinent, 12}});
    cs.continentVetoed = YesNo::No;
    DominanceVeto(t.game);
  }
};

TEST_F(DominanceTest, VetoesTakingAContinentThatMakesAnotherDominant) {
  Armies(30, 30, 20);
  EXPECT_EQ(t.game.computer.scores[static_cast<std::size_t>(G::TakeContinent)], 0);
  EXPECT_EQ(t.game.computer.continentVetoed, YesNo::Yes);
}

// One army fewer gives player 4 19 of the remaining 39, just under half, so neither the score nor
// the flag changes.
TEST_F(DominanceTest, KeepsItBelowTheThreshold) {
  Armies(30, 30, 19);
  EXPECT_EQ(t.game.computer.scores[static_cast<std::size_t>(G::TakeContinent)], 12);
  EXPECT_EQ(t.game.computer.continentVetoed, YesNo::No);
}

class GangUpTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void SetUp() override {
    LayBoard(t, 4, 2, {3}, {});
    ComputerTurnState& cs = t.game.computer;
    cs.scores = Scores({{G::BlockNext1, 0}});
    cs.goal = G::Defend;
    cs.leader = 3;
    // The pair is the leader last ganged up on and player 2's turn count at that time: player 3,
    // at turn 5.
    t.state.gangUpMemory[2] = {3, 5};
  }
  // Presets ganging to Yes so that a No afterwards must come from GangUpCheck. The memory is not
  // reset, so a second call in a test builds on what the first one stored.
  bool Check(int turnsTaken) {
    t.state.turnsTaken[2] = turnsTaken;
    t.game.computer.ganging = YesNo::Yes;
    return GangUpCheck(t.game);
  }
};

// At turn 8 only 3 turns have passed since 5, so the check refuses and leaves the memory alone. At
// 9 the gap is 4, which is enough, and the memory moves on to 9.
TEST_F(GangUpTest, NotTheSameLeaderAgainWithinFourTurns) {
  EXPECT_FALSE(Check(8));
  EXPECT_EQ(t.game.computer.ganging, YesNo::No);
  EXPECT_EQ(t.state.gangUpMemory[2], (GangUpMemory{3, 5}));
  EXPECT_TRUE(Check(9));
  EXPECT_EQ(t.state.gangUpMemory[2], (GangUpMemory{3, 9}));
}

// The last check would otherwise pass, with a leader other than the remembered 4 and 14 turns gone
// by, so the refusal comes from FinishContinent's score of 1.
TEST_F(GangUpTest, ANewLeaderAtOnceAndNeverWhileAContinentGoalScores) {
  t.game.computer.leader = 4;
  EXPECT_TRUE(Check(6));
  EXPECT_EQ(t.state.gangUpMemory[2], (GangUpMemory{4, 6}));
  t.game.computer.leader = 3;
  t.game.computer.scores = Scores({{G::FinishContinent, 1}});
  EXPECT_FALSE(Check(20));
  EXPECT_EQ(t.state.gangUpMemory[2], (GangUpMemory{4, 6}));
}

TEST(RankStrength, WithThreePlayersTheLeaderMustOutweighTheOtherTwo) {
  TestGame t(MapId::World);
  // Player 3 holds one territory of a armies beside the enemy; with a
  // reinforcement of 3 (30 - 50) his score is a - 20. Players 2 and 4 split
  // the rest of the board, so their scores do not change with a.
  const auto rank = [&](int a) {
    LayBoard(t, 4, 2, {2, 4}, {{1, {3, a}}});
    RankStrength(t.game, true);
    // Returned by value, so r keeps the first ranking while later calls overwrite the one in the
    // game.
    return t.game.computer.ranking;
  };
  const auto r = rank(200);
  ASSERT_EQ(r[1].player, 3);
  ASSERT_EQ(r[1].score, 180);
  const int others = r[2].score + r[3].score;
  // His score now equals the sum of the other two, which is not enough; one army more makes him
  // the leader.
  rank(others + 20);
  EXPECT_EQ(t.game.computer.leader, 0);
  rank(others + 21);
  EXPECT_EQ(t.game.computer.leader, 3);
}

}  // namespace
}  // namespace korvane
