// SPDX-License-Identifier: GPL-3.0-or-later
// LanConversation's links and its end. The lobby, the sending, the receiving
// of each side, the hand-overs, the mirroring and the display steps have a
// lan_*.cpp file each.
#include "core/net/lan_conversation.h"

#include "core/game.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"

namespace korvane {

LanConversation::LanConversation(Game& game, LanTransport& transport, int port)
    : game_(game), transport_(transport), port_(port) {
  game_.lan = this;
}

LanConversation::~LanConversation() {
  if (game_.lan == this) game_.lan = nullptr;
}

bool LanConversation::Connected() const {
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open) return true;
  }
  return false;
}

bool LanConversation::IsHost() const {
  return game_.state.ownSeat == 1;
}

int LanConversation::SlotOfSeat(int seat) const {
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open && links_[k].seat == seat) return k;
  }
  return 0;
}

void LanConversation::ShowStatus(const std::string& text) {
  SetStatusText(game_, text);
}

void LanConversation::OnQuitConfirmed() {
  const GameState& s = game_.state;
  FlushDrawn();
  if (ended_ || s.gameWon) return;
  if (IsHost() && s.joinerCount > 0) {
    Broadcast(MsgCode::HostQuit);
  } else if (s.ownSeat >= 2 && started_) {
    SendToHost(MsgCode::JoinerQuit);
  }
  ended_ = true;
}

void LanConversation::OnClosed(int slot) {
  const GameState& s = game_.state;
  if (slot < 1 || slot > kLanSlots || !links_[slot].open) return;
  if (IsHost() && (waitingForJoiners_ || links_[slot].seat == 0)) {
    // Before the start a connection's end is its own: a probe, a peer that
    // gave up or a joiner that left goes alone, and the others keep their
    // places.
    LeaveLobby(slot);
    return;
  }
  // A player's connection is gone: every connection closes.
  for (int k = 1; k <= kLanSlots; ++k) {
    if (!links_[k].open) continue;
    transport_.Close(k);
    links_[k].open = false;
  }
  if (ended_) return;
  // Nobody can play the lost player's part. Waiting for an acknowledgement
  // to fail would end the game too, but the machine that waits for a turn
  // to come back has none pending and would wait for ever.
  const bool running = IsHost() ? s.setupRound > 0 : started_;
  if (running && !s.gameWon) End(lan_text::kNetworkErrors);
}

void LanConversation::End(const std::string& text) {
  ended_ = true;
  pending_ = {};
  game_.UI().StopTimer();
  // Closed before the box waits for its OK: whoever said goodbye learns at
  // once that it was heard.
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open) transport_.Close(k);
    links_[k].open = false;
  }
  game_.UI().ShowGameEnd(text);
  game_.UI().Quit();
}

}  // namespace korvane
