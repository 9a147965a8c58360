#include <gtest/gtest.h>

#include "core/playback/queues.h"
#include "support/test_game.h"

namespace korvane {
namespace {

TEST(Playback, QuickModeQueuesNoTexts) {
  TestGame g;
  g.state.gameSpeed.fast = true;
  QueueStatusText(g.game, "dropped");
  QueuePause(g.game);
  QueueTerritory(g.game, 1);
  QueueStatusTextAlways(g.game, "kept");
  ASSERT_EQ(g.game.actions.Count(), 3);
  EXPECT_EQ(g.game.actions.entries[2].text, "kept");
}

}  // namespace
}  // namespace korvane
