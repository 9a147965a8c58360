// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/network_hosts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/files/file_fixtures.h"

namespace korvane {
namespace {

// An ARP table as the kernel writes it: a heading, complete entries
// (flags 0x2), an incomplete one (0x0), a published one (0x6) and damage.
constexpr const char* kTable =
    "IP address       HW type     Flags       HW address            Mask     Device\n"
    "192.168.1.20     0x1         0x2         3c:22:fb:10:aa:01     *        wlan0\n"
    "192.168.1.1      0x1         0x2         f4:06:8d:00:00:01     *        wlan0\n"
    "192.168.1.77     0x1         0x0         00:00:00:00:00:00     *        wlan0\n"
    "10.0.0.5         0x1         0x6         52:54:00:12:34:56     *        virbr0\n"
    "192.168.1.300    0x1         0x2         52:54:00:12:34:57     *        wlan0\n"
    "192.168.1.9      0x1         zz          52:54:00:12:34:58     *        wlan0\n"
    "garbage\n"
    "192.168.1.20     0x1         0x2         3c:22:fb:10:aa:01     *        eth0\n";

TEST(NetworkHosts, CompleteEntriesInTableOrder) {
  EXPECT_EQ(NetworkHostAddresses(kTable),
            (std::vector<std::string>{"192.168.1.20", "192.168.1.1", "10.0.0.5", "192.168.1.20"}));
  EXPECT_TRUE(NetworkHostAddresses("").empty());
  EXPECT_TRUE(NetworkHostAddresses("IP address HW type Flags HW address Mask Device\n").empty());
}

TEST(NetworkHosts, CandidatesLeaveOutThisMachineRepeatsAndTheRest) {
  const std::vector<std::string> found = NetworkHostAddresses(kTable);
  // Of the four addresses found, one is in the second list, one is in the third and one is a
  // repeat, which leaves a single candidate.
  EXPECT_EQ(SearchCandidates(found, {"192.168.1.1", "127.0.0.1"}, {"10.0.0.5"}),
            (std::vector<std::string>{"192.168.1.20"}));
  std::vector<std::string> many;
  for (int i = 1; i <= 14; ++i) many.push_back("10.1.1." + std::to_string(i));
  // Fourteen addresses less the excluded .2 leave 13, and the list stops at ten. Exclusion comes
  // before the limit, so the tenth is .11 and not .10.
  const std::vector<std::string> first = SearchCandidates(many, {"10.1.1.2"}, {});
  ASSERT_EQ(first.size(), 10u);
  EXPECT_EQ(first.front(), "10.1.1.1");
  EXPECT_EQ(first[1], "10.1.1.3");
  EXPECT_EQ(first.back(), "10.1.1.11");
}

TEST(NetworkHosts, AMissingTableReadsAsEmpty) {
  testing::TempFolder folder;
  EXPECT_EQ(ReadNetworkHostTable(folder / "no-such-table"), "");
  const auto path = folder / "arp";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read back.
  std::ofstream(path) << kTable;
  EXPECT_EQ(NetworkHostAddresses(ReadNetworkHostTable(path)).size(), 4u);
}

}  // namespace
}  // namespace korvane
