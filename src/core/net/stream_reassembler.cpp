// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/stream_reassembler.h"

#include "core/net/net_message.h"

namespace korvane {

// The size check comes first because the padding count is unsigned: kMaxMessageLength must stay at
// or below 9999, or 4 - 5 would wrap. For 568 characters, "568" gains one zero and becomes "0568".
std::optional<std::string> FrameMessage(std::string_view message) {
  if (message.size() > kMaxMessageLength) return std::nullopt;
  std::string framed = std::to_string(message.size());
  framed.insert(0, kLengthFieldWidth - framed.size(), '0');
  framed.append(message);
  return framed;
}

void StreamReassembler::Feed(std::string_view bytes) {
  if (broken_) return;
  // Consumed bytes are dropped here rather than in Next, so taking several messages out of one
  // read moves the remainder only once.
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

StreamReassembler::Status StreamReassembler::Next(std::string& message) {
  if (broken_) return Status::Broken;
  const std::string_view pending = std::string_view(buffer_).substr(start_);
  if (pending.size() < kLengthFieldWidth) return Status::NeedMore;

  std::size_t length = 0;
  for (std::size_t i = 0; i < kLengthFieldWidth; ++i) {
    const char c = pending[i];
    if (c < '0' || c > '9') {
      broken_ = true;
      break;
    }
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  if (broken_ || length > kMaxMessageLength) {
    broken_ = true;
    buffer_.clear();
    start_ = 0;
    return Status::Broken;
  }
  // start_ has not moved, so a later call parses the same length field again. A length of 0 passes
  // and yields an empty message.
  if (pending.size() < kLengthFieldWidth + length) return Status::NeedMore;

  message.assign(pending.substr(kLengthFieldWidth, length));
  start_ += kLengthFieldWidth + length;
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  return Status::Message;
}

void StreamReassembler::Reset() {
  buffer_.clear();
  start_ = 0;
  broken_ = false;
}

}  // namespace korvane
