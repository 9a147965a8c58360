// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>

#include "core/game.h"
#include "core/playback/army_prompt.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/moves.h"
#include "core/turns/human_turn.h"
#include "core/turns/human_turn_parts.h"

namespace korvane {

// Moves armies between two neighbouring own territories at the end of a human turn. The command
// opens MoveFrom, the first click stores the source and opens MoveTo, and the second moves the
// armies and lowers moveArmiesLeft. While that allowance and a possible move remain, MoveFrom
// opens again.
void OnMoveCommand(Game& game) {
  GameState& s = game.state;
  s.phase = TurnPhase::MoveFrom;
  s.commands.attack = false;
  s.commands.move = false;
  s.commands.cancel = true;
  AddMessage(game, "Move from ? ");
}

void OnMoveFromClick(Game& game, int territory) {
  GameState& s = game.state;
  const NeighbourList& neighbours = game.map.adjacency[territory];
  int own = 0;
  for (int i = 1; i <= kNeighbourSlots && (i == 1 || neighbours[i] != 0); ++i) {
    if (s.territories[neighbours[i]].owner == s.currentPlayer) ++own;
  }
  // One army must stay behind, so a territory with 1 cannot be a source. The phase remains
  // MoveFrom for another try.
  if (own == 0 || s.territories[territory].armies <= 1) {
    game.UI().Beep();
    Unpick(game, territory);
    return;
  }
  s.sourceTerritory = territory;
  s.phase = TurnPhase::MoveTo;
  // Next stays off until the move is made or cancelled.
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
  // With 7 moves left and 5 armies on the source, at most 4 can go.
  const int most = std::min(s.moveArmiesLeft, s.territories[source].armies - 1);
  const int moved = AskArmyCount(game, most, false);
  s.lastArmyCount = moved;
  s.moveArmiesLeft -= moved;
  // The player's total does not change, so armyCount is left alone.
  s.territories[source].armies -= moved;
  s.territories[territory].armies += moved;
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
      // The next click picks a new source without pressing Move again.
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
