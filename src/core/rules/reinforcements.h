// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

// Territory reinforcement: max(3, territories / 3).
int TerritoryReinforcement(int territoriesOwned);

}  // namespace korvane
