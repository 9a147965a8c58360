// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/files/settings.h"

namespace korvane {

// Where a player's two colours sit in a PlayerColourSet: the normal colours
// of players 1-5, their marked colours, then the same for players 6-10.
constexpr int NormalColourSlot(int player) {
  return player <= 5 ? player - 1 : player + 4;
}
constexpr int MarkedColourSlot(int player) {
  return player <= 5 ? player + 4 : player + 9;
}
// The player a slot of the set belongs to, and whether it is his marked one.
constexpr int PlayerOfColourSlot(int slot) {
  return slot % 5 + (slot >= 10 ? 6 : 1);
}
constexpr bool IsMarkedColourSlot(int slot) {
  return slot % 10 >= 5;
}

// The red, green and blue of a colour as the files keep it.
struct RgbParts {
  int red;
  int green;
  int blue;
};
constexpr RgbParts PartsOf(std::uint32_t colour) {
  return {static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
          static_cast<int>((colour >> 16) & 0xFFu)};
}

}  // namespace korvane
