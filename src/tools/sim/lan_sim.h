#pragma once

namespace korvane {

// korvane-sim --lan-joiners K [--port P] [--map world|europe] [--games N]
// [--seed S]: each game is played by a host process and K joiner processes
// over loopback TCP, humans scripted and computers filling the table to
// five; every process must end with the host's board and winner. Returns the
// exit status; argv is the whole command line.
int RunLanSim(int argc, char** argv);

}  // namespace korvane
