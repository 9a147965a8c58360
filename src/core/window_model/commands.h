// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "core/maps/label_layout.h"
#include "core/window_model/scores_browser.h"

namespace korvane {

struct Game;
struct Settings;
struct SettingsFile;
class ScoresFile;

// Every command of the menus, toolbars and the right-click menu.
enum class CommandId {
  NewGame,
  Open,
  Save,
  SaveAs,
  Exit,
  Scores,
  Statistics,
  CardsOverview,
  Colours,
  Smilies,
  SpeedSlow,
  SpeedFast,
  SpeedVeryFast,
  SpeedFastest,
  SolidBackground,
  ScreenSmall,
  ScreenLarge,
  MapWorld,
  MapEurope,
  MapWorld2,
  HelpTopics,
  About,
  Cancel,
  Cards,
  Move,
  Add,
  Attack,
  NextPlayer,
  ComputersNormal,
  ComputersStrong,
  BoardSize100,
  BoardSize150,
  BoardSize200,
};

// What the window may show of a command: its item enabled, its check mark.
struct CommandStatus {
  bool enabled = false;
  bool checked = false;
  friend constexpr bool operator==(const CommandStatus&, const CommandStatus&) = default;
};

// What the commands work on besides the game: the settings kept between
// runs, the scores list, and the screen the window is on.
struct CommandContext {
  SettingsFile* settings = nullptr;   // none: nothing is written
  ScoresFile* scores = nullptr;       // none: the Scores command shows nothing
  ScoresBrowser scoresBrowser;        // keeps the category shown last
  std::filesystem::path gamesFolder;  // created on the first save
  int screenWidth = 1024;
  int screenHeight = 768;
  // The board's size as last chosen, in per cent of the map; kept by the
  // window in a file of its own.
  int boardPercent = 100;
  // Commands whose dialog the window does not have yet stay disabled.
  bool coloursDialog = false;
  // Set by a New Game that chose a LAN kind: the window's LAN layer then
  // opens the lobby or starts joining.
  bool lanStartDue = false;
};

// The enabling and check mark of one command, from the game's CommandState,
// the settings and the screen. The window asks it for every item after
// every event.
CommandStatus StatusOf(const Game& game, const CommandContext& context, CommandId id);

// Carries out a command of the game or the settings. A command that is not
// enabled is ignored, so a stale menu item can never do what the rules
// forbid. Returns false for Exit, which the window handles itself: closing
// asks its own question.
bool OnCommand(Game& game, CommandContext& context, CommandId id);

// The keys the game reacts to itself.
enum class KeyId { F2 };

// A key press on the map window. F2 belongs to the LAN host's lobby: it
// starts the game with the players present.
void OnKey(Game& game, KeyId key);

// The layout the window uses: the saved one, but never the large map on a
// screen narrower than 1024 pixels, which could not show it whole.
ScreenLayout EffectiveLayout(const Settings& settings, int screenWidth);

// The board sizes on offer, in per cent of the map's own size.
inline constexpr int kBoardPercents[] = {100, 150, 200};

// Whether the window of a layout, its map at `percent`, fits a screen of
// that size in logical pixels. 100 always does: the layout sees to it.
bool BoardFits(ScreenLayout layout, int percent, int screenWidth, int screenHeight);

// The board size the window uses: the chosen one where it fits, else the
// largest smaller one that does.
int EffectiveBoardPercent(int chosen, ScreenLayout layout, int screenWidth, int screenHeight);

// The goodbye the LAN layer sends as the window goes.
enum class QuitNotice { None, FromHost, FromJoiner };

// Closing the window by any means asks first.
struct CloseAnswer {
  bool close = false;
  QuitNotice quitNotice = QuitNotice::None;
};
CloseAnswer OnCloseRequest(Game& game);

}  // namespace korvane
