#include "support/lan_table.h"

#include <gtest/gtest.h>

#include "game/cards.h"
#include "game/reinforcements.h"
#include "maps/map_selection.h"
#include "net/stream_reassembler.h"
#include "turns/human_turn.h"
#include "turns/lifecycle.h"
#include "turns/new_game.h"
#include "turns/timer_tick.h"

namespace korvane {

std::optional<std::string> AutoUi::AskArmyChoice(const std::vector<std::string>& entries) {
  if (!armyAnswers.empty()) return FakeUi::AskArmyChoice(entries);
  if (entries.empty()) return "0";
  next_ = entries == last_ ? next_ + 1 : 0;
  last_ = entries;
  return entries[std::min(next_, entries.size() - 1)];
}

SharedBoard BoardOf(const DecodedSnapshot& d) {
  return {d.territories, d.players, d.cardDeck, d.turnsTaken};
}

SharedBoard BoardOf(const Game& game) {
  return BoardOf(DecodeSnapshot(BuildSnapshot(game, {})));
}

LanMachine::LanMachine(MemoryNetwork& net, const std::string& name)
    : link(net.AddMachine(name)), lan(game, link) {
  game.ui = &ui;
  game.random = &random;
  game.clock = &clock;
  link.events = &lan;
  game.state.gameSpeed = ToSpeedFlags(GameSpeed::Fast);
  ResetGame(game);
}

namespace {

std::int32_t CodeOf(MsgCode code) {
  return static_cast<std::int32_t>(code);
}

bool Own(const GameState& s, int t) {
  return s.territories[t].owner == s.currentPlayer;
}

bool HasEnemyNeighbour(const Game& g, int t) {
  const NeighbourList& nb = g.map.adjacency[t];
  for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
    if (!Own(g.state, nb[i])) return true;
  }
  return false;
}

}  // namespace

bool ScriptedHuman::Place(Game& game) {
  const GameState& s = game.state;
  // The initial armies spread over the weakest fronts, the reinforcements
  // pile onto the strongest one, to break through later.
  const bool spread = s.phase == TurnPhase::InitialPlacement;
  int best = 0;
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (!Own(s, t)) continue;
    if (spread && s.territories[t].armies >= 4) continue;
    // Late in the game he piles his armies where they do nothing, so the
    // computers bring the game to an end.
    const bool front = HasEnemyNeighbour(game, t) != (!spread && turnsSeen_ > 20);
    const bool bestFront =
        best != 0 && HasEnemyNeighbour(game, best) != (!spread && turnsSeen_ > 20);
    const int a = s.territories[t].armies;
    const bool better = best == 0 || (front && !bestFront) ||
                        (front == bestFront && (spread ? a < s.territories[best].armies
                                                       : a > s.territories[best].armies));
    if (better) best = t;
  }
  if (best == 0) return false;
  int armies = 0;
  switch (s.phase) {
    case TurnPhase::InitialPlacement:
      armies = std::min({3, s.initialArmiesLeft, 4 - s.territories[best].armies});
      break;
    case TurnPhase::ContinentArmies:
      armies = s.continentArmiesLeft;
      break;
    case TurnPhase::TerritoryArmies:
      armies = s.territoryArmiesLeft;
      break;
    case TurnPhase::CardArmies:
      armies = s.cardArmiesLeft;
      break;
    default:
      break;
  }
  auto& answers = static_cast<AutoUi&>(game.UI()).armyAnswers;
  answers.clear();
  if (armies > 0) answers.push_back(std::to_string(armies));
  OnTerritoryClick(game, best);
  return true;
}

bool ScriptedHuman::ChooseAttack(Game& game) {
  const GameState& s = game.state;
  for (int a = 1; a <= s.territoryCount; ++a) {
    if (!Own(s, a) || s.territories[a].armies < 3) continue;
    const NeighbourList& nb = game.map.adjacency[a];
    for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
      if (!Own(s, nb[i]) && s.territories[nb[i]].armies * 2 < s.territories[a].armies) {
        from_ = a;
        to_ = nb[i];
        return true;
      }
    }
  }
  return false;
}

bool ScriptedHuman::Act(Game& game) {
  GameState& s = game.state;
  static_cast<AutoUi&>(game.UI()).Fresh();
  if (!game.actions.Empty() || !game.messages.Empty() || s.gameWon) return false;
  if (s.currentPlayer != s.ownSeat) return false;
  switch (s.phase) {
    case TurnPhase::InitialPlacement:
    case TurnPhase::CapitalSelection:
    case TurnPhase::ContinentArmies:
    case TurnPhase::TerritoryArmies:
    case TurnPhase::CardArmies:
      return Place(game);
    case TurnPhase::AttackFrom:
      if (from_ != 0 && Own(s, from_) && s.territories[from_].armies >= 3 && !Own(s, to_)) {
        OnTerritoryClick(game, from_);
      } else {
        OnCancelCommand(game);
      }
      return true;
    case TurnPhase::AttackTo:
      OnTerritoryClick(game, to_);
      from_ = to_ = 0;
      ++attacksThisTurn_;
      return true;
    case TurnPhase::MoveFrom:
    case TurnPhase::MoveTo:
      OnCancelCommand(game);
      return true;
    case TurnPhase::None:
      break;
  }
  if (!s.humanTurnStarted) return false;
  if (s.turnsTaken[s.currentPlayer] != lastTurn_) {
    lastTurn_ = s.turnsTaken[s.currentPlayer];
    attacksThisTurn_ = 0;
    ++turnsSeen_;
  }
  CommandState& c = s.commands;
  if (c.cards && (s.mustTradeCards != 0 || s.cardsTradable == YesNo::Yes)) {
    CardsCommand(game, 0);
    return true;
  }
  // Up to three attacks with a clear majority, else the reinforcements.
  if (c.attack && attacksThisTurn_ < 3 && ChooseAttack(game)) {
    OnAttackCommand(game);
    return true;
  }
  if (c.add && !s.attackedThisTurn) {
    StartAddCommand(game);
    return true;
  }
  if (NextPlayerEnabled(game)) {
    EndTurn(game);
    return true;
  }
  return false;
}

LanTable::LanTable(int joiners) {
  for (int i = 0; i <= joiners; ++i) {
    machines.push_back(std::make_unique<LanMachine>(net, "seat " + std::to_string(i + 1)));
  }
  humans.resize(machines.size());
  net.delivered = [this](const MemoryNetwork::Event& e) {
    if (e.kind != MemoryNetwork::Event::Kind::Data || e.bytes.size() < kLengthFieldWidth) return;
    const NetMessage m = ParseMessage(std::string_view(e.bytes).substr(kLengthFieldWidth));
    const bool snapshot = ShapeOf(m.code) == PayloadShape::Snapshot;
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
      if (&machine->link != e.to || machine->lan.Ended()) continue;
      if (BoardOf(machine->game) != BoardOf(DecodeSnapshot(m.payload))) {
        mismatches.push_back(std::to_string(m.code) + " to " + e.to->Name() + " " +
                             std::string(CheckSnapshot(DecodeSnapshot(m.payload))));
      }
    }
  };
}

void LanTable::OpenLobby(MapId map) {
  const char* names[] = {"Hanna", "Jonas", "Mira", "Pekka", "Sanna"};
  for (std::size_t i = 0; i < machines.size(); ++i) {
    LanMachine& m = *machines[i];
    const bool host = i == 0;
    m.ui.kindAnswers = {host ? 3 : 4};
    if (host)
      m.ui.optionAnswers = {GameOptionsChoice{map == MapId::Europe ? 1 : 0, 1, false, false}};
    m.ui.nameAnswers = {names[i]};
    ASSERT_TRUE(NewGame(m.game));
    if (host) {
      m.lan.StartHosting();
    } else {
      m.lan.StartJoining("localhost");
    }
    // One hello after another, so the seats follow the machines' order.
    for (int tick = 0; tick < 3; ++tick) TickAll();
  }
}

void LanTable::Start(int computers) {
  LanMachine& host = Host();
  if (static_cast<int>(machines.size()) < kMaxSeats)
    host.ui.nameAnswers = {std::to_string(computers)};
  ASSERT_TRUE(host.lan.OnStartKey());
  net.DeliverAll();
}

void LanTable::TickAll() {
  for (auto& m : machines) {
    if (!m->lan.Ended()) OnTimerTick(m->game);
    net.DeliverAll();
  }
}

void LanTable::PlayRounds(int rounds) {
  for (int r = 0; r < rounds && !AllWon(); ++r) {
    for (std::size_t i = 0; i < machines.size(); ++i) {
      if (machines[i]->lan.Ended()) continue;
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

void LanTable::InjectAtHost(int fromSeat, const std::string& message) {
  // The lobby seats the machines in order: seat s sits in slot s - 1.
  Host().lan.OnReceived(fromSeat - 1, *FrameMessage(message));
  net.DeliverAll();
}

bool HostTurnStarted(const LanMachine& host) {
  const GameState& s = host.game.state;
  return s.currentPlayer == 1 && s.humanTurnStarted && s.phase == TurnPhase::None &&
         host.game.actions.Empty() && host.game.messages.Empty() && !s.gameWon;
}

bool LanTable::AllWon() {
  for (auto& m : machines) {
    if (!m->game.state.gameWon || !m->game.actions.Empty() || !m->game.messages.Empty()) {
      return false;
    }
  }
  return true;
}

}  // namespace korvane
