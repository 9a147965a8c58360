// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/reinforcements.h"

#include <algorithm>

namespace korvane {

// Integer division drops the remainder: 14 territories give 4, 8 give 3.
int TerritoryReinforcement(int territoriesOwned) {
  return std::max(3, territoriesOwned / 3);
}

}  // namespace korvane
