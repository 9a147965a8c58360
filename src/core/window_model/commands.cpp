// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/commands.h"

#include "core/files/file_io.h"
#include "core/files/game_files.h"
#include "core/files/scores.h"
#include "core/files/settings.h"
#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/playback/queues.h"
#include "core/turns/human_turn.h"
#include "core/turns/lifecycle.h"
#include "core/turns/new_game.h"
#include "core/turns/timer_tick.h"
#include "core/window_model/card_views.h"
#include "core/window_model/colour_edit.h"
#include "core/window_model/statistics_view.h"

namespace korvane {

namespace {

bool WideScreen(const CommandContext& context) {
  return context.screenWidth >= 1024;
}

// Only a command carried out by the core gets its settings written.
void WriteSettings(Game& game, CommandContext& context) {
  if (context.settings) SaveSettings(game, *context.settings);
}

// The whole picture changes: it is rebuilt, the player list drawn into it
// again through the playback, and the choice kept for the next run.
void LookChanged(Game& game, CommandContext& context) {
  game.UI().MarkImageStale();
  QueueCurrentPlayer(game);
  WriteSettings(game, context);
}

// Saved games live in their own folder, made when the first one is saved.
void MakeGamesFolder(Game& game, const CommandContext& context) {
  if (context.gamesFolder.empty()) return;
  const std::string error = EnsureFolder(context.gamesFolder);
  if (!error.empty()) game.UI().ShowError(error);
}

void ChooseSpeed(Game& game, CommandContext& context, GameSpeed speed) {
  game.state.gameSpeed = ToSpeedFlags(speed);
  game.UI().StartTimer(PlaybackInterval(game));
  WriteSettings(game, context);
}

// Between games, and in a local game no human plays, no human turn waits on
// the speed: it may change at any tick.
bool SpeedFree(const GameState& s) {
  if (IsLanGame(s)) return false;
  return !GameInProgress(s) || s.gameOver || HumansOut(s);
}

void ChooseLayout(Game& game, CommandContext& context, ScreenLayout layout) {
  context.settings->values.screenLayout = layout;
  LookChanged(game, context);
}

// The layout the window shows now, for the board sizes.
ScreenLayout ShownLayout(const CommandContext& context) {
  if (context.settings) return EffectiveLayout(context.settings->values, context.screenWidth);
  return WideScreen(context) ? ScreenLayout::Large : ScreenLayout::Small;
}

CommandStatus BoardStatus(const CommandContext& context, int percent) {
  const ScreenLayout layout = ShownLayout(context);
  return {BoardFits(layout, percent, context.screenWidth, context.screenHeight),
          EffectiveBoardPercent(context.boardPercent, layout, context.screenWidth,
                                context.screenHeight) == percent};
}

void ChooseMap(Game& game, MapId map) {
  if (SelectMap(game, map)) game.UI().MarkImageStale();
}

}  // namespace

CommandStatus StatusOf(const Game& game, const CommandContext& context, CommandId id) {
  const GameState& s = game.state;
  const CommandState& c = s.commands;
  const SpeedFlags speed = s.gameSpeed;
  const Settings* settings = context.settings ? &context.settings->values : nullptr;
  switch (id) {
    case CommandId::NewGame:
      return {c.newGame, false};
    case CommandId::Open:
      return {c.open, false};
    // A computer's initial placement takes effect only when its playback
    // entry plays: a file saved before the recorded moves have played would
    // lack them.
    case CommandId::Save:
      return {c.save && game.actions.Empty(), false};
    case CommandId::SaveAs:
      return {c.saveAs && game.actions.Empty(), false};
    case CommandId::Cancel:
      return {c.cancel, false};
    case CommandId::Cards:
      return {c.cards, false};
    case CommandId::Move:
      return {c.move, false};
    case CommandId::Add:
      return {c.add, false};
    case CommandId::Attack:
      return {c.attack, false};
    case CommandId::NextPlayer:
      return {NextPlayerEnabled(game), false};
    case CommandId::SpeedSlow:
      return {c.speedSlow || SpeedFree(s), !speed.fast && !speed.veryFast && !speed.fastest};
    case CommandId::SpeedFast:
      return {c.speedFast || SpeedFree(s), speed.fast && !speed.veryFast && !speed.fastest};
    case CommandId::SpeedVeryFast:
      return {c.speedFast || SpeedFree(s), speed.veryFast};
    case CommandId::SpeedFastest:
      return {c.speedFast || SpeedFree(s), speed.fastest};
    case CommandId::Smilies:
      return {settings != nullptr, settings && settings->smilies};
    case CommandId::SolidBackground:
      return {settings != nullptr, settings && settings->solidBackground};
    case CommandId::Colours:
      return {settings != nullptr && context.coloursDialog, false};
    case CommandId::MapWorld:
      return {c.mapMenu, s.currentMap == MapId::World};
    case CommandId::MapEurope:
      return {c.mapMenu, s.currentMap == MapId::Europe};
    case CommandId::MapWorld2:
      return {c.mapMenu, s.currentMap == MapId::World2};
    case CommandId::ScreenLarge:
      return {WideScreen(context) && settings,
              settings && settings->screenLayout == ScreenLayout::Large};
    case CommandId::ScreenSmall:
      return {WideScreen(context) && settings,
              settings && settings->screenLayout == ScreenLayout::Small};
    case CommandId::BoardSize100:
      return BoardStatus(context, 100);
    case CommandId::BoardSize150:
      return BoardStatus(context, 150);
    case CommandId::BoardSize200:
      return BoardStatus(context, 200);
    case CommandId::Scores:
      return {context.scores != nullptr, false};
    // Once a game is dealt, and still after it ended, until the next deal.
    case CommandId::Statistics:
      return {(s.currentPlayer != 0 || !game.history.points().empty()) && !StatisticsHidden(s),
              false};
    // The choice takes effect at the next New Game, so it is always open.
    case CommandId::ComputersNormal:
      return {true, game.strong.chosen == ComputerStrength::Normal};
    case CommandId::ComputersStrong:
      return {true, game.strong.chosen == ComputerStrength::Strong};
    case CommandId::Exit:
    case CommandId::CardsOverview:
    case CommandId::HelpTopics:
    case CommandId::About:
      return {true, false};
  }
  return {};
}

namespace {

// The turn commands of the human at this machine.
void RunTurnCommand(Game& game, CommandId id) {
  switch (id) {
    case CommandId::Cancel:
      OnCancelCommand(game);
      break;
    case CommandId::Cards:
      OpenTradeDialog(game);
      break;
    case CommandId::Move:
      OnMoveCommand(game);
      break;
    case CommandId::Add:
      OnAddCommand(game);
      break;
    case CommandId::Attack:
      OnAttackCommand(game);
      break;
    case CommandId::NextPlayer:
      EndTurn(game);
      break;
    default:
      break;
  }
}

// New Game, the game files and the scores list.
void RunGameCommand(Game& game, CommandContext& context, CommandId id) {
  switch (id) {
    case CommandId::NewGame:
      context.lanStartDue = NewGame(game) && IsLanGame(game.state);
      break;
    case CommandId::Open:
      if (context.settings) OpenGame(game, game.files, *context.settings);
      break;
    case CommandId::Save:
      MakeGamesFolder(game, context);
      if (context.settings) SaveGame(game, game.files, *context.settings);
      break;
    case CommandId::SaveAs:
      MakeGamesFolder(game, context);
      if (context.settings) SaveGameAs(game, game.files, *context.settings);
      break;
    case CommandId::Scores:
      ShowScores(game, context.scoresBrowser, context.scores->table());
      break;
    default:
      break;
  }
}

// The speed, the look of the map and the map itself, kept in the settings.
void RunSettingsCommand(Game& game, CommandContext& context, CommandId id) {
  switch (id) {
    case CommandId::SpeedSlow:
      ChooseSpeed(game, context, GameSpeed::Slow);
      break;
    case CommandId::SpeedFast:
      ChooseSpeed(game, context, GameSpeed::Fast);
      break;
    case CommandId::SpeedVeryFast:
      ChooseSpeed(game, context, GameSpeed::VeryFast);
      break;
    case CommandId::SpeedFastest:
      ChooseSpeed(game, context, GameSpeed::Fastest);
      break;
    case CommandId::Smilies:
      context.settings->values.smilies = !context.settings->values.smilies;
      LookChanged(game, context);
      break;
    case CommandId::SolidBackground:
      context.settings->values.solidBackground = !context.settings->values.solidBackground;
      LookChanged(game, context);
      break;
    case CommandId::Colours:
      ColoursCommand(game, *context.settings);
      break;
    case CommandId::ScreenLarge:
      ChooseLayout(game, context, ScreenLayout::Large);
      break;
    case CommandId::ScreenSmall:
      ChooseLayout(game, context, ScreenLayout::Small);
      break;
    case CommandId::MapWorld:
      ChooseMap(game, MapId::World);
      break;
    case CommandId::MapEurope:
      ChooseMap(game, MapId::Europe);
      break;
    case CommandId::MapWorld2:
      ChooseMap(game, MapId::World2);
      break;
    case CommandId::ComputersNormal:
      game.strong.chosen = ComputerStrength::Normal;
      break;
    case CommandId::ComputersStrong:
      game.strong.chosen = ComputerStrength::Strong;
      break;
    // The window keeps the choice and draws the board again at its size.
    case CommandId::BoardSize100:
      context.boardPercent = 100;
      break;
    case CommandId::BoardSize150:
      context.boardPercent = 150;
      break;
    case CommandId::BoardSize200:
      context.boardPercent = 200;
      break;
    default:
      break;
  }
}

}  // namespace

bool OnCommand(Game& game, CommandContext& context, CommandId id) {
  if (!StatusOf(game, context, id).enabled) return true;
  switch (id) {
    case CommandId::Cancel:
    case CommandId::Cards:
    case CommandId::Move:
    case CommandId::Add:
    case CommandId::Attack:
    case CommandId::NextPlayer:
      RunTurnCommand(game, id);
      break;
    case CommandId::NewGame:
    case CommandId::Open:
    case CommandId::Save:
    case CommandId::SaveAs:
    case CommandId::Scores:
      RunGameCommand(game, context, id);
      break;
    case CommandId::SpeedSlow:
    case CommandId::SpeedFast:
    case CommandId::SpeedVeryFast:
    case CommandId::SpeedFastest:
    case CommandId::Smilies:
    case CommandId::SolidBackground:
    case CommandId::Colours:
    case CommandId::ScreenLarge:
    case CommandId::ScreenSmall:
    case CommandId::MapWorld:
    case CommandId::MapEurope:
    case CommandId::MapWorld2:
    case CommandId::ComputersNormal:
    case CommandId::ComputersStrong:
    case CommandId::BoardSize100:
    case CommandId::BoardSize150:
    case CommandId::BoardSize200:
      RunSettingsCommand(game, context, id);
      break;
    case CommandId::CardsOverview:
      ShowCardsOverview(
          game, context.settings ? context.settings->values.playerColours : DefaultPlayerColours());
      break;
    case CommandId::HelpTopics:
      game.UI().ShowHelp();
      break;
    case CommandId::Statistics:
      game.UI().ShowStatistics();
      break;
    case CommandId::About:
      game.UI().ShowAbout();
      break;
    case CommandId::Exit:
      return false;
  }
  return true;
}

void OnKey(Game&, KeyId) {
  // Only the LAN host's lobby listens for F2; a local game ignores it.
}

ScreenLayout EffectiveLayout(const Settings& settings, int screenWidth) {
  return screenWidth < 1024 ? ScreenLayout::Small : settings.screenLayout;
}

CloseAnswer OnCloseRequest(Game& game) {
  const bool lan = LanGameRunning(game.state);
  CloseAnswer answer;
  answer.close = ConfirmQuit(game);
  if (answer.close && lan)
    answer.quitNotice = game.state.ownSeat == 1 ? QuitNotice::FromHost : QuitNotice::FromJoiner;
  return answer;
}

namespace {

// The frame around the map, menus, toolbars and status bar, as the window
// has it at each layout; it keeps its size when the board grows.
struct FrameMargins {
  int extraWidth, extraHeight;
};

constexpr FrameMargins MarginsOf(ScreenLayout layout) {
  return layout == ScreenLayout::Large ? FrameMargins{13, 128} : FrameMargins{8, 74};
}

}  // namespace

bool BoardFits(ScreenLayout layout, int percent, int screenWidth, int screenHeight) {
  if (percent <= 100) return true;
  const FrameMargins m = MarginsOf(layout);
  const MapSize map = MapSizeOf(layout);
  // Rounded as the window rounds the board to whole pixels.
  const int width = (map.width * percent + 50) / 100 + m.extraWidth;
  const int height = (map.height * percent + 50) / 100 + m.extraHeight;
  return width <= screenWidth && height <= screenHeight;
}

int EffectiveBoardPercent(int chosen, ScreenLayout layout, int screenWidth, int screenHeight) {
  int best = 100;
  for (const int percent : kBoardPercents) {
    if (percent <= chosen && BoardFits(layout, percent, screenWidth, screenHeight)) best = percent;
  }
  return best;
}

}  // namespace korvane
