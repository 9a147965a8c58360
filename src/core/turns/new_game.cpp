// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/turns/new_game.h"

#include <string>

#include "core/ai_strong/strong_turn.h"
#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/platform/text.h"
#include "core/playback/queues.h"
#include "core/rules/setup.h"
#include "core/state/attack_margins.h"
#include "core/turns/game_file_name.h"
#include "core/turns/lifecycle.h"
#include "core/turns/timer_tick.h"

namespace korvane {

namespace {

constexpr std::size_t kNameLimit = 20;

MapId MapOfChoice(int choice) {
  if (choice == 1) return MapId::Europe;
  if (choice == 2) return MapId::World2;
  return MapId::World;
}

void UseMap(Game& game, MapId map) {
  if (SelectMap(game, map)) game.UI().MarkImageStale();
}

void NameComputers(GameState& s, int from, int to) {
  for (int p = from; p <= to; ++p) s.playerNames[p] = ComputerPlayerName(p);
}

// At most 20 bytes, never cutting a character in two.
std::string Limited(const std::string& name) {
  return std::string(Utf8Prefix(name, kNameLimit));
}

enum class Step { Done, Restart, Leave };

// Asks a name until it sorts at or after "A"; nullopt on Cancel. A refused
// name is asked again with the reason in the dialog.
std::optional<std::string> AskPlayerName(Game& game, const std::string& prompt) {
  std::optional<std::string> name = game.UI().AskName(prompt);
  for (;;) {
    if (!name) return std::nullopt;
    if (*name >= std::string("A")) return Limited(*name);
    name = game.UI().AskNameAgain(prompt, std::string(kNameRefusal));
  }
}

// The attack row of the options dialog that chooses one for one (row 0 is
// dice-like).
constexpr int kOneForOneRow = 1;

// The players of a single-player game by the row of the computer-count
// dialog: two, three or four computers besides the human, or on World 2 all
// of eight or ten players.
int PlayersOfComputerRow(bool world2, int row) {
  if (world2) return row == 1 ? 10 : 8;
  return 3 + row;
}

// Computers only: the map is all there is to choose; they play one for one
// at the quick speed.
Step SetUpComputersOnly(Game& game) {
  GameState& s = game.state;
  NewGameDialogs& d = game.dialogs;
  const std::optional<int> map = game.UI().AskMap(d.map);
  if (!map) return Step::Restart;
  d.map = *map;
  const MapId m = MapOfChoice(*map);
  s.playerCount = m == MapId::World2 ? 10 : 5;
  s.gameKind = GameKind::ComputersOnly;
  s.attackMode = AttackMode::OneForOne;
  s.computerAttackMargin = ComputerAttackMargin(s.attackMode);
  s.hiddenTerritories = s.hidingApplied = false;
  s.capitalCities = false;
  s.playerNames[1] = "      ";
  NameComputers(s, 2, s.playerCount);
  s.humanCount = 1;
  UseMap(game, m);
  DealTerritories(game);
  s.gameSpeed.fast = true;
  return Step::Done;
}

// A `given` kind (0 or more) answered the players dialog already, while a
// game without humans still ran.
Step ChooseKindAndOptions(Game& game, int given) {
  GameState& s = game.state;
  NewGameDialogs& d = game.dialogs;
  const std::optional<int> kind =
      given >= 0 ? std::optional<int>(given) : game.UI().AskGameKind(d.kind);
  if (!kind) return Step::Leave;
  d.kind = *kind;

  if (*kind == game_kind_row::kComputersOnly) return SetUpComputersOnly(game);
  if (*kind == game_kind_row::kLanJoin) {
    s.gameKind = GameKind::LanJoin;
    s.humanCount = 1;
    return Step::Done;
  }

  s.gameKind = *kind == game_kind_row::kHotseat   ? GameKind::Hotseat
               : *kind == game_kind_row::kLanHost ? GameKind::LanHost
                                                  : GameKind::SinglePlayer;
  const std::optional<GameOptionsChoice> options =
      game.UI().AskGameOptions(d.options, s.gameKind == GameKind::LanHost);
  if (!options) return Step::Restart;
  d.options = *options;
  UseMap(game, MapOfChoice(options->map));
  s.attackMode = options->attack == kOneForOneRow ? AttackMode::OneForOne : AttackMode::DiceLike;
  // A LAN game is played in the open: its dialog hides the box, and a tick
  // left from an earlier local game must not carry over unseen.
  s.hiddenTerritories = s.hidingApplied = options->hidden && s.gameKind != GameKind::LanHost;
  s.capitalCities = options->capitals;
  s.computerAttackMargin = ComputerAttackMargin(s.attackMode);

  switch (s.gameKind) {
    case GameKind::SinglePlayer: {
      const bool world2 = s.currentMap == MapId::World2;
      int& remembered = world2 ? d.computersLarge : d.computersSmall;
      const std::optional<int> computers = game.UI().AskComputerPlayers(world2, remembered);
      if (!computers) return Step::Restart;
      remembered = *computers;
      s.playerCount = PlayersOfComputerRow(world2, *computers);
      s.humanCount = 1;
      NameComputers(s, 2, s.playerCount);
      DealTerritories(game);
      break;
    }
    case GameKind::Hotseat:
      NameComputers(s, 3, 4);
      s.humanCount = 2;
      s.playerCount = 4;
      DealTerritories(game);
      break;
    default:  // the host: players and deal wait until the game starts
      s.humanCount = 1;
      break;
  }
  game.UI().MarkImageStale();
  game.UI().RepaintStatusPanel();
  return Step::Done;
}

}  // namespace

void ResetGame(Game& game) {
  GameState& s = game.state;
  SelectMap(game, MapId::World);
  // Selecting the World again when it is current leaves the live tables (and
  // the routes learned) alone; the pile must still be full for the next game.
  s.cardDeck = {14, 14, 14, 2};
  s.playerCount = 3;
  s.humanCount = 1;
  s.currentPlayer = 0;
  s.setupRound = 0;
  s.attackMode = AttackMode::DiceLike;
  s.computerAttackMargin = ComputerAttackMargin(s.attackMode);
  s.hiddenTerritories = s.hidingApplied = false;
  s.capitalCities = false;
  s.turnsTaken.Fill(0);
  // The computers' memory of whom they ganged up on holds turn numbers of the
  // game before; the routes they learned stay for the next game on the map.
  s.gangUpMemory.Fill({});
  s.gameWon = false;
  s.attackedThisTurn = false;
  s.humanContinentGained = 0;
  s.phase = TurnPhase::None;
  s.resumedTurn = YesNo::No;
  s.cardsTradable = YesNo::No;
  s.humanTurnStarted = true;
  s.territoryMark.Fill(YesNo::No);
  s.turnSnapshot = s.players;
  s.snapshotPlayer = s.currentPlayer;
  game.actions.Clear();
  game.messages.Clear();
  game.busy = false;
  s.statusText = " ";
  s.shownLosses = 0;
  if (game.scores) game.scores->Reload();
  s.commands.save = s.commands.saveAs = false;
  s.ownSeat = 0;
  s.seatCount = 0;
  s.joinerCount = 0;
  s.commands.mapMenu = true;
  ShowNoGame(game);
}

void ShowNoGame(Game& game) {
  GameState& s = game.state;
  s.currentPlayer = 0;
  s.setupRound = 0;
  s.territoryMark.Fill(YesNo::No);
  s.territoryPicked.Fill(YesNo::No);
  ColourByContinent(game);
  game.UI().MarkImageStale();
  game.UI().RepaintStatusPanel();
}

bool GameInProgress(const GameState& s) {
  return s.currentPlayer != 0 || IsLanGame(s);
}

bool RunsWithoutHumans(const GameState& s) {
  return s.currentPlayer != 0 && !s.gameOver && !IsLanGame(s) && HumansOut(s);
}

void EndGameWithoutWinner(Game& game) {
  if (game.busy) game.UI().SetBusy(false);
  game.state.gameWon = game.state.gameOver = false;
  ResetGame(game);
}

bool NewGame(Game& game) {
  GameState& s = game.state;
  int kind = -1;  // asked in the dialog sequence
  if (RunsWithoutHumans(s)) {
    // The game plays on behind the players dialog; only its OK ends it.
    const std::optional<int> answer = game.UI().AskGameKind(game.dialogs.kind);
    if (!answer) return false;
    kind = *answer;
    EndGameWithoutWinner(game);
  } else if (s.gameOver) {
    s.gameWon = s.gameOver = false;
    ResetGame(game);
  }
  for (;;) {
    // Nothing is in progress while the dialogs ask: a board dealt before a
    // Cancel belongs to no game.
    ShowNoGame(game);
    for (int p = 1; p <= kMaxPlayers; ++p) s.playerNames[p] = " ";
    s.gameKind = GameKind::SinglePlayer;
    s.humanNameOne = s.humanNameTwo = " ";
    s.commands.mapMenu = true;

    const Step step = ChooseKindAndOptions(game, kind);
    kind = -1;
    if (step == Step::Leave) {
      // Nothing is in progress any more (a finished or ended game was reset):
      // the player may start or open one.
      s.commands.newGame = s.commands.open = true;
      return false;
    }
    if (step == Step::Restart) continue;

    s.commands.newGame = s.commands.open = s.commands.mapMenu = false;
    ForgetGameFile(game.files);
    NameNewGameFile(game.files, s.currentMap, game.clock->Now());

    if (s.gameKind != GameKind::ComputersOnly) {
      std::optional<std::string> name = AskPlayerName(game, "Your name ?");
      if (name && s.humanCount == 2) {
        s.playerNames[1] = s.humanNameOne = *name;
        name = AskPlayerName(game, "Player Two, what is your name ?");
        if (name) s.playerNames[2] = s.humanNameTwo = *name;
      } else if (name) {
        s.playerNames[1] = s.humanNameOne = *name;
      }
      if (!name) {
        s.commands.newGame = s.commands.open = true;
        continue;
      }
    }
    break;
  }

  // The machine that runs the computers decides how they play; a joiner runs
  // none.
  game.strong.seats.fill(false);
  if (s.gameKind != GameKind::LanJoin && ApplyComputerStrength(game)) {
    AnnounceStrongComputers(game);
  }
  if (s.gameKind != GameKind::LanJoin) {
    game.UI().MarkImageStale();
    game.UI().RepaintStatusPanel();
  }
  if (IsLanGame(s)) {
    // The LAN conversation takes over from here: the lobby or the search
    // for a host.
    s.gameSpeed.fast = true;
    game.UI().StartTimer(768);
    return true;
  }
  if (s.gameKind == GameKind::ComputersOnly) s.gameSpeed.fast = true;
  game.UI().StartTimer(PlaybackInterval(game));
  StartInitialPlacement(game);
  if (RunsWithoutHumans(s)) s.commands.newGame = s.commands.open = true;
  return true;
}

bool LanGameRunning(const GameState& s) {
  // A joiner's game has started once its initial placement has.
  return IsLanGame(s) && !s.gameWon &&
         (s.gameKind == GameKind::LanHost ? s.joinerCount > 0 : s.setupRound != 0);
}

bool ConfirmQuit(Game& game) {
  return game.UI().AskYesNo(LanGameRunning(game.state)
                                ? "This ends the LAN game for all players, quit anyway ?"
                                : "Do you really want to quit ?");
}

}  // namespace korvane
