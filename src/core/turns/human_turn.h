// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "core/maps/label_layout.h"

namespace korvane {

struct Game;

// The human turn at this machine: every map click and turn command of the
// human lands here, and the handler for the phase takes it.

// A left click on the map at (pictureX, pictureY), in pixels of the layout's
// picture.
void OnMapClick(Game& game, const LabelContext& layout, int pictureX, int pictureY);

// The same after the hit test: `territory` is the one under the click (0:
// none). It goes to the handler of the current phase once accepted.
void OnTerritoryClick(Game& game, int territory);

// The territory filter of every click handler: an own territory when
// `ownWanted`, an enemy one otherwise. Accepted: selected, drawn highlighted
// and picked. Refused: a beep, and false.
bool AcceptTerritory(Game& game, int territory, bool ownWanted);

// Shown in the message pane when a click of the initial placement is refused.
inline constexpr const char* kTerritoryFullRefusal =
    "That territory holds 4 armies, the most before the first turn.";
inline constexpr const char* kCapitalFullRefusal =
    "Your capital has its 14 armies; place these elsewhere.";

// The clicks of each phase, on a territory AcceptTerritory has accepted.
// The initial placement: the capital, then the initial armies; the last army
// placed moves the placement on.
void OnCapitalClick(Game& game, int territory);
void OnInitialArmiesClick(Game& game, int territory);
// The armies of a turn: for the continents, the territories, the cards.
void OnContinentArmiesClick(Game& game, int territory);
void OnTerritoryArmiesClick(Game& game, int territory);
void OnCardArmiesClick(Game& game, int territory);
// An attack: from an own territory, on an enemy one.
void OnAttackFromClick(Game& game, int territory);
void OnAttackToClick(Game& game, int territory);
// A move between two own territories.
void OnMoveFromClick(Game& game, int territory);
void OnMoveToClick(Game& game, int territory);

// The start of a human turn's continent armies; false when there are none.
bool StartContinentArmies(Game& game);

// The turn commands. Next player is EndTurn of the lifecycle.
void OnAddCommand(Game& game);
void OnAttackCommand(Game& game);
void OnMoveCommand(Game& game);
void OnCancelCommand(Game& game);
// The Cards command; `choice` is the option the trade dialog returned
// (0..5), or nullopt when it was cancelled.
void OnCardsCommand(Game& game, std::optional<int> choice);

}  // namespace korvane
