// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "core/playback/army_prompt.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/moves.h"
#include "core/rules/reinforcements.h"
#include "core/rules/setup.h"
#include "core/turns/human_turn.h"
#include "core/turns/human_turn_parts.h"
#include "core/turns/lifecycle.h"

namespace korvane {

namespace {

// Places the human's armies: the capital and initial armies before the first turn, then those for
// continents, territories and cards. Each click handler asks for a number, puts that many on the
// territory and prompts again while its counter in GameState is above 0. When the counter reaches
// 0 the phase closes and the next commands are switched on. Territory armies can be backed out of
// until the first one is placed, which is recognised by comparing the counter with the full
// reinforcement.
std::string AddText(int armies, const char* basis) {
  return "Add " + std::to_string(armies) +
         (armies == 1 ? " army based on your " : " armies based on your ") + basis + ".";
}

// StartHumanTurn fills territoryArmiesLeft by the same formula, so a counter equal to this result
// means that nothing has been placed yet.
int OwnReinforcement(const GameState& s) {
  return TerritoryReinforcement(s.players[s.currentPlayer].territoryCountOwned);
}

// Puts `armies` on the selected territory: the counter drops, the territory
// and the player's army count gain, the territory is drawn and unpicked.
void PlaceOnSelected(Game& game, std::int32_t& counter, int armies) {
  GameState& s = game.state;
  // AcceptTerritory set the selection, which is why the turn's handlers can ignore their territory
  // argument.
  const int territory = s.selectedTerritory;
  // The counter is the caller's own, passed by reference: with 5 left and 3 placed, it drops to 2
  // and the territory gains 3.
  counter -= armies;
  s.territories[territory].armies += armies;
  s.players[s.currentPlayer].armyCount += armies;
  s.territoryPicked[territory] = YesNo::No;
  ShowTerritoryNow(game, territory, false);
}

// After card or continent armies: the turn goes on with Attack or Add.
void OfferAttackOrAdd(Game& game) {
  GameState& s = game.state;
  TurnCheck(game);
  // Assigned either way, so Attack also goes off when TurnCheck finds none possible.
  s.commands.attack = s.canAttack == CanAttack::Yes;
  s.commands.add = true;
  s.commands.save = true;
  s.commands.saveAs = true;
}

// Backing out of Add before anything was placed gives Cards and Attack back.
void RestoreBeforeAdd(Game& game) {
  GameState& s = game.state;
  if (s.cardsTradable == YesNo::Yes) s.commands.cards = true;
  TurnCheck(game);
  if (s.canAttack == CanAttack::Yes) s.commands.attack = true;
}

}  // namespace

void OnCapitalClick(Game& game, int territory) {
  GameState& s = game.state;
  s.players[s.currentPlayer].capitalTerritory = territory;
  // The territory's one army counts towards the capital: 1 + (kCapitalArmies - 1) gives exactly
  // the count NextToCapital looks for.
  s.territories[territory].armies += kCapitalArmies - 1;
  ShowTerritoryNow(game, territory, true);
  s.territoryPicked[territory] = YesNo::Yes;
  AddMessageEntry(game, MessageKind::UnmarkTerritory, territory);
  BeginHumanPlacement(game);
}

void OnInitialArmiesClick(Game& game, int territory) {
  GameState& s = game.state;
  const int room = kMostInitialArmiesOnATerritory - s.territories[territory].armies;
  // A territory with 3 armies has room for 1 under the limit of 4, so 1 is the most offered
  // however many are left; the outer max keeps the number from going below 0.
  const int most = std::max(0, std::min({kInitialArmiesAtATime, s.initialArmiesLeft, room}));
  const int placed = AskArmyCount(game, most, false);
  s.territories[territory].armies += placed;
  s.initialArmiesLeft -= placed;
  s.territoryPicked[territory] = YesNo::No;
  ShowTerritoryNow(game, territory, false);
  // Placing 0 also ends up here, and the same prompt comes again.
  if (s.initialArmiesLeft > 0) {
    AddMessage(game, InitialPlacementPrompt(s.initialArmiesLeft));
    return;
  }
  AdvanceInitialPlacement(game);
}

bool StartContinentArmies(Game& game) {
  GameState& s = game.state;
  const int bonus = s.players[s.currentPlayer].continentBonus;
  // Without a bonus nothing is changed, and StartHumanTurn goes on to the card check.
  if (bonus <= 0) return false;
  s.phase = TurnPhase::ContinentArmies;
  s.continentArmiesLeft = bonus;
  for (int i = 0; i < (IsLanGame(s) ? 3 : 1); ++i) AddMessage(game, AddText(bonus, "continents"));
  // Both stay off until the last continent army is placed; OnContinentArmiesClick decides which
  // come back.
  s.commands.attack = false;
  s.commands.cards = false;
  return true;
}

void OnAddCommand(Game& game) {
  GameState& s = game.state;
  s.phase = TurnPhase::TerritoryArmies;
  s.commands.attack = false;
  s.commands.cards = false;
  // Cancel lasts until the first territory click, which withdraws it even if no army is placed.
  s.commands.cancel = true;
  s.commands.save = false;
  s.commands.saveAs = false;
  AddMessage(game, AddText(s.territoryArmiesLeft, "territories"));
}

void OnContinentArmiesClick(Game& game, int) {
  GameState& s = game.state;
  const int placed = AskArmyCount(game, s.continentArmiesLeft, false);
  s.players[s.currentPlayer].stats.continentArmiesReceived += placed;
  PlaceOnSelected(game, s.continentArmiesLeft, placed);
  if (s.continentArmiesLeft > 0) {
    AddMessage(game, AddText(s.continentArmiesLeft, "continents"));
    return;
  }
  s.phase = TurnPhase::None;
  // A due trade comes first: Cards alone is switched on here, and Attack and Add follow once the
  // card armies are placed.
  if (s.mustTradeCards != 0) {
    AddMessage(game, "You must turn in at least one set of cards.");
    s.commands.cards = true;
    return;
  }
  OfferAttackOrAdd(game);
  if (s.cardsTradable == YesNo::Yes) s.commands.cards = true;
  if (!s.QuickMode()) AddMessage(game, "Press Attack/Add etc.");
}

void OnTerritoryArmiesClick(Game& game, int) {
  GameState& s = game.state;
  s.commands.cancel = false;
  const int placed = AskArmyCount(game, s.territoryArmiesLeft, false);
  const int reinforcement = OwnReinforcement(s);
  // Placing 0 from a full counter counts as backing out: the statistics and losses stay untouched
  // and Add can be chosen again. After a first placement, 0 just brings the prompt back.
  if (placed == 0 && s.territoryArmiesLeft == reinforcement) {
    RestoreBeforeAdd(game);
    s.phase = TurnPhase::None;
    return;
  }
  s.commands.attack = false;
  s.commands.save = false;
  s.commands.saveAs = false;
  PlayerSlot& me = s.players[s.currentPlayer];
  ++me.stats.reinforcementTurns;
  // Must be tested before PlaceOnSelected lowers the counter. When 5 armies go down as 3 and then
  // 2, the counter is full at the first click alone, so losses rises once.
  if (s.territoryArmiesLeft == reinforcement) {
    ++me.losses;
    s.shownLosses = me.losses;
  }
  PlaceOnSelected(game, s.territoryArmiesLeft, placed);
  if (s.territoryArmiesLeft > 0) {
    AddMessage(game, AddText(s.territoryArmiesLeft, "territories"));
    return;
  }
  s.phase = TurnPhase::None;
  // With the territory armies placed, Attack and Add are both off and the turn can be ended.
  s.commands.add = false;
  s.commands.nextPlayer = true;
  AddMessage(game, s.QuickMode() ? " " : "Press Next, finish your turn.");
}

void OnCardArmiesClick(Game& game, int) {
  GameState& s = game.state;
  const int placed = AskArmyCount(game, s.cardArmiesLeft, false);
  s.players[s.currentPlayer].stats.cardArmiesReceived += placed;
  PlaceOnSelected(game, s.cardArmiesLeft, placed);
  if (s.cardArmiesLeft > 0) {
    AddMessage(game, AddText(s.cardArmiesLeft, "cards"));
    return;
  }
  s.phase = TurnPhase::None;
  OfferAttackOrAdd(game);
  if (!s.QuickMode()) AddMessage(game, "Press Attack/Add etc.");
}

void CancelTerritoryArmies(Game& game) {
  GameState& s = game.state;
  if (s.territoryArmiesLeft == OwnReinforcement(s)) {
    RestoreBeforeAdd(game);
  } else {
    // Armies already placed stay where they are. Add is left as it was, and territoryArmiesLeft
    // keeps the rest for it.
    s.commands.attack = false;
    s.commands.nextPlayer = true;
  }
}

}  // namespace korvane
