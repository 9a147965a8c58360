#pragma once

namespace korvane {

struct Game;
struct GameState;

// Initial armies each player places: 20 on World 2, 18 with five players on
// World and Europe, 21 otherwise.
int InitialArmies(const GameState& state);

// Deals every territory of the current map for playerCount and gameKind,
// re-dealing until no player starts too strong on any continent, and presets
// every player's counters. Seeds the generator from the clock once.
void DealTerritories(Game& game);

// One deal attempt for `playersDealt` players, before the balance check.
void DealOnce(Game& game, int playersDealt);

// Who places first, and the queued placements of the computers before the
// first human (local games). True when no human places: the first turn is
// due at once.
bool BeginInitialPlacement(Game& game);

// Records one computer player's initial placement for playback.
void QueueComputerSetup(Game& game, int player);

// Handlers of a human click during the initial placement, after the click was
// accepted on an own territory.
void ChooseCapital(Game& game, int territory);
// PlaceInitialArmies is true once the placement is over and the first turn
// is due.
bool PlaceInitialArmies(Game& game, int territory);

// Moves the placement on once the current human has placed his last army;
// true once the placement is over and the first turn is due.
bool MoveInitialPlacementOn(Game& game);

}  // namespace korvane
