// SPDX-License-Identifier: GPL-3.0-or-later
// The lobby: hosting, joining, the connections that come in before the start
// and the start itself (F2 on the host).
#include "core/net/lan_conversation.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/net/lan_conversation_internal.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/setup.h"

namespace korvane {

using lan_detail::CodeOf;

namespace {

// The leading decimal digits of an answer; 0 when there are none.
int LeadingNumber(const std::string& text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9' || value > 100) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Timer steps of the lobby (768 ms each) a connection may stay silent before
// its hello: about five seconds, ample for a joiner, which says hello two
// steps after it connects.
constexpr int kHelloTicks = 7;

}  // namespace

void LanConversation::StartHosting() {
  GameState& s = game_.state;
  game_.UI().StartTimer(768);
  ShowStatus(lan_text::kWaitingForJoiners);
  transport_.Listen(port_);
  registeredPlayers_ = 1;
  lobbyPlayerCount_ = s.playerCount;
  waitingForJoiners_ = true;
  s.ownSeat = 1;
  s.joinerCount = 0;
  s.seatCount = 0;
}

void LanConversation::StartJoining(const std::string& hostName) {
  GameState& s = game_.state;
  ShowStatus(lan_text::kWaitingForHost);
  links_[1] = {};
  links_[1].open = true;
  links_[1].seat = 1;
  transport_.Connect(1, hostName, port_);
  registeredPlayers_ = 1;
  AddMessagePause(game_);
  AddMessagePause(game_);
  AddJoinRequest(game_, s.playerNames[1]);
  s.ownSeat = 2;
}

void LanConversation::OnConnectionWaiting() {
  if (!IsHost() || ended_ || !waitingForJoiners_) return;
  AcceptWaiting();
}

// One report may stand for several connections, and one that came while
// every slot was taken is not reported again: every free slot takes the
// oldest waiting one.
void LanConversation::AcceptWaiting() {
  GameState& s = game_.state;
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open) continue;
    if (!transport_.Accept(k)) return;
    links_[k] = {};
    links_[k].open = true;
    ++s.joinerCount;
  }
}

void LanConversation::LeaveLobby(int slot) {
  const bool seated = links_[slot].seat >= 2;
  RemoveFromLobby(slot);
  if (seated) {
    SendRosters();
    game_.UI().RepaintStatusPanel();
    ShowStatus(registeredPlayers_ > 1 ? lan_text::kPressF2 : lan_text::kWaitingForJoiners);
  }
  if (waitingForJoiners_ && !ended_) AcceptWaiting();
}

// The seats stay 1..registeredPlayers_ with no gap, in the order of the
// hellos: a gap would start a game with a seat nobody plays.
void LanConversation::RemoveFromLobby(int slot) {
  GameState& s = game_.state;
  const int seat = links_[slot].seat;
  transport_.Close(slot);
  links_[slot] = {};
  --s.joinerCount;
  if (seat < 2) return;
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open && links_[k].seat > seat) --links_[k].seat;
  }
  for (int p = seat; p < registeredPlayers_; ++p) s.playerNames[p] = s.playerNames[p + 1];
  s.playerNames[registeredPlayers_].clear();
  --registeredPlayers_;
  // The player list shows no seat that is nobody's.
  s.playerCount = std::max(lobbyPlayerCount_, registeredPlayers_);
}

void LanConversation::SendRosters() {
  const GameState& s = game_.state;
  for (bool again = true; again;) {
    again = false;
    for (int k = 1; k <= kLanSlots && !again; ++k) {
      if (!links_[k].open || links_[k].seat < 2) continue;
      if (!SendRaw(k, BuildRosterMessage(s, registeredPlayers_, links_[k].seat),
                   CodeOf(MsgCode::Roster), HostSend::Own)) {
        // The seats behind it moved up: everyone hears again.
        RemoveFromLobby(k);
        again = true;
      }
    }
  }
}

void LanConversation::CloseSilentLinks() {
  if (!IsHost() || !waitingForJoiners_) return;
  bool freed = false;
  for (int k = 1; k <= kLanSlots; ++k) {
    Link& link = links_[k];
    if (!link.open || link.seat != 0) continue;
    if (++link.ticksWithoutHello <= kHelloTicks) continue;
    RemoveFromLobby(k);
    freed = true;
  }
  if (freed) AcceptWaiting();
}

bool LanConversation::OnStartKey() {
  GameState& s = game_.state;
  if (!IsHost() || !waitingForJoiners_ || ended_) return false;
  // A game without a joiner could only end in network errors.
  if (registeredPlayers_ < 2) {
    ShowStatus(lan_text::kNobodyJoined);
    return true;
  }
  waitingForJoiners_ = false;
  ShowStatus(" ");
  const int computers = registeredPlayers_ < kMaxSeats ? AskComputerCount() : 0;
  ShowStatus(" ");
  transport_.StopListening();
  CloseUnnamedLinks();

  s.humanCount = 1;
  s.seatCount = registeredPlayers_;
  s.playerCount = registeredPlayers_ + computers;
  for (int p = s.seatCount + 1; p <= s.playerCount; ++p) s.playerNames[p] = ComputerPlayerName(p);
  DealTerritories(game_);
  // The player to move and the round go into the start message, so they are
  // set before it is built.
  s.currentPlayer = 1;
  s.setupRound = 1;
  {
    Quiet quiet(*this);
    for (int t = 1; t <= s.territoryCount; ++t) ShowTerritoryNow(game_, t, false);
  }
  game_.UI().MarkImageStale();
  game_.UI().RepaintStatusPanel();
  Broadcast(MsgCode::GameStart);

  if (s.capitalCities) {
    s.phase = TurnPhase::CapitalSelection;
    AddMessage(game_, "Select your capital city");
  } else {
    s.phase = TurnPhase::InitialPlacement;
    s.initialArmiesLeft = InitialArmies(s);
    AddMessage(game_, lan_text::kPlacementPrompt + std::to_string(s.initialArmiesLeft));
  }
  return true;
}

// Asks until the seated players and the computers make a game of three to
// five players.
int LanConversation::AskComputerCount() {
  ShowStatus(lan_text::kPlayerLimits);
  for (;;) {
    const std::string answer = game_.UI().AskName(lan_text::kComputersQuestion).value_or("1");
    const int computers = LeadingNumber(answer);
    const int total = registeredPlayers_ + computers;
    if (total >= 3 && total <= kMaxSeats && answer >= std::string("0")) return computers;
  }
}

// Probes that never said who they are.
void LanConversation::CloseUnnamedLinks() {
  GameState& s = game_.state;
  for (int k = 1; k <= kLanSlots; ++k) {
    if (links_[k].open && links_[k].seat == 0) {
      transport_.Close(k);
      links_[k] = {};
      --s.joinerCount;
    }
  }
}

}  // namespace korvane
