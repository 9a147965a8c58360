// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// TCP delivers a byte stream, not messages: one read may hold half a message
// or two. Each message therefore travels behind its length as four decimal
// digits ("0568" and then 568 characters); the message itself is unchanged.
constexpr std::size_t kLengthFieldWidth = 4;

// The message behind its length field; empty when the message is longer than
// any message of the protocol, which the receiver would refuse.
std::optional<std::string> FrameMessage(std::string_view message);

// Turns the reads of one connection back into whole messages. Feed it every
// read as it comes and take the messages out with Next before the next read.
// A length field that is not four digits or exceeds the longest message
// means the stream can no longer be trusted: the reassembler stays broken
// and the caller closes the connection.
class StreamReassembler {
 public:
  enum class Status { Message, NeedMore, Broken };

  void Feed(std::string_view bytes);

  // Message: `message` holds the next whole message. NeedMore: nothing whole
  // is buffered yet. Broken: see above.
  Status Next(std::string& message);

  bool IsBroken() const { return broken_; }
  std::size_t Buffered() const { return buffer_.size() - start_; }

  // For a new connection on the same slot.
  void Reset();

 private:
  std::string buffer_;
  std::size_t start_ = 0;  // consumed bytes at the front of buffer_
  bool broken_ = false;
};

}  // namespace korvane
