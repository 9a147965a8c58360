// SPDX-License-Identifier: GPL-3.0-or-later
// A saved game is outside input: it is refused with a reason, or it loads
// into a game whose own image reads back as the same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/files/save_image.h"
#include "core/game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const SaveImageReading read = ReadSaveImage(std::span<const std::uint8_t>(data, size));
  if (!read.game) {
    if (read.problem.empty()) std::abort();
    return 0;
  }
  if (size != save_layout::kSize) std::abort();

  Game game;
  ApplySaveImage(game, *read.game);
  if (game.state.currentMap != read.game->map) std::abort();
  const SaveImage image = FillSaveImage(game.state);
  const SaveImageReading again = ReadSaveImage(image);
  if (!again.game) std::abort();

  Game second;
  ApplySaveImage(second, *again.game);
  if (FillSaveImage(second.state) != image) std::abort();
  return 0;
}
