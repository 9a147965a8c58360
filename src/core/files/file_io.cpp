// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <random>
#include <string_view>
#include <system_error>

namespace korvane {

namespace fs = std::filesystem;

namespace {

std::string Describe(const std::string& action, const fs::path& file, const std::string& why) {
  return "Cannot " + action + " " + file.string() + ": " + why + ".";
}

std::string SystemText(int error) {
  return std::error_code(error, std::generic_category()).message();
}

constexpr const char* kNotRegular = "it is not a regular file";

// Closes a descriptor when leaving the scope it was opened in.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now; returns 0 or the errno of a failed close.
  int Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// The file a chain of symbolic links ends at, so that a write replaces the
// file the user linked to and keeps the link. A chain that loops is left to
// the system to report.
fs::path FollowLinks(const fs::path& file) {
  fs::path at = file;
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(at, ec)) return at;
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) return at;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return at;
}

// Writes all bytes, going on after short writes and interruptions; 0 or the
// errno of the failure.
int WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// Temporary files are named ".<target>.<8 of these>.tmp".
constexpr std::string_view kTempLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempSuffixLength = 8;

// No write takes this long, so a temporary this old was left by a copy of
// the program killed in the middle of a save.
constexpr std::time_t kStaleTemporarySeconds = 5 * 60;

fs::path TemporaryName(const fs::path& target, const std::string& suffix) {
  return target.parent_path() / ("." + target.filename().string() + "." + suffix + ".tmp");
}

bool IsTemporaryNameOf(const std::string& name, const fs::path& target) {
  const std::string head = "." + target.filename().string() + ".";
  constexpr std::string_view tail = ".tmp";
  if (name.size() != head.size() + kTempSuffixLength + tail.size()) return false;
  if (!name.starts_with(head) || !name.ends_with(tail)) return false;
  const std::string_view suffix = std::string_view(name).substr(head.size(), kTempSuffixLength);
  return suffix.find_first_not_of(kTempLetters) == std::string_view::npos;
}

// The unique names never collide, so the temporaries of killed saves would
// pile up beside the target. Only plain files of our own naming and our own
// user go, and only once no save could still be writing them.
void RemoveStaleTemporaries(const fs::path& target) {
  std::error_code ec;
  const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  fs::directory_iterator entry(folder, ec);
  const std::time_t now = std::time(nullptr);
  for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
    if (!IsTemporaryNameOf(entry->path().filename().string(), target)) continue;
    struct stat st {};
    if (::lstat(entry->path().c_str(), &st) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
    if (now - st.st_mtime < kStaleTemporarySeconds) continue;
    ::unlink(entry->path().c_str());  // one left behind is tried again next time
  }
}

// Creates a temporary file of a name nobody else uses, in the target's
// folder so the rename stays on one file system. Returns the descriptor, or
// -1 with errno set.
int CreateTemporary(const fs::path& target, fs::path& temp) {
  std::random_device device;
  std::mt19937 pick(device());
  std::uniform_int_distribution<std::size_t> letter(0, kTempLetters.size() - 1);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix;
    for (std::size_t i = 0; i < kTempSuffixLength; ++i)
      suffix.push_back(kTempLetters[letter(pick)]);
    temp = TemporaryName(target, suffix);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

void SyncFolder(const fs::path& folder) {
  const Descriptor dir(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());  // a rename not yet on disk is no loss of data
}

}  // namespace

FileRead ReadWholeFile(const fs::path& file, std::size_t limit) {
  FileRead result;
  // Non-blocking, so that a pipe in the file's place cannot hang the program
  // before it is refused below.
  Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (in.get() < 0) {
    if (errno == ENOENT) {
      result.outcome = FileRead::Outcome::Missing;
    } else {
      result.error = Describe("open", file, SystemText(errno));
    }
    return result;
  }
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) {
    result.error = Describe("read", file, SystemText(errno));
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = Describe("read", file, kNotRegular);
    return result;
  }
  result.bytes.resize(limit + 1);
  std::size_t got = 0;
  while (got < result.bytes.size()) {
    const ssize_t n = ::read(in.get(), result.bytes.data() + got, result.bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      result.error = Describe("read", file, SystemText(errno));
      result.bytes.clear();
      return result;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  result.bytes.resize(got);
  result.size = std::max<std::uintmax_t>(static_cast<std::uintmax_t>(st.st_size), got);
  result.outcome = FileRead::Outcome::Read;
  return result;
}

std::string WriteFileAtomically(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const fs::path target = FollowLinks(file);
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) return Describe("write", file, SystemText(errno));
  if (exists) {
    if (!S_ISREG(st.st_mode)) return Describe("write", file, kNotRegular);
    // The rename would replace a file the user protected. The write bits
    // come first, as the super-user passes every permission check.
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
      return Describe("write", file, "the file is read-only");
    }
    if (::access(target.c_str(), W_OK) != 0) return Describe("write", file, SystemText(errno));
  }

  RemoveStaleTemporaries(target);
  fs::path temp;
  Descriptor out(CreateTemporary(target, temp));
  if (out.get() < 0) return Describe("write", file, SystemText(errno));
  int error = 0;
  // The replacement keeps the permissions the user gave the file.
  if (exists && ::fchmod(out.get(), st.st_mode & 07777) != 0) error = errno;
  if (error == 0) error = WriteAll(out.get(), bytes);
  if (error == 0 && ::fsync(out.get()) != 0) error = errno;
  const int closed = out.Close();
  if (error == 0) error = closed;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return Describe("write", file, SystemText(error));
  }
  SyncFolder(target.parent_path());
  return {};
}

std::string EnsureFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return Describe("create the folder", folder, ec.message());
  if (!fs::is_directory(folder, ec)) {
    return Describe("create the folder", folder,
                    std::make_error_code(std::errc::not_a_directory).message());
  }
  return {};
}

void IgnoreFileSizeSignal() {
  std::signal(SIGXFSZ, SIG_IGN);
}

FolderLock::FolderLock(const fs::path& folder)
    : fd_(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ < 0) return;
  int r;
  do {
    r = ::flock(fd_, LOCK_EX);
  } while (r != 0 && errno == EINTR);
  held_ = r == 0;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

SetAside SetDamagedFileAside(const fs::path& file) {
  // A symbolic link is set aside itself: the file it names may lie outside
  // our folders, and is left as it is.
  std::error_code ec;
  const bool link = fs::is_symlink(file, ec);
  for (int n = 1; n <= 1000; ++n) {
    fs::path kept = file;
    kept += n == 1 ? ".damaged" : "." + std::to_string(n) + ".damaged";
    // A hard link refuses to replace an earlier damaged file, unlike rename;
    // where the file system has no hard links, rename into a free name.
    // Neither follows a symbolic link.
    if (::linkat(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), 0) != 0) {
      if (errno == EEXIST) continue;
      struct stat taken {};
      if (::lstat(kept.c_str(), &taken) == 0) continue;
      if (::rename(file.c_str(), kept.c_str()) != 0) {
        return {false, Describe("keep the damaged file", file, SystemText(errno))};
      }
    } else if (::unlink(file.c_str()) != 0) {
      const int error = errno;
      ::unlink(kept.c_str());
      return {false, Describe("keep the damaged file", file, SystemText(error))};
    }
    if (link) {
      return {true, file.string() +
                        " links to a damaged file, left as it is; the link was kept as " +
                        kept.filename().string() + " and a new file was started."};
    }
    return {true, file.string() + " is damaged; it was kept as " + kept.filename().string() +
                      " and a new one was started."};
  }
  return {false, Describe("keep the damaged file", file, SystemText(EEXIST))};
}

}  // namespace korvane
