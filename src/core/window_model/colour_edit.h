// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/files/settings.h"

namespace korvane {

struct Game;

// The 20 player colours and the background colour, as the colours dialog
// handles them together.
struct ColourSet {
  PlayerColourSet players = DefaultPlayerColours();
  std::uint32_t background = kDefaultBackgroundColour;
  friend bool operator==(const ColourSet&, const ColourSet&) = default;
};

ColourSet ColoursOf(const Settings& settings);

// The colours dialog as the core sees it. `live` is what the "Current"
// column shows and what the game ends up with, `edited` the "New" column,
// `saved` the colours the dialog opened with.
struct ColourEdit {
  static constexpr int kBackgroundSlot = 20;  // slots 0..19 are the player colours

  explicit ColourEdit(const ColourSet& current) : live(current), edited(current), saved(current) {}

  ColourSet live;
  ColourSet edited;
  ColourSet saved;

  // A "Change" button's picked colour.
  void Change(int slot, std::uint32_t colour);
  static std::uint32_t Of(const ColourSet& set, int slot);
  // "Restore defaults" takes effect at once in the dialog; Cancel still
  // leaves the game with `saved`.
  void RestoreDefaults();
  void Confirm() { live = edited; }
};

// The Colours command: on OK the new colours are kept, the image is rebuilt,
// the player list is queued and the settings file is written. Returns
// whether the dialog was confirmed.
bool ColoursCommand(Game& game, SettingsFile& settings);

}  // namespace korvane
