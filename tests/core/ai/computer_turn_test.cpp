// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/computer_turn.h"

#include <gtest/gtest.h>

#include "core/ai/ai_board.h"
#include "core/ai/computer_cards.h"
#include "core/ai/goal_choice.h"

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

// World, 1-for-1. Player 4 is down to Peru and Argentina with one army
// each, next to player 2's Venezuela and Brazil with 10 each; player 2 holds
// five cards (3 Artillery, 2 Infantry).
void LayEliminateBoard(TestGame& t) {
  t.state.attackMode = AttackMode::OneForOne;
  t.state.computerAttackMargin = 3;
  LayBoard(t, 4, 2, {2, 3}, {{10, {2, 10}}, {12, {2, 10}}, {11, {4, 1}}, {13, {4, 1}}});
  t.state.players[2].cards = {3, 2, 0, 0};
}

TEST(RunComputerTurn, EliminateIsChosenWhenAPlayerCanBeSweptOut) {
  TestGame t(MapId::World);
  LayEliminateBoard(t);
  StartTurnCards(t.game);
  ChooseGoal(t.game);
  EXPECT_EQ(t.game.computer.goal, ComputerGoal::Eliminate);
  EXPECT_EQ(t.game.computer.eliminateVictim, 4);
  EXPECT_EQ(t.game.computer.goalScore, 100);
}

// The whole turn: the trade at once (15 armies, shown in the card window),
// the sweep over the victim's territories with the spare armies on the first
// attacker, the card, South America completed, and one fortification move.
TEST(RunComputerTurn, AnAttackingTurnAsTheWatcherSeesIt) {
  TestGame t(MapId::World);
  LayEliminateBoard(t);
  RunComputerTurn(t.game);
  const int T = static_cast<int>(ActionKind::Territory);
  const int S = static_cast<int>(ActionKind::StatusText);
  const int P = static_cast<int>(ActionKind::Pause);
  const std::vector<Entry> expected = {
      {7, 0, 0, ""},
      {S, 0, 0, "pc II is next."},
      {3, 0, 0, ""},
      {P, 0, 0, ""},
      {P, 0, 0, ""},
      {P, 0, 0, ""},
      {4, 0, 0, ""},
      {T, 10, 1, ""},
      {S, 0, 0, "pc II places 15 armies."},
      {T, 10, 0, ""},
      {T, 10, 1, ""},
      {T, 11, 1, ""},
      {S, 0, 0, "pc II is attacking."},
      {T, 10, 0, ""},
      {T, 11, 0, ""},
      {T, 10, 0, ""},
      {T, 11, 0, ""},
      {S, 0, 0, "pc II  has earned a card."},
      {T, 12, 1, ""},
      {T, 13, 1, ""},
      {S, 0, 0, "pc II is attacking."},
      {T, 12, 0, ""},
      {T, 13, 0, ""},
      {T, 12, 0, ""},
      {T, 13, 0, ""},
      {5, 0, 0, ""},
      {6, 0, 0, ""},
      {T, 12, 1, ""},
      {T, 10, 1, ""},
      {S, 0, 0, "pc II moves 7 armies."},
      {T, 12, 0, ""},
      {T, 10, 0, ""},
  };
  EXPECT_EQ(Record(t.game), expected);
  const QueuedAction& window = t.game.actions.entries.at(2);
  EXPECT_EQ((std::array{window.args[1], window.args[2], window.args[3], window.args[4],
                        window.args[5], window.args[6]}),
            (std::array{3, 2, 0, 0, 15, 2}));
  EXPECT_EQ(t.state.players[4].territoryCountOwned, 0);
  EXPECT_EQ(t.state.territories[10].armies, 23 - 7);
  EXPECT_EQ(t.state.territories[12].armies, 8 + 7);
}

// World. Player 3 almost holds Australia (5 armies on 40, 41 and 42) and
// is next after player 2, who holds Indonesia with one army: blocking him
// there is player 2's only goal, with the score 12.
class BlockTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void SetUp() override {
    LayBoard(t, 4, 2, {2, 4}, {{40, {3, 5}}, {41, {3, 5}}, {42, {3, 5}}, {39, {2, 1}}});
  }
};

TEST_F(BlockTest, TheNextPlayersContinentIsBlockedAtItsBorder) {
  ChooseGoal(t.game);
  EXPECT_EQ(t.game.computer.goal, ComputerGoal::BlockNext1);
  EXPECT_EQ(t.game.computer.blockTarget[1], 39);
  EXPECT_EQ(t.game.computer.goalScore, 12);
}

TEST_F(BlockTest, PlacementBySpareArmies) {
  const struct {
    int spare;
    std::vector<std::string> texts;
    int on39;
    int spareLeft;
    bool turnDone;
  } cases[] = {
      {0, {"pc II places 6 armies based on territories."}, 7, 0, true},
      {20, {"pc II places 12 armies."}, 13, 8, false},
      {5, {"pc II places 5 armies.", "pc II places 6 armies based on territories."}, 12, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spare);
    SetUp();
    t.game.actions.Clear();
    t.game.computer.armiesToPlace = 0;
    ChooseGoal(t.game);
    ASSERT_EQ(t.game.computer.goal, ComputerGoal::BlockNext1);
    t.game.computer.armiesToPlace = c.spare;
    t.game.computer.blockCount = 0;
    t.game.computer.turnDone = false;
    BlockPlacement(t.game, 1);
    EXPECT_EQ(StatusTexts(t.game), c.texts);
    EXPECT_EQ(t.state.territories[39].armies, c.on39);
    EXPECT_EQ(t.game.computer.armiesToPlace, c.spareLeft);
    EXPECT_EQ(t.game.computer.turnDone, c.turnDone);
    EXPECT_EQ(t.game.computer.blockCount, 1);
  }
}

// World with capitals. Player 2 holds Australia with its capital on
// Indonesia (3 armies); player 3's 10 armies on Siam stand next to it.
class CapitalDefendTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void SetUp() override {
    t.state.capitalCities = true;
    LayBoard(t, 4, 2, {2, 4},
             {{38, {3, 10}}, {39, {2, 3}}, {40, {2, 1}}, {41, {2, 1}}, {42, {2, 1}}});
    t.state.players[2].capitalTerritory = 39;
  }
};

TEST_F(CapitalDefendTest, EverythingGoesOnTheCapitalAndTheTurnEnds) {
  ChooseGoal(t.game);
  ASSERT_EQ(t.game.computer.goal, ComputerGoal::CapitalDefend);
  SetUp();
  RunComputerTurn(t.game);
  const std::vector<Entry> expected = {
      {7, 0, 0, ""},
      {2, 0, 0, "pc II is next."},
      {2, 0, 0, "pc II places 1 army based on continents."},
      {1, 39, 1, ""},
      {2, 0, 0, "pc II places 1 army."},
      {1, 39, 0, ""},
      {1, 39, 1, ""},
      {2, 0, 0, "pc II places 7 armies based on territories."},
      {1, 39, 0, ""},
  };
  EXPECT_EQ(Record(t.game), expected);
  EXPECT_EQ(t.state.territories[39].armies, 3 + 1 + 7);
}

TEST_F(CapitalDefendTest, AfterAnAttackOnlyTheSpareArmiesArePlacedAndTheTurnStillEnds) {
  t.state.attackedThisTurn = true;
  t.game.computer.armiesToPlace = 2;
  t.game.computer.turnDone = false;
  CapitalDefend(t.game);
  EXPECT_EQ(StatusTexts(t.game), std::vector<std::string>{"pc II places 2 armies."});
  EXPECT_EQ(t.state.territories[39].armies, 5);
  EXPECT_TRUE(t.game.computer.turnDone);
}

}  // namespace
}  // namespace korvane
