// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/platform/null_ui.h"
#include "core/turns/new_game.h"

namespace korvane {

// The window of a headless run: it answers the new-game dialogs for a
// computers-only game on one map and, with a transcript, prints what the
// playback shows.
class SimUi : public NullUi {
 public:
  SimUi(const Game& game, int mapChoice, bool transcript)
      : game_(game), mapChoice_(mapChoice), transcript_(transcript) {}

  void SetStatusText(const std::string& text) override {
    if (transcript_) std::printf("  status %s\n", text.c_str());
  }
  void DrawTerritory(int territory, bool highlighted) override {
    if (!transcript_) return;
    const TerritoryState& t = game_.state.displayTable[territory];
    std::printf("  territory %d owner %d armies %d%s\n", territory, t.owner, t.armies,
                highlighted ? " marked" : "");
  }
  std::optional<int> AskGameKind(int) override { return game_kind_row::kComputersOnly; }
  std::optional<int> AskMap(int) override { return mapChoice_; }
  std::optional<std::string> AskArmyChoice(const std::vector<std::string>&) override { return "0"; }

 private:
  const Game& game_;
  int mapChoice_;
  bool transcript_;
};

}  // namespace korvane
