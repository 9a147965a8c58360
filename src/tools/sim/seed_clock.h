// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "core/platform/clock.h"

namespace korvane {

// A clock that always tells the seed of the game, so the deal's seeding from
// the clock makes every draw of a game reproducible.
class SeedClock final : public Clock {
 public:
  explicit SeedClock(std::int64_t seed) : seed_(seed) {}
  std::int64_t NowSeconds() override { return seed_; }
  LocalTime Now() override { return {}; }

 private:
  std::int64_t seed_;
};

}  // namespace korvane
