// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "core/state/enums.h"

namespace korvane {

// The card rule's value of a hand: with `trading`, the full rule; without,
// the estimate used before a trade is due. `handIn` receives the cards a
// trade gives up.
int CardValue(const std::array<std::int32_t, kCardKinds>& hand, bool trading,
              std::array<std::int32_t, kCardKinds>* handIn = nullptr);
// The trade a hand of fewer than five cards could still make; 0 when none.
int CardPotentialOf(const std::array<std::int32_t, kCardKinds>& hand);

}  // namespace korvane
