// SPDX-License-Identifier: GPL-3.0-or-later
// The display steps that received messages and the host's relays ask for.
#include "core/net/lan_conversation.h"

#include "core/game.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"

namespace korvane {

// Empties territoryMark before the loop, so no territory is redrawn while an old mark still
// stands; territoryPicked keeps its values.
void LanConversation::ClearMarksAndRedraw() {
  GameState& s = game_.state;
  s.territoryMark.Fill(YesNo::No);
  for (int t = 1; t <= s.territoryCount; ++t) DrawTerritory(game_, t, false);
  game_.UI().RepaintStatusPanel();
}

// The number may come straight from a joiner's snapshot, so one outside 1..continentCount changes
// nothing. After a win the board stays as GameWon marked it.
void LanConversation::MarkContinent(int continent, bool marked) {
  GameState& s = game_.state;
  if (continent < 1 || continent > s.continentCount || s.gameWon) return;
  const Continent& area = game_.map.continents[continent];
  for (int i = 1; i <= area.memberCount; ++i) {
    s.territoryPicked[area.members[i]] = ToYesNo(marked);
    DrawTerritory(game_, area.members[i], marked);
  }
}

// Takes currentPlayer as the winner, so it must run before the turn passes on.
void LanConversation::GameWon() {
  GameState& s = game_.state;
  MarkAllTerritories(game_, true);
  const int winner = s.currentPlayer;
  ShowStatus(lan_text::WonText(s.playerNames[winner], s.players[winner].losses));
  s.gameWon = true;
}

// The closing is queued behind three pauses, so the window goes when playback reaches that entry.
void LanConversation::OpenCardWindowForAWhile() {
  game_.UI().OpenCardWindow(game_.exchange);
  for (int i = 0; i < 3; ++i) AddMessagePause(game_);
  AddMessageEntry(game_, MessageKind::CloseCardWindow);
}

}  // namespace korvane
