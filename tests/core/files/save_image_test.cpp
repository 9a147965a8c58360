// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/save_image.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/files/file_fixtures.h"
#include "core/game.h"
#include "core/maps/map_selection.h"
#include "support/test_game.h"

namespace korvane {
namespace {

using testing::Int32At;
using testing::SetInt32At;
using testing::SetUpGameInProgress;
using testing::SetUpLongWorld2Game;

// Checks the 2520-byte saved-game image in both directions. Some tests pin fields to byte offsets,
// so a layout change shows even if writer and reader still agree with each other. Others pass a
// state through FillSaveImage, ReadSaveImage and ApplySaveImage, then fill an image from the
// opened game and compare. ReadSaveImage validates and yields either a game or a problem text; a
// Game is changed later, by ApplySaveImage, so refusal comes before a running game is touched.
TEST(SaveImage, FieldsLieAtTheirOffsetsLittleEndian) {
  Game game;
  SetUpGameInProgress(game, 3);
  GameState& s = game.state;
  s.territories[5] = {2, 0x01020304};
  s.players[3].losses = 99;
  s.players[3].capitalTerritory = 12;
  s.gangUpMemory[2] = {3, 8};
  s.turnsTaken[10] = 6;
  s.humanCount = 2;
  s.attackedThisTurn = true;
  s.cardEarnedThisTurn = YesNo::Yes;
  s.attackMode = AttackMode::OneForOne;
  s.hiddenTerritories = true;
  s.humanNameTwo = "A name of twenty-three";

  const SaveImage image = FillSaveImage(s);

  ASSERT_EQ(image.size(), 2520u);
  EXPECT_EQ(Int32At(image, 40), 2);
  EXPECT_EQ(image[44], 0x04);
  EXPECT_EQ(image[47], 0x01);
  // A player's slot is 31 words of four bytes, 124 in total. Word 19 of player 3 is thus at 944 +
  // 372 + 76 = 1392.
  EXPECT_EQ(Int32At(image, 944 + 3 * 124 + 19 * 4), 99);
  EXPECT_EQ(Int32At(image, 944 + 3 * 124 + 30 * 4), 12);
  EXPECT_EQ(Int32At(image, 2324), 3);
  EXPECT_EQ(Int32At(image, 2328), 8);
  EXPECT_EQ(Int32At(image, 2396), 1);
  EXPECT_EQ(Int32At(image, 2408), 12);  // Cavalry left
  EXPECT_EQ(Int32At(image, 2412), 1);   // Wild left
  EXPECT_EQ(Int32At(image, 2416), 177);
  EXPECT_EQ(Int32At(image, 2420), 2);
  EXPECT_EQ(Int32At(image, 2424), 3);
  EXPECT_EQ(image[2429], 1);
  EXPECT_EQ(Int32At(image, 2472), 6);
  EXPECT_EQ(image[2476], 'j');
  EXPECT_EQ(image[2477], 'j');
  EXPECT_EQ(image[2478], 1);
  EXPECT_EQ(image[2479], 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[2480])), "Anna");
  // The field has 20 bytes, 2500 to 2519, the last being the closing NUL, so 19 of the name's 22
  // bytes remain.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[2500])), "A name of twenty-th");
  EXPECT_EQ(image[2519], 0);
  // Territories the map does not have, and the unused gaps, are zero.
  EXPECT_EQ(Int32At(image, 8 * 43), 0);
  // Numbering starts at 1, so slot 0 of the territories, players and gang-up table is unused; the
  // first six offsets are the first and last bytes of those slots. The other three surround the
  // attacked flag at 2429.
  for (std::size_t i : {0u, 7u, 944u, 1067u, 2308u, 2315u, 2428u, 2430u, 2431u}) {
    EXPECT_EQ(image[i], 0) << "byte " << i;
  }
}

TEST(SaveImage, RoundTripsThroughAnotherGame) {
  for (MapId map : {MapId::World, MapId::Europe, MapId::World2}) {
    Game saved;
    LoadMap(saved, map);
    SetUpGameInProgress(saved, map == MapId::World2 ? 9 : 4);
    saved.state.capitalCities = true;
    saved.state.players[2].capitalTerritory = 7;
    const SaveImage image = FillSaveImage(saved.state);

    const SaveImageReading read = ReadSaveImage(image);
    ASSERT_TRUE(read.game) << read.problem;
    Game opened;  // World is current
    // The result tells whether the map changed; a new Game starts on World, so it is false just
    // for the World save.
    EXPECT_EQ(ApplySaveImage(opened, *read.game), map != MapId::World);
    EXPECT_EQ(opened.state.currentMap, map);
    EXPECT_EQ(FillSaveImage(opened.state), image);
    EXPECT_EQ(opened.state.territories, saved.state.territories);
  }
}

TEST(SaveImage, WorldGameOpenedWhileEuropeIsCurrentSwitchesToWorld) {
  Game saved;
  SetUpGameInProgress(saved, 3);
  const SaveImage image = FillSaveImage(saved.state);

  Game opened;
  // Territories 43 to 46 exist on Europe and not on World, so leftovers would show if the switch
  // did not clear them.
  SelectMap(opened, MapId::Europe);
  const SaveImageReading read = ReadSaveImage(image);
  ASSERT_TRUE(read.game) << read.problem;
  EXPECT_TRUE(ApplySaveImage(opened, *read.game));
  EXPECT_EQ(opened.state.currentMap, MapId::World);
  EXPECT_EQ(opened.state.territoryCount, 42);
  EXPECT_EQ(opened.state.territories, saved.state.territories);
  // Europe's 43rd..46th territories are gone with the map.
  EXPECT_EQ(opened.state.territories[46], TerritoryState{});
}

TEST(SaveImage, MapIsRecognisedFromTerritories46And100) {
  struct Case {
    std::int32_t owner46;
    std::int32_t owner100;
    MapId expected;
  };
  // A non-zero owner at 46, even a negative one, means Europe; 100 counts just when positive, and
  // then it outranks 46. So (2, 5) gives World2, while (0, -1) falls through to World.
  for (const Case& c :
       {Case{0, 0, MapId::World}, Case{3, 0, MapId::Europe}, Case{-1, 0, MapId::Europe},
        Case{0, 1, MapId::World2}, Case{2, 5, MapId::World2}, Case{0, -1, MapId::World}}) {
    SaveImage image{};
    SetInt32At(image, 8 * 46, c.owner46);
    SetInt32At(image, 8 * 100, c.owner100);
    EXPECT_EQ(RecogniseMap(image), c.expected) << c.owner46 << " " << c.owner100;
  }
}

TEST(SaveImage, UnusedBytesAreIgnoredWhenRead) {
  Game saved;
  SetUpGameInProgress(saved, 3);
  SaveImage image = FillSaveImage(saved.state);
  for (std::size_t i : {0u, 944u, 2308u, 2428u, 2430u}) image[i] = 0xAB;
  SetInt32At(image, 944 + 124, 5);   // player 1's reserved word 0
  SetInt32At(image, 8 * 43 + 4, 9);  // armies beyond the map

  const SaveImageReading read = ReadSaveImage(image);
  ASSERT_TRUE(read.game) << read.problem;
  Game opened;
  ApplySaveImage(opened, *read.game);
  // The junk must vanish as well as be tolerated: refilled from the opened game, the image equals
  // one made from the untouched state.
  EXPECT_EQ(FillSaveImage(opened.state), FillSaveImage(saved.state));
}

TEST(SaveImage, DamagedImagesAreRefused) {
  Game saved;
  SetUpGameInProgress(saved, 3);
  const SaveImage good = FillSaveImage(saved.state);
  ASSERT_TRUE(ReadSaveImage(good).game) << ReadSaveImage(good).problem;

  const int p1 = 944 + 124;  // player 1's slot
  struct Case {
    const char* what;
    std::size_t offset;
    std::int32_t value;  // written as a 32-bit word, or as a byte when byte is set
    bool byte = false;
  };
  // Owner 4 and territory 43 are out of range because the good image is a three-player World game.
  // Some values fail just against the rest of the image: a territory count must agree with the
  // owners, and 2147483647 armies on territory 2 overflow 32 bits once the other piles are added.
  const Case cases[] = {
      {"territory without owner", 8 * 1, 0},
      {"owner beyond the players", 8 * 1, 4},
      {"territory with no armies", 8 * 1 + 4, 0},
      {"owner on a territory the map lacks", 8 * 43, 1},
      {"six players on World", 2424, 6},
      {"three humans", 2420, 3},
      // A computer to move is a game saved on a LAN joiner: it opens.
      {"a player beyond the players to move", 2396, 4},
      {"a player beyond every game to move", 2396, 11},
      {"nobody to move", 2396, 0},
      {"wrong territory count", p1 + 12 * 4, 1},
      {"continent mark of 2", p1 + 1 * 4, 2},
      {"continent mark without the continent", p1 + 2 * 4, 1},
      {"wrong continent bonus", p1 + 14 * 4, 0},
      {"capital beyond the map", p1 + 30 * 4, 43},
      {"negative losses", p1 + 19 * 4, -1},
      {"fifteen artillery cards left", 2400, 15},
      {"a pile near the integer limit", 2408, 2147483646},
      {"more wild cards than exist", p1 + 18 * 4, 2},
      {"negative statistics", p1 + 22 * 4, -3},
      {"more armies on the board than 32 bits count", 8 * 2 + 4, 2147483647},
      {"gang-up leader beyond the players", 2308 + 8 * 3, 11},
      {"negative turns", 2432 + 4, -1},
      {"attacked flag 2", 2429, 2, true},
      {"card-earned mark", 2476, 'y', true},
      {"attack mode mark", 2477, 0, true},
      {"hidden flag", 2478, 7, true},
      {"capital flag", 2479, 'j', true},
  };
  for (const Case& c : cases) {
    SaveImage bad = good;
    // The flags sit in adjacent bytes. A 32-bit write at 2476 would also overwrite 2477 to 2479,
    // and the refusal could then come from a neighbour of the tested field.
    if (c.byte) {
      bad[c.offset] = static_cast<std::uint8_t>(c.value);
    } else {
      SetInt32At(bad, c.offset, c.value);
    }
    const SaveImageReading read = ReadSaveImage(bad);
    EXPECT_FALSE(read.game) << c.what;
    EXPECT_FALSE(read.problem.empty()) << c.what;
  }

  for (std::size_t size : {0u, 2519u, 2521u}) {
    std::vector<std::uint8_t> bytes(good.begin(), good.end());
    bytes.resize(size);
    EXPECT_FALSE(ReadSaveImage(bytes).game) << size;
  }
  // Only the first bytes of a long file are read, but its length is told.
  std::vector<std::uint8_t> start(good.begin(), good.end());
  start.push_back(0);
  // The second argument gives the file's real length when just its start was read; the message
  // quotes it, not the 2521 bytes passed.
  EXPECT_EQ(ReadSaveImage(start, 123456).problem, "it is 123456 bytes long, a saved game has 2520");
}

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

TEST(SaveImage, StateOfALongWorld2GameSavesAndOpensAgain) {
  TestGame t(MapId::World2);
  // The result is used below as a territory number; slot 0 holds no territory, so 0 is not usable.
  const int pile = SetUpLongWorld2Game(t.game);
  ASSERT_NE(pile, 0);
  const GameState& s = t.state;

  const SaveImage image = FillSaveImage(s);
  const SaveImageReading read = ReadSaveImage(image);
  ASSERT_TRUE(read.game) << read.problem;
  Game opened;
  ApplySaveImage(opened, *read.game);
  EXPECT_EQ(FillSaveImage(opened.state), image);
  EXPECT_EQ(opened.state.players[2].stats.battles, kMost);
  EXPECT_EQ(opened.state.players[3].stats.armiesSentToAttack, 10'021'736);

  // One army more and the board holds more than any count of the game can.
  SaveImage more = image;
  SetInt32At(more, 8 * static_cast<std::size_t>(pile) + 4, s.territories[pile].armies + 1);
  EXPECT_FALSE(ReadSaveImage(more).game);
}

TEST(SaveImage, TypedNamesAreCutAtACharacter) {
  Game saved;
  SetUpGameInProgress(saved, 3);
  // A field keeps 19 bytes of text. Cutting there would leave 0xC3, half of the two-byte é, so the
  // cut moves back to 18. In the second name byte 19 falls inside a three-byte character, so 17
  // remain.
  saved.state.humanNameOne = std::string(18, 'x') + "\xC3\xA9";  // ends in é: 20 bytes
  saved.state.humanNameTwo = std::string(17, 'y') + "\xE2\x82\xAC";
  const SaveImageReading read = ReadSaveImage(FillSaveImage(saved.state));
  ASSERT_TRUE(read.game) << read.problem;
  EXPECT_EQ(read.game->humanNameOne, std::string(18, 'x'));
  EXPECT_EQ(read.game->humanNameTwo, std::string(17, 'y'));
}

TEST(SaveImage, SecondHumanMayBeToMoveInAGameOfTwoHumans) {
  Game saved;
  SetUpGameInProgress(saved, 4);
  saved.state.humanCount = 2;
  saved.state.currentPlayer = 2;
  saved.state.humanNameTwo = "Bert";
  const SaveImageReading read = ReadSaveImage(FillSaveImage(saved.state));
  ASSERT_TRUE(read.game) << read.problem;
  EXPECT_EQ(read.game->currentPlayer, 2);
  EXPECT_EQ(read.game->humanNameTwo, "Bert");
}

}  // namespace
}  // namespace korvane
