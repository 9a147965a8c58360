// SPDX-License-Identifier: GPL-3.0-or-later
// However a stream is cut into reads, the reassembler must hand out the same
// messages and break at the same point as when it gets the stream whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/net_message.h"
#include "core/net/stream_reassembler.h"

namespace {

using korvane::StreamReassembler;

struct Outcome {
  std::vector<std::string> messages;
  bool broken = false;
  bool operator==(const Outcome&) const = default;
};

void Drain(StreamReassembler& r, Outcome& out) {
  std::string m;
  StreamReassembler::Status s;
  while ((s = r.Next(m)) == StreamReassembler::Status::Message) {
    if (m.size() > korvane::kMaxMessageLength) std::abort();
    out.messages.push_back(m);
  }
  out.broken = s == StreamReassembler::Status::Broken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte seeds the read sizes; the rest is the stream.
  unsigned cut = data[0];
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);

  Outcome whole;
  StreamReassembler one;
  one.Feed(stream);
  Drain(one, whole);

  Outcome pieces;
  StreamReassembler many;
  for (std::size_t at = 0; at < stream.size();) {
    cut = cut * 1103515245u + 12345u;
    const std::size_t n = 1 + (cut >> 16) % 1024;  // a read returns 1 to 1024 bytes
    many.Feed(stream.substr(at, n));
    at += n;
    Outcome step;
    Drain(many, step);
    pieces.messages.insert(pieces.messages.end(), step.messages.begin(), step.messages.end());
    pieces.broken = step.broken;
  }
  if (stream.empty()) Drain(many, pieces);
  if (!(pieces == whole)) std::abort();

  // Framing the messages again gives them back unchanged.
  StreamReassembler again;
  for (const std::string& m : whole.messages) again.Feed(korvane::FrameMessage(m).value());
  Outcome reframed;
  Drain(again, reframed);
  if (reframed.messages != whole.messages || reframed.broken) std::abort();
  return 0;
}
