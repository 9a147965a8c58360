// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turns/human_turn.h"

#include "core/game.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/moves.h"
#include "core/rules/setup.h"
#include "core/turns/human_turn_parts.h"

namespace korvane {

namespace {

// Takes the human's map clicks and the Cancel command. A click passes the queue, seat and phase
// checks of OnMapClick, becomes a territory number through HitTest, and must then be accepted by
// AcceptTerritory before the handler of the phase gets it. AcceptTerritory leaves the territory
// selected, picked and highlighted, so a handler that turns it down afterwards has to call Unpick
// itself. The phase and the command switches in GameState carry the turn from one click to the
// next.
bool NextToCapital(const Game& game, int territory) {
  const NeighbourList& neighbours = game.map.adjacency[territory];
  for (int i = 1; i <= kNeighbourSlots && neighbours[i] != 0; ++i) {
    // A capital is known by its army count, whoever owns it; the neighbour list ends at the first
    // 0.
    if (game.state.territories[neighbours[i]].armies == kCapitalArmies) return true;
  }
  return false;
}

// Capitals may not touch, unless every own territory touches one already.
bool CapitalAllowed(const Game& game, int territory) {
  if (!NextToCapital(game, territory)) return true;
  const GameState& s = game.state;
  for (int k = 1; k <= s.territoryCount; ++k) {
    // One own territory away from all capitals is enough to refuse. With territories 5 and 9,
    // where just 5 touches a capital, 5 is refused; if both touch one, either may be chosen.
    if (s.territories[k].owner == s.currentPlayer && !NextToCapital(game, k)) return false;
  }
  return true;
}

bool Refuse(Game& game) {
  game.state.selectedTerritory = 0;
  game.UI().Beep();
  return false;
}

// A beep is silent on many desktops: the first armies' refusals say why.
bool RefuseWithReason(Game& game, const char* reason) {
  game.UI().AddPaneMessage(reason);
  return Refuse(game);
}

}  // namespace

void Unpick(Game& game, int territory) {
  game.state.territoryPicked[territory] = YesNo::No;
  DrawTerritory(game, territory, false);
}

bool AcceptTerritory(Game& game, int territory, bool ownWanted) {
  GameState& s = game.state;
  const bool own = s.territories[territory].owner == s.currentPlayer;
  if (ownWanted != own) return Refuse(game);
  if (ownWanted) {
    if (s.phase == TurnPhase::InitialPlacement) {
      // Tested before the limit: a capital with its 14 armies would slip past the equality test on
      // 4 below.
      if (s.players[s.currentPlayer].capitalTerritory == territory)
        return RefuseWithReason(game, kCapitalFullRefusal);
      if (s.territories[territory].armies == kMostInitialArmiesOnATerritory)
        return RefuseWithReason(game, kTerritoryFullRefusal);
    }
    if (s.phase == TurnPhase::CapitalSelection && !CapitalAllowed(game, territory)) {
      return Refuse(game);
    }
  }
  s.selectedTerritory = territory;
  DrawTerritory(game, territory, true);
  s.territoryPicked[territory] = YesNo::Yes;
  return true;
}

void OnMapClick(Game& game, const LabelContext& layout, int pictureX, int pictureY) {
  GameState& s = game.state;
  // With ownSeat 0 the seat test is off, and the waiting actions alone can block the click.
  if (!game.actions.Empty() || (s.ownSeat >= 1 && s.currentPlayer != s.ownSeat)) {
    game.UI().Beep();
    return;
  }
  if (s.phase == TurnPhase::None) {
    if (!s.gameWon) game.UI().Beep();  // a won game stays quiet
    return;
  }
  LabelContext context = layout;
  // The layout is const, so a copy takes the map now in play.
  context.map = s.currentMap;
  OnTerritoryClick(game, HitTest(context, s.territoryCount, pictureX, pictureY));
}

void OnTerritoryClick(Game& game, int territory) {
  GameState& s = game.state;
  // A click beside the territories is dropped without a beep.
  if (territory <= 0 || territory > s.territoryCount) return;
  const bool ownWanted = s.phase != TurnPhase::AttackTo;
  if (!AcceptTerritory(game, territory, ownWanted)) return;
  switch (s.phase) {
    case TurnPhase::CapitalSelection:
      OnCapitalClick(game, territory);
      break;
    case TurnPhase::InitialPlacement:
      OnInitialArmiesClick(game, territory);
      break;
    case TurnPhase::ContinentArmies:
      OnContinentArmiesClick(game, territory);
      break;
    case TurnPhase::TerritoryArmies:
      OnTerritoryArmiesClick(game, territory);
      break;
    case TurnPhase::CardArmies:
      OnCardArmiesClick(game, territory);
      break;
    case TurnPhase::AttackFrom:
      OnAttackFromClick(game, territory);
      break;
    case TurnPhase::AttackTo:
      OnAttackToClick(game, territory);
      break;
    case TurnPhase::MoveFrom:
      OnMoveFromClick(game, territory);
      break;
    case TurnPhase::MoveTo:
      OnMoveToClick(game, territory);
      break;
    case TurnPhase::None:
      break;
  }
}

void OnCancelCommand(Game& game) {
  GameState& s = game.state;
  CommandState& c = s.commands;
  switch (s.phase) {
    case TurnPhase::AttackFrom:
    case TurnPhase::AttackTo:
      c.attack = true;
      // An attack rules out Add for the rest of the turn, so Next is offered; before the first
      // attack, Add and a possible card trade come back.
      if (s.attackedThisTurn) {
        c.add = false;
        c.nextPlayer = true;
      } else {
        c.add = true;
        if (s.cardsTradable == YesNo::Yes) c.cards = true;
      }
      TurnCheck(game);
      // StartHumanTurn sets moveArmiesLeft to 0 and an attack with armies fills it, so Move stays
      // off until then.
      c.move = s.moveArmiesLeft > 0 && s.canMove == YesNo::Yes;
      break;
    case TurnPhase::MoveFrom:
    case TurnPhase::MoveTo:
      c.move = true;
      c.nextPlayer = true;
      // Once an army has moved, Cancel no longer leads back to Attack.
      if (s.moveArmiesLeft == kArmiesMovedPerTurn) {  // nothing moved yet
        TurnCheck(game);
        if (s.canAttack == CanAttack::Yes) c.attack = true;
      }
      break;
    case TurnPhase::TerritoryArmies:
      CancelTerritoryArmies(game);
      break;
    default:
      break;
  }
  c.cancel = false;
  // The phase is closed after the first switch has used it. Phases not named here stay open, so
  // capital, initial, continent and card armies still have to be placed.
  switch (s.phase) {
    case TurnPhase::AttackFrom:
    case TurnPhase::AttackTo:
    case TurnPhase::MoveFrom:
    case TurnPhase::MoveTo:
    case TurnPhase::TerritoryArmies:
      s.phase = TurnPhase::None;
      break;
    default:
      break;
  }
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territoryMark[t] == YesNo::Yes) DrawTerritory(game, t, false);
  }
  AddMessage(game, s.QuickMode() ? " " : "Press Attack/Add etc.");
}

}  // namespace korvane
