// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/lan_prompts.h"

#include "core/game.h"
#include "core/net/lan_conversation.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"

namespace korvane {

namespace {

// Keeps the status pane and the New and Open flags in step as a network game is joined, hosted or
// given up. The paths that end an attempt turn both flags on again, so the player can start over.
void OfferNewAndOpen(Game& game) {
  game.state.commands.newGame = game.state.commands.open = true;
}

}  // namespace

bool SearchesForHost(const std::string& entry) {
  // Compares by character code: an empty entry or " host" sorts below "0" (a space is 32, "0" is
  // 48) and searches, while "server" does not.
  return !(entry >= std::string("0"));
}

void JoinCancelled(Game& game) {
  OfferNewAndOpen(game);
  SetStatusText(game, " ");
}

void NoHostFound(Game& game) {
  game.dialogs.hostName.clear();
  SetStatusText(game, lan_text::kNoServer);
}

void LinkLostBeforeStart(Game& game, bool hostAnswered) {
  const GameState& s = game.state;
  // With newGame already on, for instance after JoinCancelled, a link that closes late must not
  // overwrite the pane.
  if (s.gameKind != GameKind::LanJoin || s.setupRound != 0 || s.commands.newGame) return;
  SetStatusText(game, hostAnswered ? lan_text::kHostClosedLobby : lan_text::kNoServer);
  OfferNewAndOpen(game);
}

void ListenFailed(Game& game, int port) {
  game.UI().ShowError("Cannot host a network game: port " + std::to_string(port) +
                      " is in use by another program.");
  SetStatusText(game, " ");
  OfferNewAndOpen(game);
}

void LanPartsMissing(Game& game, const std::string& reason) {
  game.UI().ShowError("Cannot start a network game: its network part could not be loaded.\n\n" +
                      reason);
  SetStatusText(game, " ");
  OfferNewAndOpen(game);
}

bool LobbyKey(Game& game, LanConversation& lan) {
  if (!lan.OnStartKey()) return false;
  // Once the game runs, New and Open would leave the others without a host.
  game.state.commands.newGame = game.state.commands.open = lan.WaitingForJoiners();
  return true;
}

}  // namespace korvane
