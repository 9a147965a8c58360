// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "core/playback/queue_types.h"

namespace korvane {

struct Game;

// ActionQueue appenders.
void QueueStatusText(Game& game, const std::string& text);  // not in quick mode
void QueueStatusTextAlways(Game& game, const std::string& text);
void QueuePause(Game& game);
void QueueCurrentPlayer(Game& game);
// A territory update with its true owner and armies and the current
// drawMarked switch as highlight; sets the territory's mark at once.
void QueueTerritory(Game& game, int territory);
void QueueAction(Game& game, ActionKind kind, std::int32_t arg1 = 0, std::int32_t arg2 = 0,
                 std::int32_t arg3 = 0, std::int32_t arg4 = 0, std::int32_t arg5 = 0,
                 std::int32_t arg6 = 0);

// MessageLog appenders.
void AddMessage(Game& game, const std::string& text);
void AddMessagePause(Game& game);
void AddMessageEntry(Game& game, MessageKind kind, std::int32_t arg1 = 0);
void AddJoinRequest(Game& game, const std::string& text);

}  // namespace korvane
