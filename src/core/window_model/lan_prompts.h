// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace korvane {

struct Game;
class LanConversation;

// The prompts around the LAN conversation: what the host name a joiner
// typed asks for, and what the player is told and may do again after a join
// that went nowhere or a lobby F2 refused.

// An empty entry, or one that starts below "0" (a blank), asks for a search
// of the local network; anything else is the host's name or address.
bool SearchesForHost(const std::string& entry);

// The player gave up joining (Cancel of the host-name dialog): New and Open
// come back and the pane is cleared.
void JoinCancelled(Game& game);

// The search found no host: the pane says so before the dialog shows again.
void NoHostFound(Game& game);

// The joiner's link closed before its game began: no host answered there,
// or the one that had answered (`hostAnswered`) closed it. The player learns
// which and may start again with New or Open.
void LinkLostBeforeStart(Game& game, bool hostAnswered);

// The host could not listen on the game's port: nobody could ever join.
void ListenFailed(Game& game, int port);

// The LAN game's sockets could not be had (their module did not load, for
// `reason`): the player is told why, as after a port that could not be
// listened on, and may start again with New or Open.
void LanPartsMissing(Game& game, const std::string& reason);

// F2 on the host. Returns false when the key was not the lobby's. A start
// the lobby refused leaves New and Open enabled, so the host is not stuck;
// a game that starts disables them again.
bool LobbyKey(Game& game, LanConversation& lan);

}  // namespace korvane
