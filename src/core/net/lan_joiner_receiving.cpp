// SPDX-License-Identifier: GPL-3.0-or-later
// The joiner's receiving: which messages its host may send, and one handler
// per message code (or per group of codes handled alike).
#include "core/net/lan_conversation.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/net/lan_conversation_internal.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"

namespace korvane {

using lan_detail::CodeOf;
using lan_detail::IsAck;

bool LanConversation::JoinerMayTake(std::int32_t code) const {
  switch (static_cast<MsgCode>(code)) {
    case MsgCode::Roster:
    case MsgCode::GameStart:
      return !started_;
    case MsgCode::HostQuit:
      return true;
    case MsgCode::TerritoryChanged:
    case MsgCode::PlacementBegins:
    case MsgCode::TurnBegins:
    case MsgCode::ComputerPlacementShown:
    case MsgCode::ComputerPlacementEnded:
    case MsgCode::HostTurnBegins:
    case MsgCode::CurrentPlayerShown:
    case MsgCode::CardWindowOpened:
    case MsgCode::CardWindowClosed:
    case MsgCode::CardsTraded:
    case MsgCode::TerritoryReplayed:
    case MsgCode::PlacementPasses:
    case MsgCode::OtherJoinerQuit:
    case MsgCode::JoinerTurnBegins:
    case MsgCode::ContinentMarked:
    case MsgCode::ContinentUnmarked:
    case MsgCode::GameWon:
    case MsgCode::PlacementDoneAck:
    case MsgCode::TurnDoneAck:
      return started_;
    default:
      return false;
  }
}

void LanConversation::JoinerReceives(int slot, const NetMessage& message) {
  const std::int32_t code = message.code;
  if (slot != 1 || !JoinerMayTake(code)) {
    Refuse(slot, "a message not expected now");
    return;
  }
  if (code == CodeOf(MsgCode::Roster)) {
    JoinerOnRoster(slot, message.payload);
    return;
  }
  if (IsAck(code)) {
    if (pending_.code != 0 && code == pending_.code + 1000) pending_ = {};
    return;
  }
  const DecodedSnapshot peek = DecodeSnapshot(message.payload);
  if (JoinerAnswersRepeat(code, peek)) return;
  if (code == CodeOf(MsgCode::HostQuit)) {  // stands even before the game or when damaged
    Load(slot, message.payload);
    End(lan_text::kHostQuit);
    return;
  }
  const int current = game_.state.currentPlayer;
  if (!Load(slot, message.payload)) return;
  Quiet quiet(*this);
  JoinerActs(code, peek, message.payload, current);
}

// `current` is the current player before the snapshot came in: the messages
// that name another player keep it.
void LanConversation::JoinerActs(std::int32_t code, const DecodedSnapshot& peek,
                                 std::string_view payload, int current) {
  switch (static_cast<MsgCode>(code)) {
    case MsgCode::GameStart:
      JoinerOnGameStart(peek, payload);
      break;
    case MsgCode::TerritoryChanged:
      JoinerOnTerritoryChanged();
      break;
    case MsgCode::PlacementBegins:
      JoinerOnPlacementBegins(HandOverKey(code, peek));
      break;
    case MsgCode::TurnBegins:
      JoinerOnTurnBegins(HandOverKey(code, peek));
      break;
    case MsgCode::ComputerPlacementShown:
    case MsgCode::ComputerPlacementEnded:
      JoinerOnComputerPlacement(code == CodeOf(MsgCode::ComputerPlacementShown));
      break;
    case MsgCode::HostTurnBegins:
    case MsgCode::JoinerTurnBegins:
      JoinerOnOthersTurn();
      break;
    case MsgCode::PlacementPasses:
      JoinerOnPlacementPasses();
      break;
    case MsgCode::CurrentPlayerShown:
      JoinerOnCurrentPlayerShown(current);
      break;
    case MsgCode::CardWindowOpened:
      game_.UI().OpenCardWindow(game_.exchange);
      break;
    case MsgCode::CardWindowClosed:
      game_.UI().CloseCardWindow();
      break;
    case MsgCode::CardsTraded:
      OpenCardWindowForAWhile();
      break;
    case MsgCode::TerritoryReplayed:
      JoinerOnTerritoryReplayed();
      break;
    case MsgCode::ContinentMarked:
    case MsgCode::ContinentUnmarked:
      MarkContinent(received_.continentNumber, code == CodeOf(MsgCode::ContinentMarked));
      break;
    case MsgCode::GameWon:
      GameWon();
      CourseGameWon();
      break;
    case MsgCode::OtherJoinerQuit:
      JoinerOnOtherJoinerQuit(current);
      break;
    default:
      break;
  }
}

// What tells a hand-over from a resend of the one before: the setup round of
// a placement, the turns this seat has taken for a turn.
std::int32_t LanConversation::HandOverKey(std::int32_t code, const DecodedSnapshot& peek) const {
  return code == CodeOf(MsgCode::PlacementBegins)
             ? peek.setupRound
             : peek.turnsTaken[std::clamp(game_.state.ownSeat, 1, snapshot_layout::kPlayers)];
}

// A resend of a hand-over already acted on is answered, not acted on again:
// its snapshot is older than the moves made since.
bool LanConversation::JoinerAnswersRepeat(std::int32_t code, const DecodedSnapshot& peek) {
  if (code != CodeOf(MsgCode::PlacementBegins) && code != CodeOf(MsgCode::TurnBegins)) {
    return false;
  }
  if (!RepeatOfActed(links_[1], code, HandOverKey(code, peek))) return false;
  SendToHost(static_cast<MsgCode>(code + 1000));
  return true;
}

void LanConversation::JoinerOnRoster(int slot, std::string_view payload) {
  const std::optional<Roster> roster = ReadRoster(payload);
  if (!roster) {
    Refuse(slot, "roster");
    return;
  }
  ApplyRoster(game_.state, *roster);
  // Someone left the lobby and the seats behind moved up: the seats past the
  // roster are nobody's again.
  for (int p = roster->count + 1; p <= registeredPlayers_; ++p) {
    game_.state.playerNames[p] = ComputerPlayerName(p);
  }
  registeredPlayers_ = roster->count;
  links_[slot].refusalReported = false;
  game_.UI().RepaintStatusPanel();
}

void LanConversation::JoinerOnGameStart(const DecodedSnapshot& peek, std::string_view payload) {
  GameState& s = game_.state;
  if (SnapshotMap(peek) != s.currentMap) {
    // Selecting a map resets the board: the snapshot goes in again.
    SelectMap(game_, SnapshotMap(peek));
    game_.UI().MarkImageStale();
    ApplySnapshot(game_, received_, payload);
  }
  started_ = true;
  // The host's deal starts the course of this game here too.
  CourseBegins();
  for (int t = 1; t <= s.territoryCount; ++t) DrawTerritory(game_, t, false);
  game_.UI().RepaintStatusPanel();
  ShowStatus(s.playerNames[1] + lan_text::kPlacing);
}

void LanConversation::JoinerOnTerritoryChanged() {
  const int territory = received_.subjectTerritory;
  if (territory >= 1 && territory <= game_.state.territoryCount) {
    DrawTerritory(game_, territory, received_.drawMarked);
    // A human's move, drawn as it is made: the snapshot holds it.
    CourseTerritoryShown(territory, game_.state.territories[territory]);
  }
}

void LanConversation::JoinerOnPlacementBegins(std::int32_t key) {
  Acted(links_[1], CodeOf(MsgCode::PlacementBegins), key);
  game_.UI().RepaintStatusPanel();
  BeginJoinerPlacement();
  SendToHost(MsgCode::PlacementBeginsAck);
}

void LanConversation::JoinerOnTurnBegins(std::int32_t key) {
  Acted(links_[1], CodeOf(MsgCode::TurnBegins), key);
  // A turn handed over answers any wait for the end of the last one.
  pending_ = {};
  ClearMarksAndRedraw();
  CourseTurnShown(game_.state.ownSeat, true);
  SendToHost(MsgCode::TurnBeginsAck);
  game_.state.humanTurnStarted = false;
}

// A computer's initial armies are highlighted (`shown`) or the highlight
// goes again.
void LanConversation::JoinerOnComputerPlacement(bool shown) {
  GameState& s = game_.state;
  if (shown) ShowStatus(s.playerNames[s.currentPlayer] + lan_text::kPlacing);
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territories[t].owner == s.currentPlayer && s.territories[t].armies > 1) {
      DrawTerritory(game_, t, shown);
    }
  }
}

// The host's turn or another joiner's begins.
void LanConversation::JoinerOnOthersTurn() {
  const GameState& s = game_.state;
  ClearMarksAndRedraw();
  // Sent once the host's replay has played out.
  CourseTurnShown(s.currentPlayer, true);
  ShowStatus(s.playerNames[s.currentPlayer] + lan_text::kToPlay);
}

void LanConversation::JoinerOnPlacementPasses() {
  const GameState& s = game_.state;
  ClearMarksAndRedraw();
  ShowStatus(s.playerNames[s.currentPlayer] + lan_text::kPlacing);
}

void LanConversation::JoinerOnCurrentPlayerShown(int current) {
  GameState& s = game_.state;
  game_.UI().RepaintStatusPanel();
  ShowStatus(s.playerNames[s.currentPlayer] + lan_text::kToPlay);
  // The host stops running turns at a human's: the replay of the turns
  // before has played out when that human is shown.
  CourseTurnShown(s.currentPlayer, s.currentPlayer <= registeredPlayers_);
  s.currentPlayer = current;
}

void LanConversation::JoinerOnTerritoryReplayed() {
  GameState& s = game_.state;
  const MessageSubject& replayed = received_;
  if (replayed.subjectTerritory >= 1 && replayed.subjectTerritory <= s.territoryCount) {
    s.displayTable[replayed.subjectTerritory] = {replayed.shownOwner, replayed.shownArmies};
    DrawTerritoryOpenly(game_, replayed.subjectTerritory, replayed.shownHighlight);
    CourseTerritoryShown(replayed.subjectTerritory, s.displayTable[replayed.subjectTerritory]);
  }
}

void LanConversation::JoinerOnOtherJoinerQuit(int current) {
  GameState& s = game_.state;
  const std::string text = s.playerNames[s.currentPlayer] + lan_text::kOtherJoinerQuit;
  ShowStatus(text);
  s.currentPlayer = current;
  End(text);
}

}  // namespace korvane
