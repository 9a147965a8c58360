#include "core/rules/moves.h"

#include <algorithm>

#include "core/game.h"
#include "core/playback/army_prompt.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"

namespace korvane {

bool IsNeighbour(const Game& game, int s, int t) {
  const NeighbourList& nb = game.map.adjacency[s];
  for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
    if (nb[i] == t) return true;
  }
  return false;
}

void Unpick(Game& game, int territory) {
  game.state.territoryPicked[territory] = YesNo::No;
  DrawTerritory(game, territory, false);
}

void TurnCheck(Game& game) {
  GameState& s = game.state;
  s.canAttack = CanAttack::No;
  s.canMove = YesNo::No;
  const int me = s.currentPlayer;
  for (int k = 1; k <= s.territoryCount; ++k) {
    if (s.territories[k].owner != me || s.territories[k].armies <= 1) continue;
    const NeighbourList& nb = game.map.adjacency[k];
    int enemy_armies = 0;
    bool enemy = false;
    for (int i = 1; i <= kNeighbourSlots && (i == 1 || nb[i] != 0); ++i) {
      const TerritoryState& n = s.territories[nb[i]];
      if (n.owner == me) {
        s.canMove = YesNo::Yes;
      } else {
        enemy = true;
        enemy_armies += n.armies;
      }
    }
    if (enemy && enemy_armies > 0) s.canAttack = CanAttack::Yes;
  }
}

void StartMoveCommand(Game& game) {
  GameState& s = game.state;
  s.phase = TurnPhase::MoveFrom;
  s.commands.attack = false;
  s.commands.move = false;
  s.commands.cancel = true;
  AddMessage(game, "Move from ? ");
}

void OnMoveFromClick(Game& game, int territory) {
  GameState& s = game.state;
  const NeighbourList& nb = game.map.adjacency[territory];
  int own = 0;
  for (int i = 1; i <= kNeighbourSlots && (i == 1 || nb[i] != 0); ++i) {
    if (s.territories[nb[i]].owner == s.currentPlayer) ++own;
  }
  if (own == 0 || s.territories[territory].armies <= 1) {
    game.UI().Beep();
    Unpick(game, territory);
    return;
  }
  s.sourceTerritory = territory;
  s.phase = TurnPhase::MoveTo;
  s.commands.nextPlayer = false;
  s.commands.cancel = true;
  AddMessage(game, "to ? ");
}

void OnMoveToClick(Game& game, int territory) {
  GameState& s = game.state;
  const int source = s.sourceTerritory;
  if (territory == source || !IsNeighbour(game, source, territory)) {
    game.UI().Beep();
    Unpick(game, territory);
    return;
  }
  s.commands.cancel = false;
  s.commands.save = false;
  s.commands.saveAs = false;
  s.targetTerritory = territory;
  const int most = std::min(s.moveArmiesLeft, s.territories[source].armies - 1);
  const int n = AskArmyCount(game, most, false);
  s.lastArmyCount = n;
  s.moveArmiesLeft -= n;
  s.territories[source].armies -= n;
  s.territories[territory].armies += n;
  s.territoryPicked[source] = YesNo::No;
  s.territoryPicked[territory] = YesNo::No;
  ShowTerritoryNow(game, source, false);
  ShowTerritoryNow(game, territory, false);
  s.phase = TurnPhase::None;
  s.commands.nextPlayer = true;
  if (s.moveArmiesLeft > 0) {
    TurnCheck(game);
    if (s.canMove == YesNo::Yes) {
      s.commands.move = true;
      AddMessage(game, s.QuickMode() ? " " : "Move from ? or press Next.");
      s.phase = TurnPhase::MoveFrom;
    } else {
      s.commands.move = false;
    }
  } else {
    s.commands.move = false;
    AddMessage(game, s.QuickMode() ? " " : "Finish your turn, press Next.");
  }
}

}  // namespace korvane
