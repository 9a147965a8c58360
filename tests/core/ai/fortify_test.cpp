// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ai/fortify.h"

#include <gtest/gtest.h>

#include "core/ai/ai_board.h"
#include "core/ai/threats.h"

namespace korvane {
namespace {

// Player 2 holds Africa; its two border territories 14 and 15 face strong
// neighbours, the interior holds single armies.
class FortifyTest : public ::testing::Test {
 protected:
  TestGame t{MapId::World};
  void Lay(int on14, int on15) {
    // A territory may be named twice: LayBoard writes the entries in order and the last one
    // stands, so 14 and 15 end with the armies passed in.
    std::vector<std::pair<int, TerritoryState>> named;
    for (int terr = 14; terr <= 19; ++terr) named.push_back({terr, {2, 1}});
    named.push_back({14, {2, on14}});
    named.push_back({15, {2, on15}});
    for (int terr : {12, 25, 26}) named.push_back({terr, {3, 10}});
    LayBoard(t, 4, 2, {3, 4}, named);
    t.state.attackedThisTurn = true;
    // Runs on the finished board, so that the threats Fortify works from match the armies just
    // laid.
    AssessThreats(t.game);
  }
};

TEST_F(FortifyTest, BalancingLeavesA20To26BorderNextToA13To19One) {
  Lay(15, 22);
  Fortify(t.game);
  EXPECT_EQ(t.state.territories[14].armies, 15);
  EXPECT_EQ(t.state.territories[15].armies, 22);
  // The interior has single armies and nothing to give, so an empty queue shows that the balancing
  // made no move either.
  EXPECT_TRUE(t.game.actions.Empty());
}

TEST_F(FortifyTest, BalancingMovesNoMoreThanSeven) {
  Lay(15, 27);
  Fortify(t.game);
  // The 42 armies are kept, but the move overshoots an even split: 15 + 7 = 22 and 27 - 7 = 20.
  EXPECT_EQ(t.state.territories[14].armies, 22);
  EXPECT_EQ(t.state.territories[15].armies, 20);
  EXPECT_EQ(StatusTexts(t.game), std::vector<std::string>{"pc II moves 7 armies."});
}

TEST_F(FortifyTest, TheCapitalNeverGives) {
  Lay(15, 27);
  // Must follow Lay, which resets the players through LayBoard. The threats are already assessed
  // by then, so Fortify has to heed the capital on its own.
  t.state.players[2].capitalTerritory = 15;
  Fortify(t.game);
  EXPECT_EQ(t.state.territories[15].armies, 27);
}

TEST(Fortify, NeverMoreThanSevenInAll) {
  TestGame t(MapId::World);
  // North America held with a rich interior: every interior territory wants
  // to send its armies to the borders.
  std::vector<std::pair<int, TerritoryState>> named;
  for (int terr = 1; terr <= 9; ++terr) named.push_back({terr, {2, 1}});
  // Six interior territories with 5 armies to spare each offer 30, far above the limit of seven;
  // 1, 3 and 9 keep their single army.
  for (int terr : {2, 4, 5, 6, 7, 8}) named.push_back({terr, {2, 6}});
  LayBoard(t, 4, 2, {3, 4}, named);
  t.state.attackedThisTurn = true;
  AssessThreats(t.game);
  // A full copy taken just before Fortify, so that the difference holds its moves and nothing
  // else.
  const GameState before = t.state;
  Fortify(t.game);
  int moved = 0;
  for (int terr = 1; terr <= t.state.territoryCount; ++terr) {
    moved += std::max(0, t.state.territories[terr].armies - before.territories[terr].armies);
    EXPECT_GE(t.state.territories[terr].armies, 1);
  }
  EXPECT_EQ(moved, 7);
}

// One fortification on a crafted World board: player 2 to move, four
// players, the territories not named shared by players 3 and 4 with one army.
struct FortifyCase {
  const char* what;
  std::vector<std::pair<int, TerritoryState>> named;
  // 0 stands for no capital, as territories are numbered from 1.
  int capital;
  std::vector<std::string> texts;
  // Only the territories listed here are checked.
  std::vector<std::pair<int, int>> armiesAfter;  // {territory, armies}
};

// Gives player 2 the listed territories with one army each and appends the further entries.
// Because the last entry for a territory wins, these can raise the armies of a listed one or hand
// other territories to any player.
std::vector<std::pair<int, TerritoryState>> Held(std::initializer_list<int> territories,
                                                 std::vector<std::pair<int, TerritoryState>> more) {
  std::vector<std::pair<int, TerritoryState>> named;
  for (int terr : territories) named.push_back({terr, {2, 1}});
  named.insert(named.end(), more.begin(), more.end());
  return named;
}

// The order matters: LayBoard clears the player slots, so the capital is set after it, and the
// threats are assessed once the board and the capital are in place. The expected texts and armies
// of the case are left to the caller.
void RunFortify(TestGame& t, const FortifyCase& c) {
  LayBoard(t, 4, 2, {3, 4}, c.named);
  t.state.players[2].capitalTerritory = c.capital;
  t.state.attackedThisTurn = true;
  AssessThreats(t.game);
  Fortify(t.game);
}

const std::initializer_list<int> kAfrica = {14, 15, 16, 17, 18, 19};
const std::initializer_list<int> kNorthAmerica = {1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(FortifyPasses, KeyMoves) {
  // In the first case 16 sends its 3 spare armies to 14, and 17 can send only 4 of its 5, since 3
  // + 4 reaches the allowance of seven: 14 ends with 2 + 7 = 9 and 17 keeps 2. In the last case 18
  // and 19 give 2 and 3 armies to 17, which ends with 1 + 2 + 3 = 6.
  const FortifyCase cases[] = {
      {"interior armies feed the threatened border, cut to the allowance",
       Held(kAfrica, {{14, {2, 2}},
                      {15, {2, 20}},
                      {16, {2, 4}},
                      {17, {2, 6}},
                      {12, {3, 10}},
                      {25, {3, 10}},
                      {26, {3, 10}}}),
       0,
       {"pc II moves 3 armies.", "pc II moves 4 armies."},
       {{14, 9}, {16, 1}, {17, 2}}},
      {"a safe interior without a front neighbour follows its route toward the enemy",
       Held(kNorthAmerica, {{8, {2, 5}}}),
       0,
       {"pc II moves 4 armies."},
       {{8, 1}, {6, 5}}},
      {"a border hands its armies to its outpost",
       Held(kNorthAmerica, {{9, {2, 5}}, {10, {2, 1}}}),
       0,
       {"pc II moves 4 armies."},
       {{9, 1}, {10, 5}}},
      {"a rich outpost behind the capital pushes its surplus over 20 to the front",
       Held(kNorthAmerica,
            {{9, {2, 2}}, {10, {2, 24}}, {11, {2, 1}}, {12, {2, 1}}, {13, {3, 3}}, {14, {4, 5}}}),
       9,
       {"pc II moves 4 armies."},
       {{9, 2}, {10, 20}, {12, 5}}},
      {"interiors of a continent not held go to the neighbour facing most enemies",
       Held({16, 17, 18, 19}, {{14, {3, 5}}, {15, {4, 9}}, {18, {2, 3}}, {19, {2, 4}}}),
       0,
       {"pc II moves 2 armies.", "pc II moves 3 armies."},
       {{17, 6}, {18, 1}, {19, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t(MapId::World);
    RunFortify(t, c);
    // Compares the whole list, so an extra move or a different order fails as well.
    EXPECT_EQ(StatusTexts(t.game), c.texts);
    for (auto [terr, armies] : c.armiesAfter) {
      EXPECT_EQ(t.state.territories[terr].armies, armies) << "territory " << terr;
    }
  }
}

// The same boards with the source as capital: it may receive, never give.
TEST(FortifyPasses, TheCapitalNeverGivesInAnyPass) {
  const struct {
    const char* what;
    std::vector<std::pair<int, TerritoryState>> named;
    int capital;
  } cases[] = {
      {"feeding a border",
       Held(kAfrica, {{14, {2, 2}},
                      {15, {2, 20}},
                      {16, {2, 4}},
                      {17, {2, 6}},
                      {12, {3, 10}},
                      {25, {3, 10}},
                      {26, {3, 10}}}),
       16},
      {"an owned interior", Held(kNorthAmerica, {{8, {2, 5}}}), 8},
      {"a border with an outpost", Held(kNorthAmerica, {{9, {2, 5}}, {10, {2, 1}}}), 9},
      {"a rich outpost",
       Held(kNorthAmerica,
            {{9, {2, 2}}, {10, {2, 24}}, {11, {2, 1}}, {12, {2, 1}}, {13, {3, 3}}, {14, {4, 5}}}),
       10},
      {"an interior elsewhere",
       Held({16, 17, 18, 19}, {{14, {3, 5}}, {15, {4, 9}}, {18, {2, 3}}, {19, {2, 4}}}), 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame t(MapId::World);
    int before = 0;
    // Runs through all entries without stopping, so the last one counts, as in LayBoard. For 16
    // that is 4 armies; stopping at the first entry would give 1, and a capital that gave away 3
    // would pass unnoticed.
    for (auto [terr, ts] : c.named) {
      if (terr == c.capital) before = ts.armies;
    }
    RunFortify(t, {c.what, c.named, c.capital, {}, {}});
    EXPECT_GE(t.state.territories[c.capital].armies, before);
  }
}

// Two neighbouring borders of Africa, 14 facing three armies of 10 and 15
// facing one of 10: the balancing moves toward the more exposed or needier
// one, except from a border of 20..26 armies to one of 13..19.
TEST(FortifyPasses, BalancingAndItsException) {
  // Where armies move, it is seven of them: 12 and 26 become 19 and 19, and 13 and 27 become 20
  // and 20. Two borders of 20 do not stay level, because 14 faces more enemies and takes seven
  // from 15.
  const struct {
    int on14, on15;
    int after14, after15;
  } cases[] = {
      {15, 22, 15, 22}, {13, 26, 13, 26}, {19, 20, 19, 20},  // 20..26 next to 13..19: no move
      {12, 26, 19, 19},                                      // 12 is below the range
      {13, 27, 20, 20},                                      // 27 is above the range
      {20, 20, 27, 13},                                      // 20 next to 20
  };
  for (const auto& c : cases) {
    // The cases carry no description, so the two army counts identify a failing one.
    SCOPED_TRACE(testing::Message() << c.on14 << " and " << c.on15);
    TestGame t(MapId::World);
    RunFortify(
        t,
        {"",
         Held(kAfrica,
              {{14, {2, c.on14}}, {15, {2, c.on15}}, {12, {3, 10}}, {25, {3, 10}}, {26, {3, 10}}}),
         0,
         {},
         {}});
    EXPECT_EQ(t.state.territories[14].armies, c.after14);
    EXPECT_EQ(t.state.territories[15].armies, c.after15);
  }
}

}  // namespace
}  // namespace korvane
