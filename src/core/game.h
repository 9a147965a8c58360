// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cassert>
#include <string>

#include "core/ai/computer_turn_state.h"
#include "core/ai_strong/strong_state.h"
#include "core/maps/live_map.h"
#include "core/platform/clock.h"
#include "core/platform/random.h"
#include "core/platform/score_book.h"
#include "core/platform/ui.h"
#include "core/playback/game_history.h"
#include "core/playback/queue_types.h"
#include "core/state/game_file_state.h"
#include "core/state/game_state.h"

namespace korvane {

class LanPlayback;

// What the dialogs chose last time they were confirmed: each opens with it.
struct NewGameDialogs {
  int kind = 0;
  GameOptionsChoice options;
  int computersSmall = 0;  // two, three or four computers
  int computersLarge = 0;  // eight or ten computers
  int map = 0;
  int trade = 0;         // the row of the trade dialog
  std::string hostName;  // a joiner's host
};

// Everything of one game: its state, the live tables of its map, the two
// playback queues and the services it talks to. It stands above every part
// it gathers and includes only their state types. Rules take the Game they work
// on, so two games can run side by side (a LAN host and a joiner in one
// test). The computer player's working state joins it with the computer.
struct Game {
  GameState state;
  LiveMap map;
  ActionQueue actions;
  MessageLog messages;
  bool busy = false;      // a playback that began with the ActionQueue is running
  CardExchange exchange;  // what the card window shows
  NewGameDialogs dialogs;
  GameFiles files;  // the file the game in progress belongs to
  // The computer player's working record, one for all its turns.
  ComputerTurnState computer;
  // The course of the game as the board showed it; never saved or sent.
  GameHistory history;
  // Which computers play Strong, and the machine's setting for the next game.
  StrongComputers strong;

  // Services; the owner of the game wires them before the first rule runs.
  Ui* ui = nullptr;
  Random* random = nullptr;
  Clock* clock = nullptr;
  ScoreBook* scores = nullptr;  // none: nothing is recorded
  LanPlayback* lan = nullptr;   // none: a local game

  Ui& UI() {
    assert(ui);
    return *ui;
  }
  Random& Rng() {
    assert(random);
    return *random;
  }

  // A game as the program starts: the World map selected, no game loaded.
  Game();
};

}  // namespace korvane
