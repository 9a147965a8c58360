// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/stream_reassembler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/net/net_message.h"

namespace korvane {
namespace {

using Status = StreamReassembler::Status;

// Checks that length-prefixed messages come out of a byte stream whole wherever the reads split
// them, and that a bad length field stops the stream until Reset. The tests build wire bytes with
// Framed, hand them to Feed in pieces and take messages out with Next or Drain. Drain ends on
// whatever status is not Message, so it cannot tell NeedMore from Broken; a test that cares calls
// Next itself.
std::vector<std::string> Drain(StreamReassembler& r) {
  std::vector<std::string> out;
  std::string m;
  while (r.Next(m) == Status::Message) out.push_back(m);
  return out;
}

std::string Framed(std::string_view m) {
  return FrameMessage(m).value();
}

TEST(FrameMessage, FourDigitLengthFirst) {
  EXPECT_EQ(Framed("9999"), "00049999");
  EXPECT_EQ(Framed(""), "0000");
  const std::string longest(kMaxMessageLength, 'x');
  // The longest message is 568 bytes long, as its own prefix shows; one byte more is refused.
  EXPECT_EQ(Framed(longest).substr(0, 5), "0568x");
  EXPECT_FALSE(FrameMessage(longest + "x"));
}

TEST(StreamReassembler, TwoMessagesInOneRead) {
  StreamReassembler r;
  r.Feed(Framed("10001Anna") + Framed("9999"));
  EXPECT_EQ(Drain(r), (std::vector<std::string>{"10001Anna", "9999"}));
  std::string m;
  EXPECT_EQ(r.Next(m), Status::NeedMore);
  EXPECT_EQ(r.Buffered(), 0u);
}

TEST(StreamReassembler, SnapshotSplitOverThreeReads) {
  Game host;
  host.state.playerCount = 5;
  const std::string message = BuildStateMessage(MsgCode::GameStart, host, {});
  const std::string wire = Framed(message) + Framed("2004");
  // Splits inside the length field, inside the message, and into the next.
  const std::size_t cuts[] = {2, 300, wire.size() - 3};

  StreamReassembler r;
  std::vector<std::string> got;
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    r.Feed(std::string_view(wire).substr(from, cut - from));
    from = cut;
    for (std::string& m : Drain(r)) got.push_back(m);
    if (cut < Framed(message).size()) {
      EXPECT_TRUE(got.empty()) << cut;
    }
  }
  ASSERT_EQ(got, std::vector<std::string>{message});
  r.Feed(std::string_view(wire).substr(from));
  EXPECT_EQ(Drain(r), std::vector<std::string>{"2004"});
}

TEST(StreamReassembler, BrokenLengthFieldStaysBroken) {
  // Three fields hold a character that is no digit; the other two are numbers above the limit of
  // 568, the first by one.
  for (const char* head : {"12a4", " 568", "-001", "0569", "9999"}) {
    StreamReassembler r;
    r.Feed(Framed("9999") + head + "0000");
    std::string m;
    // The good message ahead of the bad field is still delivered.
    EXPECT_EQ(r.Next(m), Status::Message);
    EXPECT_EQ(r.Next(m), Status::Broken) << head;
    r.Feed(Framed("9999"));  // nothing after a break can be trusted
    EXPECT_EQ(r.Next(m), Status::Broken);
    EXPECT_TRUE(r.IsBroken());
    r.Reset();
    r.Feed(Framed("9999"));
    EXPECT_EQ(r.Next(m), Status::Message);
  }
}

}  // namespace
}  // namespace korvane
