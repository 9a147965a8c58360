// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

// Looks for a machine of the local network that hosts a LAN game, for a
// joiner who left the host's name blank. StartSearch returns at once; the
// answer comes back later, on the window's thread, as one call into the
// joiner's JoinFlow: the host that answered, or none.
class HostFinder {
 public:
  virtual ~HostFinder() = default;
  virtual void StartSearch() = 0;
};

}  // namespace korvane
