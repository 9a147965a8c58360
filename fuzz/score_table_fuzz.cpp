// SPDX-License-Identifier: GPL-3.0-or-later
// A scores file of any length and content gives a table with no negative
// losses whose image is a sound file and reads back to the same table, and
// whose lines and next win are well formed. A table holds two thousand
// texts, so the target builds as few as it can: two readings, two images.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "core/files/byte_image.h"
#include "core/files/score_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  using namespace score_layout;
  ScoreTable table = ReadScoreTable(std::span<const std::uint8_t>(data, size));
  const std::vector<std::uint8_t> image = ScoreTableImage(table);
  if (image.size() != kSize || !IsSoundScoreFile(image)) std::abort();
  if (!(ReadScoreTable(image) == table)) std::abort();

  const int category = size == 0 ? 1 : 1 + data[0] % kCategories;
  const std::vector<std::string> lines = ScoreListLines(table, category);
  if (lines.empty() || lines.size() > static_cast<std::size_t>(kEntries)) std::abort();

  // The next win changes its category alone, and reads back as recorded.
  RecordScore(table, category, "Winner", "Jan0120260000", 7);
  const std::vector<std::uint8_t> won = ScoreTableImage(table);
  const std::size_t from = EntryAt(category, 0);
  const std::size_t to = from + kCategoryStride;
  if (std::memcmp(won.data(), image.data(), from) != 0 ||
      std::memcmp(won.data() + to, image.data() + to, kSize - to) != 0) {
    std::abort();
  }
  for (int e = 1; e <= kEntries; ++e) {
    const ScoreEntry& entry = table.categories[category][e];
    if (TextAt(won, EntryAt(category, e) + kName, kTextWidth) != entry.name ||
        TextAt(won, EntryAt(category, e) + kDate, kTextWidth) != entry.date ||
        GetInt32(won, EntryAt(category, e) + kLosses) != entry.losses) {
      std::abort();
    }
  }
  return 0;
}
