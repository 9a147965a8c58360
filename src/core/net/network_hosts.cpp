// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/network_hosts.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace korvane {

namespace {

// Finds the addresses a search for a host may try. ReadNetworkHostTable loads the table's text,
// NetworkHostAddresses picks the usable addresses out of it, and SearchCandidates drops this
// machine and repeats. The steps share no state, so the latter two work on any text or list given
// to them.
constexpr unsigned long kComplete = 0x2;  // the kernel's ATF_COM
constexpr std::size_t kMostTable = 1 << 20;

bool IsDottedAddress(const std::string& text) {
  int parts = 0;
  int digits = 0;
  int value = 0;
  for (char c : text) {
    if (c == '.') {
      if (digits == 0) return false;
      ++parts;
      digits = value = 0;
    } else if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      // Checked at each digit, so value stays small: "256" fails at its 6 and "0001" at its fourth
      // digit.
      if (++digits > 3 || value > 255) return false;
    } else {
      return false;
    }
  }
  return parts == 3 && digits > 0;
}

bool Contains(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

std::vector<std::string> NetworkHostAddresses(std::string_view table) {
  std::vector<std::string> out;
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string address, type, flags;
    if (!(fields >> address >> type >> flags) || !IsDottedAddress(address)) continue;
    char* end = nullptr;
    // Base 16 also accepts the "0x" prefix. "0x2" and "0x6" have the complete bit, "0x0" does not,
    // and text left after the number drops the line.
    const unsigned long f = std::strtoul(flags.c_str(), &end, 16);
    if (end == flags.c_str() || *end != '\0' || (f & kComplete) == 0) continue;
    out.push_back(address);
  }
  return out;
}

std::vector<std::string> SearchCandidates(const std::vector<std::string>& hosts,
                                          const std::vector<std::string>& ownAddresses,
                                          const std::vector<std::string>& ownNames,
                                          std::size_t most) {
  std::vector<std::string> out;
  for (const std::string& host : hosts) {
    if (out.size() >= most) break;
    if (Contains(ownAddresses, host) || Contains(ownNames, host) || Contains(out, host)) continue;
    out.push_back(host);
  }
  return out;
}

std::string ReadNetworkHostTable(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // Files under /proc report a size of 0, so the buffer is a fixed 1 MiB, then trimmed to what was
  // read. A longer table is cut off there.
  std::string text(kMostTable, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

}  // namespace korvane
