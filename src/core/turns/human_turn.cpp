#include "core/turns/human_turn.h"

#include "core/game.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/combat.h"
#include "core/rules/moves.h"
#include "core/rules/reinforcements.h"
#include "core/rules/setup.h"
#include "core/turns/lifecycle.h"

namespace korvane {

namespace {

constexpr int kCapitalArmies = 15;

bool NextToCapital(const Game& game, int t) {
  const NeighbourList& nb = game.map.adjacency[t];
  for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
    if (game.state.territories[nb[i]].armies == kCapitalArmies) return true;
  }
  return false;
}

// Capitals may not touch, unless every own territory touches one already.
bool CapitalAllowed(const Game& game, int t) {
  if (!NextToCapital(game, t)) return true;
  const GameState& s = game.state;
  for (int k = 1; k <= s.territoryCount; ++k) {
    if (s.territories[k].owner == s.currentPlayer && !NextToCapital(game, k)) return false;
  }
  return true;
}

bool Refuse(Game& game) {
  game.state.selectedTerritory = 0;
  game.UI().Beep();
  return false;
}

}  // namespace

bool AcceptTerritory(Game& game, int t, bool ownWanted) {
  GameState& s = game.state;
  const bool own = s.territories[t].owner == s.currentPlayer;
  if (ownWanted != own) return Refuse(game);
  if (ownWanted) {
    if (s.phase == TurnPhase::InitialPlacement &&
        (s.territories[t].armies == 4 || s.players[s.currentPlayer].capitalTerritory == t)) {
      return Refuse(game);
    }
    if (s.phase == TurnPhase::CapitalSelection && !CapitalAllowed(game, t)) return Refuse(game);
  }
  s.selectedTerritory = t;
  DrawTerritory(game, t, true);
  s.territoryPicked[t] = YesNo::Yes;
  return true;
}

void OnMapClick(Game& game, const LabelContext& layout, int x, int y) {
  GameState& s = game.state;
  if (!game.actions.Empty() || (s.ownSeat >= 1 && s.currentPlayer != s.ownSeat)) {
    game.UI().Beep();
    return;
  }
  if (s.phase == TurnPhase::None) {
    if (!s.gameWon) game.UI().Beep();  // a won game stays quiet
    return;
  }
  LabelContext ctx = layout;
  ctx.map = s.currentMap;
  OnTerritoryClick(game, HitTest(ctx, s.territoryCount, x, y));
}

void OnTerritoryClick(Game& game, int t) {
  GameState& s = game.state;
  if (t <= 0 || t > s.territoryCount) return;
  const bool own_wanted = s.phase != TurnPhase::AttackTo;
  if (!AcceptTerritory(game, t, own_wanted)) return;
  switch (s.phase) {
    case TurnPhase::CapitalSelection:
      ChooseCapital(game, t);
      break;
    case TurnPhase::InitialPlacement:
      if (PlaceInitialArmies(game, t)) StartFirstTurn(game);
      break;
    case TurnPhase::ContinentArmies:
      OnContinentArmiesClick(game, t);
      break;
    case TurnPhase::TerritoryArmies:
      OnTerritoryArmiesClick(game, t);
      break;
    case TurnPhase::CardArmies:
      OnCardArmiesClick(game, t);
      break;
    case TurnPhase::AttackFrom:
      OnAttackFromClick(game, t);
      break;
    case TurnPhase::AttackTo:
      OnAttackToClick(game, t);
      break;
    case TurnPhase::MoveFrom:
      OnMoveFromClick(game, t);
      break;
    case TurnPhase::MoveTo:
      OnMoveToClick(game, t);
      break;
    case TurnPhase::None:
      break;
  }
}

void OnAttackCommand(Game& game) {
  GameState& s = game.state;
  s.phase = TurnPhase::AttackFrom;
  s.commands.cards = s.commands.move = s.commands.add = s.commands.attack = false;
  s.commands.cancel = true;
  s.commands.save = s.commands.saveAs = false;
  AddMessage(game, "Attack from ?");
}

void OnCancelCommand(Game& game) {
  GameState& s = game.state;
  CommandState& c = s.commands;
  switch (s.phase) {
    case TurnPhase::AttackFrom:
    case TurnPhase::AttackTo:
      c.attack = true;
      if (s.attackedThisTurn) {
        c.add = false;
        c.nextPlayer = true;
      } else {
        c.add = true;
        if (s.cardsTradable == YesNo::Yes) c.cards = true;
      }
      TurnCheck(game);
      c.move = s.moveArmiesLeft > 0 && s.canMove == YesNo::Yes;
      break;
    case TurnPhase::MoveFrom:
    case TurnPhase::MoveTo:
      c.move = true;
      c.nextPlayer = true;
      if (s.moveArmiesLeft == 7) {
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
