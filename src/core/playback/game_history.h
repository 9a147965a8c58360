// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/state/game_state.h"
#include "core/state/table.h"

namespace korvane {

// Past this many points (or continent events) the older half keeps every
// second one, so an endless game stays small.
constexpr int kHistoryLimit = 2000;

// One player's share of the board at the end of a turn.
struct HistoryValues {
  std::int32_t territories = 0;
  std::int32_t armies = 0;  // on the board
  std::int32_t cards = 0;   // in hand
  std::int32_t continents = 0;
  friend constexpr bool operator==(const HistoryValues&, const HistoryValues&) = default;
};

// The board at the end of one turn.
struct HistoryPoint {
  std::int32_t turn = 0;    // turns ended since the history began, from 1
  std::int32_t round = 0;   // the pass over the players the turn belonged to, from 1
  std::int32_t player = 0;  // whose turn ended
  Table<HistoryValues, kMaxPlayers> players;
  friend constexpr bool operator==(const HistoryPoint&, const HistoryPoint&) = default;
};

// The board at a turn's end as one machine shows it: every player's values
// and the continents each holds whole, a bit per continent.
struct BoardAtTurnEnd {
  Table<HistoryValues, kMaxPlayers> values;
  Table<std::uint32_t, kMaxPlayers> continentsHeld;
};

enum class ContinentChange : std::int32_t { Gained, Broken };

// A continent taken whole, or one another player held and lost, in the turn
// of `player`.
struct ContinentEvent {
  std::int32_t turn = 0;
  std::int32_t player = 0;
  std::int32_t continent = 0;
  ContinentChange change = ContinentChange::Gained;
  friend constexpr bool operator==(const ContinentEvent&, const ContinentEvent&) = default;
};

// The course of the game as the board has shown it: one point per turn
// end. A turn played ahead of the board waits until the playback has shown
// its last entry, so nothing here is ahead of what the players saw. Kept
// with the game but never saved or sent: every machine records its own.
class GameHistory {
 public:
  // Starts again, for a game just dealt or opened; the next turn belongs
  // to `firstRound`.
  void Reset(const GameState& state, std::int32_t firstRound);

  // The turn of `player` has ended. It is shown once the playback has
  // played `shownAt` entries; `played` is how many it has played now.
  void RecordTurnEnd(const GameState& state, int player, std::int32_t shownAt, std::int32_t played);
  // The same from a board taken elsewhere than the state: a LAN joiner's
  // state runs ahead of what its board shows.
  void RecordTurnEnd(const BoardAtTurnEnd& board, int player, std::int32_t shownAt,
                     std::int32_t played);
  // The playback has played `played` entries of its queue.
  void PlaybackReached(std::int32_t played);
  // The playback queue has played out: whatever waits is shown.
  void PlaybackDone();

  int playerCount() const { return playerCount_; }
  const std::vector<HistoryPoint>& points() const { return points_; }
  const std::vector<ContinentEvent>& events() const { return events_; }
  // Changes whenever points are added; `layout` only when the points
  // already there changed (reset or thinned), so a view may append the
  // rest.
  std::uint64_t revision() const { return revision_; }
  std::uint64_t layout() const { return layout_; }
  std::size_t MemoryBytes() const;

 private:
  struct Waiting {
    std::int32_t shownAt;
    HistoryPoint point;
    std::vector<ContinentEvent> events;
  };
  void Show(Waiting&& waiting);

  int playerCount_ = 0;
  std::int32_t turn_ = 0;
  std::int32_t round_ = 1;
  std::int32_t lastPlayer_ = 0;
  Table<std::uint32_t, kMaxPlayers> continentsHeld_;  // a bit per continent
  std::vector<HistoryPoint> points_;
  std::vector<ContinentEvent> events_;
  std::deque<Waiting> waiting_;
  std::uint64_t revision_ = 0;
  std::uint64_t layout_ = 0;
};

// The values of every player as the board holds them now: territories and
// armies counted from the territories, cards and continents from the slots.
Table<HistoryValues, kMaxPlayers> BoardValues(const GameState& state);
// BoardValues with the continents held.
BoardAtTurnEnd BoardNow(const GameState& state);

}  // namespace korvane
