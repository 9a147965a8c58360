// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/net/lan_conversation.h"
#include "core/net/state_snapshot.h"
#include "support/fake_services.h"
#include "support/fake_ui.h"
#include "support/memory_network.h"
#include "tools/sim/scripted_human.h"

namespace korvane {

// A window whose user is a scripted player: he answers every army count
// himself unless the test scripted the answer.
class AutoUi : public FakeUi {
 public:
  ScriptedHuman* player = nullptr;
  const GameState* state = nullptr;
  // The player the list marked, each time it was drawn.
  std::vector<int> listMarks;
  std::optional<std::string> AskArmyChoice(const std::vector<std::string>& entries) override;
  void RedrawPlayerList() override;
  void RepaintStatusPanel() override;
};

// What every machine of a LAN game must agree on.
struct SharedBoard {
  Table<TerritoryState, snapshot_layout::kTerritories> territories;
  Table<SnapshotPlayer, snapshot_layout::kPlayers> players;
  std::array<std::int32_t, kCardKinds> cardDeck{};
  Table<std::int32_t, snapshot_layout::kPlayers> turnsTaken;
  friend bool operator==(const SharedBoard&, const SharedBoard&) = default;
};
SharedBoard BoardOf(const DecodedSnapshot& d);
SharedBoard BoardOf(const Game& game);

// One machine: its own game, window, transport and conversation.
struct LanMachine {
  AutoUi ui;
  ScriptedRandom random;
  FakeClock clock;
  Game game;
  MemoryNetwork::Machine& link;
  LanConversation lan;
  LanMachine(MemoryNetwork& net, const std::string& name);
};

// A host and its joiners over a MemoryNetwork.
struct LanTable {
  MemoryNetwork net;
  std::vector<std::unique_ptr<LanMachine>> machines;  // [0] is the host
  std::vector<ScriptedHuman> humans;
  // Set by every delivered message a receiver acted on whose board differs
  // from the board the message carried.
  std::vector<std::string> mismatches;
  bool checkDeliveries = true;
  // The host's attack choice in New Game: 0 dice-like, 1 one-for-one.
  int attack = 1;
  // Every message delivered: receiver's seat, code, and the current player
  // its snapshot names (0 without one).
  struct Delivered {
    int seat;
    std::int32_t code;
    int current;
  };
  std::vector<Delivered> log;

  explicit LanTable(int joiners);
  LanMachine& Host() { return *machines[0]; }
  LanMachine& Joiner(int seat) { return *machines[static_cast<std::size_t>(seat - 1)]; }

  // New Game on every machine, the hellos, and F2 with `computers`.
  void OpenLobby(MapId map);
  // The same for machine `i` alone ([0] hosts on `map`).
  void OpenMachine(std::size_t i, MapId map);
  void Start(int computers);
  // One tick on every machine, then everything delivered.
  void TickAll();
  // The humans act where they can, then a tick; bounded.
  void PlayRounds(int rounds);
  // The machines whose board is not the host's.
  std::vector<std::string> DifferentFromHost();
  bool AllWon();
  // Rounds until `done` holds (checked before each round); false if never.
  template <typename Done>
  bool PlayUntil(Done done, int most = 5000) {
    for (int r = 0; r < most; ++r) {
      if (done()) return true;
      PlayRounds(1);
    }
    return done();
  }
  // The codes seat `seat` received, in order.
  std::vector<std::int32_t> CodesTo(int seat) const;
  // Bytes as if `fromSeat` had sent `message` to the host now.
  void InjectAtHost(int fromSeat, const std::string& message);
};

// The host's own turn has started and waits for its human.
bool HostTurnStarted(const LanMachine& host);

}  // namespace korvane
