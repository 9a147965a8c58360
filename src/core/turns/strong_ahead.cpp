// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turns/strong_ahead.h"

#include "core/game.h"
#include "core/turns/lifecycle.h"
#include "core/turns/timer_tick.h"

namespace korvane {

bool StrongTurnsDue(const Game& game) {
  const GameState& s = game.state;
  // A LAN host runs its computers inside the conversation's hand-over, not
  // in a tick of its own.
  if (IsLanGame(s) || s.gameOver) return false;
  const ActionQueue& actions = game.actions;
  const MessageLog& messages = game.messages;
  // OnTimerTick plays no message while an action is left, so the next tick can only run the
  // computers once this queue has played out.
  if (actions.playPosition < actions.Count()) return false;
  if (messages.playPosition >= messages.Count()) return false;
  // playPosition counts the entries already played, so as an index it names the next one: after
  // two messages, entries[2] is the third.
  const QueuedAction& next = messages.entries[static_cast<std::size_t>(messages.playPosition)];
  if (static_cast<MessageKind>(next.kind) != MessageKind::ComputersTurns) return false;
  for (int p = 1; p <= s.playerCount; ++p) {
    if (game.strong.seats[static_cast<std::size_t>(p)] && s.players[p].territoryCountOwned > 0) {
      return true;
    }
  }
  return false;
}

std::vector<StrongChoice> WorkOutStrongTurns(Game& copy) {
  // The tick tests both pointers before using them, so clearing them keeps its playback away from
  // the scores and the LAN conversation.
  copy.scores = nullptr;
  copy.lan = nullptr;
  copy.strong.keepChoices = true;
  copy.strong.made.clear();
  OnTimerTick(copy);
  return copy.strong.made;
}

}  // namespace korvane
