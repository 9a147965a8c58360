// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/platform/host_finder.h"

namespace korvane {

struct Game;
class LanConversation;

// How a joiner comes to its host once New Game chose "Join network game".
// The host-name dialog opens with the name given last time. A name joins
// that host; a blank entry searches the local network first. When the
// search finds nobody the pane says so and the dialog asks again, and then
// OK joins what was typed, even nothing. Cancel gives New and Open back;
// the window then drops the LAN game and starts New Game again.
class JoinFlow {
 public:
  enum class Phase { NotStarted, Searching, Joining, Cancelled };

  JoinFlow(Game& game, LanConversation& conversation, HostFinder& finder)
      : game_(game), conversation_(conversation), finder_(finder) {}

  Phase Start();
  // The search's answers. Outside a search they change nothing.
  Phase OnHostFound(const std::string& host);
  Phase OnNoHostFound();

  Phase phase() const { return phase_; }

 private:
  Phase AskForHost(bool searched);
  Phase Join(const std::string& host);

  Game& game_;
  LanConversation& conversation_;
  HostFinder& finder_;
  Phase phase_ = Phase::NotStarted;
};

}  // namespace korvane
