// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <deque>

#include "core/platform/clock.h"
#include "core/platform/random.h"

namespace korvane {

// A clock that stands still unless the test moves it.
class FakeClock : public Clock {
 public:
  std::int64_t seconds = 1'000'000;
  LocalTime time{2026, 12, 18, 11, 30, 0};
  std::int64_t NowSeconds() override { return seconds; }
  LocalTime Now() override { return time; }
};

// Plays the scripted draws first, then continues as a seeded generator.
// Seeding from the clock leaves the script alone, so a test can lay out a
// deal draw by draw.
class ScriptedRandom : public Random {
 public:
  std::deque<std::int32_t> script;
  int seeds = 0;
  void Seed(std::uint32_t seed) override {
    ++seeds;
    fallback_.Seed(seed);
  }
  std::int32_t Next() override {
    if (script.empty()) return fallback_.Next();
    const std::int32_t v = script.front();
    script.pop_front();
    return v;
  }

 private:
  SeededRandom fallback_;
};

}  // namespace korvane
