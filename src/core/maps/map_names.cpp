// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/maps/map_names.h"

#include <iterator>

namespace korvane {

namespace {

// Holds the full display names of the three built-in maps and hands out the set for a given map.
// Names are tied to territories and continents by position alone, so entry [0] names number 1 and
// the order has to follow the numbering of the map's definition. MapNamesFor returns a view of
// these constant arrays; nothing is built or copied at run time.
constexpr const char* kWorldTerritories[] = {
    "Alaska",
    "Northwest Territory",
    "Greenland",
    "Alberta",
    "Ontario",
    "Quebec",
    "Western United States",
    "Eastern United States",
    "Central America",
    "Venezuela",
    "Peru",
    "Brazil",
    "Argentina",
    "North Africa",
    "Egypt",
    "Central Africa",
    "East Africa",
    "South Africa",
    "Madagascar",
    "Iceland",
    "Scandinavia",
    "Russia",
    "Great Britain",
    "Northern Europe",
    "Western Europe",
    "Southern Europe",
    "Middle East",
    "Kazakhstan",
    "Ural",
    "China",
    "India",
    "Siberia",
    "Yakutsk",
    "Chita",
    "Mongolia",
    "Kamchatka",
    "Japan",
    "Southeast Asia",
    "Indonesia",
    "New Guinea",
    "Western Australia",
    "Eastern Australia",
};
constexpr const char* kWorldContinents[] = {
    "North America", "South America", "Africa", "Europe", "Asia", "Australia",
};

// Savoy comes last, away from the other French territories, because it is number 46 in the map's
// definition. Württemberg is the one name here with a letter outside ASCII: in UTF-8 its 11
// letters take 12 bytes, so a byte count is not a width.
constexpr const char* kEuropeTerritories[] = {
    "Scotland",
    "Yorkshire",
    "Lancashire",
    "Ireland",
    "Wales",
    "Cornwall",
    "Kent",
    "Holland",
    "Belgium",
    "Picardy",
    "Burgundy",
    "Loire",
    "Auvergne",
    "Bordeaux",
    "Brittany",
    "Languedoc",
    "Catalonia",
    "Castile",
    "Portugal",
    "Galicia",
    "Saxony",
    "Mecklenburg",
    "North Rhine-Westphalia",
    "Thuringia",
    "Brandenburg",
    "Hesse",
    "Württemberg",
    "Bavaria",
    "Norway",
    "Sweden",
    "Denmark",
    "Finland",
    "Lombardy",
    "Venetia",
    "Campania",
    "Sicily",
    "Greece",
    "Yugoslavia",
    "Bulgaria",
    "Romania",
    "Hungary",
    "Czechoslovakia",
    "Poland",
    "Baltic States",
    "Russia",
    "Savoy",
};
// Read row by row: the second row starts with continent 5, whose members are territories 21 to 28.
constexpr const char* kEuropeContinents[] = {
    "British Isles", "Low Countries", "France", "Iberia",
    "Germany",       "Scandinavia",   "Italy",  "Eastern Europe",
};

// Four names to a row, read left to right, so Japan, which opens row 25, is territory 97. Iceland
// and Madagascar stand at the end as 116 and 117; moving them beside their neighbours would shift
// the name of every territory in between.
constexpr const char* kWorld2Territories[] = {
    "Alaska",      "Canada",          "Greenland",     "United States",
    "Mexico",      "Central America", "Colombia",      "Ecuador",
    "Peru",        "Bolivia",         "Chile",         "Argentina",
    "Uruguay",     "Paraguay",        "Brazil",        "Venezuela",
    "Guyana",      "Suriname",        "French Guiana", "Senegal",
    "Mauritania",  "Western Sahara",  "Morocco",       "Algeria",
    "Tunisia",     "Niger",           "Nigeria",       "Ivory Coast",
    "Liberia",     "Burkina Faso",    "Guinea",        "Mali",
    "Libya",       "Egypt",           "Sudan",         "Ethiopia",
    "Somalia",     "Kenya",           "Uganda",        "Central African Republic",
    "Chad",        "Cameroon",        "Gabon",         "Congo",
    "Zaire",       "Angola",          "Namibia",       "South Africa",
    "Botswana",    "Zimbabwe",        "Mozambique",    "Zambia",
    "Tanzania",    "Spain",           "Portugal",      "France",
    "Italy",       "Switzerland",     "Austria",       "Germany",
    "Belgium",     "Netherlands",     "Great Britain", "Ireland",
    "Norway",      "Denmark",         "Sweden",        "Finland",
    "Estonia",     "Latvia",          "Lithuania",     "Russia",
    "Belarus",     "Poland",          "Czechia",       "Slovakia",
    "Hungary",     "Yugoslavia",      "Greece",        "Bulgaria",
    "Romania",     "Moldova",         "Ukraine",       "Turkey",
    "Caucasus",    "Persia",          "Iraq",          "Syria",
    "Jordan",      "Saudi Arabia",    "Yemen",         "Oman",
    "Siberia",     "Mongolia",        "China",         "Korea",
    "Japan",       "Kazakhstan",      "Uzbekistan",    "Turkmenistan",
    "Afghanistan", "Pakistan",        "India",         "Nepal",
    "Bangladesh",  "Vietnam",         "Burma",         "Laos",
    "Thailand",    "Cambodia",        "Malaysia",      "Borneo",
    "Australia",   "Philippines",     "New Guinea",    "Iceland",
    "Madagascar",
};
constexpr const char* kWorld2Continents[] = {
    "North America",   "South America",  "West Africa",     "Central Africa",
    "Southern Africa", "Western Europe", "Northern Europe", "Eastern Europe",
    "Middle East",     "Asia",           "Southeast Asia",
};

// The counts also catch a lost comma: C++ joins adjacent string literals, so "Alaska" and
// "Northwest Territory" would become one entry and leave 41. Two names in the wrong order go
// unnoticed.
static_assert(std::size(kWorldTerritories) == 42);
static_assert(std::size(kWorldContinents) == 6);
static_assert(std::size(kEuropeTerritories) == 46);
static_assert(std::size(kEuropeContinents) == 8);
// Twenty-nine rows of four and a last single name make 117.
static_assert(std::size(kWorld2Territories) == 117);
static_assert(std::size(kWorld2Continents) == 11);

// Territories come first, then continents. Both members have the same span type, so swapping them
// would still compile.
constexpr MapNames kWorld{kWorldTerritories, kWorldContinents};
constexpr MapNames kEurope{kEuropeTerritories, kEuropeContinents};
constexpr MapNames kWorld2{kWorld2Territories, kWorld2Continents};

}  // namespace

// World's case leaves the switch for the shared return, so an id outside the enum gets World's
// names too. With no default label, a compiler that checks enum switches can point out a newly
// added map that has no case.
const MapNames& MapNamesFor(MapId map) {
  switch (map) {
    case MapId::Europe:
      return kEurope;
    case MapId::World2:
      return kWorld2;
    case MapId::World:
      break;
  }
  return kWorld;
}

}  // namespace korvane
