// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/rules/reinforcements.h"

namespace korvane {
namespace {

// Pins the armies earned by territory count: a third rounded down, never below three, so 11 gives
// 3 and 12 gives 4.
TEST(Reinforcements, TerritoryAmounts) {
  const std::pair<int, int> cases[] = {{2, 3}, {8, 3}, {9, 3}, {11, 3}, {12, 4}, {20, 6}, {42, 14}};
  for (const auto& [owned, armies] : cases) EXPECT_EQ(TerritoryReinforcement(owned), armies);
}

}  // namespace
}  // namespace korvane
