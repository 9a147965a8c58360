// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/playback/queues.h"

#include "core/game.h"

namespace korvane {

namespace {

// Fills the game's two playback queues, one of screen actions and one of messages. Entry and
// TextEntry build the records. Status and message texts go in through AppendText, which drops them
// once the queue holds its limit of entries, while the rest go through Append and are kept, so a
// full queue loses no moves.
QueuedAction Entry(std::int32_t kind, std::int32_t arg1 = 0) {
  QueuedAction e;
  e.kind = kind;
  e.args[1] = arg1;
  return e;
}

QueuedAction TextEntry(std::int32_t kind, const std::string& text) {
  // The first argument of a text entry is the text's length in bytes.
  QueuedAction e = Entry(kind, static_cast<std::int32_t>(text.size()));
  e.text = text;
  return e;
}

}  // namespace

void QueueStatusText(Game& game, const std::string& text) {
  if (game.state.QuickMode()) return;
  QueueStatusTextAlways(game, text);
}

void QueueStatusTextAlways(Game& game, const std::string& text) {
  game.actions.AppendText(TextEntry(static_cast<std::int32_t>(ActionKind::StatusText), text));
}

void QueuePause(Game& game) {
  QueueAction(game, ActionKind::Pause);
}

void QueueCurrentPlayer(Game& game) {
  QueueAction(game, ActionKind::CurrentPlayer, game.state.currentPlayer);
}

void QueueTerritory(Game& game, int territory) {
  GameState& s = game.state;
  const TerritoryState& t = s.territories[territory];
  // Armies and owner are copied as they are now, so later changes to the territory do not alter
  // what is played back.
  QueueAction(game, ActionKind::Territory, territory, t.armies, t.owner, s.drawMarked ? 1 : 0);
  s.territoryMark[territory] = ToYesNo(s.drawMarked);
}

void QueueAction(Game& game, ActionKind kind, std::int32_t arg1, std::int32_t arg2,
                 std::int32_t arg3, std::int32_t arg4, std::int32_t arg5, std::int32_t arg6) {
  QueuedAction e = Entry(static_cast<std::int32_t>(kind), arg1);
  e.args[2] = arg2;
  e.args[3] = arg3;
  e.args[4] = arg4;
  e.args[5] = arg5;
  e.args[6] = arg6;
  game.actions.Append(std::move(e));
}

void AddMessage(Game& game, const std::string& text) {
  game.messages.AppendText(TextEntry(static_cast<std::int32_t>(MessageKind::Text), text));
}

void AddMessagePause(Game& game) {
  AddMessageEntry(game, MessageKind::Pause);
}

void AddMessageEntry(Game& game, MessageKind kind, std::int32_t arg1) {
  game.messages.Append(Entry(static_cast<std::int32_t>(kind), arg1));
}

void AddJoinRequest(Game& game, const std::string& text) {
  // Append is used although the entry carries text, so a join request is kept even when the log
  // already holds 100 entries.
  game.messages.Append(TextEntry(static_cast<std::int32_t>(MessageKind::JoinRequest), text));
}

}  // namespace korvane
