// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace korvane {

// A fixed array indexed from 1 to N. Slot 0 exists and is never used, so the
// numbers the rules speak of (territory 1..117, player 1..10, continent
// 1..11) are the indices themselves. Debug builds check every index.
template <typename T, int N>
struct Table {
  std::array<T, N + 1> items{};

  static constexpr int kLast = N;

  constexpr T& operator[](int index) {
    assert(index >= 0 && index <= N);
    return items[static_cast<std::size_t>(index)];
  }
  constexpr const T& operator[](int index) const {
    assert(index >= 0 && index <= N);
    return items[static_cast<std::size_t>(index)];
  }

  constexpr void Fill(const T& value) { items.fill(value); }

  friend constexpr bool operator==(const Table&, const Table&) = default;
};

}  // namespace korvane
