// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/colour_edit.h"

#include "core/game.h"
#include "core/playback/queues.h"

namespace korvane {

// Carries the colours from the settings into a working copy for the dialog and back.
// ColoursCommand builds a ColourEdit and hands it to the dialog; only a confirmed edit is written
// back, redrawn and saved, so a cancelled one leaves the settings as they were.
ColourSet ColoursOf(const Settings& settings) {
  return {settings.playerColours, settings.backgroundColour};
}

void ColourEdit::Change(int slot, std::uint32_t colour) {
  colour &= 0x00FFFFFFu;  // a colour of the files never has its top byte set
  if (slot == kBackgroundSlot) {
    edited.background = colour;
  } else if (slot >= 0 && slot < settings_layout::kColours) {
    edited.players[static_cast<std::size_t>(slot)] = colour;
  }
}

std::uint32_t ColourEdit::Of(const ColourSet& set, int slot) {
  if (slot == kBackgroundSlot) return set.background;
  // A slot outside 0 to 20 reads as 0, matching Change, which ignores it.
  if (slot < 0 || slot >= settings_layout::kColours) return 0;
  return set.players[static_cast<std::size_t>(slot)];
}

void ColourEdit::RestoreDefaults() {
  live = ColourSet{};
  edited = live;
}

bool ColoursCommand(Game& game, SettingsFile& settings) {
  ColourEdit edit(ColoursOf(settings.values));
  const bool ok = game.UI().AskColours(edit);
  if (!ok) return false;
  // Copies edited into live, which the next two lines read; without it the picked colours would be
  // lost.
  edit.Confirm();
  settings.values.playerColours = edit.live.players;
  settings.values.backgroundColour = edit.live.background;
  game.UI().MarkImageStale();
  QueueCurrentPlayer(game);
  SaveSettings(game, settings);
  return true;
}

}  // namespace korvane
