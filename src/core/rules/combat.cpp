#include "core/rules/combat.h"

#include "core/game.h"
#include "core/playback/army_prompt.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/continents.h"
#include "core/rules/moves.h"
#include "core/rules/player_labels.h"

namespace korvane {

namespace {

const char* CardEarnedText(CardKind kind) {
  switch (kind) {
    case CardKind::Artillery:
      return "You have earned a card : Artillary.";
    case CardKind::Infantry:
      return "You have earned a card : Infantry.";
    case CardKind::Cavalry:
      return "You have earned a card : Cavalry.";
    case CardKind::Wild:
      return "You have earned a card : Wild card.";
  }
  return "";
}

// The capital of the defender has fallen: the attacker takes the board.
void TakeWholeBoard(Game& game, int attacker, bool humanHere) {
  GameState& s = game.state;
  QueueStatusText(
      game, "Capital fallen, all territories become the property of " + NameLabel(s, attacker));
  PlayerSlot& a = s.players[attacker];
  for (int t = 1; t <= s.territoryCount; ++t) {
    if (s.territories[t].owner == attacker) continue;
    s.territories[t].owner = attacker;
    ++a.territoryCountOwned;
    a.armyCount += s.territories[t].armies;
    if (humanHere) {
      s.displayTable[t] = s.territories[t];
      AddMessageEntry(game, MessageKind::MarkTerritory, t);
      AddMessageEntry(game, MessageKind::UnmarkTerritory, t);
    } else {
      const bool marked = s.drawMarked;
      s.drawMarked = true;
      QueueTerritory(game, t);
      s.drawMarked = false;
      QueueTerritory(game, t);
      s.drawMarked = marked;
    }
  }
  for (int p = 1; p <= kMaxPlayers; ++p) {
    if (p == attacker) continue;
    PlayerSlot& other = s.players[p];
    other.territoryCountOwned = 0;
    other.armyCount = 0;
    other.continentBonus = 0;
    other.cards = {};
  }
}

void UpdateAttackerContinents(Game& game, int attacker, bool humanHere) {
  GameState& s = game.state;
  PlayerSlot& a = s.players[attacker];
  a.continentBonus = 0;
  for (int c = 1; c <= s.continentCount; ++c) {
    if (!OwnsContinent(game, attacker, c)) {
      a.continentOwned[c] = 0;
      continue;
    }
    if (a.continentOwned[c] == 0) {
      if (humanHere) {
        s.humanContinentGained = c;
      } else {
        QueueAction(game, ActionKind::HighlightContinent, c);
        QueueAction(game, ActionKind::UnhighlightContinent, c);
      }
      ++a.stats.continentsGained;
    }
    a.continentOwned[c] = 1;
    a.continentBonus += game.map.continents[c].bonus;
  }
}

void UpdateDefenderContinents(Game& game, int attacker, int defender) {
  GameState& s = game.state;
  PlayerSlot& d = s.players[defender];
  d.continentBonus = 0;
  for (int c = 1; c <= s.continentCount; ++c) {
    if (OwnsContinent(game, defender, c)) {
      d.continentOwned[c] = 1;
      d.continentBonus += game.map.continents[c].bonus;
    } else {
      if (d.continentOwned[c] == 1) ++s.players[attacker].stats.continentsBroken;
      d.continentOwned[c] = 0;
    }
  }
}

bool IsHotseatHuman(const GameState& s, int player) {
  return player == 1 || (player == 2 && s.gameKind == GameKind::Hotseat);
}

}  // namespace

void UpdateTerritoryView(Game& game, int territory, bool humanHere) {
  if (humanHere) {
    ShowTerritoryNow(game, territory, game.state.territoryMark[territory] == YesNo::Yes);
  } else {
    QueueTerritory(game, territory);
  }
}

std::optional<CardKind> DrawCard(Game& game, int player) {
  GameState& s = game.state;
  int total = 0;
  for (std::int32_t c : s.cardDeck) total += c;
  if (total <= 0) return std::nullopt;
  int r = game.Rng().Below(total) + 1;
  int k = 0;
  while (k < kCardKinds - 1 && r > s.cardDeck[static_cast<std::size_t>(k)]) {
    r -= s.cardDeck[static_cast<std::size_t>(k)];
    ++k;
  }
  const CardKind kind = static_cast<CardKind>(k);
  --s.Deck(kind);
  ++s.players[player].Cards(kind);
  return kind;
}

void ResolveAttack(Game& game, int s, int b, int t, YesNo& cardFlag) {
  GameState& st = game.state;
  TerritoryState& src = st.territories[s];
  TerritoryState& dst = st.territories[t];
  const int attacker = src.owner;
  const int defender = dst.owner;
  const int d0 = dst.armies;
  const bool here = IsHumanHere(st, attacker);
  PlayerSlot& a_slot = st.players[attacker];
  PlayerSlot& d_slot = st.players[defender];

  ++a_slot.stats.battles;
  ++d_slot.stats.battles;
  ++a_slot.stats.attacksMade;
  a_slot.stats.armiesSentToAttack += b;
  st.attackedThisTurn = true;

  if (b < 1 || attacker == defender) {
    UpdateTerritoryView(game, t, here);
    UpdateTerritoryView(game, s, here);
    return;
  }

  int a = b;
  int d = d0;
  if (st.attackMode == AttackMode::DiceLike) {
    UpdateTerritoryView(game, s, here);
    UpdateTerritoryView(game, t, here);
    while (a > 0 && d > 0) {
      if (game.Rng().Next() % 2 == 0) {
        --a;
        --src.armies;
      } else {
        --d;
        --dst.armies;
      }
    }
  } else if (b < d0) {
    src.armies -= b;
    dst.armies -= b;
    d = d0 - b;
    a = 0;
    UpdateTerritoryView(game, t, here);
    UpdateTerritoryView(game, s, here);
  } else if (b > d0) {
    dst.armies -= d0;
    src.armies -= d0;
    a = b - d0;
    d = 0;
    UpdateTerritoryView(game, s, here);
    UpdateTerritoryView(game, t, here);
  } else {
    src.armies -= b - 1;
    dst.armies -= b - 1;
    d = 1;
    a = 0;
    UpdateTerritoryView(game, t, here);
    UpdateTerritoryView(game, s, here);
  }

  if (a == 0) {
    a_slot.losses += b;
    d_slot.losses += d0 - d;
    ++a_slot.stats.battlesLost;
    ++d_slot.stats.battlesWon;
    if (here) st.shownLosses = a_slot.losses;
    UpdateTerritoryView(game, t, here);
    UpdateTerritoryView(game, s, here);
    return;
  }

  a_slot.losses += b - a;
  d_slot.losses += d0;
  ++d_slot.stats.battlesLost;
  ++a_slot.stats.battlesWon;
  if (here) st.shownLosses = a_slot.losses;

  dst.owner = attacker;
  dst.armies = 1;
  --src.armies;
  UpdateTerritoryView(game, s, here);
  UpdateTerritoryView(game, t, here);
  ++a_slot.territoryCountOwned;
  --d_slot.territoryCountOwned;
  a_slot.armyCount += a - b;
  d_slot.armyCount -= d0;

  if (st.capitalCities && d_slot.capitalTerritory != 0 &&
      st.territories[d_slot.capitalTerritory].owner == attacker) {
    d_slot.capitalTerritory = 0;
    TakeWholeBoard(game, attacker, here);
  }

  UpdateAttackerContinents(game, attacker, here);
  UpdateDefenderContinents(game, attacker, defender);

  if (a_slot.territoryCountOwned == st.territoryCount) {
    if (here) {
      AddMessageEntry(game, MessageKind::EndOfGame);
    } else {
      QueueAction(game, ActionKind::EndOfGame);
    }
    const std::string won = st.playerNames[attacker] + " has won the game ! , " +
                            std::to_string(a_slot.losses) + " losses. ";
    for (int i = 0; i < 3; ++i) QueueStatusTextAlways(game, won);
    if (st.gameKind != GameKind::ComputersOnly && game.scores) {
      game.scores->RecordWin(st, attacker);
    }
    st.gameWon = true;
    return;
  }

  if (cardFlag == YesNo::No) {
    // An empty pile earns nothing: every card is in a hand.
    const std::optional<CardKind> kind = DrawCard(game, attacker);
    if (kind) {
      cardFlag = YesNo::Yes;
      if (!IsHotseatHuman(st, attacker)) {
        QueueStatusText(game, NameLabel(st, attacker) + " has earned a card.");
      } else if (!st.QuickMode()) {
        st.statusText = CardEarnedText(*kind);
      }
      if (here) st.turnSnapshot = st.players;
    }
  }
}

void OnAttackFromClick(Game& game, int territory) {
  GameState& s = game.state;
  const NeighbourList& nb = game.map.adjacency[territory];
  int enemy_armies = 0;
  for (int i = 1; i <= kNeighbourSlots && nb[i] != 0; ++i) {
    if (s.territories[nb[i]].owner != s.currentPlayer) enemy_armies += s.territories[nb[i]].armies;
  }
  if (enemy_armies <= 0 || s.territories[territory].armies <= 1) {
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
  const int me = s.currentPlayer;
  if (!IsNeighbour(game, source, territory)) {
    game.UI().Beep();
    Unpick(game, territory);
    return;
  }
  if (s.hiddenTerritories) DrawTerritoryOpenly(game, territory, true);
  s.targetTerritory = territory;
  s.commands.cancel = false;
  const int n = AskArmyCount(game, s.territories[source].armies - 1, false);
  s.lastArmyCount = n;

  bool card_earned = false;
  std::string card_text;
  if (n == 0) {
    if (!s.attackedThisTurn) {
      s.commands.add = true;
      if (s.cardsTradable == YesNo::Yes) s.commands.cards = true;
    }
  } else {
    const YesNo before = s.cardEarnedThisTurn;
    ResolveAttack(game, source, n, territory, s.cardEarnedThisTurn);
    card_earned = before == YesNo::No && s.cardEarnedThisTurn == YesNo::Yes;
    card_text = s.statusText;  // the occupation prompt is about to replace it
  }

  if (s.gameWon) {
    if (game.scores) game.scores->Reload();
    s.commands.nextPlayer = s.commands.cards = s.commands.move = false;
    s.commands.add = s.commands.attack = s.commands.cancel = false;
    s.commands.save = s.commands.saveAs = false;
    s.phase = TurnPhase::None;
    return;
  }

  if (s.territories[territory].owner == me && s.territories[source].armies > 1) {
    const int moved = AskArmyCount(game, s.territories[source].armies - 1, true);
    s.territories[source].armies -= moved;
    s.territories[territory].armies += moved;
  }
  if (card_earned && !s.QuickMode()) AddMessage(game, card_text);

  s.phase = TurnPhase::None;
  s.territoryPicked[source] = YesNo::No;
  s.territoryPicked[territory] = YesNo::No;
  ShowTerritoryNow(game, source, false);
  ShowTerritoryNow(game, territory, false);

  if (s.humanContinentGained > 0) {
    AddMessagePause(game);
    AddMessageEntry(game, MessageKind::MarkContinent, s.humanContinentGained);
    AddMessagePause(game);
    AddMessagePause(game);
    AddMessageEntry(game, MessageKind::UnmarkContinent, s.humanContinentGained);
    s.humanContinentGained = 0;
  }

  if (n > 0) {
    s.commands.nextPlayer = true;
    TurnCheck(game);
    s.moveArmiesLeft = s.canMove == YesNo::Yes ? 7 : 0;
    if (s.moveArmiesLeft > 0) s.commands.move = true;
  }

  TurnCheck(game);
  if (s.canAttack == CanAttack::Yes) {
    s.commands.attack = true;
    if (n == 0) {
      if (!s.QuickMode()) AddMessage(game, "press Attack/Add etc.");
    } else {
      AddMessage(game, s.QuickMode() ? " " : "Attack from ? or press Move/Next.");
      s.phase = TurnPhase::AttackFrom;
    }
  } else {
    AddMessage(game, s.QuickMode() ? " " : "Press Attack/Add etc.");
  }
}

}  // namespace korvane
