// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "core/window_model/commands.h"

namespace korvane {

// Where a command shows up. A command may sit in several places.
enum CommandPlace : unsigned {
  kGameMenu = 1u << 0,
  kScoresMenu = 1u << 1,
  kCardsMenu = 1u << 2,
  kSettingsMenu = 1u << 3,
  kSpeedMenu = 1u << 4,
  kScreenMenu = 1u << 5,
  kMapMenu = 1u << 6,
  kHelpMenu = 1u << 7,
  kTurnMenu = 1u << 8,  // the menu bar's last menu, titled blank; also the right-click menu
  kFileToolbar = 1u << 9,
  kTurnToolbar = 1u << 10,
  kComputersMenu = 1u << 11,  // a submenu of Settings
  kBoardMenu = 1u << 12,      // a submenu of Settings, after the screen sizes
};

enum class CommandIcon { None, New, Open, Save, Cancel, Cards, Move, Add, Attack, Next };

// One row of the command table: menus, toolbars and the right-click menu are
// all built from these rows, in this order.
struct CommandEntry {
  CommandId id;
  const char* text;        // menu text with its mnemonic
  const char* buttonText;  // the turn toolbar's label, or nullptr
  const char* prompt;      // the status-bar prompt, or nullptr
  const char* tooltip;     // nullptr: none
  unsigned places;
  bool checkable;
  bool separatorBefore;  // within its menu
  CommandIcon icon;
};

std::span<const CommandEntry> CommandTable();
const CommandEntry& CommandEntryOf(CommandId id);

// The menu bar: its titles in order, and the place each title lists.
struct MenuEntry {
  const char* title;
  CommandPlace place;
};
std::span<const MenuEntry> MenuBarTable();

// What the help pointer (Shift+F1) says about a toolbar command, or nullptr.
const char* WhatsThisOf(CommandId id);

// What it says about the parts of the window.
inline constexpr const char* kMapWhatsThis =
    "The map: click your territories to place armies, to attack from and to move between. The "
    "right mouse button offers the turn commands. The list shows the players; the one whose "
    "turn it is is marked.";
inline constexpr const char* kMessageWhatsThis =
    "What the game asks of you now, and what has just happened.";
inline constexpr const char* kCardsPaneWhatsThis =
    "Your cards (C cavalry, I infantry, A artillery, W wild) and how many cards each player holds.";
inline constexpr const char* kLossesPaneWhatsThis =
    "Your losses: armies lost in battle and one for each turn you took reinforcements. The "
    "fewer, the better your score.";

inline constexpr const char* kSpeedMenuTitle = "&Game Speed";
inline constexpr const char* kScreenMenuTitle = "Sc&reen Size";
inline constexpr const char* kComputersMenuTitle = "Co&mputer players";
inline constexpr const char* kBoardMenuTitle = "Board s&ize";

}  // namespace korvane
