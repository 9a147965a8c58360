// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/statistics_view.h"

#include <algorithm>

#include "core/rules/player_labels.h"

namespace korvane {

// Turns each seat's counters and the recorded turn history into table rows, axis positions and
// text for a statistics view. StatisticsRows makes a row for each seat that SeatPlays accepts,
// with its values in this table's column order, then uses the table's flag to mark the leaders.
// RoundsAt defines the turn axis and PointNearest searches along it; the resulting index can go
// straight to PointSummary, which answers an empty text for -1. Everything here reads the game
// state and history without changing them.
const std::array<StatisticsColumn, kStatisticsColumns> kStatisticsColumnTable = {{
    {"Battles", false},
    {"Attacks\nmade", false},
    {"Reinforcement\nturns", true},  // each costs a loss
    {"Armies sent\nto attack", false},
    {"Battles\nlost", true},
    {"Battles\nwon", false},
    {"Continent\narmies", false},
    {"Card\narmies", false},
    {"Continents\nbroken", false},
    {"Continents\ngained", false},
    {"Losses", true},
}};

bool SeatPlays(const GameState& s, int player) {
  if (player < 1 || player > s.playerCount) return false;
  if (s.gameKind == GameKind::ComputersOnly && player == 1) return false;
  // A seat dealt nothing (player 1 of a computers-only game, opened) never
  // played; one knocked out keeps its counts.
  const PlayerSlot& slot = s.players[player];
  // Any one sign is enough: a knocked-out seat owns no territory, but its losses or a single
  // nonzero count still keep it in.
  return slot.territoryCountOwned > 0 || slot.losses != 0 || slot.stats != PlayerStats{};
}

// An empty name and a single space both count as unnamed and fall back to the label. The seat
// number is used as an index unchecked, so callers must pass a valid one.
std::string SeatName(const GameState& s, int player) {
  const std::string& name = s.playerNames[player];
  return name.empty() || name == " " ? PlayerLabel(s, player) : name;
}

std::vector<StatisticsRow> StatisticsRows(const GameState& s) {
  std::vector<StatisticsRow> rows;
  for (int p = 1; p <= s.playerCount && p <= kMaxPlayers; ++p) {
    if (!SeatPlays(s, p)) continue;
    const PlayerSlot& slot = s.players[p];
    const PlayerStats& st = slot.stats;
    StatisticsRow row;
    row.player = p;
    row.name = SeatName(s, p);
    // Filled by position, so this order must match kStatisticsColumnTable; otherwise a count would
    // appear under another title and be judged by the wrong flag.
    row.values = {st.battles,
                  st.attacksMade,
                  st.reinforcementTurns,
                  st.armiesSentToAttack,
                  st.battlesLost,
                  st.battlesWon,
                  st.continentArmiesReceived,
                  st.cardArmiesReceived,
                  st.continentsBroken,
                  st.continentsGained,
                  slot.losses};
    rows.push_back(std::move(row));
  }
  // The best of a column leads, unless every player holds it.
  for (int c = 0; c < kStatisticsColumns; ++c) {
    // rows.front() below needs at least one row.
    if (rows.empty()) break;
    const auto value = [c](const StatisticsRow& r) {
      return r.values[static_cast<std::size_t>(c)];
    };
    const bool fewer = kStatisticsColumnTable[static_cast<std::size_t>(c)].fewerIsBetter;
    std::int32_t best = value(rows.front());
    std::int32_t worst = best;
    for (const StatisticsRow& r : rows) {
      best = fewer ? std::min(best, value(r)) : std::max(best, value(r));
      worst = fewer ? std::max(worst, value(r)) : std::min(worst, value(r));
    }
    // Equal extremes mean that all rows tie, which includes a table with a single row; the
    // column's leads then stay false.
    if (best == worst) continue;
    // Ties share the lead: battles lost of 3, 5 and 3 give best 3 and worst 5, so the first and
    // third rows are both marked.
    for (StatisticsRow& r : rows) r.leads[static_cast<std::size_t>(c)] = value(r) == best;
  }
  return rows;
}

// With 4 players, seat 2 in round 3 sits at 2 + 2/4 = 2.5 and seat 4 at 3.0. A player count below
// 1 is raised to 1 to avoid dividing by zero.
double RoundsAt(const HistoryPoint& point, int playerCount) {
  const int n = std::max(playerCount, 1);
  return (point.round - 1) + static_cast<double>(point.player) / n;
}

int PointNearest(const GameHistory& history, double rounds) {
  const std::vector<HistoryPoint>& points = history.points();
  if (points.empty()) return -1;
  const int n = history.playerCount();
  // The binary search relies on the points being stored in ascending RoundsAt order.
  const auto after =
      std::lower_bound(points.begin(), points.end(), rounds,
                       [n](const HistoryPoint& p, double x) { return RoundsAt(p, n) < x; });
  if (after == points.begin()) return 0;
  if (after == points.end()) return static_cast<int>(points.size()) - 1;
  const auto before = after - 1;
  // A position exactly halfway goes to the earlier point: 2.375 between 2.25 and 2.5 picks 2.25.
  const bool nearerBefore = rounds - RoundsAt(*before, n) <= RoundsAt(*after, n) - rounds;
  return static_cast<int>((nearerBefore ? before : after) - points.begin());
}

std::string PointSummary(const GameState& s, const GameHistory& history, int index) {
  const std::vector<HistoryPoint>& points = history.points();
  if (index < 0 || index >= static_cast<int>(points.size())) return {};
  const HistoryPoint& point = points[static_cast<std::size_t>(index)];
  std::string text = "Round " + std::to_string(point.round) + ", turn " +
                     std::to_string(point.turn) + ": " + SeatName(s, point.player);
  for (int p = 1; p <= history.playerCount(); ++p) {
    // The history's own player count bounds the loop, so this also skips seats beyond the state's
    // count.
    if (!SeatPlays(s, p)) continue;
    const HistoryValues& v = point.players[p];
    text += "\n" + SeatName(s, p) + ": " + std::to_string(v.territories) + " territories, " +
            std::to_string(v.armies) + " armies, " + std::to_string(v.cards) + " cards, " +
            std::to_string(v.continents) + " continents";
  }
  return text;
}

std::string ContinentEventText(const GameState& s, const ContinentEvent& event) {
  return "Turn " + std::to_string(event.turn) + ": " + SeatName(s, event.player) +
         (event.change == ContinentChange::Gained ? " gained" : " broke") + " continent " +
         std::to_string(event.continent);
}

bool StatisticsHidden(const GameState& state) {
  return state.hiddenTerritories && state.currentPlayer != 0 && !state.gameWon;
}

}  // namespace korvane
