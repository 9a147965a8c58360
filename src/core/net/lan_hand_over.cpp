// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-overs: the host passes the initial placement and the turns on,
// running the computers' parts itself and handing a joiner's part to that
// joiner once its own replay has played out.
#include "core/net/lan_conversation.h"

#include <string>

#include "core/ai_strong/strong_turn.h"
#include "core/game.h"
#include "core/net/lan_conversation_internal.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/reinforcements.h"
#include "core/rules/setup.h"
#include "core/turns/lifecycle.h"

namespace korvane {

namespace {

constexpr int kJoinerInitialArmies = 21;

}  // namespace

int NextOwnerAfter(const GameState& s, int player) {
  int next = player;
  for (int i = 0; i < s.playerCount; ++i) {
    next = next % s.playerCount + 1;
    if (s.players[next].territoryCountOwned > 0) return next;
  }
  return 0;
}

bool StrongComputersNext(const Game& game) {
  const GameState& s = game.state;
  int seat = s.currentPlayer;
  for (int step = 0; step < s.playerCount; ++step) {
    seat = NextOwnerAfter(s, seat);
    if (seat == 0 || seat == 1 || seat <= s.seatCount) return false;
    if (game.strong.seats[static_cast<std::size_t>(seat)]) return true;
  }
  return false;
}

std::vector<StrongChoice> WorkOutHandOver(Game& copy) {
  GameState& s = copy.state;
  copy.scores = nullptr;
  copy.lan = nullptr;
  copy.strong.keepChoices = true;
  copy.strong.made.clear();
  // The computers' part of HandTurnOnAtOnce: the same turns in the same
  // order, with nothing sent.
  for (int step = 0; step < s.playerCount; ++step) {
    ++s.turnsTaken[s.currentPlayer];
    const int next = NextOwnerAfter(s, s.currentPlayer);
    if (next == 0 || next == 1 || next <= s.seatCount) break;
    s.currentPlayer = next;
    PlayComputerTurn(copy);
    if (s.gameWon) break;
  }
  return copy.strong.made;
}

void LanConversation::BeginJoinerPlacement() {
  GameState& s = game_.state;
  if (s.capitalCities) {
    s.phase = TurnPhase::CapitalSelection;
    AddMessage(game_, lan_text::kCapitalPrompt);
    return;
  }
  s.phase = TurnPhase::InitialPlacement;
  s.initialArmiesLeft = kJoinerInitialArmies;
  AddMessage(game_, lan_text::kPlacementPrompt + std::to_string(kJoinerInitialArmies));
}

void LanConversation::HandToJoiner(int seat, Awaiting what) {
  const GameState& s = game_.state;
  awaiting_ = what;
  awaitingSeat_ = seat;
  relayed_.clear();
  // What the joiner may add to the board: its placement's armies, or its
  // reinforcements (a trade adds the armies it brings).
  const PlayerSlot& mover = s.players[seat];
  // Refusals count within one placement or turn.
  if (const int slot = SlotOfSeat(seat); slot != 0) links_[slot].refusedMoves = 0;
  allowance_ = {seat, what == Awaiting::Placement,
                what == Awaiting::Placement
                    ? kJoinerInitialArmies
                    : TerritoryReinforcement(mover.territoryCountOwned) + mover.continentBonus,
                false};
  handOverDue_ = true;
}

// Sends the hand-over decided earlier, once the host's replay is done.
void LanConversation::SendHandOver() {
  GameState& s = game_.state;
  handOverDue_ = false;
  const int seat = awaitingSeat_;
  const int slot = SlotOfSeat(seat);
  if (awaiting_ == Awaiting::Placement) {
    SendAcknowledged(slot, MsgCode::PlacementBegins);
    // The list marks whoever places now, here as on the others' screens.
    game_.UI().RepaintStatusPanel();
    ShowStatus(s.playerNames[seat] + lan_text::kPlacing);
    Broadcast(MsgCode::PlacementPasses, seat);
  } else {
    SendAcknowledged(slot, MsgCode::TurnBegins);
    Broadcast(MsgCode::JoinerTurnBegins, seat);
  }
}

void LanConversation::PassPlacement() {
  GameState& s = game_.state;
  ++s.setupRound;
  s.currentPlayer = s.currentPlayer % s.playerCount + 1;
  const int next = s.currentPlayer;
  if (next >= 2 && next <= s.seatCount) {
    HandToJoiner(next, Awaiting::Placement);
    return;
  }
  for (int q = s.seatCount + 1; q <= s.playerCount && s.setupRound <= s.playerCount; ++q) {
    QueueComputerSetup(game_, q);
    ++s.setupRound;
  }
  s.currentPlayer = 1;
  s.phase = TurnPhase::None;
  QueueCurrentPlayer(game_);
  s.humanTurnStarted = false;
}

// The turn of currentPlayer is over: on to the next player who still owns
// territory, running the computers' turns at once, until a human is due.
// One pass over the players at most: should every human be out, an end-turn
// entry carries the computers on after the playback, as in a local game.
void LanConversation::HandTurnOn() {
  if (workStrongAhead_ && StrongComputersNext(game_)) {
    strongHandOverDue_ = true;
    return;
  }
  HandTurnOnAtOnce();
}

void LanConversation::HandOverNow() {
  if (!strongHandOverDue_) return;
  strongHandOverDue_ = false;
  if (!ended_) HandTurnOnAtOnce();
}

void LanConversation::HandTurnOnAtOnce() {
  GameState& s = game_.state;
  Quiet quiet(*this);
  const int players = s.playerCount;
  // Each turn's end goes into the host's history once its board is shown.
  const auto turnEnded = [this, &s] {
    game_.history.RecordTurnEnd(s, s.currentPlayer, game_.actions.Count(),
                                game_.actions.playPosition);
  };
  for (int step = 0; step < players; ++step) {
    ++s.turnsTaken[s.currentPlayer];
    turnEnded();
    const int next = NextOwnerAfter(s, s.currentPlayer);
    if (next == 0) return;  // nobody owns anything: no turn to hand on
    s.currentPlayer = next;
    if (next == 1) {
      s.territoryMark.Fill(YesNo::No);
      s.territoryPicked.Fill(YesNo::No);
      RedrawAllTerritories(game_);
      s.humanTurnStarted = false;
      return;
    }
    if (next <= s.seatCount) {
      QueueCurrentPlayer(game_);
      HandToJoiner(next, Awaiting::Turn);
      return;
    }
    PlayComputerTurn(game_);
    if (s.gameWon) {
      turnEnded();
      return;
    }
  }
  game_.messages.Clear();
  AddMessageEntry(game_, MessageKind::EndTurn);
}

void LanConversation::InitialPlacementDone(Game&) {
  FlushDrawn();
  if (ended_) return;
  if (IsHost()) {
    PassPlacement();
  } else {
    SendAcknowledged(1, MsgCode::PlacementDone);
  }
}

void LanConversation::TurnEnded(Game&) {
  FlushDrawn();
  if (ended_) return;
  if (IsHost()) {
    HandTurnOn();
  } else {
    CourseOwnTurnEnded();
    SendAcknowledged(1, MsgCode::TurnDone);
  }
}

}  // namespace korvane
