// A scores file of any length and content gives a table that writes and
// reads back unchanged, and whose lines and next win are well formed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "files/score_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace korvane;
  ScoreTable table = ReadScoreTable(std::span<const std::uint8_t>(data, size));
  const std::vector<std::uint8_t> image = ScoreTableImage(table);
  if (image.size() != score_layout::kSize) std::abort();
  if (!(ReadScoreTable(image) == table)) std::abort();

  for (int c = 1; c <= score_layout::kCategories; ++c) {
    for (int e = 1; e <= score_layout::kEntries; ++e) {
      if (table.categories[c][e].losses < 0) std::abort();
    }
    const std::vector<std::string> lines = ScoreListLines(table, c);
    if (lines.empty() || lines.size() > static_cast<std::size_t>(score_layout::kEntries)) {
      std::abort();
    }
  }
  const int category = size == 0 ? 1 : 1 + data[0] % score_layout::kCategories;
  RecordScore(table, category, "Winner", "Jan0120260000", 7);
  if (!(ReadScoreTable(ScoreTableImage(table)) == table)) std::abort();
  return 0;
}
