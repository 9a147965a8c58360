#include "core/rules/reinforcements.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/playback/army_prompt.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/moves.h"

namespace korvane {

namespace {

std::string AddText(int n, const char* basis) {
  return "Add " + std::to_string(n) + (n == 1 ? " army based on your " : " armies based on your ") +
         basis + ".";
}

int OwnReinforcement(const GameState& s) {
  return TerritoryReinforcement(s.players[s.currentPlayer].territoryCountOwned);
}

// After card or continent armies: the turn goes on with Attack or Add.
void OfferAttackOrAdd(Game& game) {
  GameState& s = game.state;
  TurnCheck(game);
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

int TerritoryReinforcement(int territoriesOwned) {
  return std::max(3, territoriesOwned / 3);
}

void PlaceOnSelected(Game& game, std::int32_t& counter, int n) {
  GameState& s = game.state;
  const int t = s.selectedTerritory;
  counter -= n;
  s.territories[t].armies += n;
  s.players[s.currentPlayer].armyCount += n;
  s.territoryPicked[t] = YesNo::No;
  ShowTerritoryNow(game, t, false);
}

bool StartContinentArmies(Game& game) {
  GameState& s = game.state;
  const int bonus = s.players[s.currentPlayer].continentBonus;
  if (bonus <= 0) return false;
  s.phase = TurnPhase::ContinentArmies;
  s.continentArmiesLeft = bonus;
  const bool lan = s.gameKind == GameKind::LanHost || s.gameKind == GameKind::LanJoin;
  for (int i = 0; i < (lan ? 3 : 1); ++i) AddMessage(game, AddText(bonus, "continents"));
  s.commands.attack = false;
  s.commands.cards = false;
  return true;
}

void StartAddCommand(Game& game) {
  GameState& s = game.state;
  s.phase = TurnPhase::TerritoryArmies;
  s.commands.attack = false;
  s.commands.cards = false;
  s.commands.cancel = true;
  s.commands.save = false;
  s.commands.saveAs = false;
  AddMessage(game, AddText(s.territoryArmiesLeft, "territories"));
}

void OnContinentArmiesClick(Game& game, int) {
  GameState& s = game.state;
  const int n = AskArmyCount(game, s.continentArmiesLeft, false);
  s.players[s.currentPlayer].stats.continentArmiesReceived += n;
  PlaceOnSelected(game, s.continentArmiesLeft, n);
  if (s.continentArmiesLeft > 0) {
    AddMessage(game, AddText(s.continentArmiesLeft, "continents"));
    return;
  }
  s.phase = TurnPhase::None;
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
  const int n = AskArmyCount(game, s.territoryArmiesLeft, false);
  const int r = OwnReinforcement(s);
  if (n == 0 && s.territoryArmiesLeft == r) {
    RestoreBeforeAdd(game);
    s.phase = TurnPhase::None;
    return;
  }
  s.commands.attack = false;
  s.commands.save = false;
  s.commands.saveAs = false;
  PlayerSlot& me = s.players[s.currentPlayer];
  ++me.stats.reinforcementTurns;
  if (s.territoryArmiesLeft == r) {
    ++me.losses;
    s.shownLosses = me.losses;
  }
  PlaceOnSelected(game, s.territoryArmiesLeft, n);
  if (s.territoryArmiesLeft > 0) {
    AddMessage(game, AddText(s.territoryArmiesLeft, "territories"));
    return;
  }
  s.phase = TurnPhase::None;
  s.commands.add = false;
  s.commands.nextPlayer = true;
  AddMessage(game, s.QuickMode() ? " " : "Press Next, finish your turn.");
}

void OnCardArmiesClick(Game& game, int) {
  GameState& s = game.state;
  const int n = AskArmyCount(game, s.cardArmiesLeft, false);
  s.players[s.currentPlayer].stats.cardArmiesReceived += n;
  PlaceOnSelected(game, s.cardArmiesLeft, n);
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
    s.commands.attack = false;
    s.commands.nextPlayer = true;
  }
}

}  // namespace korvane
