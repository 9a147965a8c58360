// SPDX-License-Identifier: GPL-3.0-or-later
// A received snapshot is outside input: it is refused whole, leaving the
// state as it was, or it loads into a state whose own snapshot reads back
// exactly as what was received and passes the same checks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/net/state_snapshot.h"
#include "core/state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  GameState state;  // without the map tables of a Game, which would cost most of each run
  CardExchange exchange;
  MessageSubject shown;
  const std::string before = BuildSnapshot(state, exchange, shown);
  const auto displayBefore = state.displayTable;
  const auto namesBefore = state.playerNames;

  const SnapshotLoad load = ApplySnapshot(state, exchange, shown, text);
  const std::string after = BuildSnapshot(state, exchange, shown);
  if (!load.loaded) {
    if (load.refusedField.empty()) std::abort();
    if (after != before || state.displayTable != displayBefore ||
        state.playerNames != namesBefore || !(shown == MessageSubject{}) ||
        !(exchange == CardExchange{})) {
      std::abort();
    }
    return 0;
  }
  if (!(DecodeSnapshot(after) == DecodeSnapshot(text))) std::abort();
  if (!CheckSnapshot(DecodeSnapshot(after)).empty()) std::abort();
  if (after.size() != snapshot_layout::SnapshotLength(state.playerCount)) std::abort();
  return 0;
}
