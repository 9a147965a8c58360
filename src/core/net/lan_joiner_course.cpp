// SPDX-License-Identifier: GPL-3.0-or-later
// The joiner's course of the game. The host records its history from its
// own state at every turn's end; a joiner's state is the host's, loaded
// from snapshots that run ahead of the joiner's board while the host's
// replay plays. So the joiner records the same turn ends when its board
// shows them, from the board as the replay and the live moves drew it.
#include <numeric>

#include "core/game.h"
#include "core/net/lan_conversation.h"

namespace korvane {

namespace {

std::int32_t HandSize(const PlayerSlot& slot) {
  return std::accumulate(slot.cards.begin(), slot.cards.end(), std::int32_t{0});
}

}  // namespace

void LanConversation::CourseBegins() {
  const GameState& s = game_.state;
  course_ = {};
  course_.territories = s.territories;
  for (int p = 1; p <= kMaxPlayers; ++p) {
    course_.cards[p] = HandSize(s.players[p]);
    course_.turns[p] = s.turnsTaken[p];
  }
  game_.history.Reset(s, 1);
}

void LanConversation::CourseTerritoryShown(int territory, const TerritoryState& shown) {
  if (IsHost() || !started_ || territory < 1 || territory > game_.state.territoryCount) return;
  course_.territories[territory] = shown;
}

int LanConversation::CourseNextPlayer() const {
  const GameState& s = game_.state;
  Table<int, kMaxPlayers> held;
  for (int t = 1; t <= s.territoryCount; ++t) {
    const int owner = course_.territories[t].owner;
    if (owner >= 1 && owner <= kMaxPlayers) ++held[owner];
  }
  int next = course_.player;
  for (int i = 0; i < s.playerCount; ++i) {
    next = next % s.playerCount + 1;
    if (held[next] > 0) return next;
  }
  return 0;
}

void LanConversation::CourseTurnShown(int player, bool caughtUp) {
  const GameState& s = game_.state;
  if (IsHost() || !started_ || ended_) return;
  if (player < 1 || player > s.playerCount) return;
  if (course_.player == 0) {
    // The placement has no turns: the first begins once the host has
    // replayed every placement, so the snapshot knows it is over.
    if (!caughtUp || s.setupRound <= s.playerCount) return;
    course_.territories = s.territories;
    course_.player = player;
    course_.open = true;
    return;
  }
  // A turn passes to the next player still on the board. The player shown
  // already (the host's list redrawn after a change of look) ends no turn,
  // nor does any other.
  if (player == course_.player || player != CourseNextPlayer()) return;
  if (caughtUp) course_.territories = s.territories;
  if (course_.open) CourseRecord(caughtUp, 0, 0);
  course_.player = player;
  course_.open = true;
}

void LanConversation::CourseOwnTurnEnded() {
  const GameState& s = game_.state;
  if (IsHost() || !started_ || s.ownSeat < 1) return;
  // This machine played the turn: its state is its board.
  course_.territories = s.territories;
  course_.player = s.ownSeat;
  CourseRecord(true, game_.actions.Count(), game_.actions.playPosition);
}

void LanConversation::CourseGameWon() {
  const GameState& s = game_.state;
  const int winner = s.currentPlayer;
  // The host records the winning turn of a computer only: a human's win
  // ends the game inside the turn, before its end.
  if (IsHost() || !started_ || winner <= registeredPlayers_ || winner > s.playerCount) return;
  course_.territories = s.territories;  // the end of the game comes after its replay
  course_.player = winner;
  CourseRecord(true, 0, 0);
}

// `caughtUp`: the snapshot is the board, hands included. Otherwise a hand is
// taken from it only while the host has played no turn of that player
// beyond those shown (a hand changes in its owner's turns only, or as the
// owner goes out), else the hand as of the last such moment stands.
void LanConversation::CourseRecord(bool caughtUp, std::int32_t shownAt, std::int32_t played) {
  const GameState& s = game_.state;
  const int ended = course_.player;
  ++course_.turns[ended];
  BoardAtTurnEnd board;
  for (int t = 1; t <= s.territoryCount; ++t) {
    const TerritoryState& shown = course_.territories[t];
    if (shown.owner < 1 || shown.owner > kMaxPlayers) continue;
    ++board.values[shown.owner].territories;
    board.values[shown.owner].armies += shown.armies;
  }
  for (int c = 1; c <= s.continentCount && c <= kMaxContinents; ++c) {
    const Continent& area = game_.map.continents[c];
    if (area.memberCount < 1) continue;
    const int owner = course_.territories[area.members[1]].owner;
    bool whole = owner >= 1 && owner <= kMaxPlayers;
    for (int i = 2; i <= area.memberCount && whole; ++i) {
      whole = course_.territories[area.members[i]].owner == owner;
    }
    if (!whole) continue;
    board.continentsHeld[owner] |= 1u << c;
    ++board.values[owner].continents;
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    // A player out keeps whatever hand is left for good.
    if (caughtUp || board.values[p].territories == 0 ||
        (s.turnsTaken[p] == course_.turns[p] && s.players[p].territoryCountOwned > 0)) {
      course_.cards[p] = HandSize(s.players[p]);
    }
    board.values[p].cards = course_.cards[p];
  }
  game_.history.RecordTurnEnd(board, ended, shownAt, played);
  course_.open = false;
}

}  // namespace korvane
