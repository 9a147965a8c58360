// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// The other machines of the local network a search for a host may try.
// Linux keeps no list of them, but its ARP table (/proc/net/arp, the kernel's
// IPv4 neighbour table) holds the addresses this machine has talked to
// lately.
inline constexpr const char* kNetworkHostTablePath = "/proc/net/arp";
constexpr std::size_t kMostSearchCandidates = 10;

// The addresses of the complete entries (a known hardware address), in table
// order; the heading and damaged lines are skipped.
std::vector<std::string> NetworkHostAddresses(std::string_view table);

// The hosts a search tries: not this machine (by address or name), no
// repeats, at most `most`, in table order.
std::vector<std::string> SearchCandidates(const std::vector<std::string>& hosts,
                                          const std::vector<std::string>& ownAddresses,
                                          const std::vector<std::string>& ownNames,
                                          std::size_t most = kMostSearchCandidates);

// The table's text; empty when it is missing or cannot be read.
std::string ReadNetworkHostTable(const std::filesystem::path& path = kNetworkHostTablePath);

}  // namespace korvane
