#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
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
  std::string error;                // when Failed: what went wrong, naming the file
};

// Reads a regular file whole, but never more than limit + 1 bytes, so a
// wrong file of any size shows up as too long without being loaded.
FileRead ReadWholeFile(const std::filesystem::path& file, std::size_t limit);

// Writes bytes to a temporary file beside the target and renames it over the
// target, so a crash or a full disk never leaves a half-written file behind.
// Returns an empty string on success, else the error naming the file; the
// previous contents of the target are then untouched.
std::string WriteFileAtomically(const std::filesystem::path& file,
                                std::span<const std::uint8_t> bytes);

// Creates the folder and its parents when missing; empty string on success.
std::string EnsureFolder(const std::filesystem::path& folder);

}  // namespace korvane
