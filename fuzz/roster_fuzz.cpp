// SPDX-License-Identifier: GPL-3.0-or-later
// A roster either names a seat and a count a host could send, or is refused;
// an accepted one, applied and sent on again, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/net/net_message.h"
#include "core/state/game_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const std::string_view payload(reinterpret_cast<const char*>(data), size);
  const std::optional<Roster> roster = ReadRoster(payload);
  if (!roster) return 0;
  if (roster->ownSeat < 2 || roster->ownSeat > kMaxSeats) std::abort();
  if (roster->count < 2 || roster->count > kMaxSeats) std::abort();

  GameState state;
  ApplyRoster(state, *roster);
  for (int p = 1; p <= roster->count; ++p) {
    if (state.playerNames[p].size() > static_cast<std::size_t>(kMaxNameLength)) std::abort();
  }
  const NetMessage again = ParseMessage(BuildRosterMessage(state, roster->count, state.ownSeat));
  if (again.code != 1001 || ReadRoster(again.payload) != roster) std::abort();
  return 0;
}
