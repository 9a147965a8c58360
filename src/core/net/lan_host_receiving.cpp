// SPDX-License-Identifier: GPL-3.0-or-later
// The host's receiving: which messages a connection may send, and one
// handler per message code (or per group of codes handled alike).
#include "core/net/lan_conversation.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/net/lan_conversation_internal.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"

namespace korvane {

using lan_detail::CodeOf;
using lan_detail::IsAck;

namespace {

// Territory redraws relayed for one board of a joiner's turn: a pick and an
// unpick of every territory, and some more.
constexpr int kMostRelaysPerBoard = 4 * snapshot_layout::kTerritories;

// Refused moves a joiner may send in one turn; the next ends it.
constexpr int kMostRefusedMoves = 2;

// Whether a snapshot holds the board and hands the game holds.
bool SameBoard(const GameState& s, const DecodedSnapshot& d) {
  for (int t = 1; t <= snapshot_layout::kTerritories; ++t) {
    if (d.territories[t] != s.territories[t]) return false;
  }
  for (int p = 1; p <= snapshot_layout::kPlayers; ++p) {
    if (d.players[p].cards != s.players[p].cards) return false;
  }
  return d.cardDeck == s.cardDeck;
}

MoveMessage MoveMessageOf(std::int32_t code) {
  switch (static_cast<MsgCode>(code)) {
    case MsgCode::JoinerCardsTraded:
      return MoveMessage::CardsTraded;
    case MsgCode::TurnDone:
      return MoveMessage::TurnDone;
    case MsgCode::JoinerGameWon:
      return MoveMessage::GameWon;
    default:
      return MoveMessage::Board;
  }
}

}  // namespace

bool LanConversation::HostMayTake(const Link& link, std::int32_t code) const {
  if (link.seat == 0) {
    return (code == CodeOf(MsgCode::Hello) && waitingForJoiners_) || code == CodeOf(MsgCode::Probe);
  }
  switch (static_cast<MsgCode>(code)) {
    case MsgCode::PlacementBeginsAck:
    case MsgCode::TurnBeginsAck:
    case MsgCode::JoinerQuit:
      return true;
    case MsgCode::PlacementDone:
      return awaiting_ == Awaiting::Placement && awaitingSeat_ == link.seat && !handOverDue_;
    case MsgCode::TurnDone:
      return awaiting_ == Awaiting::Turn && awaitingSeat_ == link.seat && !handOverDue_;
    case MsgCode::JoinerTerritoryChanged:
    case MsgCode::JoinerCardsTraded:
    case MsgCode::JoinerContinentMarked:
    case MsgCode::JoinerContinentUnmarked:
    case MsgCode::JoinerGameWon:
      return awaiting_ != Awaiting::Nothing && awaitingSeat_ == link.seat && !handOverDue_;
    default:
      return false;
  }
}

void LanConversation::HostReceives(int slot, const NetMessage& message) {
  Link& link = links_[slot];
  const std::int32_t code = message.code;
  if (!HostMayTake(link, code)) {
    if (!HostAnswersRepeat(slot, code)) Refuse(slot, "a message not expected now");
    return;
  }
  if (code == CodeOf(MsgCode::Probe)) {
    HostOnProbe(slot);
    return;
  }
  if (code == CodeOf(MsgCode::Hello)) {
    HostOnHello(slot, message.payload);
    return;
  }
  if (IsAck(code)) {
    HostOnAck(slot, code);
    return;
  }
  if (code == CodeOf(MsgCode::JoinerQuit)) {
    HostOnJoinerQuit(slot, message.payload);
    return;
  }
  if (!HostChecksMove(slot, code, message.payload)) return;
  if (!SameBoard(game_.state, DecodeSnapshot(message.payload))) relayed_.clear();
  if (!Load(slot, message.payload)) return;
  link.refusalReported = false;
  link.moveRefusalReported = false;
  Quiet quiet(*this);
  const int seat = link.seat;
  switch (static_cast<MsgCode>(code)) {
    case MsgCode::PlacementDone:
      HostOnPlacementDone(slot);
      break;
    case MsgCode::JoinerTerritoryChanged:
      HostOnJoinerTerritoryChanged(seat);
      break;
    case MsgCode::TurnDone:
      HostOnTurnDone(slot);
      break;
    case MsgCode::JoinerCardsTraded:
      HostOnJoinerCardsTraded(seat);
      break;
    case MsgCode::JoinerContinentMarked:
    case MsgCode::JoinerContinentUnmarked:
      HostOnJoinerContinent(seat, code == CodeOf(MsgCode::JoinerContinentMarked));
      break;
    case MsgCode::JoinerGameWon:
      HostOnJoinerGameWon(seat);
      break;
    default:
      break;
  }
}

// A snapshot the checks refuse anyway is left to Load. A refused move
// changes nothing and the joiner's next valid message is taken; a joiner
// that keeps sending them ends the game, as a lost link would.
bool LanConversation::HostChecksMove(int slot, std::int32_t code, std::string_view payload) {
  Link& link = links_[slot];
  const DecodedSnapshot after = DecodeSnapshot(payload);
  if (!CheckSnapshot(after).empty()) return true;
  const std::string_view bad = CheckJoinerMove(game_, after, MoveMessageOf(code), allowance_);
  if (bad.empty()) return true;
  if (++link.refusedMoves > kMostRefusedMoves) {
    End(lan_text::kNetworkErrors);
    return false;
  }
  if (!link.moveRefusalReported) {
    link.moveRefusalReported = true;
    ShowStatus(MoveRefusedText(game_.state.playerNames[link.seat], code, bad));
  }
  return false;
}

// A resend of a hand-over already acted on is answered again, nothing more:
// the joiner waits for that answer.
bool LanConversation::HostAnswersRepeat(int slot, std::int32_t code) {
  Link& link = links_[slot];
  if (link.seat == 0) return false;
  if (code != CodeOf(MsgCode::PlacementDone) && code != CodeOf(MsgCode::TurnDone)) return false;
  if (!RepeatOfActed(link, code, 0)) return false;
  SendTo(slot, static_cast<MsgCode>(code + 1000), HostSend::RelayOrAck);
  return true;
}

// A search for a host has found it: the probe's connection is done with.
void LanConversation::HostOnProbe(int slot) {
  LeaveLobby(slot);
}

void LanConversation::HostOnHello(int slot, const std::string& payload) {
  GameState& s = game_.state;
  Link& link = links_[slot];
  const std::string name = ReadHelloName(payload);
  if (name.empty() || registeredPlayers_ >= kMaxSeats) {
    Refuse(slot, name.empty() ? "a hello without a name" : "a hello with every seat taken");
    return;
  }
  ++registeredPlayers_;
  link.seat = registeredPlayers_;
  link.refusalReported = false;
  s.playerNames[link.seat] = name;
  s.playerCount = std::max(s.playerCount, registeredPlayers_);
  SendRosters();
  game_.UI().RepaintStatusPanel();
  ShowStatus(registeredPlayers_ > 1 ? lan_text::kPressF2 : lan_text::kWaitingForJoiners);
}

void LanConversation::HostOnAck(int slot, std::int32_t code) {
  if (pending_.code != 0 && code == pending_.code + 1000 && slot == pending_.destination) {
    pending_ = {};
  }
}

// The quit stands even with a snapshot that cannot be taken.
void LanConversation::HostOnJoinerQuit(int slot, std::string_view payload) {
  const int seat = links_[slot].seat;
  Load(slot, payload);
  const std::string text = game_.state.playerNames[seat] + lan_text::kJoinerQuit;
  ShowStatus(text);
  AddMessage(game_, text);
  BroadcastAs(MsgCode::OtherJoinerQuit, seat, seat);
  End(text);
}

void LanConversation::HostOnPlacementDone(int slot) {
  Acted(links_[slot], CodeOf(MsgCode::PlacementDone), 0);
  SendTo(slot, MsgCode::PlacementDoneAck, HostSend::RelayOrAck);
  awaiting_ = Awaiting::Nothing;
  PassPlacement();
}

void LanConversation::HostOnTurnDone(int slot) {
  Acted(links_[slot], CodeOf(MsgCode::TurnDone), 0);
  SendTo(slot, MsgCode::TurnDoneAck, HostSend::RelayOrAck);
  awaiting_ = Awaiting::Nothing;
  HandTurnOn();
}

void LanConversation::HostOnJoinerTerritoryChanged(int seat) {
  const int territory = received_.subjectTerritory;
  if (territory >= 1 && territory <= game_.state.territoryCount) {
    DrawTerritory(game_, territory, received_.drawMarked);
  }
  // A redraw the others already have shows them nothing new, and picks and
  // unpicks on one board are few: a flood of repeats would only fill the
  // other joiners' queues.
  const auto last = std::find_if(relayed_.rbegin(), relayed_.rend(),
                                 [&](const auto& r) { return r.first == territory; });
  if (last != relayed_.rend() && last->second == received_.drawMarked) return;
  if (static_cast<int>(relayed_.size()) >= kMostRelaysPerBoard) return;
  relayed_.emplace_back(territory, received_.drawMarked);
  subject_.subjectTerritory = territory;
  subject_.drawMarked = received_.drawMarked;
  Broadcast(MsgCode::TerritoryChanged, seat, HostSend::RelayOrAck);
}

void LanConversation::HostOnJoinerCardsTraded(int seat) {
  OpenCardWindowForAWhile();
  Broadcast(MsgCode::CardsTraded, seat, HostSend::RelayOrAck);
}

void LanConversation::HostOnJoinerContinent(int seat, bool marked) {
  MarkContinent(received_.continentNumber, marked);
  subject_.continentNumber = received_.continentNumber;
  Broadcast(marked ? MsgCode::ContinentMarked : MsgCode::ContinentUnmarked, seat,
            HostSend::RelayOrAck);
}

void LanConversation::HostOnJoinerGameWon(int seat) {
  GameWon();
  Broadcast(MsgCode::GameWon, seat, HostSend::RelayOrAck);
  awaiting_ = Awaiting::Nothing;
}

}  // namespace korvane
