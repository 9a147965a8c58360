// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/join_flow.h"

#include "core/game.h"
#include "core/net/lan_conversation.h"
#include "core/net/lan_texts.h"
#include "core/playback/display.h"
#include "core/window_model/lan_prompts.h"

namespace korvane {

// Takes a joiner from the host-name prompt to the start of joining, with phase_ deciding which
// search answers still count. An entry that asks for a search leads either to the found host or to
// a second prompt, which passes searched as true and so cannot start another search.
JoinFlow::Phase JoinFlow::Start() {
  return AskForHost(false);
}

JoinFlow::Phase JoinFlow::OnHostFound(const std::string& host) {
  if (phase_ != Phase::Searching) return phase_;
  game_.dialogs.hostName = host;
  return Join(host);
}

JoinFlow::Phase JoinFlow::OnNoHostFound() {
  if (phase_ != Phase::Searching) return phase_;
  NoHostFound(game_);
  return AskForHost(true);
}

JoinFlow::Phase JoinFlow::AskForHost(bool searched) {
  const std::optional<std::string> entry = game_.UI().AskHostName(game_.dialogs.hostName);
  if (!entry) {
    JoinCancelled(game_);
    return phase_ = Phase::Cancelled;
  }
  game_.dialogs.hostName = *entry;
  if (searched || !SearchesForHost(*entry)) return Join(*entry);
  SetStatusText(game_, lan_text::kSearching);
  // Set before StartSearch, so an answer arriving during that call would already pass the
  // Searching check.
  phase_ = Phase::Searching;
  finder_.StartSearch();
  return phase_;
}

JoinFlow::Phase JoinFlow::Join(const std::string& host) {
  phase_ = Phase::Joining;
  conversation_.StartJoining(host);
  return phase_;
}

}  // namespace korvane
