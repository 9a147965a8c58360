// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/game_files.h"

#include <cassert>
#include <cstdint>
#include <system_error>

#include "core/ai_strong/strong_turn.h"
#include "core/files/file_io.h"
#include "core/files/save_image.h"
#include "core/files/settings.h"
#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/playback/display.h"
#include "core/playback/queues.h"
#include "core/state/attack_margins.h"
#include "core/turns/lifecycle.h"
#include "core/turns/new_game.h"

namespace korvane {

namespace fs = std::filesystem;

namespace {

// The dialogs open in the folder of the last game file, or of the
// "<documents>/*.Korsv" pattern before any.
std::string DialogFolder(const SettingsFile& settings) {
  return fs::path(settings.values.lastFilePath).parent_path().string();
}

std::string FullPath(const std::string& file) {
  std::error_code ec;
  const fs::path full = fs::absolute(file, ec);
  return ec ? file : full.string();
}

bool WriteGame(Game& game, const std::string& file) {
  const SaveImage image = FillSaveImage(game.state);
  const std::string error = WriteFileAtomically(file, image);
  if (!error.empty()) game.UI().ShowError(error);
  return error.empty();
}

// The names the loaded game does not carry follow from the player numbers.
void RebuildPlayerNames(GameState& s) {
  s.playerNames[1] = s.humanNameOne;
  s.playerNames[2] = s.humanCount < 2 ? ComputerPlayerName(2) : s.humanNameTwo;
  s.playerNames[3] = ComputerPlayerName(3);
  if (s.playerCount > 3) s.playerNames[4] = ComputerPlayerName(4);
  if (s.playerCount > 4) s.playerNames[5] = ComputerPlayerName(5);
  if (s.playerCount > 7) {
    for (int p = 6; p <= 8; ++p) s.playerNames[p] = ComputerPlayerName(p);
  }
  if (s.playerCount > 8) {
    for (int p = 9; p <= 10; ++p) s.playerNames[p] = ComputerPlayerName(p);
  }
}

void ContinueLoadedGame(Game& game, SettingsFile& settings) {
  GameState& s = game.state;
  SaveSettings(game, settings);
  assert(game.clock);
  game.Rng().Seed(static_cast<std::uint32_t>(game.clock->NowSeconds()));
  s.commands.newGame = false;
  s.commands.open = false;
  s.commands.mapMenu = false;
  s.commands.save = true;
  s.commands.saveAs = true;
  if (s.QuickMode()) {
    s.commands.speedFast = true;
  } else {
    s.commands.speedSlow = true;
  }
  // A saved game is always a game at this machine; the kind of a game that
  // ended before (computers only, a LAN game) must not carry over to it.
  s.gameKind = s.humanCount == 2 ? GameKind::Hotseat : GameKind::SinglePlayer;
  s.ownSeat = s.seatCount = s.joinerCount = 0;
  RebuildPlayerNames(s);
  // Not recorded in the file: the setting of this machine plays the computers.
  if (ApplyComputerStrength(game)) AnnounceStrongComputers(game);
  if (!IsHumanHere(s, s.currentPlayer)) {
    // Saved by a LAN joiner in its own turn: here that seat is a computer,
    // and the computers play on until a human of this machine is due.
    s.resumedTurn = YesNo::No;
    s.humanTurnStarted = true;
    RunComputersUntilHuman(game);
    return;
  }
  StartHumanTurn(game);
}

// Back to the state before any game, with the World preview on screen.
void DropLoadedGame(Game& game, GameFiles& files) {
  GameState& s = game.state;
  s.attackMode = AttackMode::DiceLike;
  s.computerAttackMargin = ComputerAttackMargin(s.attackMode);
  s.hiddenTerritories = false;
  s.hidingApplied = false;
  s.capitalCities = false;
  LoadMap(game, MapId::World);  // even when current: learned routes go
  game.UI().MarkImageStale();
  s.turnsTaken.Fill(0);
  s.humanCount = 1;
  s.playerCount = 3;
  for (int t = 1; t <= s.territoryCount; ++t) DrawTerritory(game, t, false);
  s.currentPlayer = 0;
  s.shownLosses = 0;
  for (PlayerSlot& slot : s.turnSnapshot.items) slot.cards = {};
  s.snapshotPlayer = 0;
  s.resumedTurn = YesNo::No;
  // No game is loaded now, so a later Save must not write to this file.
  files.gameFileLoaded = false;
  game.UI().RepaintStatusPanel();
}

// What Open does before it asks for a file; returns whether the game then
// ran without humans.
bool PrepareOpen(Game& game, GameFiles& files) {
  GameState& s = game.state;
  const bool withoutHumans = RunsWithoutHumans(s);
  SetStatusText(game, " ");
  if (s.gameOver) {
    s.gameWon = false;
    s.gameOver = false;
    ResetGame(game);
  }
  files.gameFileLoaded = false;
  s.resumedTurn = YesNo::No;
  return withoutHumans;
}

// What Open does once a file is chosen, however it was chosen.
void OpenChosenFile(Game& game, GameFiles& files, SettingsFile& settings, const std::string& chosen,
                    bool withoutHumans) {
  GameState& s = game.state;
  // A game no human plays any more ends once a file is chosen.
  if (withoutHumans) EndGameWithoutWinner(game);

  const FileRead read = ReadWholeFile(chosen, save_layout::kSize);
  if (read.outcome != FileRead::Outcome::Read) {
    game.UI().ShowError(read.outcome == FileRead::Outcome::Missing
                            ? "Cannot open " + chosen + ": the file does not exist."
                            : read.error);
    return;
  }
  const SaveImageReading loaded = ReadSaveImage(read.bytes, read.size);
  if (!loaded.game) {
    game.UI().ShowError("Cannot open " + chosen + " as a Korvane game: " + loaded.problem + ".");
    return;
  }
  files.gameFileName = chosen;
  settings.values.lastFilePath = FullPath(chosen);

  if (ApplySaveImage(game, *loaded.game)) game.UI().MarkImageStale();
  // The course of the game starts at the opened turn: the file keeps none.
  game.history.Reset(s, s.turnsTaken[s.currentPlayer] + 1);
  s.shownLosses = s.players[s.currentPlayer].losses;
  s.turnSnapshot = s.players;
  s.snapshotPlayer = s.currentPlayer;
  s.resumedTurn = YesNo::Yes;
  files.gameFileLoaded = true;
  for (int t = 1; t <= s.territoryCount; ++t) ShowTerritoryNow(game, t, false);
  game.UI().RepaintStatusPanel();

  if (game.UI().AskYesNo(kContinueQuestion)) {
    ContinueLoadedGame(game, settings);
  } else {
    DropLoadedGame(game, files);
  }
}

}  // namespace

bool EnsureDataFolder(const fs::path& dataFolder, Ui& ui) {
  const std::string error = EnsureFolder(dataFolder);
  if (!error.empty()) ui.ShowError(error);
  return error.empty();
}

fs::path ScoresFilePath(const fs::path& dataFolder) {
  return dataFolder / "Korscores.dat";
}

fs::path SettingsFilePath(const fs::path& dataFolder) {
  return dataFolder / "KorSettings.dat";
}

void OpenGame(Game& game, GameFiles& files, SettingsFile& settings) {
  const bool withoutHumans = PrepareOpen(game, files);
  const std::optional<std::string> chosen =
      game.UI().AskOpenFile(DialogFolder(settings), kGameFileFilter);
  if (!chosen) return;
  OpenChosenFile(game, files, settings, *chosen, withoutHumans);
}

void OpenGameFile(Game& game, GameFiles& files, SettingsFile& settings, const std::string& file) {
  const bool withoutHumans = PrepareOpen(game, files);
  OpenChosenFile(game, files, settings, file, withoutHumans);
}

void SaveGame(Game& game, GameFiles& files, SettingsFile& settings) {
  if ((files.gameFileLoaded || files.gameFileSaved) && !files.gameFileName.empty()) {
    if (WriteGame(game, files.gameFileName)) files.gameFileSaved = true;
    return;
  }
  SaveGameAs(game, files, settings);
}

void SaveGameAs(Game& game, GameFiles& files, SettingsFile& settings) {
  const std::string proposed = fs::path(files.gameFileName).filename().string();
  const std::optional<std::string> chosen =
      game.UI().AskSaveFile(DialogFolder(settings), proposed, kGameFileFilter);
  if (!chosen) return;
  if (!WriteGame(game, *chosen)) return;
  files.gameFileName = *chosen;
  settings.values.lastFilePath = FullPath(*chosen);
  files.gameFileSaved = true;
  SaveSettings(game, settings);
}

}  // namespace korvane
