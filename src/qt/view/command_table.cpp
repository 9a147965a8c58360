// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/view/command_table.h"

#include <array>
#include <cassert>

namespace korvane {

namespace {

using enum CommandId;
using I = CommandIcon;

// The texts are the program's own, byte for byte.
constexpr std::array kCommands = {
    CommandEntry{NewGame, "&New Game...", nullptr, "Start a new game", "New",
                 kGameMenu | kFileToolbar, false, false, I::New},
    CommandEntry{Open, "&Open...", nullptr, "Start an existing game", "Open",
                 kGameMenu | kFileToolbar, false, false, I::Open},
    CommandEntry{Save, "&Save", nullptr, "Save the active game", "Save", kGameMenu | kFileToolbar,
                 false, false, I::Save},
    CommandEntry{SaveAs, "Save &As...", nullptr, "Save the active game with a new name", "Save As",
                 kGameMenu, false, false, I::None},
    CommandEntry{Exit, "E&xit", nullptr, "Quit the application; prompts to save documents", "Exit",
                 kGameMenu, false, true, I::None},
    CommandEntry{Scores, "Scores...", nullptr, nullptr, nullptr, kScoresMenu, false, false,
                 I::None},
    CommandEntry{Statistics, "Statistics...", nullptr, nullptr, nullptr, kScoresMenu, false, false,
                 I::None},
    CommandEntry{CardsOverview, "Cards...", nullptr, nullptr, nullptr, kCardsMenu, false, false,
                 I::None},
    CommandEntry{Colours, "&Colors...", nullptr, nullptr, nullptr, kSettingsMenu, false, false,
                 I::None},
    CommandEntry{Smilies, "&Smilies", nullptr, nullptr, nullptr, kSettingsMenu, true, false,
                 I::None},
    CommandEntry{SpeedSlow, "&Slow", nullptr, nullptr, nullptr, kSpeedMenu, true, false, I::None},
    CommandEntry{SpeedFast, "&Fast", nullptr, nullptr, nullptr, kSpeedMenu, true, false, I::None},
    CommandEntry{SpeedVeryFast, "&Very Fast", nullptr, nullptr, nullptr, kSpeedMenu, true, false,
                 I::None},
    CommandEntry{SpeedFastest, "F&astest", nullptr, nullptr, nullptr, kSpeedMenu, true, false,
                 I::None},
    CommandEntry{SolidBackground, "Solid &Background", nullptr, nullptr, nullptr, kSettingsMenu,
                 true, false, I::None},
    CommandEntry{ScreenSmall, "800x600", nullptr, nullptr, nullptr, kScreenMenu, true, false,
                 I::None},
    CommandEntry{ScreenLarge, "1024x768", nullptr, nullptr, nullptr, kScreenMenu, true, false,
                 I::None},
    CommandEntry{BoardSize100, "&100 %", nullptr, nullptr, nullptr, kBoardMenu, true, false,
                 I::None},
    CommandEntry{BoardSize150, "1&50 %", nullptr, nullptr, nullptr, kBoardMenu, true, false,
                 I::None},
    CommandEntry{BoardSize200, "&200 %", nullptr, nullptr, nullptr, kBoardMenu, true, false,
                 I::None},
    CommandEntry{MapWorld, "&World", nullptr, nullptr, nullptr, kMapMenu, true, false, I::None},
    CommandEntry{MapEurope, "&Europe", nullptr, nullptr, nullptr, kMapMenu, true, false, I::None},
    // World 2 has a command but no menu item: only a saved game brings it in.
    CommandEntry{MapWorld2, "W&orld 2", nullptr, nullptr, nullptr, 0, true, false, I::None},
    CommandEntry{HelpTopics, "&Help Topics", nullptr, "List Help topics", "Help Topics", kHelpMenu,
                 false, false, I::None},
    CommandEntry{About, "&About Korvane...", nullptr, nullptr, nullptr, kHelpMenu, false, true,
                 I::None},
    CommandEntry{Cancel, "&Cancel", "Cancel", "Cancel", "Cancel", kTurnMenu | kTurnToolbar, false,
                 false, I::Cancel},
    CommandEntry{Cards, "Ca&rds", "Cards", "Cards", "Cards", kTurnMenu | kTurnToolbar, false, false,
                 I::Cards},
    CommandEntry{Move, "&Move", "Move", "Move armies", "Move armies", kTurnMenu | kTurnToolbar,
                 false, false, I::Move},
    CommandEntry{Add, "A&dd", "Add", "Add", "Add", kTurnMenu | kTurnToolbar, false, false, I::Add},
    CommandEntry{Attack, "&Attack", "Attack", "Attack", "Attack", kTurnMenu | kTurnToolbar, false,
                 false, I::Attack},
    CommandEntry{NextPlayer, "&Next player", "Next", "Finish", "Next player",
                 kTurnMenu | kTurnToolbar, false, false, I::Next},
    CommandEntry{ComputersNormal, "&Normal", nullptr, nullptr, nullptr, kComputersMenu, true, false,
                 I::None},
    CommandEntry{ComputersStrong, "&Strong", nullptr, nullptr, nullptr, kComputersMenu, true, false,
                 I::None},
};

// Each title is tied to its rows only through the place bit: a row belongs under a title when its
// places value has that bit set. Cancel, for one, has kTurnMenu | kTurnToolbar, 256 + 1024 = 1280,
// and 1280 & 256 is not zero, so it belongs to the last title; World 2 has places 0 and matches
// none. The speed, screen, computers and board places have no entry here, as their titles are the
// separate constants in the header.
constexpr std::array kMenuBar = {
    MenuEntry{"&Game", kGameMenu},   MenuEntry{"&Scores", kScoresMenu},
    MenuEntry{"&Cards", kCardsMenu}, MenuEntry{"S&ettings", kSettingsMenu},
    MenuEntry{"&Map", kMapMenu},     MenuEntry{"&Help", kHelpMenu},
    MenuEntry{" ", kTurnMenu},
};

}  // namespace

// The span views the constexpr array itself, so it stays valid for the whole run and a caller may
// keep it or pointers into it. The rows come in the order written above, which makes moving a row
// a visible change.
std::span<const CommandEntry> CommandTable() {
  return kCommands;
}

// Searches by id from the top, so the rows need not follow the order of CommandId; were an id
// listed twice, the first row would win. Every CommandId passed in must have a row.
const CommandEntry& CommandEntryOf(CommandId id) {
  for (const CommandEntry& e : kCommands) {
    // The loop variable has to be a reference: the function returns a reference to e, which must
    // be the row in the static table and not a copy that dies with the loop.
    if (e.id == id) return e;
  }
  // The text after && is there to show up in the assertion's message. With NDEBUG defined the
  // check is gone, and an id without a row gets the first one, New Game's.
  assert(false && "every command has a row");
  return kCommands.front();
}

std::span<const MenuEntry> MenuBarTable() {
  return kMenuBar;
}

// The cases are exactly the commands with kFileToolbar or kTurnToolbar among their places. The two
// lists are kept in step by hand: a command newly put on a toolbar needs a case here too. The
// results are string literals, so nobody frees them.
const char* WhatsThisOf(CommandId id) {
  switch (id) {
    case NewGame:
      return "New Game: choose the kind of game, the map and the players, and deal the board.";
    case Open:
      return "Open: continue a game you saved before.";
    case Save:
      return "Save: keep the game in its file, to play on later.";
    case Cancel:
      return "Cancel: stop the attack, the move or the placement you have begun.";
    case Cards:
      return "Cards: trade a set of cards for extra armies.";
    case Move:
      // The two literals join into one string, so the space before the closing quote keeps the
      // words apart. The 7 is plain text, not taken from a constant.
      return "Move: after attacking, shift up to 7 armies between neighbouring territories of "
             "yours.";
    case Add:
      return "Add: take this turn's reinforcements and place them on your territories. A turn "
             "that adds does not attack.";
    case Attack:
      return "Attack: click one of your territories, then a neighbouring enemy territory.";
    // Opens with the button's label, "Next", as the other turn commands' texts do, and not with
    // the menu's "Next player".
    case NextPlayer:
      return "Next: end your turn; the other players take theirs.";
    // Commands found only in menus, such as Exit or Smilies, end here, so a caller must test for
    // nullptr before using the text. Because of this default the compiler does not warn about a
    // CommandId without a case.
    default:
      return nullptr;
  }
}

}  // namespace korvane
