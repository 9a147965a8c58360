// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace korvane {

// korvane-sim --lan-joiners K [--port P] [--map world|europe] [--games N]
// [--seed S] [--time-limit SECONDS]: each game is played by a host process
// and K joiner processes over loopback TCP, humans scripted and computers
// filling the table to five; every process must end with the host's board
// and winner. A game still going at the time limit (default 150 s) is
// reported unfinished as stopped by the time limit. Returns the exit
// status; argv is the whole command line.
int RunLanSim(int argc, char** argv);

}  // namespace korvane
