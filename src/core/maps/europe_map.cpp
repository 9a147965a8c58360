// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/maps/map_definition.h"

namespace korvane {

namespace {

// clang-format off
constexpr TerritoryDef kTerritories[] = {
    {"sco", 1, {2, 3}},  // 1
    {"yor", 1, {1, 3, 6, 7}},  // 2
    {"lan", 1, {1, 2, 6, 5, 4}},  // 3
    {"irl", 1, {3, 5}},  // 4
    {"wal", 1, {3, 4, 6}},  // 5
    {"cor", 1, {2, 3, 5, 7, 20}},  // 6
    {"ken", 1, {2, 6, 10}},  // 7
    {"hol", 2, {9, 21}},  // 8
    {"bel", 2, {8, 10, 11}},  // 9
    {"pic", 3, {7, 9, 11, 12, 15}},  // 10
    {"bou", 3, {9, 10, 12, 46}},  // 11
    {"loi", 3, {10, 11, 13, 14, 15, 46}},  // 12
    {"auv", 3, {12, 14, 16, 46}},  // 13
    {"bor", 3, {12, 16, 18, 15, 13}},  // 14
    {"bre", 3, {10, 12, 14}},  // 15
    {"ldo", 3, {14, 13, 46}},  // 16
    {"cat", 4, {18}},  // 17
    {"cas", 4, {17, 19, 20, 14}},  // 18
    {"por", 4, {18, 20}},  // 19
    {"gal", 4, {19, 18, 6}},  // 20
    {"sac", 5, {8, 23, 24, 22, 31}},  // 21
    {"mec", 5, {21, 24, 25, 43}},  // 22
    {"nrw", 5, {21, 24, 26, 27}},  // 23
    {"thu", 5, {23, 21, 22, 26, 25}},  // 24
    {"bra", 5, {22, 24, 26, 28, 43}},  // 25
    {"hes", 5, {25, 24, 23, 27, 28}},  // 26
    {"wur", 5, {23, 26, 28}},  // 27
    {"bay", 5, {26, 27, 25}},  // 28
    {"nor", 6, {31, 45, 30, 32}},  // 29
    {"swe", 6, {31, 29, 32}},  // 30
    {"den", 6, {21, 29, 30}},  // 31
    {"fin", 6, {29, 30, 45}},  // 32
    {"lom", 7, {34, 35, 46}},  // 33
    {"ven", 7, {33, 38, 35}},  // 34
    {"cam", 7, {33, 34, 36}},  // 35
    {"sic", 7, {35}},  // 36
    {"gre", 8, {38, 39}},  // 37
    {"yug", 8, {37, 39, 40, 41, 34}},  // 38
    {"bul", 8, {37, 40, 38}},  // 39
    {"rum", 8, {39, 41, 38, 45}},  // 40
    {"hun", 8, {38, 40, 42}},  // 41
    {"cze", 8, {41, 43}},  // 42
    {"pol", 8, {22, 25, 42, 44, 45}},  // 43
    {"bal", 8, {43, 45}},  // 44
    {"rus", 8, {29, 32, 44, 43, 40}},  // 45
    {"sav", 3, {16, 13, 12, 11, 33}},  // 46
};

// members, memberCount, bonus, weight, border territories
constexpr ContinentDef kContinents[] = {
    {{1, 2, 3, 4, 5, 6, 7}, 7, 3, 30, {7, 6}},  // 1
    {{8, 9}, 2, 1, 10, {8, 9}},  // 2
    {{10, 11, 12, 13, 14, 15, 16, 46}, 8, 5, 50, {10, 11, 14, 46}},  // 3
    {{17, 18, 19, 20}, 4, 2, 20, {18, 20}},  // 4
    {{21, 22, 23, 24, 25, 26, 27, 28}, 8, 4, 40, {21, 22, 25}},  // 5
    {{29, 30, 31, 32}, 4, 2, 20, {29, 32, 31}},  // 6
    {{33, 34, 35, 36}, 4, 2, 20, {34, 33}},  // 7
    {{37, 38, 39, 40, 41, 42, 43, 44, 45}, 9, 5, 50, {38, 43, 45}},  // 8
};

// Each entry after the first stands in the neighbour list of the one before it, a rule nothing
// checks at compile time. Route 1 leaves 6 for 20, which territory 6 lists, and reaches 32 with
// its twelfth entry; the initialiser zero-fills the remaining four slots, which ends the chain.
constexpr SeedRoute kSeedRoutes[] = {
    {6, 20, 18, 14, 12, 11, 9, 8, 21, 31, 30, 32},  // 1
    {18, 14, 16, 46, 33, 34, 38, 41, 42, 43, 22},  // 2
    {40, 45, 43, 25, 24, 21, 8, 9, 10, 7},  // 3
};

// Indexed by continent number less one. Continents 2, 4 and 7 share colour 2, and 3 and 6 share
// colour 3; no two continents with the same colour are linked by a neighbour entry, so they stay
// distinct on the board.
constexpr std::int32_t kPreviewColour[] = {1, 2, 3, 2, 4, 3, 2, 5};
// clang-format on

constexpr ComputerPreferences kComputerPreferences{
    .favouredTargets = {4, 6, 7},
    .expansionTarget = 8,
    .expansionFrom = 7,
    .easyTargets = {4, 6, 7},
    .easyAlternatives = {},
    .shunnedFirstTarget = 2,
    .openRouteStart = 2,
    .watchedPrediction = 0,
    .routeAttackOrder = {8, 3, 5, 1, 4, 6, 7},
};

// The numbers are positional, in the order of MapNumbers, and kept by hand. The border lists hold
// 2+2+4+2+3+3+2+3 = 21 entries, the sixth number, and the longest has 4, the third number; a
// longer list would have its tail left out of the border scan.
constexpr MapDefinition kDefinition{
    MapId::Europe, {46, 8, 4, 12, 2, 21, 3}, kTerritories,         kContinents,
    kSeedRoutes,   kPreviewColour,           kComputerPreferences,
};

// InitialiseMap indexes this array up to the territory count in kDefinition, so the two must
// change together.
static_assert(std::size(kTerritories) == 46);
static_assert(std::size(kContinents) == 8);
// The routes are copied by array size but counted by the last number in kDefinition, so both have
// to say 3.
static_assert(std::size(kSeedRoutes) == 3);
static_assert(std::size(kPreviewColour) == 8);

}  // namespace

// The constant has static storage, so the reference stays valid for the whole run.
const MapDefinition& EuropeMapDefinition() {
  return kDefinition;
}

}  // namespace korvane
