#pragma once

#include <cstdint>

namespace korvane {

struct Game;

// Territory reinforcement: max(3, territories / 3).
int TerritoryReinforcement(int territoriesOwned);

// Puts n armies on the selected territory for the human: the counter drops,
// the territory and armyCount gain, the territory is drawn and unpicked.
void PlaceOnSelected(Game& game, std::int32_t& counter, int n);

// The start of a human turn's continent armies; false when there are none.
bool StartContinentArmies(Game& game);

// The Add command.
void StartAddCommand(Game& game);

// Clicks of the three placement phases, on an accepted own territory.
void OnContinentArmiesClick(Game& game, int territory);
void OnTerritoryArmiesClick(Game& game, int territory);
void OnCardArmiesClick(Game& game, int territory);

// Cancel while placing territory armies.
void CancelTerritoryArmies(Game& game);

}  // namespace korvane
