// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/statistics_view.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Seats 2..4 play; seat 1 was dealt nothing (a computers-only game opened
// as a game at this machine) and has no row.
GameState FourSeats() {
  GameState s;
  s.playerCount = 4;
  for (int p = 2; p <= 4; ++p) s.players[p].territoryCountOwned = 10;
  return s;
}

TEST(StatisticsRows, ASeatThatNeverPlayedHasNoRowAKnockedOutOneKeepsIt) {
  GameState s = FourSeats();
  s.players[4].territoryCountOwned = 0;
  s.players[4].stats.battles = 3;
  const std::vector<StatisticsRow> rows = StatisticsRows(s);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].player, 2);
  EXPECT_EQ(rows[2].player, 4);
  EXPECT_EQ(rows[2].values[0], 3);
  EXPECT_EQ(rows[0].name, "pc II");
}

// The best of each column leads: the most, or for the reinforcement turns,
// the battles lost and the losses the fewest; ties all lead, and a column
// all share has no leader.
TEST(StatisticsRows, TheLeadersOfEachColumn) {
  struct Case {
    int column;
    std::array<std::int32_t, 3> values;  // of seats 2, 3, 4
    std::array<bool, 3> leads;
  };
  const Case cases[] = {
      {0, {5, 9, 2}, {false, true, false}},     // battles: most
      {2, {5, 9, 2}, {false, false, true}},     // reinforcement turns: fewest
      {4, {5, 9, 2}, {false, false, true}},     // battles lost: fewest
      {10, {40, 30, 30}, {false, true, true}},  // losses: fewest, tied
      {9, {1, 1, 1}, {false, false, false}},    // all the same
  };
  for (const Case& c : cases) {
    GameState s = FourSeats();
    for (int i = 0; i < 3; ++i) {
      PlayerSlot& slot = s.players[i + 2];
      const std::int32_t v = c.values[static_cast<std::size_t>(i)];
      switch (c.column) {
        case 0:
          slot.stats.battles = v;
          break;
        case 2:
          slot.stats.reinforcementTurns = v;
          break;
        case 4:
          slot.stats.battlesLost = v;
          break;
        case 9:
          slot.stats.continentsGained = v;
          break;
        case 10:
          slot.losses = v;
          break;
      }
    }
    const std::vector<StatisticsRow> rows = StatisticsRows(s);
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      const StatisticsRow& row = rows[static_cast<std::size_t>(i)];
      EXPECT_EQ(row.values[static_cast<std::size_t>(c.column)],
                c.values[static_cast<std::size_t>(i)]);
      EXPECT_EQ(row.leads[static_cast<std::size_t>(c.column)], c.leads[static_cast<std::size_t>(i)])
          << "column " << c.column << " seat " << row.player;
    }
  }
}

TEST(StatisticsView, RoundsOnTheTurnAxisAndTheNearestPoint) {
  GameState s = FourSeats();
  GameHistory history;
  history.Reset(s, 1);
  for (int p : {2, 3, 4, 2}) history.RecordTurnEnd(s, p, 0, 0);
  const auto& points = history.points();
  EXPECT_DOUBLE_EQ(RoundsAt(points[0], 4), 0.5);
  EXPECT_DOUBLE_EQ(RoundsAt(points[2], 4), 1.0);  // the last seat ends the round
  EXPECT_DOUBLE_EQ(RoundsAt(points[3], 4), 1.5);
  EXPECT_EQ(PointNearest(history, -3.0), 0);
  EXPECT_EQ(PointNearest(history, 1.1), 2);
  EXPECT_EQ(PointNearest(history, 1.4), 3);
  EXPECT_EQ(PointNearest(history, 99.0), 3);
  EXPECT_EQ(PointNearest(GameHistory{}, 1.0), -1);
  EXPECT_NE(PointSummary(s, history, 3).find("Round 2, turn 4: pc II"), std::string::npos);
}

}  // namespace
}  // namespace korvane
