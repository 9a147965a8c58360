// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/playback/game_history.h"

#include <algorithm>
#include <utility>

namespace korvane {

namespace {

// Records the board after each turn and lets it appear only when the playback has caught up.
// RecordTurnEnd numbers the turn, compares the continents held with the previous record, and
// either shows the result at once or queues it; PlaybackReached and PlaybackDone empty that queue
// from the front through Show. Reset comes first for a new game, as it sets the round, last player
// and continents that later turns are compared with.
std::uint32_t HeldMask(const GameState& s, int player) {
  std::uint32_t mask = 0;
  for (int c = 1; c <= s.continentCount && c <= kMaxContinents; ++c) {
    // Continent c has bit c, so holding 1 and 3 gives 2 + 8 = 10; bit 0 stays unused.
    if (s.players[player].continentOwned[c] != 0) mask |= 1u << c;
  }
  return mask;
}

// Keeps every second entry of the older half once the limit is passed.
template <typename T>
bool Thin(std::vector<T>& entries) {
  if (entries.size() <= static_cast<std::size_t>(kHistoryLimit)) return false;
  // With 2001 entries half is 1000: 500 of the older ones stay and the 1001 newer ones follow,
  // 1501 in all. Writing never runs ahead of reading, so the order holds without a second vector.
  const std::size_t half = entries.size() / 2;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < half; i += 2) entries[kept++] = std::move(entries[i]);
  for (std::size_t i = half; i < entries.size(); ++i) entries[kept++] = std::move(entries[i]);
  entries.resize(kept);
  return true;
}

}  // namespace

Table<HistoryValues, kMaxPlayers> BoardValues(const GameState& s) {
  Table<HistoryValues, kMaxPlayers> values;
  for (int t = 1; t <= s.territoryCount; ++t) {
    const TerritoryState& ts = s.territories[t];
    // An owner outside the player range has no row in the table, so such a territory counts for
    // nobody.
    if (ts.owner < 1 || ts.owner > kMaxPlayers) continue;
    ++values[ts.owner].territories;
    values[ts.owner].armies += ts.armies;
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const PlayerSlot& slot = s.players[p];
    for (const std::int32_t n : slot.cards) values[p].cards += n;
    for (int c = 1; c <= s.continentCount && c <= kMaxContinents; ++c) {
      values[p].continents += slot.continentOwned[c] != 0 ? 1 : 0;
    }
  }
  return values;
}

void GameHistory::Reset(const GameState& s, std::int32_t firstRound) {
  playerCount_ = std::clamp(s.playerCount, 0, kMaxPlayers);
  turn_ = 0;
  const int current = std::clamp(s.currentPlayer, 0, kMaxPlayers);
  round_ = std::max(firstRound, 1);
  // The current player's turn still belongs to the first round.
  lastPlayer_ = current > 0 ? current - 1 : 0;
  // Continents held at the start are the baseline and so raise no Gained event.
  for (int p = 1; p <= kMaxPlayers; ++p) continentsHeld_[p] = HeldMask(s, p);
  points_.clear();
  events_.clear();
  waiting_.clear();
  ++revision_;
  ++layout_;
}

BoardAtTurnEnd BoardNow(const GameState& s) {
  BoardAtTurnEnd board{BoardValues(s), {}};
  for (int p = 1; p <= kMaxPlayers; ++p) board.continentsHeld[p] = HeldMask(s, p);
  return board;
}

void GameHistory::RecordTurnEnd(const GameState& s, int player, std::int32_t shownAt,
                                std::int32_t played) {
  RecordTurnEnd(BoardNow(s), player, shownAt, played);
}

void GameHistory::RecordTurnEnd(const BoardAtTurnEnd& board, int player, std::int32_t shownAt,
                                std::int32_t played) {
  if (player < 1 || player > kMaxPlayers) return;
  // The order wrapped round: a new pass over the players began.
  if (player <= lastPlayer_) ++round_;
  lastPlayer_ = player;
  Waiting w{shownAt, {}, {}};
  w.point.turn = ++turn_;
  w.point.round = round_;
  w.point.player = player;
  w.point.players = board.values;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    const std::uint32_t now = board.continentsHeld[p];
    const std::uint32_t before = continentsHeld_[p];
    continentsHeld_[p] = now;
    // Going from mask 2 to 10 leaves 8 here, so only continent 3 is looked at below.
    const std::uint32_t changed = now ^ before;
    if (changed == 0) continue;
    for (int c = 1; c <= kMaxContinents; ++c) {
      const std::uint32_t bit = 1u << c;
      if (!(changed & bit)) continue;
      // Only the player on turn can gain and only the others can be broken; any other change just
      // moves the baseline.
      if ((now & bit) && p == player) {
        w.events.push_back({w.point.turn, player, c, ContinentChange::Gained});
      } else if ((before & bit) && p != player) {
        w.events.push_back({w.point.turn, player, c, ContinentChange::Broken});
      }
    }
  }
  // Behind a turn still waiting, even one shown at once waits: the points
  // keep the order of the turns.
  if (shownAt <= played && waiting_.empty()) {
    Show(std::move(w));
  } else {
    waiting_.push_back(std::move(w));
  }
}

void GameHistory::PlaybackReached(std::int32_t played) {
  // Stops at the first turn not yet due, even if a later one is, to keep the turn order.
  while (!waiting_.empty() && waiting_.front().shownAt <= played) {
    Show(std::move(waiting_.front()));
    waiting_.pop_front();
  }
}

void GameHistory::PlaybackDone() {
  while (!waiting_.empty()) {
    Show(std::move(waiting_.front()));
    waiting_.pop_front();
  }
}

void GameHistory::Show(Waiting&& w) {
  points_.push_back(std::move(w.point));
  for (ContinentEvent& e : w.events) events_.push_back(e);
  // Both calls run before the test, because inside the || a thinning of the points would skip that
  // of the events.
  const bool thinnedPoints = Thin(points_);
  const bool thinnedEvents = Thin(events_);
  if (thinnedPoints || thinnedEvents) ++layout_;
  ++revision_;
}

std::size_t GameHistory::MemoryBytes() const {
  // Capacity is counted, not size, since reserved space takes memory too.
  std::size_t bytes = sizeof(*this) + points_.capacity() * sizeof(HistoryPoint) +
                      events_.capacity() * sizeof(ContinentEvent);
  for (const Waiting& w : waiting_)
    bytes += sizeof(Waiting) + w.events.capacity() * sizeof(ContinentEvent);
  return bytes;
}

}  // namespace korvane
