// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/state/enums.h"

namespace korvane {

// Numbers the computer player takes from the attack mode.

// The fewest armies a territory holds before a computer attacks from it
// (GameState::computerAttackMargin). One for one, two armies send one, which
// can never take a territory.
constexpr int ComputerAttackMargin(AttackMode mode) {
  return mode == AttackMode::OneForOne ? 3 : 2;
}

// The lead in armies over a continent's border territory below which a
// computer breaking into that continent trades its cards first: dice need a
// wide lead, one for one a small one wins for certain.
constexpr int ContinentBreakLead(AttackMode mode) {
  return mode == AttackMode::DiceLike ? 7 : 2;
}

}  // namespace korvane
