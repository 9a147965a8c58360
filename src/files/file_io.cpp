/*
 * Reads whole files up to a limit, replaces files through a temporary copy and creates folders,
 * turning failures into readable sentences built by Describe. Filesystem calls report through
 * error codes, while stream failures are explained through errno, which is why it is cleared
 * before a stream is opened.
 */
#include "files/file_io.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace korvane {

namespace fs = std::filesystem;

namespace {

std::string Describe(const std::string& action, const fs::path& file, const std::error_code& ec) {
  std::string text = "Cannot " + action + " " + file.string();
  if (ec) text += ": " + ec.message();
  return text + ".";
}

// What the system said about the stream operation that just failed, or the
// fallback when it said nothing.
std::error_code SystemError(std::errc fallback) {
  // Streams need not set errno, so zero means no known cause. Callers reset it first, or an older
  // failure would be reported.
  const int e = errno;
  return e != 0 ? std::error_code(e, std::generic_category()) : std::make_error_code(fallback);
}

}  // namespace

FileRead ReadWholeFile(const fs::path& file, std::size_t limit) {
  FileRead result;
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  // Tested before ec, because a missing file may also set ec and would then count as a failure.
  if (status.type() == fs::file_type::not_found) {
    result.outcome = FileRead::Outcome::Missing;
    return result;
  }
  if (ec) {
    result.error = Describe("read", file, ec);
    return result;
  }
  if (status.type() != fs::file_type::regular) {
    result.error = Describe("read", file, std::make_error_code(std::errc::invalid_argument));
    return result;
  }
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    result.error = Describe("open", file, SystemError(std::errc::permission_denied));
    return result;
  }
  // The extra byte reveals an oversized file: with a limit of 100, a file of 5000 bytes yields
  // 101.
  result.bytes.resize(limit + 1);
  in.read(reinterpret_cast<char*>(result.bytes.data()), static_cast<std::streamsize>(limit + 1));
  // A file shorter than the limit sets the end and fail bits but not bad, so it is a normal read;
  // gcount then gives its true length.
  if (in.bad()) {
    result.error = Describe("read", file, SystemError(std::errc::io_error));
    result.bytes.clear();
    return result;
  }
  result.bytes.resize(static_cast<std::size_t>(in.gcount()));
  result.outcome = FileRead::Outcome::Read;
  return result;
}

std::string WriteFileAtomically(const fs::path& file, std::span<const std::uint8_t> bytes) {
  fs::path temp = file;
  // Staying in the target's folder keeps the rename within one folder rather than copying between
  // disks.
  temp += ".tmp";
  {
    errno = 0;
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return Describe("write", file, SystemError(std::errc::permission_denied));
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.flush();
    out.close();
    // Checked after flush and close, since buffered bytes may only fail to reach the disk then.
    if (!out) {
      // Captured before the removal below, which could overwrite errno.
      const std::error_code ec = SystemError(std::errc::io_error);
      std::error_code ignored;
      fs::remove(temp, ignored);
      return Describe("write", file, ec);
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return Describe("write", file, ec);
  }
  return {};
}

std::string EnsureFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Describe("create the folder", folder, ec);
  if (!fs::is_directory(folder, ec)) {
    return Describe("create the folder", folder, std::make_error_code(std::errc::not_a_directory));
  }
  return {};
}

}  // namespace korvane
