#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Linux keeps no list of the machines nearby, but its IPv4 neighbour table
// (/proc/net/arp) holds the addresses this machine has talked to lately.
inline constexpr const char* kNeighbourTablePath = "/proc/net/arp";
constexpr std::size_t kMostSearchCandidates = 10;

// The addresses of the complete entries (a known hardware address), in table
// order; the heading and damaged lines are skipped.
std::vector<std::string> CompleteNeighbours(std::string_view table);

// The neighbours a search tries: not this machine (by address or name), no
// repeats, at most `most`, in table order.
std::vector<std::string> SearchCandidates(const std::vector<std::string>& neighbours,
                                          const std::vector<std::string>& ownAddresses,
                                          const std::vector<std::string>& ownNames,
                                          std::size_t most = kMostSearchCandidates);

// The table's text; empty when it is missing or cannot be read.
std::string ReadNeighbourTable(const std::filesystem::path& path = kNeighbourTablePath);

}  // namespace korvane
