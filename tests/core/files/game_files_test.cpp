// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/game_files.h"

#include <gtest/gtest.h>

#include "core/files/file_fixtures.h"
#include "core/files/save_image.h"
#include "core/files/scores.h"
#include "core/files/settings.h"
#include "core/game.h"
#include "core/maps/map_selection.h"
#include "core/turns/game_file_name.h"
#include "support/fake_services.h"
#include "support/fake_ui.h"

namespace korvane {
namespace {

using testing::ReadBytes;
using testing::SetUpGameInProgress;
using testing::SetUpLongWorld2Game;
using testing::TempFolder;
using testing::WriteBytes;

// Remembers where the file dialogs were opened and what they proposed.
struct DialogUi : FakeUi {
  // Gets one entry for each Open dialog shown, so an empty list proves that there was none.
  std::vector<std::string> openFolders;
  std::vector<std::pair<std::string, std::string>> saveRequests;  // folder, name
  std::optional<std::string> AskOpenFile(const std::string& folder,
                                         const std::string& filter) override {
    EXPECT_EQ(filter, "Korvane games (*.Korsv)|*.Korsv||");
    openFolders.push_back(folder);
    return FakeUi::AskOpenFile(folder, filter);
  }
  std::optional<std::string> AskSaveFile(const std::string& folder, const std::string& name,
                                         const std::string& filter) override {
    EXPECT_EQ(filter, "Korvane games (*.Korsv)|*.Korsv||");
    saveRequests.emplace_back(folder, name);
    return FakeUi::AskSaveFile(folder, name, filter);
  }
};

// Gives each test a folder of its own, a game wired to scripted services, and a settings file that
// exists only in memory until something saves it. Answers to dialogs and questions are queued in
// ui before the call; messages, questions and proposals are read back from it afterwards.
struct GameFilesTest : ::testing::Test {
  TempFolder folder;
  DialogUi ui;
  FakeClock clock;
  ScriptedRandom random;
  Game game;
  GameFiles files;
  // Uses folder, so folder must stay declared before it: members are set up in the order of their
  // declaration. Documents is only a path here and is never created; the dialogs propose it until
  // a saved or continued game replaces it.
  SettingsFile settings{folder / "KorSettings.dat",
                        DefaultSettings(1280, (folder / "Documents").string())};

  GameFilesTest() { Wire(game); }
  // The game keeps plain pointers to the fixture's services, so a second game wired here shares
  // the same answers, clock and random generator.
  void Wire(Game& g) {
    g.ui = &ui;
    g.clock = &clock;
    g.random = &random;
  }
  std::string Path(const std::string& name) { return (folder / name).string(); }

  // A World game with three players, player 1 to move, saved to name.
  std::string SavedWorldGame(const std::string& name) {
    Game other;
    SetUpGameInProgress(other, 3);
    // SetUpGameInProgress leaves these two alone; they are set here so that a test can see whether
    // a resumed turn keeps them.
    other.state.attackedThisTurn = true;
    other.state.cardEarnedThisTurn = YesNo::Yes;
    const SaveImage image = FillSaveImage(other.state);
    WriteBytes(Path(name), image);
    return Path(name);
  }
};

TEST_F(GameFilesTest, NewGameProposesItsStartTimeAndSaveThenWritesSilently) {
  SetUpGameInProgress(game, 3);
  // The name is put together from the map's name, the time stamp and the ending: World,
  // Dec1720261042, .Korsv. The seconds are not in it.
  NameNewGameFile(files, MapId::World, {2026, 12, 17, 10, 42, 0});
  EXPECT_EQ(files.gameFileName, "WorldDec1720261042.Korsv");
  EXPECT_EQ(GameFileNameFor(MapId::World2, {2027, 3, 4, 5, 6, 0}), "World2Mar0420270506.Korsv");
  EXPECT_EQ(GameFileNameFor(MapId::Europe, {2027, 3, 4, 5, 6, 0}), "EuropeMar0420270506.Korsv");

  ui.fileAnswers.push_back(Path("mine.Korsv"));
  // A new game has only a proposed name and no file yet, so this first save goes through the Save
  // As dialog.
  SaveGame(game, files, settings);
  ASSERT_EQ(ui.saveRequests.size(), 1u);
  EXPECT_EQ(ui.saveRequests[0].first, (folder / "Documents").string());
  EXPECT_EQ(ui.saveRequests[0].second, "WorldDec1720261042.Korsv");
  EXPECT_EQ(ReadBytes(Path("mine.Korsv")).size(), 2520u);
  EXPECT_TRUE(files.gameFileSaved);
  // Save As remembers the folder for the next run.
  EXPECT_EQ(ReadSettingsImage(ReadBytes(settings.path), Settings{}).lastFilePath,
            Path("mine.Korsv"));

  // The first save wrote 17 here; finding 55 in the file proves that the second one really wrote.
  game.state.players[1].losses = 55;
  SaveGame(game, files, settings);  // no dialog this time
  EXPECT_EQ(ui.saveRequests.size(), 1u);
  const SaveImageReading read = ReadSaveImage(ReadBytes(Path("mine.Korsv")));
  ASSERT_TRUE(read.game) << read.problem;
  EXPECT_EQ(read.game->players[1].losses, 55);
  EXPECT_TRUE(ui.errors.empty());
}

// Save As then Open of a long World 2 game: the file is taken, not refused.
TEST_F(GameFilesTest, LongWorld2GameIsSavedAndOpenedAgain) {
  ASSERT_NE(SetUpLongWorld2Game(game), 0);
  // Taken before saving, as the reference for the file's bytes. The armies on the board add up to
  // exactly 2147483647: with 300 on the other territories, say, the pile is 2147483347.
  const SaveImage before = FillSaveImage(game.state);
  ui.fileAnswers = {Path("long.Korsv"), Path("long.Korsv")};
  SaveGameAs(game, files, settings);
  ui.yesNoAnswers.push_back(false);  // looked at, not continued

  Game other;
  Wire(other);
  OpenGame(other, files, settings);
  // The text after << is evaluated only on failure, so errors[0] is not touched when the list is
  // empty.
  EXPECT_TRUE(ui.errors.empty()) << ui.errors[0];
  EXPECT_EQ(ui.questions, std::vector<std::string>{"Do you want to continue this game ?"});
  EXPECT_EQ(ReadBytes(Path("long.Korsv")), std::vector<std::uint8_t>(before.begin(), before.end()));
}

// Which computers play Strong is this machine's setting, never the file's: a
// game saved with Strong seats writes the same bytes as without them, and
// opening it seats the computers as the opening machine chose.
TEST_F(GameFilesTest, AGameWithStrongComputersSavesAndOpensLikeAnyOther) {
  SetUpGameInProgress(game, 3);
  // Taken before the seats are filled, so it holds the bytes of the same game without Strong
  // computers.
  const SaveImage plain = FillSaveImage(game.state);
  game.strong.seats.fill(true);
  ui.fileAnswers = {Path("strong.Korsv")};
  SaveGameAs(game, files, settings);
  EXPECT_EQ(ReadBytes(Path("strong.Korsv")), std::vector<std::uint8_t>(plain.begin(), plain.end()));

  const auto strongTexts = [](const Game& g) {
    int n = 0;
    for (const QueuedAction& e : g.messages.entries) n += e.text == "Computer players: Strong";
    return n;
  };
  for (const ComputerStrength chosen : {ComputerStrength::Normal, ComputerStrength::Strong}) {
    Game other;
    Wire(other);
    // The choice has to be in place before OpenGame, which seats the computers by it.
    other.strong.chosen = chosen;
    ui.fileAnswers = {Path("strong.Korsv")};
    ui.yesNoAnswers = {true};
    OpenGame(other, files, settings);
    const bool strong = chosen == ComputerStrength::Strong;
    // Seats are indexed by player number: 1 is the human, so 2 and 3 are the computers of this
    // three-player game.
    EXPECT_EQ(other.strong.seats[2], strong);
    EXPECT_EQ(other.strong.seats[3], strong);
    EXPECT_EQ(strongTexts(other), strong ? 1 : 0);
    // Continuing has already started the human turn, yet the saved form of the state must still be
    // the same.
    const SaveImage opened = FillSaveImage(other.state);
    EXPECT_EQ(opened, plain);
  }
}

TEST_F(GameFilesTest, SaveAsThatCannotWriteLosesNothing) {
  SetUpGameInProgress(game, 3);
  const std::string before = SavedWorldGame("old.Korsv");
  files = {before, true, false};
  const std::vector<std::uint8_t> oldBytes = ReadBytes(before);

  // This folder does not exist, so the failure comes only after a name has been chosen.
  ui.fileAnswers.push_back(Path("no-such-folder/new.Korsv"));
  SaveGameAs(game, files, settings);
  ASSERT_EQ(ui.errors.size(), 1u);
  EXPECT_NE(ui.errors[0].find("new.Korsv"), std::string::npos);
  // The new name may be taken over only after a successful write; otherwise later saves would aim
  // at a file that was never made.
  EXPECT_EQ(files.gameFileName, before);
  EXPECT_FALSE(files.gameFileSaved);
  // A failed save must not be remembered as the last path, so the settings file is not even
  // created.
  EXPECT_FALSE(std::filesystem::exists(settings.path));

  ui.fileAnswers.push_back(std::nullopt);  // Cancel
  SaveGameAs(game, files, settings);
  EXPECT_EQ(files.gameFileName, before);
  EXPECT_EQ(ReadBytes(before), oldBytes);
}

TEST_F(GameFilesTest, OpenAndContinueResumesTheHumanTurn) {
  const std::string file = SavedWorldGame("world.Korsv");
  // Another map and, below, another kind of game, so that World and SinglePlayer at the end can
  // only come from opening the file.
  SelectMap(game, MapId::Europe);
  game.state.gameKind = GameKind::ComputersOnly;  // the game played before
  ui.fileAnswers.push_back(file);
  ui.yesNoAnswers.push_back(true);

  OpenGame(game, files, settings);

  const GameState& s = game.state;
  EXPECT_EQ(ui.questions, std::vector<std::string>{"Do you want to continue this game ?"});
  EXPECT_EQ(ui.openFolders, std::vector<std::string>{(folder / "Documents").string()});
  EXPECT_EQ(s.currentMap, MapId::World);
  // Filling an image from the loaded state must give back the file byte for byte, which covers the
  // saved fields in one comparison.
  const SaveImage loaded = FillSaveImage(s);
  EXPECT_EQ(std::vector<std::uint8_t>(loaded.begin(), loaded.end()), ReadBytes(file));
  EXPECT_EQ(s.playerNames[1], "Anna");
  EXPECT_EQ(s.playerNames[2], "pc II");
  EXPECT_EQ(s.playerNames[3], "pc III");
  EXPECT_EQ(s.gameKind, GameKind::SinglePlayer);
  EXPECT_TRUE(files.gameFileLoaded);
  EXPECT_EQ(files.gameFileName, file);
  // The saved game gave player 1 losses of 17; the shown figure must start from there, not from 0.
  EXPECT_EQ(s.shownLosses, 17);
  EXPECT_EQ(s.turnSnapshot, s.players);
  for (int t = 1; t <= s.territoryCount; ++t) EXPECT_EQ(s.displayTable[t], s.territories[t]);
  // The resumed turn keeps what was done in it.
  EXPECT_TRUE(s.attackedThisTurn);
  EXPECT_EQ(s.cardEarnedThisTurn, YesNo::Yes);
  EXPECT_EQ(s.resumedTurn, YesNo::No);  // used up by the turn start
  EXPECT_TRUE(s.humanTurnStarted);
  EXPECT_FALSE(s.commands.newGame);
  EXPECT_FALSE(s.commands.open);
  EXPECT_FALSE(s.commands.mapMenu);
  EXPECT_TRUE(s.commands.save);
  EXPECT_TRUE(s.commands.saveAs);
  EXPECT_EQ(random.seeds, 1);
  EXPECT_TRUE(ui.errors.empty());

  // The next run opens the dialogs at that game's folder.
  SettingsFile next{settings.path, DefaultSettings(1280, "/elsewhere")};
  // The defaults of next name /elsewhere, so the right path can only have been read from the
  // settings file on disk.
  LoadSettings(next, 1280, ui);
  EXPECT_EQ(next.values.lastFilePath, file);
}

TEST_F(GameFilesTest, TypedNamesSurviveAndTheOthersAreRebuilt) {
  Game other;
  // The map comes first, because SetUpGameInProgress deals by its territory count and continents.
  LoadMap(other, MapId::Europe);
  SetUpGameInProgress(other, 4);
  // These replace what SetUpGameInProgress has set, one human with player 1 to move, and so must
  // follow it.
  other.state.humanCount = 2;
  other.state.currentPlayer = 2;
  other.state.humanNameOne = "Anna";
  other.state.humanNameTwo = "Bert";
  WriteBytes(Path("hotseat.Korsv"), FillSaveImage(other.state));
  // A leftover in the receiving game: the file has two humans, so player 4 is a computer and must
  // become pc IV.
  game.state.playerNames[4] = "stale";
  ui.fileAnswers.push_back(Path("hotseat.Korsv"));
  ui.yesNoAnswers.push_back(true);

  OpenGame(game, files, settings);

  const GameState& s = game.state;
  EXPECT_EQ(s.currentMap, MapId::Europe);
  EXPECT_EQ(s.playerNames[1], "Anna");
  EXPECT_EQ(s.playerNames[2], "Bert");
  EXPECT_EQ(s.playerNames[4], "pc IV");
  EXPECT_EQ(s.gameKind, GameKind::Hotseat);
  EXPECT_EQ(s.currentPlayer, 2);
}

TEST_F(GameFilesTest, AnsweringNoLeavesTheWorldPreviewAndNoGame) {
  Game other;
  LoadMap(other, MapId::Europe);
  SetUpGameInProgress(other, 5);
  // This and the attack mode differ from the values expected below, so the checks show that the
  // file's rules were dropped again.
  other.state.hiddenTerritories = true;
  other.state.attackMode = AttackMode::OneForOne;
  WriteBytes(Path("europe.Korsv"), FillSaveImage(other.state));
  ui.fileAnswers.push_back(Path("europe.Korsv"));
  ui.yesNoAnswers.push_back(false);

  OpenGame(game, files, settings);

  const GameState& s = game.state;
  Game fresh;
  EXPECT_EQ(s.currentMap, MapId::World);
  EXPECT_EQ(s.territories, fresh.state.territories);  // the preview colours
  EXPECT_EQ(s.cardDeck, fresh.state.cardDeck);
  EXPECT_EQ(s.currentPlayer, 0);
  EXPECT_EQ(s.playerCount, 3);
  EXPECT_EQ(s.humanCount, 1);
  EXPECT_EQ(s.attackMode, AttackMode::DiceLike);
  EXPECT_EQ(s.computerAttackMargin, 2);
  EXPECT_FALSE(s.hiddenTerritories);
  // The file carried 17 losses and two Cavalry cards for player 1; neither the shown figure nor
  // the snapshot may keep a trace of them.
  EXPECT_EQ(s.shownLosses, 0);
  EXPECT_EQ(s.snapshotPlayer, 0);
  EXPECT_EQ(s.turnSnapshot[1].cards, (std::array<std::int32_t, 4>{}));
  EXPECT_EQ(s.resumedTurn, YesNo::No);
  EXPECT_TRUE(s.commands.open);
  // No game is loaded, so a later Save asks for a name again.
  EXPECT_FALSE(files.gameFileLoaded);
  // Looking at a game and answering no must not change where the next run opens its dialogs.
  EXPECT_FALSE(std::filesystem::exists(settings.path));
}

TEST_F(GameFilesTest, BadFilesAreRefusedAndTheGameIsUntouched) {
  SelectMap(game, MapId::Europe);
  std::vector<std::uint8_t> damaged = ReadBytes(SavedWorldGame("damaged.Korsv"));
  // The length stays at 2520, so this file passes the size check and has to be caught by its
  // content.
  damaged[8 * 3] = 9;  // an owner beyond the three players
  WriteBytes(Path("damaged.Korsv"), damaged);
  WriteBytes(Path("short.Korsv"), std::vector<std::uint8_t>(100, 0));
  WriteBytes(Path("long.Korsv"), std::vector<std::uint8_t>(5000, 0));
  std::filesystem::create_directory(Path("folder.Korsv"));
  const SaveImage before = FillSaveImage(game.state);
  const std::string lastPath = settings.values.lastFilePath;

  for (const char* name :
       {"damaged.Korsv", "short.Korsv", "long.Korsv", "folder.Korsv", "missing.Korsv"}) {
    // Cleared in each round, so that the count of 1 belongs to this file alone and errors[0] after
    // the loop is the message for the last name, missing.Korsv.
    ui.errors.clear();
    ui.fileAnswers.push_back(Path(name));
    OpenGame(game, files, settings);
    ASSERT_EQ(ui.errors.size(), 1u) << name;
    EXPECT_NE(ui.errors[0].find(Path(name)), std::string::npos) << ui.errors[0];
    EXPECT_EQ(game.state.currentMap, MapId::Europe) << name;
    EXPECT_EQ(FillSaveImage(game.state), before) << name;
    EXPECT_FALSE(files.gameFileLoaded);
    EXPECT_EQ(settings.values.lastFilePath, lastPath);
  }
  // A file is checked before the player is asked about it, so a refused one never leads to the
  // question.
  EXPECT_TRUE(ui.questions.empty());
  EXPECT_EQ(ui.errors[0], "Cannot open " + Path("missing.Korsv") + ": the file does not exist.");

  // The messages tell the real size and say what is wrong with a folder.
  ui.fileAnswers = {Path("long.Korsv"), Path("folder.Korsv")};
  ui.errors.clear();
  OpenGame(game, files, settings);
  OpenGame(game, files, settings);
  EXPECT_EQ(ui.errors, (std::vector<std::string>{
                           "Cannot open " + Path("long.Korsv") +
                               " as a Korvane game: it is 5000 bytes long, a saved "
                               "game has 2520.",
                           "Cannot read " + Path("folder.Korsv") + ": it is not a regular file."}));

  ui.fileAnswers.push_back(std::nullopt);  // Cancel
  OpenGame(game, files, settings);
  EXPECT_EQ(FillSaveImage(game.state), before);
}

// A file named at the start goes through the same checks as one chosen in
// the dialog: the same messages, the same question, the same game after it.
TEST_F(GameFilesTest, AGivenFileOpensExactlyAsTheChosenOne) {
  SavedWorldGame("good.Korsv");
  std::vector<std::uint8_t> damaged = ReadBytes(SavedWorldGame("damaged.Korsv"));
  damaged[8 * 3] = 9;  // an owner beyond the three players
  WriteBytes(Path("damaged.Korsv"), damaged);
  WriteBytes(Path("empty.Korsv"), std::vector<std::uint8_t>{});
  std::vector<std::uint8_t> noise(2520);
  // A fixed pattern of the right length, beginning 89, 30, 227: the size passes, the content must
  // be refused, and the bytes are the same on every run.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 197 + 89);
  WriteBytes(Path("noise.Korsv"), noise);
  std::filesystem::create_directory(Path("folder.Korsv"));

  struct Case {
    const char* name;
    bool continued;  // the answer to the question, when asked
  };
  for (const Case& c :
       {Case{"good.Korsv", true}, Case{"good.Korsv", false}, Case{"damaged.Korsv", true},
        Case{"empty.Korsv", true}, Case{"noise.Korsv", true}, Case{"folder.Korsv", true},
        Case{"missing.Korsv", true}}) {
    // Holds copies of what one opening left behind, since the game and its ui end with the lambda.
    struct Outcome {
      std::vector<std::string> errors, questions;
      SaveImage image;
      GameFiles files;
      std::string lastPath;
    };
    // Opens the file once in a new game with its own ui, by dialog or by name, so that one run
    // cannot colour the other through leftover state or messages.
    const auto open = [&](bool byDialog) {
      DialogUi answers;
      answers.fileAnswers.push_back(Path(c.name));
      answers.yesNoAnswers.push_back(c.continued);
      Game fresh;
      fresh.ui = &answers;
      fresh.clock = &clock;
      fresh.random = &random;
      GameFiles freshFiles;
      // A copy with the same path: a continued game writes the file on disk but leaves the
      // fixture's own values alone, so the next run starts from the same ones.
      SettingsFile freshSettings{settings.path, settings.values};
      if (byDialog) {
        OpenGame(fresh, freshFiles, freshSettings);
      } else {
        OpenGameFile(fresh, freshFiles, freshSettings, Path(c.name));
        EXPECT_TRUE(answers.openFolders.empty()) << "no dialog";
      }
      return Outcome{answers.errors, answers.questions, FillSaveImage(fresh.state), freshFiles,
                     freshSettings.values.lastFilePath};
    };
    const Outcome dialog = open(true);
    const Outcome given = open(false);
    EXPECT_EQ(given.errors, dialog.errors) << c.name;
    EXPECT_EQ(given.questions, dialog.questions) << c.name;
    EXPECT_EQ(given.image, dialog.image) << c.name;
    EXPECT_EQ(given.files.gameFileLoaded, dialog.files.gameFileLoaded) << c.name;
    EXPECT_EQ(given.files.gameFileName, dialog.files.gameFileName) << c.name;
    EXPECT_EQ(given.lastPath, dialog.lastPath) << c.name;
    const bool good = std::string(c.name) == "good.Korsv";
    EXPECT_EQ(given.errors.size(), good ? 0u : 1u) << c.name;
    EXPECT_EQ(given.questions.size(), good ? 1u : 0u) << c.name;
    if (!good) {
      // A refused file must leave a new game in its starting state; equal results from both ways
      // would not prove that alone.
      EXPECT_EQ(given.image, FillSaveImage(Game{}.state)) << c.name;
    }
  }
  // Only the continued good game wrote the settings; the bad files stay as
  // they were and no file appeared.
  EXPECT_EQ(ReadBytes(Path("empty.Korsv")).size(), 0u);
  EXPECT_EQ(ReadBytes(Path("noise.Korsv")), noise);
  EXPECT_FALSE(std::filesystem::exists(Path("missing.Korsv")));

  DialogUi answers;
  game.ui = &answers;
  OpenGameFile(game, files, settings, Path("empty.Korsv"));
  EXPECT_EQ(answers.errors, std::vector<std::string>{"Cannot open " + Path("empty.Korsv") +
                                                     " as a Korvane game: it is 0 bytes long, a "
                                                     "saved game has 2520."});
}

TEST_F(GameFilesTest, FirstStartMakesTheDataFolderAndItsTwoFiles) {
  const auto data = folder / "share" / "Korvane";
  ASSERT_TRUE(EnsureDataFolder(data, ui));
  // Neither file exists at this point: loading the settings and the scores writes them, at 352 and
  // 51392 bytes, and reports no error.
  SettingsFile first{SettingsFilePath(data), DefaultSettings(1280, "/docs")};
  LoadSettings(first, 1280, ui);
  ScoresFile scores(ScoresFilePath(data), ui, clock);
  scores.LoadScores();
  EXPECT_EQ(ReadBytes(data / "KorSettings.dat").size(), 352u);
  EXPECT_EQ(ReadBytes(data / "Korscores.dat").size(), 51392u);
  EXPECT_TRUE(ui.errors.empty());

  WriteBytes(folder / "plain-file", std::vector<std::uint8_t>{1});
  EXPECT_FALSE(EnsureDataFolder(folder / "plain-file", ui));
  EXPECT_EQ(ui.errors.size(), 1u);
}

TEST_F(GameFilesTest, OpenAfterAFinishedGameStartsFromTheReset) {
  SetUpGameInProgress(game, 3);
  game.state.gameWon = true;
  game.state.gameOver = true;
  files = {Path("won.Korsv"), true, true};
  // The dialog is cancelled, so the reset checked below cannot come from loading a file; OpenGame
  // does it by itself for a finished game.
  ui.fileAnswers.push_back(std::nullopt);

  OpenGame(game, files, settings);

  EXPECT_FALSE(game.state.gameWon);
  EXPECT_FALSE(game.state.gameOver);
  EXPECT_EQ(game.state.currentPlayer, 0);
  EXPECT_EQ(game.state.statusText, " ");
  EXPECT_FALSE(files.gameFileLoaded);
}

}  // namespace
}  // namespace korvane
