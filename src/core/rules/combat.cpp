// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/rules/combat.h"

#include "core/game.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/rules/continents.h"
#include "core/rules/player_labels.h"

namespace korvane {

namespace {

// Settles one attack on the board and keeps the counts that depend on it in step. ResolveAttack
// freezes the starting position in an Attack and runs one of two battle modes, which change the
// territories directly and return the attackers left. Zero leads to RecordRepelledAttack, more
// leads to Conquer, after which the game may end or a card be earned. Losses are worked out from
// the frozen numbers, so these must be taken before the battle. For a human at this machine the
// board is shown at once; otherwise updates are queued.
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
    // The conquered capital already belongs to the attacker and was counted by Conquer, so
    // skipping owned territories keeps it from being counted twice.
    if (s.territories[t].owner == attacker) continue;
    s.territories[t].owner = attacker;
    ++a.territoryCountOwned;
    a.armyCount += s.territories[t].armies;
    if (humanHere) {
      s.displayTable[t] = s.territories[t];
      AddMessageEntry(game, MessageKind::MarkTerritory, t);
      AddMessageEntry(game, MessageKind::UnmarkTerritory, t);
    } else {
      // QueueTerritory takes its highlight from drawMarked, so the switch is flipped to record the
      // territory once marked and once unmarked, then put back as it was.
      const bool marked = s.drawMarked;
      s.drawMarked = true;
      QueueTerritory(game, t);
      s.drawMarked = false;
      QueueTerritory(game, t);
      s.drawMarked = marked;
    }
  }
  // Every other slot is emptied, not just the defender's. The cards are cleared without going back
  // to the pile, so pile and hands no longer add up to the full set afterwards.
  for (int p = 1; p <= kMaxPlayers; ++p) {
    if (p == attacker) continue;
    PlayerSlot& other = s.players[p];
    other.territoryCountOwned = 0;
    other.armyCount = 0;
    other.continentBonus = 0;
    other.cards = {};
  }
}

// Rebuilds the bonus from zero, but reads the old continentOwned flag before overwriting it: only
// a change from 0 to 1 counts as a gain. If one conquest completes several continents for a human
// here, humanContinentGained keeps the highest number.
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

// The old flag tells a continent just lost from one never held, so the attacker is credited with a
// break only on the change from 1 to 0.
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

// Player 1 passes in every game kind, player 2 only in Hotseat. EarnCard uses this to decide
// whether the kind of card may be named or only the fact that one was earned.
bool IsHotseatHuman(const GameState& s, int player) {
  return player == 1 || (player == 2 && s.gameKind == GameKind::Hotseat);
}

// One attack as it began.
struct Attack {
  int source;
  int target;
  int armiesSent;
  int attacker;
  int defender;
  int defendersBefore;  // the target's armies
  bool here;            // the attacker plays at this machine
};

// The dice: one army falls at a time, on either side at even odds, until
// the armies sent or the defenders are gone. Returns the attackers left.
int FightWithDice(Game& game, const Attack& attack) {
  GameState& s = game.state;
  TerritoryState& from = s.territories[attack.source];
  TerritoryState& to = s.territories[attack.target];
  // Both territories are shown or queued with their armies from before the battle; the callers of
  // this result show them again afterwards.
  UpdateTerritoryView(game, attack.source, attack.here);
  UpdateTerritoryView(game, attack.target, attack.here);
  int attackers = attack.armiesSent;
  int defenders = attack.defendersBefore;
  while (attackers > 0 && defenders > 0) {
    if (game.Rng().Next() % 2 == 0) {
      --attackers;
      --from.armies;
    } else {
      --defenders;
      --to.armies;
    }
  }
  return attackers;
}

// One for one: each side loses as many as the smaller side has; a tie
// leaves the defender one army. Returns the attackers left.
int ExchangeOneForOne(Game& game, const Attack& attack) {
  GameState& s = game.state;
  TerritoryState& from = s.territories[attack.source];
  TerritoryState& to = s.territories[attack.target];
  const int sent = attack.armiesSent;
  const int defenders = attack.defendersBefore;
  if (sent < defenders) {
    from.armies -= sent;
    to.armies -= sent;
    UpdateTerritoryView(game, attack.target, attack.here);
    UpdateTerritoryView(game, attack.source, attack.here);
    return 0;
  }
  if (sent > defenders) {
    to.armies -= defenders;
    from.armies -= defenders;
    UpdateTerritoryView(game, attack.source, attack.here);
    UpdateTerritoryView(game, attack.target, attack.here);
    return sent - defenders;
  }
  // A tie counts as a defence. With 4 sent against 4, each side loses 3, the target keeps 1, and
  // the 0 returned sends ResolveAttack to RecordRepelledAttack.
  from.armies -= sent - 1;
  to.armies -= sent - 1;
  UpdateTerritoryView(game, attack.target, attack.here);
  UpdateTerritoryView(game, attack.source, attack.here);
  return 0;
}

// The target held: every army sent is lost, the defender's losses are what
// the battle took of his.
void RecordRepelledAttack(Game& game, const Attack& attack) {
  GameState& s = game.state;
  PlayerSlot& attacker = s.players[attack.attacker];
  PlayerSlot& defender = s.players[attack.defender];
  attacker.losses += attack.armiesSent;
  defender.losses += attack.defendersBefore - s.territories[attack.target].armies;
  ++attacker.stats.battlesLost;
  ++defender.stats.battlesWon;
  if (attack.here) s.shownLosses = attacker.losses;
  UpdateTerritoryView(game, attack.target, attack.here);
  UpdateTerritoryView(game, attack.source, attack.here);
}

// The target falls with `armiesLeft` of the armies sent still standing: one
// of them occupies it, the capital rule and the continents follow.
void Conquer(Game& game, const Attack& attack, int armiesLeft) {
  GameState& s = game.state;
  PlayerSlot& attacker = s.players[attack.attacker];
  PlayerSlot& defender = s.players[attack.defender];
  // Only the armies that fell count as losses. With 5 sent against 3 one for one, armiesLeft is 2
  // and the loss is 3; a source of 6 is down to 3 by now and gives one more to the target, ending
  // at 2.
  attacker.losses += attack.armiesSent - armiesLeft;
  defender.losses += attack.defendersBefore;
  ++defender.stats.battlesLost;
  ++attacker.stats.battlesWon;
  if (attack.here) s.shownLosses = attacker.losses;

  TerritoryState& to = s.territories[attack.target];
  to.owner = attack.attacker;
  to.armies = 1;
  // The other survivors stay in the source. It ends with at least its starting armies minus those
  // sent, so sending fewer than it holds leaves it garrisoned.
  --s.territories[attack.source].armies;
  UpdateTerritoryView(game, attack.source, attack.here);
  UpdateTerritoryView(game, attack.target, attack.here);
  // These adjustments must come before the capital rule: TakeWholeBoard adds to the attacker's
  // counts and sets the defender's to zero, which a later subtraction would push below zero.
  ++attacker.territoryCountOwned;
  --defender.territoryCountOwned;
  attacker.armyCount += armiesLeft - attack.armiesSent;
  defender.armyCount -= attack.defendersBefore;

  if (s.capitalCities && defender.capitalTerritory != 0 &&
      s.territories[defender.capitalTerritory].owner == attack.attacker) {
    defender.capitalTerritory = 0;
    TakeWholeBoard(game, attack.attacker, attack.here);
  }

  // Runs after the capital rule so that ownership is judged on the final board, including
  // territories taken along with a capital.
  UpdateAttackerContinents(game, attack.attacker, attack.here);
  UpdateDefenderContinents(game, attack.attacker, attack.defender);
}

// The attacker owns every territory: the game is over, the win recorded.
void EndWonGame(Game& game, int winner, bool here) {
  GameState& s = game.state;
  // A prompt still waiting (the "to ?" of the winning attack's source click)
  // would play after the win and stand in the pane for good.
  game.messages.DropUnplayed(static_cast<std::int32_t>(MessageKind::Text));
  if (here) {
    AddMessageEntry(game, MessageKind::EndOfGame);
  } else {
    QueueAction(game, ActionKind::EndOfGame);
  }
  const std::string won = s.playerNames[winner] + " has won the game ! , " +
                          std::to_string(s.players[winner].losses) + " losses. ";
  // The Always variant is used because QueueStatusText adds nothing in quick mode.
  for (int i = 0; i < 3; ++i) QueueStatusTextAlways(game, won);
  if (s.gameKind != GameKind::ComputersOnly && game.scores) game.scores->RecordWin(s, winner);
  s.gameWon = true;
}

// The first conquest of a turn earns a card; an empty pile earns nothing:
// every card is in a hand.
void EarnCard(Game& game, int attacker, bool here, YesNo& cardFlag) {
  GameState& s = game.state;
  const std::optional<CardKind> kind = DrawCard(game, attacker);
  // cardFlag stays No when the pile is empty, so a later conquest in the same turn tries to draw
  // again.
  if (!kind) return;
  cardFlag = YesNo::Yes;
  if (!IsHotseatHuman(s, attacker)) {
    QueueStatusText(game, NameLabel(s, attacker) + " has earned a card.");
  } else if (!s.QuickMode()) {
    s.statusText = CardEarnedText(*kind);
  }
  // The cards pane shows the snapshot, not the live records, so it has to be refreshed for the new
  // card to appear. snapshotPlayer is left alone.
  if (here) s.turnSnapshot = s.players;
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
  // The draw walks the pile as one row of cards. With counts 3, 2, 0, 1 and r = 5, the first kind
  // takes off 3, and the remaining 2 fits the second. With r = 6, the remainder 1 passes the empty
  // third kind and lands on the last.
  int r = game.Rng().Below(total) + 1;
  int k = 0;
  while (k < kCardKinds - 1 && r > s.cardDeck[static_cast<std::size_t>(k)]) {
    r -= s.cardDeck[static_cast<std::size_t>(k)];
    ++k;
  }
  const CardKind kind = static_cast<CardKind>(k);
  // The card moves from pile to hand in one step, which keeps the sum of both unchanged.
  --s.Deck(kind);
  ++s.players[player].Cards(kind);
  return kind;
}

void ResolveAttack(Game& game, int source, int armiesSent, int target, YesNo& cardFlag) {
  GameState& s = game.state;
  // Owners and armies are copied by value because Conquer overwrites them on the territory;
  // attack.defender must still name the former owner afterwards.
  const Attack attack{source,
                      target,
                      armiesSent,
                      s.territories[source].owner,
                      s.territories[target].owner,
                      s.territories[target].armies,
                      IsHumanHere(s, s.territories[source].owner)};
  PlayerSlot& attacker = s.players[attack.attacker];
  PlayerSlot& defender = s.players[attack.defender];

  // Counted before the check below, so an attack with no armies or on an own territory still
  // enters the statistics and sets attackedThisTurn, which stops CheckTradableHand from offering a
  // trade.
  ++attacker.stats.battles;
  ++defender.stats.battles;
  ++attacker.stats.attacksMade;
  attacker.stats.armiesSentToAttack += armiesSent;
  s.attackedThisTurn = true;

  if (armiesSent < 1 || attack.attacker == attack.defender) {
    UpdateTerritoryView(game, target, attack.here);
    UpdateTerritoryView(game, source, attack.here);
    return;
  }

  const int armiesLeft = s.attackMode == AttackMode::DiceLike ? FightWithDice(game, attack)
                                                              : ExchangeOneForOne(game, attack);
  if (armiesLeft == 0) {
    RecordRepelledAttack(game, attack);
    return;
  }
  Conquer(game, attack, armiesLeft);
  // A capital conquest reaches this total too, since TakeWholeBoard counts each territory it hands
  // over. The winning conquest returns before a card is drawn.
  if (attacker.territoryCountOwned == s.territoryCount) {
    EndWonGame(game, attack.attacker, attack.here);
    return;
  }
  if (cardFlag == YesNo::No) EarnCard(game, attack.attacker, attack.here, cardFlag);
}

}  // namespace korvane
