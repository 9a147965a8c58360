// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/file_io.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>

#include "core/files/file_fixtures.h"
#include "core/platform/time_stamp.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Runs the file layer against real files, each disk test in a TempFolder of its own. A test lays
// out files, links or folders, makes the call, then checks the returned message, the bytes on disk
// and the names left in the folder. An empty message from a write means success. The full listing
// matters as much as the bytes, since a temporary left behind shows only there. The time stamp
// test at the end touches no disk.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  // The iterator gives names in no fixed order and includes dot files, leaving out only . and ..
  // themselves; the set fixes the order, and a hidden temporary still shows.
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
    names.insert(e.path().filename().string());
  }
  return names;
}

fs::perms PermissionsOf(const fs::path& file) {
  return fs::status(file).permissions();
}

TEST(FileIo, WritingReplacesTheFileWholeAndKeepsItsPermissions) {
  TempFolder folder;
  const auto file = folder / "game.Korsv";
  // The old content is far longer than the new: writing 3 bytes over 5000 in place, without
  // truncating, would leave 4997 old ones at the end.
  WriteBytes(file, std::vector<std::uint8_t>(5000, 7));
  // Mode 0640 is neither the 0644 a new file gets under the common umask 022 nor the 0600 of a
  // private temporary, so it has to be carried over to the replacement.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const std::vector<std::uint8_t> bytes{1, 2, 3};
  EXPECT_EQ(WriteFileAtomically(file, bytes), "");
  EXPECT_EQ(ReadBytes(file), bytes);
  EXPECT_EQ(PermissionsOf(file),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"game.Korsv"});
}

TEST(FileIo, OtherFilesBesideTheTargetAreNeverUsedAsTemporaries) {
  TempFolder folder;
  const auto file = folder / "game.Korsv";
  // A file of the user's that happens to bear the old temporary name, and a
  // folder of that name a crash might have left.
  const std::vector<std::uint8_t> users{4, 5, 6};
  WriteBytes(folder / "game.Korsv.tmp", users);
  fs::create_directory(folder / "scores.dat.tmp");

  EXPECT_EQ(WriteFileAtomically(file, std::vector<std::uint8_t>{1}), "");
  EXPECT_EQ(WriteFileAtomically(folder / "scores.dat", std::vector<std::uint8_t>{2}), "");
  EXPECT_EQ(ReadBytes(folder / "game.Korsv.tmp"), users);
  EXPECT_EQ(ReadBytes(file), std::vector<std::uint8_t>{1});
  EXPECT_EQ(ReadBytes(folder / "scores.dat"), std::vector<std::uint8_t>{2});
  EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"game.Korsv", "game.Korsv.tmp",
                                                           "scores.dat", "scores.dat.tmp"}));
}

// A save killed between creating its temporary and renaming it leaves the
// temporary behind; the next write of that file clears away the stale ones
// of its own naming, and nothing else.
TEST(FileIo, StaleTemporariesOfTheTargetAreRemovedBeforeItIsWritten) {
  TempFolder folder;
  const auto file = folder / "game.Korsv";
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(10);
  // Each row gives a name, whether it is made ten minutes old, and whether the write must delete
  // it. To be deleted, a name needs the leading dot, the target's name, eight lower-case letters
  // or digits, and .tmp at the very end: k3x9 is too short, K3X9A0QZ is in capitals, and .tmp.keep
  // goes on too long.
  const struct {
    const char* name;
    bool old;
    bool removed;
  } cases[] = {
      {".game.Korsv.k3x9a0qz.tmp", true, true},       {".game.Korsv.aaaaaaaa.tmp", true, true},
      {".game.Korsv.b7c2d4e6.tmp", false, false},  // a save still writing it
      {".other.Korsv.k3x9a0qz.tmp", true, false},     {".game.Korsv.k3x9.tmp", true, false},
      {".game.Korsv.K3X9A0QZ.tmp", true, false},      {"game.Korsv.k3x9a0qz.tmp", true, false},
      {".game.Korsv.k3x9a0qz.tmp.keep", true, false},
  };
  for (const auto& c : cases) {
    WriteBytes(folder / c.name, std::vector<std::uint8_t>{7});
    // The time is set after writing, because writing the file would bring it back to now.
    if (c.old) fs::last_write_time(folder / c.name, old);
  }
  // A folder of the same naming is no temporary of ours.
  fs::create_directory(folder / ".game.Korsv.d1r2d3r4.tmp");
  fs::last_write_time(folder / ".game.Korsv.d1r2d3r4.tmp", old);

  EXPECT_EQ(WriteFileAtomically(file, std::vector<std::uint8_t>{1}), "");
  for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder / ".game.Korsv.d1r2d3r4.tmp"));
  EXPECT_EQ(ReadBytes(file), std::vector<std::uint8_t>{1});
}

TEST(FileIo, FailedWritesKeepThePreviousFileAndLeaveNothingBehind) {
  TempFolder folder;
  const auto file = folder / "game.Korsv";
  const std::vector<std::uint8_t> before{9, 9};
  WriteBytes(file, before);

  // A file size limit: the program must live on and tell why. The limit
  // is set in a child process, which reports through its exit status.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The limit belongs to a process, and a lowered hard limit cannot be raised again without
  // privilege, so only the child takes it on.
  if (child == 0) {
    // SIGXFSZ ends a process by default; once it is ignored, a write past the limit fails with
    // EFBIG instead, whose text is looked for below.
    IgnoreFileSizeSignal();
    const rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string error = WriteFileAtomically(file, std::vector<std::uint8_t>(2520, 1));
    // _exit leaves at once: returning from here would run the folder's destructor in the child and
    // remove the files the parent still has to check.
    _exit(error.find("game.Korsv: File too large.") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // WEXITSTATUS has a meaning only after a normal exit, so this must hold before it is read.
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"game.Korsv"});

  // A folder that does not exist, and a folder in the target's place.
  EXPECT_NE(WriteFileAtomically(folder / "none" / "x", before).find("none"), std::string::npos);
  fs::create_directories(folder / "taken" / "inside");
  EXPECT_EQ(WriteFileAtomically(folder / "taken", std::vector<std::uint8_t>{1}),
            "Cannot write " + (folder / "taken").string() + ": it is not a regular file.");
  EXPECT_TRUE(fs::is_directory(folder / "taken" / "inside"));
  EXPECT_EQ(NamesIn(folder.path()), (std::set<std::string>{"game.Korsv", "taken"}));
}

TEST(FileIo, ReadOnlyTargetIsRefusedAndStaysAsItWas) {
  TempFolder folder;
  const auto file = folder / "game.Korsv";
  const std::vector<std::uint8_t> before{3, 1, 4};
  WriteBytes(file, before);
  // Renaming over a file needs write permission on the folder, not on the file, so a plain rename
  // would go through here; the refusal has to come from looking at the target first.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);

  EXPECT_EQ(WriteFileAtomically(file, std::vector<std::uint8_t>{1}),
            "Cannot write " + file.string() + ": the file is read-only.");
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(NamesIn(folder.path()), std::set<std::string>{"game.Korsv"});
}

TEST(FileIo, SymbolicLinksAreWrittenThrough) {
  TempFolder folder;
  fs::create_directory(folder / "real");
  WriteBytes(folder / "real" / "scores.dat", std::vector<std::uint8_t>{1});
  fs::create_symlink("real/scores.dat", folder / "relative");
  fs::create_symlink(folder / "relative", folder / "chain");
  // The link's target does not exist yet: writing must create later.dat, whereas a rename onto the
  // link's own path would turn the link into a regular file.
  fs::create_symlink(folder / "real" / "later.dat", folder / "dangling");

  EXPECT_EQ(WriteFileAtomically(folder / "chain", std::vector<std::uint8_t>{2, 2}), "");
  EXPECT_EQ(WriteFileAtomically(folder / "dangling", std::vector<std::uint8_t>{3}), "");

  EXPECT_TRUE(fs::is_symlink(folder / "chain"));
  EXPECT_TRUE(fs::is_symlink(folder / "relative"));
  EXPECT_TRUE(fs::is_symlink(folder / "dangling"));
  EXPECT_EQ(ReadBytes(folder / "real" / "scores.dat"), (std::vector<std::uint8_t>{2, 2}));
  EXPECT_EQ(ReadBytes(folder / "real" / "later.dat"), std::vector<std::uint8_t>{3});
  EXPECT_EQ(NamesIn(folder / "real"), (std::set<std::string>{"later.dat", "scores.dat"}));
}

TEST(FileIo, ReadingTellsMissingFromUnreadableAndStopsPastTheLimit) {
  TempFolder folder;
  EXPECT_EQ(ReadWholeFile(folder / "none", 10).outcome, FileRead::Outcome::Missing);

  // Neither a folder nor a pipe is read (a pipe would wait for a writer).
  ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
  for (const fs::path& odd : {folder.path(), folder / "pipe"}) {
    const FileRead read = ReadWholeFile(odd, 10);
    EXPECT_EQ(read.outcome, FileRead::Outcome::Failed);
    EXPECT_EQ(read.error, "Cannot read " + odd.string() + ": it is not a regular file.");
  }
  EXPECT_NE(WriteFileAtomically(folder / "pipe", std::vector<std::uint8_t>{1}), "");
  EXPECT_TRUE(fs::is_fifo(folder / "pipe"));

  WriteBytes(folder / "big", std::vector<std::uint8_t>(100, 1));
  const FileRead big = ReadWholeFile(folder / "big", 10);
  EXPECT_EQ(big.outcome, FileRead::Outcome::Read);
  // A limit of 10 yields 11 bytes, one more than allowed, which is enough to know that the file is
  // too long; size still tells the real 100.
  EXPECT_EQ(big.bytes.size(), 11u);
  EXPECT_EQ(big.size, 100u);
}

TEST(FileIo, DamagedFilesAreKeptUnderAFreeName) {
  TempFolder folder;
  const auto file = folder / "Korscores.dat";
  // The copies are named Korscores.dat.damaged, then .2.damaged, then .3.damaged, numbered from
  // the second on; the byte n shows which round's file a name holds.
  for (std::uint8_t n = 1; n <= 3; ++n) {
    WriteBytes(file, std::vector<std::uint8_t>{n});
    const SetAside aside = SetDamagedFileAside(file);
    EXPECT_TRUE(aside.moved);
    const std::string kept =
        n == 1 ? "Korscores.dat.damaged" : "Korscores.dat." + std::to_string(n) + ".damaged";
    EXPECT_EQ(aside.message, file.string() + " is damaged; it was kept as " + kept +
                                 " and a new one was started.");
    EXPECT_EQ(ReadBytes(folder / kept), std::vector<std::uint8_t>{n});
  }
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(SetDamagedFileAside(file).moved);
}

TEST(FileIo, DataFolderIsCreatedWithItsParents) {
  TempFolder folder;
  EXPECT_EQ(EnsureFolder(folder / "a/b/Korvane"), "");
  EXPECT_TRUE(fs::is_directory(folder / "a/b/Korvane"));
  EXPECT_EQ(EnsureFolder(folder / "a/b/Korvane"), "");
  WriteBytes(folder / "file", std::vector<std::uint8_t>{1});
  EXPECT_NE(EnsureFolder(folder / "file"), "");
}

TEST(TimeStamp, MonthDayYearHourMinute) {
  EXPECT_EQ(FormatTimeStamp({2026, 12, 17, 10, 42, 59}), "Dec1720261042");
  // Day, hour and minute are padded to two digits, so 5 January 2027, 8:03 gives Jan05, 2027 and
  // 0803, and the length stays at 13 characters.
  EXPECT_EQ(FormatTimeStamp({2027, 1, 5, 8, 3, 0}), "Jan0520270803");
}

}  // namespace
}  // namespace korvane
