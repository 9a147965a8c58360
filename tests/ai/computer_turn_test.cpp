#include "ai/computer_turn.h"

#include <gtest/gtest.h>

#include "ai/ai_board.h"
#include "ai/assessment.h"

namespace korvane {
namespace {

struct Entry {
  int kind;
  int territory;  // for territory updates
  int highlight;  // for territory updates
  std::string text;
  friend bool operator==(const Entry&, const Entry&) = default;
};

std::ostream& operator<<(std::ostream& os, const Entry& e) {
  return os << "{" << e.kind << ", " << e.territory << ", " << e.highlight << ", \"" << e.text
            << "\"}";
}

std::vector<Entry> Record(const Game& game) {
  std::vector<Entry> out;
  for (const auto& e : game.actions.entries) {
    if (e.kind == static_cast<int>(ActionKind::Territory)) {
      out.push_back({e.kind, e.args[1], e.args[4], ""});
    } else {
      out.push_back({e.kind, 0, 0, e.text});
    }
  }
  return out;
}

// World. Player 2 holds South America with one army each; nobody else has
// more than one army anywhere. Its borders fall short of 20 armies, so it
// defends the first of them with its continent bonus and ends its turn
// there with the territory reinforcement.
TEST(RunComputerTurn, AReinforcingTurnAsTheWatcherSeesIt) {
  TestGame t(MapId::World);
  LayBoard(t, 4, 2, {3, 4}, {{10, {2, 1}}, {11, {2, 1}}, {12, {2, 1}}, {13, {2, 1}}});
  const int losses = t.state.players[2].losses;
  RunComputerTurn(t.game);
  const std::vector<Entry> expected = {
      {7, 0, 0, ""},
      {2, 0, 0, "pc II is next."},
      {2, 0, 0, "pc II places 2 armies based on continents."},
      {1, 10, 1, ""},
      {2, 0, 0, "pc II places 2 armies."},
      {1, 10, 0, ""},
      {1, 10, 1, ""},
      {2, 0, 0, "pc II places 3 armies based on territories."},
      {1, 10, 0, ""},
  };
  EXPECT_EQ(Record(t.game), expected);
  EXPECT_EQ(t.state.territories[10].armies, 6);
  EXPECT_EQ(t.state.players[2].losses, losses + 1);
  EXPECT_EQ(t.state.players[2].stats.reinforcementTurns, 1);
  EXPECT_FALSE(t.state.attackedThisTurn);
}

// World, computers only with dice (attacks need 3 armies). Player 4 is down
// to Argentina, next to two territories of player 2 with 2 armies each: the
// weakest player is worth attacking but no attacker is strong enough, so the
// goal would be chosen again and again without anything changing.
TEST(RunComputerTurn, AGoalThatChangesNothingEndsTheGoalLoop) {
  TestGame t(MapId::World);
  t.state.gameKind = GameKind::ComputersOnly;
  t.state.computerAttackMargin = 3;
  LayBoard(t, 5, 2, {3, 5}, {{5, {2, 40}}, {10, {2, 2}}, {11, {2, 2}}, {12, {2, 2}}, {13, {4, 1}}});
  ChooseGoal(t.game);
  ASSERT_EQ(t.game.computer.goal, ComputerGoal::AttackWeakest);

  LayBoard(t, 5, 2, {3, 5}, {{5, {2, 40}}, {10, {2, 2}}, {11, {2, 2}}, {12, {2, 2}}, {13, {4, 1}}});
  RunComputerTurn(t.game);
  EXPECT_EQ(t.game.computer.goalPasses, 1);
  EXPECT_EQ(t.state.territories[13].owner, 4);
  // The turn goes on to its end phase as usual: an attack from the big army.
  EXPECT_TRUE(t.state.attackedThisTurn);
}

TEST(RunComputerTurn, APlayerWithoutTerritoryRecordsNothing) {
  TestGame t(MapId::World);
  LayBoard(t, 4, 3, {2, 4}, {});
  RunComputerTurn(t.game);
  EXPECT_TRUE(t.game.actions.Empty());
}

// World. Player 2 holds Asia with 18 armies everywhere, each of its five
// borders 2 short of 20, and 27 armies to place: every pass defends the next
// border, and the third defence ends the goal loop.
TEST(RunComputerTurn, ThreeDefencesEndTheGoalLoop) {
  TestGame t(MapId::World);
  std::vector<std::pair<int, TerritoryState>> asia;
  for (int terr = 27; terr <= 38; ++terr) asia.push_back({terr, {2, 18}});
  LayBoard(t, 4, 2, {3, 4}, asia);
  t.state.players[2].cards = {5, 0, 0, 0};
  RunComputerTurn(t.game);
  EXPECT_EQ(t.game.computer.defendCount, 3);
  EXPECT_EQ(t.game.computer.goalPasses, 3);
  const auto texts = StatusTexts(t.game);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(std::vector(texts.begin() + 1, texts.begin() + 4),
            std::vector<std::string>(3, "pc II places 2 armies."));
}

}  // namespace
}  // namespace korvane
