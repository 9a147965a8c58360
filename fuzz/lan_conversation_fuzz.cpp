// SPDX-License-Identifier: GPL-3.0-or-later
// The host's receive path is outside input: a host with one joiner seated is
// fed the bytes of that joiner's connection, cut anywhere, between timer
// ticks and the host's own hand-overs. Whatever arrives, nothing may crash,
// hang, or grow beyond what the input itself can account for.
//
// Input: a sequence of steps. A step's first byte chooses: 0 a timer tick,
// 1 the host's human hands on (the end of his placement or of his turn),
// else the next (byte % 64) + 1 bytes arrive on the joiner's connection.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/net/lan_conversation.h"
#include "core/rules/setup.h"
#include "core/turns/lifecycle.h"
#include "core/turns/new_game.h"
#include "core/turns/timer_tick.h"
#include "tools/sim/sim_ui.h"

namespace {

using namespace korvane;

// Everything sent is dropped; the joiner never answers.
class SilentTransport final : public LanTransport {
 public:
  bool Listen(int) override { return true; }
  void StopListening() override {}
  bool Accept(int) override { return true; }
  void Connect(int, const std::string&, int) override {}
  bool Send(int, std::string_view bytes) override {
    sent += bytes.size();
    return true;
  }
  void Close(int) override {}
  std::size_t sent = 0;
};

class FixedClock final : public Clock {
 public:
  std::int64_t NowSeconds() override { return 7; }
  LocalTime Now() override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Game game;
  SimUi ui(game, 0, false);
  SeededRandom random(7);
  FixedClock clock;
  game.ui = &ui;
  game.random = &random;
  game.clock = &clock;
  ResetGame(game);
  SilentTransport transport;
  LanConversation lan(game, transport);

  GameState& s = game.state;
  s.gameKind = GameKind::LanHost;
  s.gameSpeed = ToSpeedFlags(GameSpeed::Fast);
  s.playerNames[1] = "Hanna";
  lan.StartHosting();
  lan.OnConnectionWaiting();
  const std::string hello = *FrameMessage(BuildHelloMessage("Jonas"));
  lan.OnReceived(1, hello);
  if (!lan.OnStartKey() || s.playerCount != 3) std::abort();  // one computer

  std::size_t i = 0;
  while (i < size && !lan.Ended()) {
    const std::uint8_t op = data[i++];
    if (op == 0) {
      OnTimerTick(game);
    } else if (op == 1) {
      if (s.phase == TurnPhase::InitialPlacement && s.currentPlayer == 1) {
        s.initialArmiesLeft = 0;
        MoveInitialPlacementOn(game);
      } else if (s.currentPlayer == 1 && s.humanTurnStarted && !s.gameWon) {
        EndTurn(game);
      }
    } else {
      const std::size_t n = std::min<std::size_t>(op % 64 + 1, size - i);
      lan.OnReceived(1, std::string_view(reinterpret_cast<const char*>(data + i), n));
      i += n;
    }
    // Each step may add a few entries and messages, never more.
    if (game.messages.Count() > 16 * static_cast<int>(size) + 64) std::abort();
    if (transport.sent > 4096 * (size + 16)) std::abort();
  }
  return 0;
}
