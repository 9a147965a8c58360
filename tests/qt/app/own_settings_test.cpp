// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/host/own_settings.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

namespace korvane {
namespace {

// The choice of computer player lives in Korvane.conf beside the fixed-size
// settings file; anything but a Strong written there reads as Normal.
TEST(OwnSettings, TheComputerPlayersChoiceGoesToKorvaneConfAndBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path folder = dir.path().toStdString();
  const std::filesystem::path file = OwnSettingsPath(folder);
  EXPECT_EQ(file, folder / "Korvane.conf");
  EXPECT_EQ(ReadComputerStrength(file), ComputerStrength::Normal);  // no file yet

  WriteComputerStrength(file, ComputerStrength::Strong);
  EXPECT_EQ(ReadComputerStrength(file), ComputerStrength::Strong);
  WriteComputerStrength(file, ComputerStrength::Normal);
  EXPECT_EQ(ReadComputerStrength(file), ComputerStrength::Normal);

  std::ofstream(file) << "[General]\ncomputerPlayers=Strongest\n";
  EXPECT_EQ(ReadComputerStrength(file), ComputerStrength::Normal);
}

// The board size shares the file; a size not on offer reads as 100, and
// writing one choice keeps the other.
TEST(OwnSettings, TheBoardSizeGoesToKorvaneConfAndBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::filesystem::path file = OwnSettingsPath(dir.path().toStdString());
  EXPECT_EQ(ReadBoardPercent(file), 100);  // no file yet
  WriteComputerStrength(file, ComputerStrength::Strong);
  for (const int percent : {150, 200, 100}) {
    WriteBoardPercent(file, percent);
    EXPECT_EQ(ReadBoardPercent(file), percent);
  }
  WriteBoardPercent(file, 150);
  EXPECT_EQ(ReadComputerStrength(file), ComputerStrength::Strong);

  for (const char* value : {"175", "0", "-150", "big", "150 %", ""}) {
    std::ofstream(file) << "[General]\nboardSize=" << value << "\n";
    EXPECT_EQ(ReadBoardPercent(file), 100) << value;
  }
}

}  // namespace
}  // namespace korvane
