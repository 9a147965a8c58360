// SPDX-License-Identifier: GPL-3.0-or-later
// Any message whose code reads as 1000 yields a name of at most 20
// characters, and that name survives being sent on again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/net/net_message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  const NetMessage m = ParseMessage(std::string_view(reinterpret_cast<const char*>(data), size));
  if (ShapeOf(m.code) != PayloadShape::Name) return 0;
  const std::string name = ReadHelloName(m.payload);
  if (name.size() > static_cast<std::size_t>(kMaxNameLength)) std::abort();
  const NetMessage again = ParseMessage(BuildHelloMessage(name));
  if (again.code != m.code || ReadHelloName(again.payload) != name) std::abort();
  return 0;
}
