// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/join_flow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/net/lan_conversation.h"
#include "core/net/lan_texts.h"
#include "support/test_game.h"

namespace korvane {
namespace {

// Records where the joiner connects; nothing ever answers.
class ConnectLog final : public LanTransport {
 public:
  std::vector<std::string> hosts;
  bool Listen(int) override { return true; }
  void StopListening() override {}
  bool Accept(int) override { return false; }
  void Connect(int, const std::string& host, int) override { hosts.push_back(host); }
  bool Send(int, std::string_view) override { return true; }
  void Close(int) override {}
};

class CountingFinder final : public HostFinder {
 public:
  int searches = 0;
  void StartSearch() override { ++searches; }
};

// A joiner whose New Game has chosen "Join network game".
struct Joiner {
  TestGame g;
  ConnectLog transport;
  LanConversation conversation{g.game, transport};
  CountingFinder finder;
  JoinFlow flow{g.game, conversation, finder};

  explicit Joiner(std::initializer_list<std::optional<std::string>> answers,
                  std::string lastHost = "") {
    g.state.gameKind = GameKind::LanJoin;
    g.state.commands.newGame = g.state.commands.open = false;
    g.game.dialogs.hostName = std::move(lastHost);
    g.ui.hostAnswers = answers;
  }
};

using Phase = JoinFlow::Phase;

// The first answer decides: a name joins at once, a blank searches, Cancel
// gives New and Open back and clears the pane.
TEST(JoinFlow, TheFirstAnswerJoinsSearchesOrCancels) {
  const struct {
    std::optional<std::string> answer;
    Phase phase;
    int searches;
    std::vector<std::string> connects;
    const char* status;
  } cases[] = {
      {"kasbah", Phase::Joining, 0, {"kasbah"}, lan_text::kWaitingForHost},
      {"", Phase::Searching, 1, {}, lan_text::kSearching},
      {" kasbah", Phase::Searching, 1, {}, lan_text::kSearching},
      {std::nullopt, Phase::Cancelled, 0, {}, " "},
  };
  for (const auto& c : cases) {
    Joiner j({c.answer}, "last");
    const std::string shown = c.answer.value_or("<cancel>");
    EXPECT_EQ(j.flow.Start(), c.phase) << shown;
    EXPECT_EQ(j.flow.phase(), c.phase) << shown;
    EXPECT_EQ(j.g.ui.hostInitials, std::vector<std::string>{"last"}) << shown;
    EXPECT_EQ(j.finder.searches, c.searches) << shown;
    EXPECT_EQ(j.transport.hosts, c.connects) << shown;
    EXPECT_EQ(j.g.ui.LastStatus(), c.status) << shown;
    EXPECT_EQ(j.g.game.dialogs.hostName, c.answer ? *c.answer : "last") << shown;
    const bool cancelled = c.phase == Phase::Cancelled;
    EXPECT_EQ(j.g.state.commands.newGame, cancelled) << shown;
    EXPECT_EQ(j.g.state.commands.open, cancelled) << shown;
  }
}

// The host the search found is joined and remembered for the next dialog.
TEST(JoinFlow, AFoundHostIsJoinedAndRemembered) {
  Joiner j({""});
  ASSERT_EQ(j.flow.Start(), Phase::Searching);
  EXPECT_EQ(j.flow.OnHostFound("10.0.0.7"), Phase::Joining);
  EXPECT_EQ(j.transport.hosts, std::vector<std::string>{"10.0.0.7"});
  EXPECT_EQ(j.g.game.dialogs.hostName, "10.0.0.7");
  EXPECT_EQ(j.g.ui.hostInitials.size(), 1u);
}

// After a search that found nothing the pane says so and the dialog opens
// again, empty; OK then joins what was typed without a second search, even
// a blank.
TEST(JoinFlow, NoHostFoundAsksAgainAndThenJoinsWhatWasTyped) {
  for (const std::string typed : {"", "kasbah"}) {
    Joiner j({"", typed}, "last");
    ASSERT_EQ(j.flow.Start(), Phase::Searching);
    EXPECT_EQ(j.flow.OnNoHostFound(), Phase::Joining) << typed;
    EXPECT_EQ(j.g.ui.hostInitials, (std::vector<std::string>{"last", ""})) << typed;
    EXPECT_EQ(j.finder.searches, 1) << typed;
    EXPECT_EQ(j.transport.hosts, std::vector<std::string>{typed});
    ASSERT_GE(j.g.ui.statusTexts.size(), 2u);
    EXPECT_EQ(j.g.ui.statusTexts[j.g.ui.statusTexts.size() - 2], lan_text::kNoServer) << typed;
    EXPECT_EQ(j.g.ui.LastStatus(), lan_text::kWaitingForHost) << typed;
  }
}

TEST(JoinFlow, CancelAfterAFruitlessSearchGivesNewAndOpenBack) {
  Joiner j({"", std::nullopt});
  ASSERT_EQ(j.flow.Start(), Phase::Searching);
  EXPECT_EQ(j.flow.OnNoHostFound(), Phase::Cancelled);
  EXPECT_TRUE(j.transport.hosts.empty());
  EXPECT_TRUE(j.g.state.commands.newGame);
  EXPECT_TRUE(j.g.state.commands.open);
  EXPECT_EQ(j.g.ui.LastStatus(), " ");
}

// A search's answer that comes when no search is running (a second report,
// or one after the joining began) is no reason to connect again.
TEST(JoinFlow, AnswersOutsideASearchChangeNothing) {
  Joiner j({"kasbah"});
  ASSERT_EQ(j.flow.Start(), Phase::Joining);
  EXPECT_EQ(j.flow.OnHostFound("10.0.0.7"), Phase::Joining);
  EXPECT_EQ(j.flow.OnNoHostFound(), Phase::Joining);
  EXPECT_EQ(j.transport.hosts, std::vector<std::string>{"kasbah"});
  EXPECT_EQ(j.g.game.dialogs.hostName, "kasbah");
  EXPECT_EQ(j.g.ui.hostInitials.size(), 1u);
}

}  // namespace
}  // namespace korvane
