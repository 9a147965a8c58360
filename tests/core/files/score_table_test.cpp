// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/score_table.h"

#include <gtest/gtest.h>

#include "core/files/file_fixtures.h"

namespace korvane {
namespace {

using testing::Int32At;
using testing::SetInt32At;

// Checks the score table: 72 categories of 15 wins, its 51392-byte image, the plausibility filter
// and the lines listed for a category. RecordScore picks the entry for a win, ScoreTableImage and
// ReadScoreTable convert to and from bytes, and ScoreListLines formats the result. A free entry
// has neither name nor date nor losses, so a win with 0 losses still counts. Reading keeps even
// huge loss counts; IsPlausibleScoreEntry is the stricter test. The constant is the content of an
// empty name or date field.
const std::string kBlanks19(19, ' ');

TEST(ScoreTable, EntriesLieAtTheirOffsets) {
  ScoreTable table;
  RecordScore(table, 2, "Anna", "Dec1720261042", 0x00010203);
  const std::vector<std::uint8_t> image = ScoreTableImage(table);

  ASSERT_EQ(image.size(), 51392u);
  // The image is 73 blocks of 704 bytes, each with 16 entries of 44: 20 for the name, 20 for the
  // date, 4 for the losses. The first win of category 2 takes entry 1, at 1408 + 44 = 1452.
  const std::size_t entry = 704 * 2 + 44 * 1;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[entry])), "Anna");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[entry + 20])), "Dec1720261042");
  EXPECT_EQ(image[entry + 40], 0x03);
  EXPECT_EQ(image[entry + 42], 0x01);
  // An empty entry: 19 blanks then NUL for name and date, losses 0.
  const std::size_t empty = 704 * 72 + 44 * 15;
  // This is entry 15 of category 72, at 51348; its 44 bytes end exactly at the image's end, 51392.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[empty])), kBlanks19);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[empty + 20])), kBlanks19);
  EXPECT_EQ(Int32At(image, empty + 40), 0);
  // Category 0 and entry 0 of every category hold nothing.
  for (std::size_t i = 0; i < 704; ++i) ASSERT_EQ(image[i], 0) << i;
  for (std::size_t i = 704 * 5; i < 704 * 5 + 44; ++i) ASSERT_EQ(image[i], 0) << i;
}

TEST(ScoreTable, RoundTripsThroughItsImage) {
  ScoreTable table;
  RecordScore(table, 1, "Anna", "Jan0120260900", 12);
  RecordScore(table, 1, "pc III", "Jan0220260900", 40);
  // RecordScore shortens this 28-byte name to 19 bytes on entry. Were the full name kept in
  // memory, the table read back would not equal the original.
  RecordScore(table, 72, "A very long name of a winner", "Feb0320261130", 7);
  const std::vector<std::uint8_t> image = ScoreTableImage(table);
  EXPECT_EQ(ReadScoreTable(image), table);
  EXPECT_EQ(ScoreTableImage(ReadScoreTable(image)), image);
}

TEST(ScoreTable, ShortOrDamagedFileKeepsWhatItCanSupply) {
  ScoreTable table;
  RecordScore(table, 1, "Anna", "Jan0120260900", 12);
  RecordScore(table, 1, "Bert", "Jan0120260900", 13);
  RecordScore(table, 3, "Cleo", "Jan0120260900", 14);
  std::vector<std::uint8_t> image = ScoreTableImage(table);
  // One bad entry is dropped alone: negative losses make entry 2 free, while Anna in entry 1
  // stays.
  SetInt32At(image, 704 + 44 * 2 + 40, -5);  // Bert's losses
  // 1408 bytes hold categories 0 and 1; entries beyond the end read as free.
  image.resize(704 * 2);                     // category 3 is cut off

  const ScoreTable read = ReadScoreTable(image);
  EXPECT_EQ(read.categories[1][1], table.categories[1][1]);
  EXPECT_EQ(read.categories[1][2], ScoreEntry{});
  EXPECT_EQ(read.categories[3][1], ScoreEntry{});
}

TEST(ScoreTable, WinnersNamesAreCutAtACharacterAndAnyLossesAreKept) {
  ScoreTable table;
  const std::string x18(18, 'x');
  RecordScore(table, 5, x18 + "\xC3\xA9", "Dec1720261042", 2147483647);
  EXPECT_EQ(table.categories[5][1].name, x18);
  const ScoreTable read = ReadScoreTable(ScoreTableImage(table));
  EXPECT_EQ(read, table);
  // The losses column is five wide but grows for longer numbers; the date shows its first nine
  // characters, leaving out the time 1042.
  EXPECT_EQ(ScoreLine(read, 5, 1), "2147483647  Dec172026  " + x18);
}

TEST(ScoreTable, OnlyEntriesThisProgramCouldWriteArePlausible) {
  // The date has 13 characters: Dec1720261042 is 17 December 2026, 10:42. Trailing blanks are
  // tolerated, other text after it is not. The limit on losses lies between 10,000,000, accepted,
  // and 1,999,999,999, refused.
  const struct {
    const char* what;
    ScoreEntry entry;
    bool plausible;
  } cases[] = {
      {"free", ScoreEntry{}, true},
      {"a win", {"Anna", "Dec1720261042", 42}, true},
      {"a win with no losses", {"Anna", "Dec1720261042", 0}, true},
      {"a name of accents, the most losses",
       {"\xC3\xA9l\xC3\xA8ve", "Jan0120260000", 10'000'000},
       true},
      {"a date blank-padded", {"Anna", "Dec1720261042      ", 4}, true},
      {"a broken character", {"Ann\xC3", "Dec1720261042", 4}, false},
      {"a control character", {"An\tna", "Dec1720261042", 4}, false},
      {"no name", {"", "Dec1720261042", 4}, false},
      {"losses near the top", {"Anna", "Dec1720261042", 1'999'999'999}, false},
      {"negative losses", {"Anna", "Dec1720261042", -1}, false},
      {"blank name and date with losses", {kBlanks19, kBlanks19, 5}, false},
      {"no month", {"Anna", "Dez1720261042", 4}, false},
      {"day 32", {"Anna", "Dec3220261042", 4}, false},
      {"hour 24", {"Anna", "Dec1720262442", 4}, false},
      {"minute 60", {"Anna", "Dec1720261060", 4}, false},
      {"cut short", {"Anna", "Dec17202610", 4}, false},
      {"more after it", {"Anna", "Dec1720261042x", 4}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlausibleScoreEntry(c.entry), c.plausible) << c.what;

  ScoreTable table;
  RecordScore(table, 7, "Anna", "Dec1720261042", 42);
  // Two implausible entries, one right behind the real win and one in a last slot, must become
  // free without disturbing entry 1.
  table.categories[7][2] = {"\xFF\xFE", "Dec1720261042", 3};
  table.categories[70][15] = {"Bert", "junk", 3};
  ScoreTable expected;
  RecordScore(expected, 7, "Anna", "Dec1720261042", 42);
  EXPECT_EQ(PlausibleEntries(table), expected);
}

TEST(ScoreTable, CategoryOfEveryKindOfGame) {
  struct Case {
    MapId map;
    bool capitals;
    bool hidden;
    int players;
    AttackMode mode;
    std::optional<int> expected;
  };
  const auto dice = AttackMode::DiceLike;
  const auto one = AttackMode::OneForOne;
  // The number is 1, plus 24 per map, 12 for capitals, 6 for hidden territories, 2 per player
  // above the map's least, and 1 for OneForOne. World, hidden, 5 players, OneForOne gives 1 + 6 +
  // 4 + 1 = 12. The least is 3 on World and Europe and 8 on World2.
  for (const Case& c : {
           Case{MapId::World, false, false, 3, dice, 1},
           Case{MapId::World, false, false, 3, one, 2},
           Case{MapId::World, false, false, 4, dice, 3},
           Case{MapId::World, false, true, 3, dice, 7},
           Case{MapId::World, false, true, 5, one, 12},
           Case{MapId::World, true, false, 5, one, 18},
           Case{MapId::Europe, false, false, 3, dice, 25},
           Case{MapId::Europe, true, true, 5, one, 48},
           Case{MapId::World2, false, false, 8, dice, 49},
           Case{MapId::World2, true, true, 10, one, 72},
           Case{MapId::World, false, false, 6, dice, std::nullopt},
           Case{MapId::Europe, false, false, 2, dice, std::nullopt},
           Case{MapId::World2, false, false, 5, dice, std::nullopt},
       }) {
    EXPECT_EQ(ScoreCategory(c.map, c.capitals, c.hidden, c.players, c.mode), c.expected)
        << static_cast<int>(c.map) << " " << c.players;
  }
}

TEST(ScoreTable, SixteenthWinReplacesTheMostLossesEvenWhenWorse) {
  ScoreTable table;
  for (int i = 1; i <= 15; ++i) {
    // Entries 1 to 15 get losses equal to their number, except 90 in both 6 and 9, so that the
    // worst entry is a tie.
    RecordScore(table, 4, "P" + std::to_string(i), "Mar0120261200", i == 6 || i == 9 ? 90 : i);
  }
  RecordScore(table, 4, "Late", "Mar0220261200", 500);
  EXPECT_EQ(table.categories[4][6].name, "Late");  // first of the two with 90
  EXPECT_EQ(table.categories[4][6].losses, 500);
  EXPECT_EQ(table.categories[4][9].losses, 90);
  RecordScore(table, 4, "Later", "Mar0320261200", 1);
  EXPECT_EQ(table.categories[4][6].name, "Later");  // now the worst again
}

// A win with no losses keeps its entry: the next win takes the next free
// one, and the list shows it.
TEST(ScoreTable, WinWithNoLossesIsKeptAndListed) {
  ScoreTable table;
  RecordScore(table, 9, "Anna", "Apr0120261200", 3);
  RecordScore(table, 9, "Zero", "Apr0120261300", 0);
  EXPECT_EQ(table.categories[9][2].name, "Zero");
  RecordScore(table, 9, "Next", "Apr0120261400", 8);
  EXPECT_EQ(table.categories[9][2].name, "Zero");
  EXPECT_EQ(table.categories[9][3].name, "Next");
  EXPECT_EQ(ScoreListLines(table, 9),
            (std::vector<std::string>{"    3  Apr012026  Anna", "    0  Apr012026  Zero",
                                      "    8  Apr012026  Next"}));
}

// Files read as before: an entry of blanks or of zero bytes with no losses is
// free, whichever program wrote it; one with a name or a date holds a win.
TEST(ScoreTable, OldAndNewFilesListTheSameWinsAsTheyHold) {
  ScoreTable written;
  RecordScore(written, 5, "Anna", "Apr0120261200", 42);
  RecordScore(written, 5, "Zero", "Apr0220261200", 0);
  written.categories[5][4] = {"Hidden", "Apr0420261200", 7};  // after a free entry
  std::vector<std::uint8_t> image = ScoreTableImage(written);
  // An entry of a category never written: zero bytes throughout.
  for (std::size_t i = 0; i < score_layout::kEntryStride; ++i) {
    image[score_layout::EntryAt(6, 2) + i] = 0;
  }
  const ScoreTable read = ReadScoreTable(image);
  EXPECT_EQ(ScoreListLines(read, 5),
            (std::vector<std::string>{"   42  Apr012026  Anna", "    0  Apr022026  Zero"}));
  // A category without wins still lists one line, the blank one.
  EXPECT_EQ(ScoreListLines(read, 6).size(), 1u);
  EXPECT_FALSE(ScoreEntryUsed(read.categories[6][2]));
  EXPECT_FALSE(ScoreEntryUsed(read.categories[5][3]));
  // The zero bytes must be written back as zeros, not blanks, and Hidden survives though the list
  // stops before it: reading and writing do not tidy a file up.
  EXPECT_EQ(ScoreTableImage(read), image);
}

TEST(ScoreTable, ListLines) {
  ScoreTable table;
  EXPECT_EQ(ScoreListLines(table, 30),
            std::vector<std::string>{"    0" + std::string(2 + 9 + 2, ' ') + kBlanks19});

  RecordScore(table, 30, "Anna", "Dec1720261042", 42);
  // The name is cut to 19 bytes, the last being the blank after "far".
  RecordScore(table, 30, "A name that is far too long", "Jan0520270815", 123456);
  // Entries after the first free one are not listed.
  table.categories[30][4] = {"Hidden", "Jan0720270815", 5};
  EXPECT_EQ(ScoreListLines(table, 30),
            (std::vector<std::string>{"   42  Dec172026  Anna",
                                      "123456  Jan052027  A name that is far "}));
}

}  // namespace
}  // namespace korvane
