// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "core/game.h"
#include "core/playback/army_prompt.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/combat.h"
#include "core/rules/moves.h"
#include "core/turns/human_turn.h"
#include "core/turns/human_turn_parts.h"
#include "core/turns/lifecycle.h"

namespace korvane {

namespace {

// What the battle of an attack click came to: the armies sent (0: the
// player sent none) and the text of a card it earned.
struct Battle {
  int armiesSent = 0;
  bool cardEarned = false;
  std::string cardText;
};

Battle Fight(Game& game, int source, int target) {
  GameState& s = game.state;
  Battle battle;
  battle.armiesSent = AskArmyCount(game, s.territories[source].armies - 1, false);
  s.lastArmyCount = battle.armiesSent;
  if (battle.armiesSent == 0) {
    if (!s.attackedThisTurn) {
      s.commands.add = true;
      if (s.cardsTradable == YesNo::Yes) s.commands.cards = true;
    }
    return battle;
  }
  const YesNo before = s.cardEarnedThisTurn;
  ResolveAttack(game, source, battle.armiesSent, target, s.cardEarnedThisTurn);
  battle.cardEarned = before == YesNo::No && s.cardEarnedThisTurn == YesNo::Yes;
  battle.cardText = s.statusText;  // the occupation prompt is about to replace it
  return battle;
}

// The attack won the game: no command is left but the file and game menus.
void CloseWonGame(Game& game) {
  GameState& s = game.state;
  if (game.scores) game.scores->Reload();
  s.commands.nextPlayer = s.commands.cards = s.commands.move = false;
  s.commands.add = s.commands.attack = s.commands.cancel = false;
  s.commands.save = s.commands.saveAs = false;
  s.phase = TurnPhase::None;
}

// A conquered territory takes the armies the player moves in after it.
void Occupy(Game& game, int source, int target, int attacker) {
  GameState& s = game.state;
  if (s.territories[target].owner != attacker || s.territories[source].armies <= 1) return;
  const int moved = AskArmyCount(game, s.territories[source].armies - 1, true);
  s.territories[source].armies -= moved;
  s.territories[target].armies += moved;
}

// A continent the attack gained blinks once the screen has caught up.
void ShowGainedContinent(Game& game) {
  GameState& s = game.state;
  if (s.humanContinentGained <= 0) return;
  AddMessagePause(game);
  AddMessageEntry(game, MessageKind::MarkContinent, s.humanContinentGained);
  AddMessagePause(game);
  AddMessagePause(game);
  AddMessageEntry(game, MessageKind::UnmarkContinent, s.humanContinentGained);
  s.humanContinentGained = 0;
}

// After an attack Next and Move are offered; Attack while one is possible.
void OfferNextStep(Game& game, int armiesSent) {
  GameState& s = game.state;
  if (armiesSent > 0) {
    s.commands.nextPlayer = true;
    TurnCheck(game);
    s.moveArmiesLeft = s.canMove == YesNo::Yes ? kArmiesMovedPerTurn : 0;
    if (s.moveArmiesLeft > 0) s.commands.move = true;
  }

  TurnCheck(game);
  if (s.canAttack == CanAttack::Yes) {
    s.commands.attack = true;
    if (armiesSent == 0) {
      if (!s.QuickMode()) AddMessage(game, "press Attack/Add etc.");
    } else {
      AddMessage(game, s.QuickMode() ? " " : "Attack from ? or press Move/Next.");
      s.phase = TurnPhase::AttackFrom;
    }
  } else {
    AddMessage(game, s.QuickMode() ? " " : "Press Attack/Add etc.");
  }
}

}  // namespace

void OnAttackCommand(Game& game) {
  GameState& s = game.state;
  s.phase = TurnPhase::AttackFrom;
  s.commands.cards = s.commands.move = s.commands.add = s.commands.attack = false;
  s.commands.cancel = true;
  s.commands.save = s.commands.saveAs = false;
  AddMessage(game, "Attack from ?");
}

void OnAttackFromClick(Game& game, int territory) {
  GameState& s = game.state;
  const NeighbourList& neighbours = game.map.adjacency[territory];
  int enemyArmies = 0;
  for (int i = 1; i <= kNeighbourSlots && neighbours[i] != 0; ++i) {
    const TerritoryState& neighbour = s.territories[neighbours[i]];
    if (neighbour.owner != s.currentPlayer) enemyArmies += neighbour.armies;
  }
  if (enemyArmies <= 0 || s.territories[territory].armies <= 1) {
    game.UI().Beep();
    Unpick(game, territory);
    return;
  }
  s.sourceTerritory = territory;
  s.phase = TurnPhase::AttackTo;
  AddMessage(game, "to ?");
  s.commands.move = false;
  s.commands.attack = false;
  s.commands.cancel = true;
}

void OnAttackToClick(Game& game, int territory) {
  GameState& s = game.state;
  const int source = s.sourceTerritory;
  const int attacker = s.currentPlayer;
  if (!IsNeighbour(game, source, territory)) {
    game.UI().Beep();
    Unpick(game, territory);
    return;
  }
  if (s.hiddenTerritories) DrawTerritoryOpenly(game, territory, true);
  s.targetTerritory = territory;
  s.commands.cancel = false;
  const Battle battle = Fight(game, source, territory);

  if (s.gameWon) {
    // The winning turn ends here: the course of the game shows it, as it
    // shows a computer's. (Over the LAN every machine records the turns its
    // board shows, and a human's win reaches the others otherwise.)
    if (!IsLanGame(s)) {
      game.history.RecordTurnEnd(s, attacker, game.actions.Count(), game.actions.playPosition);
    }
    CloseWonGame(game);
    return;
  }
  Occupy(game, source, territory, attacker);
  if (battle.cardEarned && !s.QuickMode()) AddMessage(game, battle.cardText);

  s.phase = TurnPhase::None;
  s.territoryPicked[source] = YesNo::No;
  s.territoryPicked[territory] = YesNo::No;
  ShowTerritoryNow(game, source, false);
  ShowTerritoryNow(game, territory, false);
  ShowGainedContinent(game);
  OfferNextStep(game, battle.armiesSent);
}

}  // namespace korvane
