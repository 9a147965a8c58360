/*
 * Runs the file helpers against a real temporary folder, a new one for each test. Writing and
 * folder making report through a string that is empty on success, while reading returns an outcome
 * with the bytes or an error text. A write goes through a second file with .tmp added to the name,
 * so a write that fails there leaves the old contents in place.
 */
#include "files/file_io.h"

#include <gtest/gtest.h>

#include "files/file_fixtures.h"
#include "files/time_stamp.h"

namespace korvane {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The old file is far longer than the new one, so a tail left over from its 5000 bytes would show.
TEST(FileIo, WritingReplacesTheFileWhole) {
  TempFolder folder;
  const auto file = folder / "game.Korsv";
  WriteBytes(file, std::vector<std::uint8_t>(5000, 7));
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  EXPECT_EQ(WriteFileAtomically(file, bytes), "");
  EXPECT_EQ(ReadBytes(file), bytes);
  EXPECT_FALSE(std::filesystem::exists(folder / "game.Korsv.tmp"));
}

TEST(FileIo, FailedWriteKeepsThePreviousFile) {
  TempFolder folder;
  const auto file = folder / "game.Korsv";
  const std::vector<std::uint8_t> before{9, 9};
  WriteBytes(file, before);
  // The temporary file cannot be made where a folder of that name stands.
  std::filesystem::create_directory(folder / "game.Korsv.tmp");

  const std::string error = WriteFileAtomically(file, std::vector<std::uint8_t>{1});
  EXPECT_NE(error.find("game.Korsv"), std::string::npos);
  EXPECT_EQ(ReadBytes(file), before);

  // Nor can a folder be replaced by a file.
  std::filesystem::remove(folder / "game.Korsv.tmp");
  std::filesystem::create_directories(folder / "taken" / "inside");
  EXPECT_NE(WriteFileAtomically(folder / "taken", std::vector<std::uint8_t>{1}), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "taken" / "inside"));
}

TEST(FileIo, ReadingTellsMissingFromUnreadableAndStopsPastTheLimit) {
  TempFolder folder;
  EXPECT_EQ(ReadWholeFile(folder / "none", 10).outcome, FileRead::Outcome::Missing);

  const FileRead dir = ReadWholeFile(folder.path(), 10);
  EXPECT_EQ(dir.outcome, FileRead::Outcome::Failed);
  EXPECT_FALSE(dir.error.empty());

  WriteBytes(folder / "big", std::vector<std::uint8_t>(100, 1));
  const FileRead big = ReadWholeFile(folder / "big", 10);
  EXPECT_EQ(big.outcome, FileRead::Outcome::Read);
  // One byte past the limit of 10 is kept, which lets a caller tell a file that is too big from
  // one of exactly 10 bytes.
  EXPECT_EQ(big.bytes.size(), 11u);
}

TEST(FileIo, DataFolderIsCreatedWithItsParents) {
  TempFolder folder;
  EXPECT_EQ(EnsureFolder(folder / "a/b/Korvane"), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/Korvane"));
  EXPECT_EQ(EnsureFolder(folder / "a/b/Korvane"), "");
  WriteBytes(folder / "file", std::vector<std::uint8_t>{1});
  EXPECT_NE(EnsureFolder(folder / "file"), "");
}

TEST(TimeStamp, MonthDayYearHourMinute) {
  // Seconds are dropped, not rounded: 10:42:59 gives 1042.
  EXPECT_EQ(FormatTimeStamp({2026, 12, 17, 10, 42, 59}), "Dec1720261042");
  EXPECT_EQ(FormatTimeStamp({2027, 1, 5, 8, 3, 0}), "Jan0520270803");
}

}  // namespace
}  // namespace korvane
