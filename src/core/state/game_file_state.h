// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvane {

// Which file the game in progress belongs to; lives for the run.
struct GameFiles {
  std::string gameFileName;     // proposed by Save As, written by Save
  bool gameFileLoaded = false;  // a successful Open
  bool gameFileSaved = false;   // any Save or Save As since the last reset
};

}  // namespace korvane
