// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <optional>

#include "core/maps/label_layout.h"
#include "core/state/enums.h"

namespace korvane {

// One column of the player list on one map picture: where its first row
// goes; each further row lies rowStep pixels lower.
struct PlayerListColumn {
  int firstPlayer;
  int lastPlayer;
  int rowStep;
  QRect square;       // a black frame around the player's colour
  QRect currentMark;  // inside the square of the player on turn, in his marked colour
  QPoint name;
  // The first row's name is cut to this band and the second row's to the
  // band below it, so long names stop before the map; the rows further down
  // have the sea to themselves.
  QRect nameClip;
  bool nameMarksCurrent;       // the name of the player on turn in his marked colour
  std::optional<QPoint> face;  // with smilies, faces stand here instead of the squares
};

struct PlayerListLayout {
  // World 2 has a square for every row; the other maps only for the
  // players in the game.
  bool everySquare;
  int columnCount;
  std::array<PlayerListColumn, 2> columns;
};

// The box a name is drawn in, from its point; rows below the first two
// are not cut to a band.
constexpr QSize kListNameBox(400, 40);
// A face's side in map pixels.
constexpr int kListFaceSide = 15;

namespace player_list {

constexpr PlayerListColumn kWorldLarge{1,
                                       5,
                                       20,
                                       {265, 515, 15, 15},
                                       {268, 518, 9, 9},
                                       {290, 514},
                                       {290, 511, 130, 20},
                                       true,
                                       QPoint(270, 516)};
constexpr PlayerListColumn kWorldSmall{
    1,    5,           15, {177, 362, 11, 11}, {180, 365, 5, 5}, {197, 358}, {197, 355, 130, 20},
    true, std::nullopt};
constexpr PlayerListColumn kEuropeLarge{1,
                                        5,
                                        20,
                                        {325, 475, 15, 15},
                                        {328, 478, 9, 9},
                                        {350, 473},
                                        {350, 470, 130, 20},
                                        true,
                                        QPoint(330, 475)};
constexpr PlayerListColumn kEuropeSmall{
    1,    5,           15, {219, 337, 11, 11}, {222, 340, 5, 5}, {237, 333}, {237, 330, 130, 20},
    true, std::nullopt};
// World 2's first column stands where World's does, without faces; its
// second column holds players 6 to 10, their names in the normal colour.
constexpr PlayerListColumn kWorld2LargeLeft{
    1,    5,           20, {265, 515, 15, 15}, {268, 518, 9, 9}, {290, 514}, {290, 511, 130, 20},
    true, std::nullopt};
constexpr PlayerListColumn kWorld2LargeRight{
    6,     10,          20, {625, 515, 15, 15}, {628, 518, 9, 9}, {650, 514}, {650, 511, 130, 20},
    false, std::nullopt};
constexpr PlayerListColumn kWorld2SmallRight{
    6,     10,          15, {437, 362, 11, 11}, {440, 365, 5, 5}, {455, 358}, {455, 356, 91, 15},
    false, std::nullopt};

}  // namespace player_list

inline PlayerListLayout PlayerListLayoutOf(MapId map, ScreenLayout layout) {
  using namespace player_list;
  const bool large = layout == ScreenLayout::Large;
  switch (map) {
    case MapId::World:
      return {false, 1, {large ? kWorldLarge : kWorldSmall}};
    case MapId::Europe:
      return {false, 1, {large ? kEuropeLarge : kEuropeSmall}};
    case MapId::World2:
      return {
          true,
          2,
          {large ? kWorld2LargeLeft : kWorldSmall, large ? kWorld2LargeRight : kWorld2SmallRight}};
  }
  return {false, 1, {kWorldLarge}};
}

// Where the list may draw on the map picture: every row of every column,
// whether its player is in the game or not.
inline QRect PlayerListArea(MapId map, ScreenLayout layout) {
  const PlayerListLayout list = PlayerListLayoutOf(map, layout);
  QRect area;
  for (int c = 0; c < list.columnCount; ++c) {
    const PlayerListColumn& column = list.columns[static_cast<std::size_t>(c)];
    for (int row = 0; row <= column.lastPlayer - column.firstPlayer; ++row) {
      const QPoint down(0, row * column.rowStep);
      area |= column.square.translated(down) | column.currentMark.translated(down);
      area |= QRect(column.name + down, kListNameBox);
      if (column.face) area |= QRect(*column.face + down, QSize(kListFaceSide, kListFaceSide));
    }
  }
  return area;
}

}  // namespace korvane
