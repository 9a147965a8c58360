// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace korvane {

// Whole-file reads and writes at the edge of the program: no exceptions get
// out, every failure comes back as a text for the player.

struct FileRead {
  enum class Outcome { Read, Missing, Failed };
  Outcome outcome = Outcome::Failed;
  std::vector<std::uint8_t> bytes;  // when Read: at most limit + 1 bytes
  std::uintmax_t size = 0;          // when Read: the file's whole length
  std::string error;                // when Failed: what went wrong, naming the file
};

// Reads a regular file whole, but never more than limit + 1 bytes, so a
// wrong file of any size shows up as too long without being loaded.
// Anything else in its place (a folder, a pipe) is refused unopened.
FileRead ReadWholeFile(const std::filesystem::path& file, std::size_t limit);

// Writes bytes to a fresh temporary file beside the target, flushes it to
// the disk and renames it over the target, so a crash, a full disk or a
// second copy of the program never leaves a half-written file behind. A
// symbolic link is written through to the file it names; a target that is
// read-only or no regular file is refused. Temporaries of the target that
// a killed save left, minutes old, are removed first. Returns an empty string on
// success, else the error naming the file; the target is then untouched.
std::string WriteFileAtomically(const std::filesystem::path& file,
                                std::span<const std::uint8_t> bytes);

// Creates the folder and its parents when missing; empty string on success.
std::string EnsureFolder(const std::filesystem::path& folder);

// To be called first thing in main: a file size limit then makes a write
// fail with a message instead of killing the program in the middle of it.
void IgnoreFileSizeSignal();

// An advisory lock on a folder, held from construction to destruction, so
// the read-modify-write of a shared file by two running copies of the
// program happens one after the other. Without locking support it holds
// nothing and the program goes on as before.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

// A data file found damaged is renamed to "<name>.damaged" (or
// "<name>.2.damaged" and so on when that is taken), never deleted. A
// symbolic link is renamed itself, and the file it names is left untouched.
// The message is what the player is told: that it was kept, or why it could
// not be moved (the caller must then leave it in place).
struct SetAside {
  bool moved = false;
  std::string message;
};
SetAside SetDamagedFileAside(const std::filesystem::path& file);

}  // namespace korvane
