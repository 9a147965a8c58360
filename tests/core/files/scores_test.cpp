// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/scores.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <random>

#include "core/files/file_fixtures.h"
#include "core/state/game_state.h"
#include "support/fake_services.h"
#include "support/fake_ui.h"

namespace korvane {
namespace {

using testing::ReadBytes;
using testing::SetInt32At;
using testing::TempFolder;
using testing::WriteBytes;

// Checks the score file on disk: creating it, setting a damaged one aside, and recording wins
// while another process does the same. LoadScores and the recording calls work from the file's
// present contents; damage found there is reported, the file is renamed to a .damaged name, and a
// new one is started with the entries worth keeping. An unreadable path is reported and left in
// place. In the fixture, folder, ui, clock and path come before scores because members are
// initialised in that order and scores is built from them.
struct ScoresFileTest : ::testing::Test {
  TempFolder folder;
  FakeUi ui;
  FakeClock clock;
  std::filesystem::path path = folder / "Korscores.dat";
  ScoresFile scores{path, ui, clock};
  GameState state;

  ScoresFileTest() {
    // With Dice-like attacks, no capitals and nothing hidden, this is category 27: Europe starts
    // at 25, and a fourth player adds two.
    state.currentMap = MapId::Europe;
    state.playerCount = 4;
    state.currentPlayer = 1;
    state.playerNames[1] = "Anna";
    state.players[1].losses = 17;
    state.players[3].losses = 30;
  }
};

TEST_F(ScoresFileTest, MissingFileIsCreatedEmpty) {
  scores.LoadScores();
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  EXPECT_EQ(bytes, ScoreTableImage(ScoreTable{}));
  EXPECT_EQ(bytes.size(), 51392u);
  EXPECT_TRUE(ui.errors.empty());
}

TEST_F(ScoresFileTest, DamagedFileIsKeptAsideOnceAndANewOneStartedWithWhatItHeld) {
  ScoreTable table;
  RecordScore(table, 1, "Old", "Jan0120260900", 9);
  RecordScore(table, 2, "Gone", "Jan0120260900", 4);
  const std::vector<std::uint8_t> whole = ScoreTableImage(table);
  std::vector<std::uint8_t> negative = whole;
  SetInt32At(negative, 704 * 2 + 44 + 40, -4);  // Gone's losses
  std::vector<std::uint8_t> longer = whole;
  longer.push_back(0);
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool gone;  // whether Gone's entry is lost to the damage
  };
  // 1000 bytes take in Old, at 748 to 791, but not Gone, at 1452. The surplus byte damages the
  // file without costing an entry.
  for (const Case& c :
       {Case{"short", std::vector<std::uint8_t>(whole.begin(), whole.begin() + 1000), true},
        Case{"one byte too long", longer, false}, Case{"negative losses", negative, true}}) {
    // With this name still in use, the next damaged file would get a numbered name instead.
    std::filesystem::remove(folder / "Korscores.dat.damaged");
    ui.errors.clear();
    WriteBytes(path, c.bytes);

    scores.LoadScores();
    // The second load must find the new file sound and stay silent, or ui.errors would hold a
    // second message.
    scores.LoadScores();
    EXPECT_EQ(ui.errors,
              std::vector<std::string>{path.string() +
                                       " is damaged; it was kept as "
                                       "Korscores.dat.damaged and a new one was started."})
        << c.what;
    EXPECT_EQ(ReadBytes(folder / "Korscores.dat.damaged"), c.bytes) << c.what;
    ScoreTable expected = table;
    if (c.gone) expected.categories[2][1] = ScoreEntry{};
    EXPECT_EQ(scores.table(), expected) << c.what;
    EXPECT_EQ(ReadBytes(path), ScoreTableImage(expected)) << c.what;
  }
}

// Random bytes of the file's length: the entries with negative losses make
// it damaged, and of the rest the new file keeps only those this program
// could have written, so the next start finds a sound file of real wins.
TEST_F(ScoresFileTest, NewFileAfterDamageKeepsOnlyPlausibleEntries) {
  // A fixed seed gives the same junk on each run.
  std::mt19937 random(26);
  std::vector<std::uint8_t> junk(51392);
  for (std::uint8_t& byte : junk) byte = static_cast<std::uint8_t>(random());
  ScoreTable real;
  RecordScore(real, 5, "Anna", "Dec1720261042", 42);
  RecordScore(real, 40, "Bert", "Jan0520270815", 0);
  const std::vector<std::uint8_t> realImage = ScoreTableImage(real);
  for (const std::size_t at : {704 * 5 + 44, 704 * 40 + 44}) {
    // Puts two genuine 44-byte entries into the junk. Bert's has 0 losses, so the rescue must tell
    // a win from a free entry by more than its losses.
    std::copy_n(realImage.begin() + static_cast<std::ptrdiff_t>(at), 44,
                junk.begin() + static_cast<std::ptrdiff_t>(at));
  }
  ASSERT_FALSE(IsSoundScoreFile(junk));
  WriteBytes(path, junk);

  scores.LoadScores();
  EXPECT_EQ(ui.errors.size(), 1u);
  EXPECT_EQ(scores.table(), real);
  EXPECT_EQ(ReadBytes(path), realImage);
  EXPECT_EQ(ReadBytes(folder / "Korscores.dat.damaged"), junk);

  ui.errors.clear();
  scores.LoadScores();  // the next start
  EXPECT_TRUE(ui.errors.empty());
  EXPECT_EQ(scores.table(), real);
}

// A damaged file behind a symbolic link lies outside our folder, perhaps
// the user's own: the link is set aside, the file it names left alone.
TEST_F(ScoresFileTest, DamagedFileBehindALinkIsLeftAsItIs) {
  TempFolder elsewhere;
  const std::vector<std::uint8_t> notes{'n', 'o', 't', 'e', 's', '\n'};
  WriteBytes(elsewhere / "notes.txt", notes);
  std::filesystem::create_symlink(elsewhere / "notes.txt", path);

  scores.LoadScores();
  EXPECT_EQ(ReadBytes(elsewhere / "notes.txt"), notes);
  // A single entry in the other folder means that no copy was put beside the notes.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_EQ(ui.errors,
            std::vector<std::string>{path.string() + " links to a damaged file, left as it is; the "
                                                     "link was kept as Korscores.dat.damaged and a "
                                                     "new file was started."});
  EXPECT_TRUE(std::filesystem::is_symlink(folder / "Korscores.dat.damaged"));
  EXPECT_EQ(std::filesystem::read_symlink(folder / "Korscores.dat.damaged"),
            elsewhere / "notes.txt");
  // Writing the new file through the old link would have overwritten the notes.
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  EXPECT_EQ(ReadBytes(path), ScoreTableImage(ScoreTable{}));
}

TEST_F(ScoresFileTest, DamageFoundAtAWinIsKeptAsideAndTheWinRecorded) {
  WriteBytes(path, std::vector<std::uint8_t>(300, 0));
  // No LoadScores came before: recording a win reads the file itself and must set it aside before
  // adding the win.
  scores.RecordWin(state, 1);
  EXPECT_EQ(ui.errors.size(), 1u);
  EXPECT_EQ(ReadBytes(folder / "Korscores.dat.damaged").size(), 300u);
  EXPECT_EQ(ReadScoreTable(ReadBytes(path)).categories[27][1].name, "Anna");

  // A game that fits no category records nothing but keeps the promise of a
  // new file.
  WriteBytes(path, std::vector<std::uint8_t>(300, 0));
  EXPECT_FALSE(scores.RecordScore(state, "Anna", 6, AttackMode::DiceLike, 3));
  EXPECT_EQ(ReadBytes(path), ScoreTableImage(ScoreTable{}));
  // The first .damaged file is still there, so the second gets a number instead of overwriting it.
  EXPECT_EQ(ReadBytes(folder / "Korscores.dat.2.damaged").size(), 300u);
}

// Two running copies of the program (a LAN host and a joiner share the data
// folder) record wins at the same time: every win is kept.
TEST_F(ScoresFileTest, WinsOfTwoProcessesAtOnceAreAllKept) {
  // Creates the file before the fork, so both children start from a sound one.
  scores.LoadScores();
  constexpr int kRounds = 5;
  std::vector<pid_t> children;
  for (MapId map : {MapId::World, MapId::Europe}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      FakeUi ownUi;
      FakeClock ownClock;
      ScoresFile own(path, ownUi, ownClock);
      GameState s;
      s.currentMap = map;
      bool all = true;
      // Each round fills one more entry of each of the map's 24 categories.
      for (int round = 0; round < kRounds; ++round) {
        for (int k = 0; k < 24; ++k) {
          // k maps to category k + 1, plus 24 for Europe. For k = 17, capitals are on, hidden is
          // off as 17 % 12 = 5, there are 3 + 5 / 2 = 5 players, and odd means OneForOne: 1 + 12 +
          // 4 + 1 = 18.
          s.capitalCities = k >= 12;
          s.hiddenTerritories = k % 12 >= 6;
          const int players = 3 + k % 6 / 2;
          const AttackMode mode = k % 2 == 0 ? AttackMode::DiceLike : AttackMode::OneForOne;
          // The call stands left of && so that one failure does not keep later wins from being
          // recorded.
          all = own.RecordScore(s, "Child", players, mode, 1 + round) && all;
        }
      }
      // _exit ends the child without unwinding the fixture or running exit handlers inherited from
      // the parent, and keeps it from going on to the remaining tests.
      _exit(all && ownUi.errors.empty() ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const ScoreTable t = ReadScoreTable(ReadBytes(path));
  for (int c = 1; c <= 48; ++c) {
    for (int e = 1; e <= score_layout::kEntries; ++e) {
      // Losses follow the round, so entries 1 to 5 must hold 1 to 5 and the rest stay free. A win
      // lost between the processes would break that sequence.
      EXPECT_EQ(t.categories[c][e].losses, e <= kRounds ? e : 0) << c << " " << e;
    }
  }
}

TEST_F(ScoresFileTest, WinsAreRecordedInTheGamesCategoryFromTheFileAsItIsNow) {
  scores.RecordWin(state, 1);  // Europe, 4 players, Dice-like: category 27
  // Another run of the program records a win meanwhile.
  ScoreTable other = ReadScoreTable(ReadBytes(path));
  RecordScore(other, 27, "Elsewhere", "Jan0120260900", 5);
  // The object's own table does not have this win. The next RecordWin must reread the file, or it
  // would put its win in entry 2 and drop this one.
  WriteBytes(path, ScoreTableImage(other));

  state.playerNames[3] = "pc III";
  // The stored date keeps hour and minute, 0405, and drops the 6 seconds.
  clock.time = {2027, 2, 3, 4, 5, 6};
  scores.RecordWin(state, 3);

  const ScoreTable& t = scores.table();
  EXPECT_EQ(t.categories[27][1], (ScoreEntry{"Anna", "Dec1820261130", 17}));
  EXPECT_EQ(t.categories[27][3], (ScoreEntry{"pc III", "Feb0320270405", 30}));
  EXPECT_EQ(ReadScoreTable(ReadBytes(path)), t);
}

TEST_F(ScoresFileTest, SomeGamesAreNotRecorded) {
  state.gameKind = GameKind::ComputersOnly;
  scores.RecordWin(state, 1);
  // With nothing to record, no file is created either.
  EXPECT_FALSE(std::filesystem::exists(path));

  state.gameKind = GameKind::SinglePlayer;
  state.playerCount = 6;
  EXPECT_FALSE(scores.RecordScore(state, "Anna", 6, AttackMode::DiceLike, 3));
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ScoresFileTest, UnreadableFileIsReportedAndNeverReplaced) {
  // The folder cannot be read as a file. That "keep" is still inside at the end shows it was
  // neither moved aside nor replaced.
  std::filesystem::create_directories(path / "keep");
  scores.LoadScores();
  EXPECT_EQ(ui.errors.size(), 1u);
  EXPECT_FALSE(scores.RecordScore(state, "Anna", 4, AttackMode::DiceLike, 3));
  EXPECT_EQ(ui.errors.size(), 2u);
  EXPECT_TRUE(std::filesystem::is_directory(path / "keep"));
}

}  // namespace
}  // namespace korvane
