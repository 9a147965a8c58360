// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/lan_table.h"

#include <gtest/gtest.h>

#include "core/maps/map_selection.h"
#include "core/net/stream_reassembler.h"
#include "core/turns/lifecycle.h"
#include "core/turns/new_game.h"
#include "core/turns/timer_tick.h"

namespace korvane {

// Runs several full games over one in-memory network so a test can compare their boards after each
// message. The LanTable constructor gives each machine its scripted player and hooks the network's
// delivery callback. OpenLobby must come before Start, and PlayRounds then alternates human
// actions, deliveries and timer ticks. The callback logs each message and records boards that
// differ from the snapshot just received. Scripted army answers win over the automatic player
// here, so a test can force single choices.
std::optional<std::string> AutoUi::AskArmyChoice(const std::vector<std::string>& entries) {
  if (!armyAnswers.empty() || !player) return FakeUi::AskArmyChoice(entries);
  return player->AnswerArmies(entries);
}

void AutoUi::RedrawPlayerList() {
  FakeUi::RedrawPlayerList();
  // The player is recorded at the moment of drawing, so later turn changes do not alter earlier
  // marks.
  if (state) listMarks.push_back(state->currentPlayer);
}

void AutoUi::RepaintStatusPanel() {
  FakeUi::RepaintStatusPanel();
  if (state) listMarks.push_back(state->currentPlayer);
}

SharedBoard BoardOf(const DecodedSnapshot& d) {
  return {d.territories, d.players, d.cardDeck, d.turnsTaken};
}

SharedBoard BoardOf(const Game& game) {
  // The game goes through the snapshot encoding and back, so live and received boards compare in
  // the same form, and state the snapshot omits cannot cause a difference.
  return BoardOf(DecodeSnapshot(BuildSnapshot(game, {})));
}

LanMachine::LanMachine(MemoryNetwork& net, const std::string& name)
    : link(net.AddMachine(name)), lan(game, link) {
  game.ui = &ui;
  ui.state = &game.state;
  game.random = &random;
  game.clock = &clock;
  link.events = &lan;
  game.state.gameSpeed = ToSpeedFlags(GameSpeed::Fast);
  // The reset comes last, once the services and the speed are in place.
  ResetGame(game);
}

namespace {

std::int32_t CodeOf(MsgCode code) {
  return static_cast<std::int32_t>(code);
}

}  // namespace

LanTable::LanTable(int joiners) {
  // The bound is inclusive because the host is added to the joiners: two joiners give "seat 1" to
  // "seat 3".
  for (int i = 0; i <= joiners; ++i) {
    machines.push_back(std::make_unique<LanMachine>(net, "seat " + std::to_string(i + 1)));
  }
  // Sized once before addresses are taken; growing the vector later would leave every `ui.player`
  // dangling.
  humans.resize(machines.size());
  for (std::size_t i = 0; i < machines.size(); ++i) machines[i]->ui.player = &humans[i];
  // Runs after the receiver has handled the event, so the comparison below sees the board that
  // resulted from the message.
  net.delivered = [this](const MemoryNetwork::Event& e) {
    if (e.kind != MemoryNetwork::Event::Kind::Data || e.bytes.size() < kLengthFieldWidth) return;
    const NetMessage m = ParseMessage(std::string_view(e.bytes).substr(kLengthFieldWidth));
    const bool snapshot = ShapeOf(m.code) == PayloadShape::Snapshot;
    // The seat number follows the five characters of "seat ", so machine names must keep that
    // form. A snapshot payload starting with '3' logs current player 3.
    log.push_back({std::stoi(e.to->Name().substr(5)), m.code,
                   snapshot && !m.payload.empty() ? m.payload[0] - '0' : 0});
    if (!checkDeliveries) return;
    // The end of a joiner's turn runs the computers' turns on the host at
    // once: its board has moved on by the time the delivery returns.
    if (ShapeOf(m.code) != PayloadShape::Snapshot || m.code >= 2000 ||
        m.code == CodeOf(MsgCode::TurnDone)) {
      return;
    }
    for (auto& machine : machines) {
      // Only the receiver is compared, and not once its conversation has ended, since it no longer
      // follows the game.
      if (&machine->link != e.to || machine->lan.Ended()) continue;
      if (BoardOf(machine->game) != BoardOf(DecodeSnapshot(m.payload))) {
        mismatches.push_back(std::to_string(m.code) + " to " + e.to->Name() + " " +
                             std::string(CheckSnapshot(DecodeSnapshot(m.payload))));
      }
    }
  };
}

void LanTable::OpenLobby(MapId map) {
  for (std::size_t i = 0; i < machines.size(); ++i) OpenMachine(i, map);
}

void LanTable::OpenMachine(std::size_t i, MapId map) {
  // Five names, so `i` must stay below 5.
  const char* names[] = {"Hanna", "Jonas", "Mira", "Pekka", "Sanna"};
  LanMachine& m = *machines[i];
  const bool host = i == 0;
  m.ui.kindAnswers = {host ? 3 : 4};
  if (host)
    m.ui.optionAnswers = {GameOptionsChoice{map == MapId::Europe ? 1 : 0, attack, false, false}};
  m.ui.nameAnswers = {names[i]};
  // A failed assertion returns from this function only; OpenLobby still goes on to the next
  // machine.
  ASSERT_TRUE(NewGame(m.game));
  if (host) {
    m.lan.StartHosting();
  } else {
    m.lan.StartJoining("localhost");
  }
  // One hello after another, so the seats follow the machines' order.
  for (int tick = 0; tick < 3; ++tick) TickAll();
}

void LanTable::Start(int computers) {
  LanMachine& host = Host();
  // The computer count is queued as a name answer only while seats are free; a full table queues
  // none.
  if (static_cast<int>(machines.size()) < kMaxSeats)
    host.ui.nameAnswers = {std::to_string(computers)};
  ASSERT_TRUE(host.lan.OnStartKey());
  net.DeliverAll();
}

void LanTable::TickAll() {
  for (auto& m : machines) {
    // Messages are delivered after each machine's tick, so a later machine ticks with the earlier
    // ones' messages already handled. An ended machine is not ticked, but the queue is still
    // emptied.
    if (!m->lan.Ended()) OnTimerTick(m->game);
    net.DeliverAll();
  }
}

void LanTable::PlayRounds(int rounds) {
  for (int r = 0; r < rounds && !AllWon(); ++r) {
    for (std::size_t i = 0; i < machines.size(); ++i) {
      if (machines[i]->lan.Ended()) continue;
      // Each action reaches the other machines before the next one. The limit of 50 keeps a player
      // who can always act from holding up the round.
      for (int n = 0; n < 50 && humans[i].Act(machines[i]->game); ++n) net.DeliverAll();
    }
    TickAll();
  }
}

std::vector<std::string> LanTable::DifferentFromHost() {
  std::vector<std::string> out;
  const SharedBoard host = BoardOf(Host().game);
  for (std::size_t i = 1; i < machines.size(); ++i) {
    const SharedBoard b = BoardOf(machines[i]->game);
    if (b == host) continue;
    // Joiners are named by seat, index plus one: machine 2 differing only in territory 7 gives
    // "joiner 3: territory 7".
    std::string what = "joiner " + std::to_string(i + 1) + ":";
    for (int t = 1; t <= snapshot_layout::kTerritories; ++t) {
      if (b.territories[t] != host.territories[t]) what += " territory " + std::to_string(t);
    }
    for (int p = 1; p <= snapshot_layout::kPlayers; ++p) {
      if (b.players[p] != host.players[p]) what += " player " + std::to_string(p);
      if (b.turnsTaken[p] != host.turnsTaken[p]) what += " turns " + std::to_string(p);
    }
    if (b.cardDeck != host.cardDeck) what += " cards";
    out.push_back(what);
  }
  return out;
}

std::vector<std::int32_t> LanTable::CodesTo(int seat) const {
  std::vector<std::int32_t> out;
  for (const Delivered& d : log) {
    if (d.seat == seat) out.push_back(d.code);
  }
  return out;
}

// Calls the host's handler directly, ahead of anything still queued, so the message itself is
// neither logged nor open to `drop`. The host's replies then travel the normal way.
void LanTable::InjectAtHost(int fromSeat, const std::string& message) {
  // The lobby seats the machines in order: seat s sits in slot s - 1.
  Host().lan.OnReceived(fromSeat - 1, *FrameMessage(message));
  net.DeliverAll();
}

bool HostTurnStarted(const LanMachine& host) {
  const GameState& s = host.game.state;
  // Both queues must be empty too, as the turn flag alone would not show that the actions and
  // messages have played out.
  return s.currentPlayer == 1 && s.humanTurnStarted && s.phase == TurnPhase::None &&
         host.game.actions.Empty() && host.game.messages.Empty() && !s.gameWon;
}

bool LanTable::AllWon() {
  for (auto& m : machines) {
    // A won game with queued actions or messages does not count yet, so PlayRounds keeps ticking
    // until they have played out.
    if (!m->game.state.gameWon || !m->game.actions.Empty() || !m->game.messages.Empty()) {
      return false;
    }
  }
  return true;
}

}  // namespace korvane
