// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ai/attack.h"
#include "core/ai/board_queries.h"
#include "core/rules/continents.h"
#include "support/test_game.h"

namespace korvane {
namespace {

constexpr int kMe = 2;

// World, player 2 to move; every territory a case does not name is player
// 3's with one army.
class MoveInTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  // Lays a whole new board, because the tables run all their cases on one fixture. Later entries
  // override earlier ones for the same territory. The owners must be final before the territory
  // and continent counts are taken, and PrepareComputer runs last so that it sees the finished
  // state.
  void Lay(const std::vector<std::pair<int, TerritoryState>>& mine) {
    t.Board(4, 3);
    for (auto [terr, ts] : mine) t.state.territories[terr] = ts;
    // Clears the whole player record, capital included, so a test that needs a capital must set it
    // after Lay.
    for (int p = 1; p <= kMaxPlayers; ++p) t.state.players[p] = {};
    for (int terr = 1; terr <= t.state.territoryCount; ++terr) {
      ++t.state.players[t.state.territories[terr].owner].territoryCountOwned;
    }
    for (int p = 1; p <= 4; ++p) RecountContinents(t.game, p);
    t.state.currentPlayer = kMe;
    t.game.computer.aliveCount = 3;
    PrepareComputer(t.game);
  }
};

TerritoryState Mine(int armies) {
  return {kMe, armies};
}

// Africa plus 12, the territory outside it that the armies move into. Only the garrison of 14
// varies, because that is what the amount is worked out from.
std::vector<std::pair<int, TerritoryState>> Africa(int on14) {
  std::vector<std::pair<int, TerritoryState>> v;
  for (int terr = 14; terr <= 19; ++terr) v.push_back({terr, Mine(terr == 14 ? on14 : 1)});
  v.push_back({12, Mine(1)});
  return v;
}

TEST_F(MoveInTest, RulesInOrder) {
  using M = MoveMode;
  // The armies move from a to terr, which is already player 2's with one army on it. In each case
  // n is the garrison of a less the one that must stay, so a new case has to keep the two in step.
  struct Case {
    const char* rule;
    std::vector<std::pair<int, TerritoryState>> board;
    int a, terr, n;
    M mode;
    // Halves and thirds here are whole numbers: 9 / 2 gives 4 and 9 / 3 gives 3. Beyond 20 means n
    // - 20, so 30 gives 10 and 25 gives 5, while 15 would fall below zero and is raised to 1. From
    // an outpost, 30 is over 26 and gives 10, but 9 is not and gives the third.
    int expected;
  };
  const Case cases[] = {
      // Australia (39..42) owned: 38 is the usable outpost of its gate 39.
      {"into an outpost, everything",
       {{39, Mine(1)}, {40, Mine(1)}, {41, Mine(1)}, {42, Mine(1)}, {38, Mine(1)}, {30, Mine(11)}},
       30,
       38,
       10,
       M::Sweep,
       10},
      // South America (10..13) owned: 10 and 12 are both on its border list.
      {"between borders of an owned continent, half",
       {{10, Mine(10)}, {11, Mine(1)}, {12, Mine(1)}, {13, Mine(1)}},
       10,
       12,
       9,
       M::Break,
       4},
      {"sweep inside one continent, nothing", {{5, Mine(8)}, {6, Mine(1)}}, 5, 6, 7, M::Sweep, 0},
      {"opportunistic inside one continent, nothing",
       {{5, Mine(8)}, {6, Mine(1)}},
       5,
       6,
       7,
       M::Opportunistic,
       0},
      {"break inside one continent, everything",
       {{5, Mine(8)}, {6, Mine(1)}},
       5,
       6,
       7,
       M::Break,
       7},
      // Africa (14..19) owned, moving out of 16 with no enemy beside it.
      {"out of the guard of Africa, beyond 20",
       {{14, Mine(1)}, {15, Mine(1)}, {16, Mine(31)}, {17, Mine(1)}, {18, Mine(1)}, {19, Mine(1)}},
       16,
       17,
       30,
       M::Break,
       10},
      {"out of the guard of Africa, at least one",
       {{14, Mine(1)}, {15, Mine(1)}, {16, Mine(16)}, {17, Mine(1)}, {18, Mine(1)}, {19, Mine(1)}},
       16,
       17,
       15,
       M::Break,
       1},
      // Africa owned; 14 is on its border list but no gate, so 12 is no outpost.
      {"out of an owned continent, beyond 20", Africa(26), 14, 12, 25, M::Break, 5},
      {"out of an owned continent, at least one", Africa(11), 14, 12, 10, M::Break, 1},
      {"from an outpost, opportunistic: one",
       {{39, Mine(1)}, {40, Mine(1)}, {41, Mine(1)}, {42, Mine(1)}, {38, Mine(31)}, {31, Mine(1)}},
       38,
       31,
       30,
       M::Opportunistic,
       1},
      {"from an outpost, beyond 20 when more than 26",
       {{39, Mine(1)}, {40, Mine(1)}, {41, Mine(1)}, {42, Mine(1)}, {38, Mine(31)}, {31, Mine(1)}},
       38,
       31,
       30,
       M::Break,
       10},
      {"from an outpost, a third",
       {{39, Mine(1)}, {40, Mine(1)}, {41, Mine(1)}, {42, Mine(1)}, {38, Mine(10)}, {31, Mine(1)}},
       38,
       31,
       9,
       M::Break,
       3},
      {"otherwise, route attacks move everything",
       {{9, Mine(8)}, {10, Mine(1)}},
       9,
       10,
       7,
       M::RouteNext,
       7},
      {"otherwise, sweeps move nothing", {{9, Mine(8)}, {10, Mine(1)}}, 9, 10, 7, M::Sweep, 0},
  };
  // The first rule that fits decides, so a board must also avoid the rules before the one it is
  // meant to show.
  for (const Case& c : cases) {
    Lay(c.board);
    EXPECT_EQ(MoveInAmount(t.game, c.a, c.terr, c.n, c.mode), c.expected) << c.rule;
  }
}

// Without the capital, this move out of 9 would meet none of the special cases for outposts, owned
// continents or a shared continent. The 0 therefore comes from the capital on 9, although 7 armies
// could go.
TEST_F(MoveInTest, TheCapitalNeverMovesIn) {
  Lay({{9, Mine(8)}, {10, Mine(1)}});
  t.state.players[kMe].capitalTerritory = 9;
  EXPECT_EQ(MoveInAmount(t.game, 9, 10, 7, MoveMode::Break), 0);
}

TEST_F(MoveInTest, PostConquestMoveRules) {
  struct Case {
    const char* rule;
    std::vector<std::pair<int, TerritoryState>> board;
    MoveMode mode;
    // 9 starts with 8 armies, so 8 means nothing moved and 1 means all that could move did.
    int armiesLeftOn9;
  };
  // 9 attacked 10 (both now player 2's); 9's other neighbour is 7.
  const Case cases[] = {
      {"nothing behind, enemies ahead: all but one", {{7, Mine(1)}}, MoveMode::Opportunistic, 1},
      {"no enemy ahead: stay",
       {{7, {3, 4}}, {11, Mine(1)}, {12, Mine(1)}},
       MoveMode::Opportunistic,
       8},
      {"sweeps stay", {{7, {3, 4}}}, MoveMode::Sweep, 8},
      {"more exposed ahead than behind: forward",
       {{7, {3, 2}}, {11, {3, 6}}, {12, {3, 6}}},
       MoveMode::Opportunistic,
       1},
      {"more exposed behind: stay",
       {{7, {3, 30}}, {11, {3, 2}}, {12, {3, 2}}},
       MoveMode::Opportunistic,
       8},
  };
  for (const Case& c : cases) {
    auto board = c.board;
    // Puts the attacker and the conquered territory in front, so a case names only the
    // surroundings. A neighbour left out is player 3's with one army, which is how the first case
    // gets its enemies on 11 and 12.
    board.insert(board.begin(), {{9, Mine(8)}, {10, Mine(1)}});
    Lay(board);
    // Exposure compares the enemy armies around each end. In the fourth case 10 faces 6 + 6
    // against 2 beside 9, so the armies go forward; in the fifth it faces 2 + 2 against 30, so
    // they stay.
    PostConquestMove(t.game, 9, 10, c.mode);
    EXPECT_EQ(t.state.territories[9].armies, c.armiesLeftOn9) << c.rule;
    // 8 and 1 armies went in, so a move must neither lose nor create any.
    EXPECT_EQ(t.state.territories[9].armies + t.state.territories[10].armies, 9) << c.rule;
  }
}

// The surroundings are those that send all but one forward in the table above, but with 2 armies
// on 9 that would be a single army. The empty action list shows that no move of zero is recorded
// either.
TEST_F(MoveInTest, PostConquestMoveNeverMovesASingleArmy) {
  Lay({{9, Mine(2)}, {10, Mine(1)}, {7, Mine(1)}});
  PostConquestMove(t.game, 9, 10, MoveMode::Opportunistic);
  EXPECT_EQ(t.state.territories[9].armies, 2);
  EXPECT_TRUE(t.game.actions.Empty());
}

}  // namespace
}  // namespace korvane
