// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace korvane {

// The one source of chance: non-negative integers from a seedable generator.
// The rules reduce a draw to a range with "random mod n" (Below).
class Random {
 public:
  virtual ~Random() = default;
  virtual void Seed(std::uint32_t seed) = 0;
  virtual std::int32_t Next() = 0;  // 0 .. 2^31 - 1

  // random mod n; n must be positive.
  std::int32_t Below(std::int32_t n) { return Next() % n; }
};

// The generator the program uses: any uniform generator serves the rules.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) override { engine_.seed(seed); }
  std::int32_t Next() override { return static_cast<std::int32_t>(engine_() >> 1); }

 private:
  std::mt19937 engine_;
};

}  // namespace korvane
