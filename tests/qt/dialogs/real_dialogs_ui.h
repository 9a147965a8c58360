// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game.h"
#include "core/maps/map_selection.h"
#include "qt/dialogs/dialogs.h"
#include "support/fake_services.h"
#include "support/fake_ui.h"

namespace korvane::dialogs {

// The fake window with the real dialogs: the rules meet what a player sees.
class RealDialogsUi : public FakeUi {
 public:
  // The dialogs:: prefix is needed in these overrides: inside the class the plain name finds the
  // member, which hides the free function. No parent window exists here, hence the nullptr.
  std::optional<int> AskGameKind(int initial) override {
    return dialogs::AskGameKind(nullptr, initial);
  }
  std::optional<GameOptionsChoice> AskGameOptions(const GameOptionsChoice& initial,
                                                  bool lan) override {
    return dialogs::AskGameOptions(nullptr, initial, lan);
  }
  std::optional<int> AskComputerPlayers(bool world2, int initial) override {
    return dialogs::AskComputerPlayers(nullptr, world2, initial);
  }
  std::optional<int> AskMap(int initial) override { return dialogs::AskMap(nullptr, initial); }
  std::optional<std::string> AskName(const std::string& prompt) override {
    // Recorded before the dialog opens, so the prompt is kept even when the player cancels.
    namePrompts.push_back(prompt);
    return dialogs::AskName(nullptr, prompt);
  }
  std::optional<std::string> AskNameAgain(const std::string& prompt,
                                          const std::string& refusal) override {
    namePrompts.push_back(prompt);
    // The refusal is recorded next to its prompt, then passed as the extra argument that sets a
    // repeated question apart from a first one.
    nameRefusals.push_back(refusal);
    return dialogs::AskName(nullptr, prompt, refusal);
  }
  std::optional<int> AskTradeChoice(const TradeView& trade, int initial) override {
    return dialogs::AskTradeChoice(nullptr, trade, initial);
  }
  // The edit is passed on by reference, so the dialog works on the caller's own object.
  bool AskColours(ColourEdit& colours) override { return dialogs::AskColours(nullptr, colours); }
};

// A game wired to the real dialogs.
struct DialogGame {
  // The game keeps plain pointers to these members, so they are declared before it and outlive it.
  // Use the struct in place: a copy's game would still point into the original.
  RealDialogsUi ui;
  ScriptedRandom random;
  FakeClock clock;
  Game game;
  DialogGame() {
    // The services are attached before the map is selected, so a game is never set up without
    // them.
    game.ui = &ui;
    game.random = &random;
    game.clock = &clock;
    SelectMap(game, MapId::World);
  }
};

}  // namespace korvane::dialogs
