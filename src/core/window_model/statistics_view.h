// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/playback/game_history.h"
#include "core/state/game_state.h"

namespace korvane {

// The columns of the statistics table: the ten counts every slot keeps, in
// the slot's order, then the losses score.
constexpr int kStatisticsColumns = 11;
struct StatisticsColumn {
  const char* title;   // on two lines where it is long
  bool fewerIsBetter;  // the losses, the battles lost and the reinforcement turns
};
extern const std::array<StatisticsColumn, kStatisticsColumns> kStatisticsColumnTable;

struct StatisticsRow {
  int player = 0;
  std::string name;
  std::array<std::int32_t, kStatisticsColumns> values{};
  std::array<bool, kStatisticsColumns> leads{};  // holds the best value of the column
};

// In a game with hidden territories the course of the game would tell what
// the board hides: it is shown once the game is won, not while it is played.
bool StatisticsHidden(const GameState& state);

// One row per player of the game, in seat order.
std::vector<StatisticsRow> StatisticsRows(const GameState& state);

// Whether a seat takes part: a computers-only game leaves seat 1 empty, and
// a seat that holds nothing and counted nothing never played.
bool SeatPlays(const GameState& state, int player);

// The name the chart's legend and the table show for a player.
std::string SeatName(const GameState& state, int player);

// Where a point sits on the turn axis, in rounds: the last seat's turn ends
// its round on a whole number.
double RoundsAt(const HistoryPoint& point, int playerCount);

// The index of the point nearest `rounds` on the turn axis, or -1 when the
// history is empty.
int PointNearest(const GameHistory& history, double rounds);

// What a hover over the chart tells: the turn and every player's values.
std::string PointSummary(const GameState& state, const GameHistory& history, int index);

// What a continent marker says: who gained or broke which continent, when.
std::string ContinentEventText(const GameState& state, const ContinentEvent& event);

}  // namespace korvane
