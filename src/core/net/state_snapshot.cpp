// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/net/state_snapshot.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "core/game.h"
#include "core/maps/map_definition.h"
#include "core/platform/text.h"

namespace korvane {

namespace {

namespace L = snapshot_layout;

// Writes the game as one line of fixed-width text fields, and reads, checks and applies such a
// text. WriteSnapshot and DecodeSnapshot pass over the same fields in the same order with the same
// widths. No separators or field names exist, so a change to one needs the same change in the
// other. Decoding accepts any text, and CheckSnapshot decides whether the result is a possible
// game. ApplySnapshot joins the two and touches the caller's state only after the check has
// passed.
constexpr std::int32_t kDeckSize = 44;  // 14 + 14 + 14 + 2
constexpr int kWorldTerritories = 42;
constexpr int kEuropeTerritories = 46;
constexpr int kEuropeOnlyTerritory = 44;

constexpr std::int32_t Power10(int n) {
  std::int32_t v = 1;
  for (int i = 0; i < n; ++i) v *= 10;
  return v;
}

constexpr char kBase64[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/";

// The largest value a field of `width` holds in the extended form.
constexpr std::int64_t ExtendedMost(int width) {
  std::int64_t v = 1;
  for (int i = 1; i < width; ++i) v *= 64;
  return Power10(width) + v - 1;
}

// Upper and lower case are different digits: 'A' is 10 and 'a' is 36. Characters outside the
// alphabet, a space among them, give -1.
int Base64Digit(char c) {
  for (int i = 0; i < 64; ++i) {
    if (kBase64[i] == c) return i;
  }
  return -1;
}

// Appends fields left to right; the layout's offsets follow from the widths.
class FieldWriter {
 public:
  explicit FieldWriter(std::string& out) : out_(out) {}

  // Right-aligned, space-filled; never wider than the field, which would
  // shift every later field.
  void Number(std::int32_t value, int width) {
    const std::int32_t most = Power10(width) - 1;
    // Above the decimal range the field switches form: at width 4, 9999 is still plain, while
    // 10000 becomes "#000". A one-character field has no room for the mark and is capped at 9
    // instead.
    if (value > most && width > 1) return Extended(value, width);
    // The minus sign takes one character, so width 4 goes down to -999. Width 1 has no room for a
    // sign and stops at 0.
    const std::int32_t least = width == 1 ? 0 : -(Power10(width - 1) - 1);
    value = std::clamp(value, least, most);
    char digits[12];
    const auto res = std::to_chars(std::begin(digits), std::end(digits), value);
    const auto len = static_cast<std::size_t>(res.ptr - digits);
    // The clamp above guarantees that len is at most width. Without it this unsigned subtraction
    // would wrap.
    out_.append(static_cast<std::size_t>(width) - len, ' ');
    out_.append(digits, len);
  }

  void Flag(bool set) { out_.push_back(set ? '1' : '0'); }
  void Char(char c) { out_.push_back(c); }

  void Text(std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(width);
    // The width counts bytes, and the cut must come before the fill below, which relies on the
    // text being no longer than w.
    text = Utf8Prefix(text, w);
    out_.append(text);
    out_.append(w - text.size(), ' ');
  }

 private:
  // '#' and width - 1 base-64 digits of the amount above the decimal range.
  void Extended(std::int32_t value, int width) {
    const std::int64_t most = ExtendedMost(width);
    // Number calls this only for values past the decimal range, so rest starts at 0 or more.
    // Values beyond the field's largest are written as that largest.
    std::int64_t rest = std::min<std::int64_t>(value, most) - Power10(width);
    std::string digits(static_cast<std::size_t>(width - 1), '0');
    // Fills from the last digit backwards, and unused leading places keep their '0'. For 12345 at
    // width 4, rest is 2345 = 36 * 64 + 41, which gives "#0af".
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
      *it = kBase64[rest % 64];
      rest /= 64;
    }
    out_.push_back('#');
    out_.append(digits);
  }

  std::string& out_;
};

// Reads fields left to right. A field cut short by the end of the text reads
// what is there; a field past the end reads as 0, unset or empty.
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  std::int32_t Number(int width) {
    std::string_view f = Take(width);
    std::size_t i = 0;
    while (i < f.size() && f[i] == ' ') ++i;
    // One-character fields have no extended form: the writer caps them.
    if (width > 1 && i == 0 && f.size() == static_cast<std::size_t>(width) && f[0] == '#') {
      return Extended(f.substr(1), width);
    }
    bool negative = false;
    // At most one sign is taken, after the spaces: "  -5" reads as -5. A field with no digits
    // reads as 0.
    if (i < f.size() && (f[i] == '-' || f[i] == '+')) negative = f[i++] == '-';
    std::int32_t v = 0;  // at most six digits: no overflow
    for (; i < f.size() && f[i] >= '0' && f[i] <= '9'; ++i) v = v * 10 + (f[i] - '0');
    return negative ? -v : v;
  }

  bool Flag() {
    std::string_view f = Take(1);
    // Any character but '0' counts as set, even a space; only a field past the end is unset
    // without a '0'.
    return !f.empty() && f[0] != '0';
  }

  char Char() {
    std::string_view f = Take(1);
    return f.empty() ? '\0' : f[0];
  }

  std::string Text(int width) {
    std::string_view f = Take(width);
    while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
    return std::string(f);
  }

 private:
  // A damaged extended field reads as -1, which every check refuses.
  static std::int32_t Extended(std::string_view digits, int width) {
    std::int64_t v = 0;
    for (char c : digits) {
      const int d = Base64Digit(c);
      if (d < 0) return -1;
      v = v * 64 + d;
    }
    // Adds back the decimal range the writer took off: "#0af" gives 36 * 64 + 41 + 10000 = 12345.
    return static_cast<std::int32_t>(std::min(v + Power10(width), ExtendedMost(width)));
  }

  std::string_view Take(int width) {
    const auto w = static_cast<std::size_t>(width);
    // The position is tested first because substr throws when it starts past the end.
    std::string_view f = pos_ < text_.size() ? text_.substr(pos_, w) : std::string_view{};
    // Moves on by the full width even when less was there, so once the text has run out the later
    // fields come back empty too.
    pos_ += w;
    return f;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The current player is a separate argument so that BuildSnapshotAs can name another player than
// the state does. The fields go out without separators, in the order DecodeSnapshot reads them.
void WriteSnapshot(std::string& out, const GameState& s, const CardExchange& exchange,
                   const MessageSubject& shown, int currentPlayer) {
  FieldWriter w(out);
  w.Number(currentPlayer, 1);
  // Writes the layout's full number of territories whichever map is played, and likewise for the
  // player slots below. The offsets of later fields therefore do not depend on the game.
  for (int t = 1; t <= L::kTerritories; ++t) {
    w.Number(s.territories[t].armies, 4);
    w.Number(s.territories[t].owner, 1);
  }
  for (int p = 1; p <= L::kPlayers; ++p) {
    const PlayerSlot& ps = s.players[p];
    w.Number(ps.territoryCountOwned, 3);
    w.Number(ps.armyCount, 5);
    w.Number(ps.continentBonus, 3);
    for (std::int32_t c : ps.cards) w.Number(c, 1);
    for (int c = 1; c <= L::kContinents; ++c) w.Number(ps.continentOwned[c], 1);
    w.Number(ps.losses, 6);
    w.Number(ps.capitalTerritory, 3);
  }
  for (std::int32_t c : s.cardDeck) w.Number(c, 2);
  w.Number(s.humanCount, 2);
  w.Number(s.playerCount, 2);
  for (int p = 1; p <= L::kPlayers; ++p) w.Number(s.turnsTaken[p], 4);
  w.Char(ToStoredChar(s.attackMode));
  w.Flag(s.hiddenTerritories);
  w.Flag(s.capitalCities);
  w.Flag(shown.drawMarked);
  w.Number(shown.subjectTerritory, 3);
  w.Number(s.setupRound, 4);
  for (std::int32_t c : exchange.cardsGivenUp) w.Number(c, 2);
  w.Number(exchange.armiesReceived, 2);
  w.Number(exchange.player, 2);
  w.Number(shown.shownArmies, 4);
  w.Number(shown.shownOwner, 1);
  w.Number(shown.continentNumber, 2);
  w.Flag(shown.shownHighlight);
  // Only the names vary in number, so they come last. A reader knows how many to expect from the
  // playerCount written earlier.
  const int names = std::clamp(s.playerCount, 0, L::kPlayers);
  for (int p = 1; p <= names; ++p) w.Text(s.playerNames[p], L::kNameWidth);
}

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) {
  return v >= lo && v <= hi;
}

// Every snapshot is sent after the deal: each territory of the map has an
// owner of the game and an army, and each player's counters follow from them.
std::string_view CheckBookkeeping(const DecodedSnapshot& d, int mapTerritories) {
  const MapDefinition& def = MapDefinitionFor(SnapshotMap(d));
  Table<std::int32_t, L::kPlayers> owned;
  for (int t = 1; t <= mapTerritories; ++t) {
    const TerritoryState& ts = d.territories[t];
    if (ts.owner < 1) return "territory owner";
    if (ts.armies < 1) return "territory armies";
    ++owned[ts.owner];
  }
  for (int p = 1; p <= d.playerCount; ++p) {
    const SnapshotPlayer& sp = d.players[p];
    if (sp.territoryCountOwned != owned[p]) return "territoryCountOwned";
    std::int32_t bonus = 0;
    for (int c = 1; c <= L::kContinents; ++c) {
      // Continent numbers the map does not have count as not owned, so their flag must be 0 and
      // the definition is not looked up for them.
      bool whole = c <= def.numbers.continentCount;
      if (whole) {
        const ContinentDef& cd = def.continents[static_cast<std::size_t>(c - 1)];
        // Stops at the first member with another owner. Continents are numbered from 1, but the
        // definition's arrays start at 0.
        for (int i = 0; i < cd.memberCount && whole; ++i) {
          whole = d.territories[cd.members[static_cast<std::size_t>(i)]].owner == p;
        }
        if (whole) bonus += cd.bonus;
      }
      if (sp.continentOwned[c] != (whole ? 1 : 0)) return "continentOwned";
    }
    // The bonus must equal the sum over the continents found whole: two worth 5 and 2 require
    // exactly 7.
    if (sp.continentBonus != bonus) return "continentBonus";
  }
  return {};
}

}  // namespace

std::string BuildSnapshot(const GameState& state, const CardExchange& exchange,
                          const MessageSubject& subject) {
  return BuildSnapshotAs(state, exchange, subject, state.currentPlayer);
}

std::string BuildSnapshot(const Game& game, const MessageSubject& subject) {
  return BuildSnapshot(game.state, game.exchange, subject);
}

std::string BuildSnapshotAs(const GameState& state, const CardExchange& exchange,
                            const MessageSubject& subject, int player) {
  std::string out;
  // Reserving the longest length up front spares the string from growing field by field.
  out.reserve(L::kMaxSnapshotLength);
  WriteSnapshot(out, state, exchange, subject, player);
  return out;
}

std::string BuildSnapshotAs(const Game& game, const MessageSubject& subject, int player) {
  return BuildSnapshotAs(game.state, game.exchange, subject, player);
}

// Never refuses: a short or damaged text gives zeros, empty names or odd values, so the result
// must pass CheckSnapshot before use. The reads must stay in WriteSnapshot's order, because each
// one starts where the last ended.
DecodedSnapshot DecodeSnapshot(std::string_view snapshot) {
  DecodedSnapshot d;
  FieldReader r(snapshot);
  d.currentPlayer = r.Number(1);
  for (int t = 1; t <= L::kTerritories; ++t) {
    d.territories[t].armies = r.Number(4);
    d.territories[t].owner = r.Number(1);
  }
  for (int p = 1; p <= L::kPlayers; ++p) {
    SnapshotPlayer& sp = d.players[p];
    sp.territoryCountOwned = r.Number(3);
    sp.armyCount = r.Number(5);
    sp.continentBonus = r.Number(3);
    for (std::int32_t& c : sp.cards) c = r.Number(1);
    for (int c = 1; c <= L::kContinents; ++c) sp.continentOwned[c] = r.Number(1);
    sp.losses = r.Number(6);
    sp.capitalTerritory = r.Number(3);
  }
  for (std::int32_t& c : d.cardDeck) c = r.Number(2);
  d.humanCount = r.Number(2);
  d.playerCount = r.Number(2);
  for (int p = 1; p <= L::kPlayers; ++p) d.turnsTaken[p] = r.Number(4);
  d.attackMode = AttackModeFromChar(r.Char());
  d.hiddenTerritories = r.Flag();
  d.capitalCities = r.Flag();
  MessageSubject& shown = d.subject;
  shown.drawMarked = r.Flag();
  shown.subjectTerritory = r.Number(3);
  d.setupRound = r.Number(4);
  for (std::int32_t& c : d.exchange.cardsGivenUp) c = r.Number(2);
  d.exchange.armiesReceived = r.Number(2);
  d.exchange.player = r.Number(2);
  shown.shownArmies = r.Number(4);
  shown.shownOwner = r.Number(1);
  shown.continentNumber = r.Number(2);
  shown.shownHighlight = r.Flag();
  // Names follow for the players the snapshot itself counts.
  const int names = std::clamp(d.playerCount, 0, L::kPlayers);
  // The clamped count keeps a damaged playerCount, such as 99 or -9, from indexing outside the
  // name table.
  for (int p = 1; p <= names; ++p) d.playerNames[p] = r.Text(L::kNameWidth);
  return d;
}

// The snapshot has no field for the map, so it is told from territory 44, which exists on the
// Europe map but not on the 42 territories of World. This works only once the territories are
// dealt, when every one on the map has an owner.
MapId SnapshotMap(const DecodedSnapshot& snapshot) {
  return snapshot.territories[kEuropeOnlyTerritory].owner == 0 ? MapId::World : MapId::Europe;
}

// Returns the name of the first thing found wrong, or an empty view. The order matters:
// playerCount bounds the later player numbers, and the map's size bounds the territory numbers.
std::string_view CheckSnapshot(const DecodedSnapshot& d) {
  if (!InRange(d.playerCount, 3, L::kPlayers)) return "playerCount";
  if (d.humanCount != 1) return "humanCount";
  const int n = d.playerCount;
  if (!InRange(d.currentPlayer, 1, n)) return "currentPlayer";

  const int mapTerritories =
      SnapshotMap(d) == MapId::World ? kWorldTerritories : kEuropeTerritories;
  // Runs past the map's end on purpose. If territory 44 is unowned the map counts as World, and an
  // owner on 43, 45 or 46 is then refused.
  for (int t = 1; t <= L::kTerritories; ++t) {
    const TerritoryState& ts = d.territories[t];
    if (ts.armies < 0) return "territory armies";
    // Off the map nobody owns anything; on it, only the game's players.
    if (!InRange(ts.owner, 0, t <= mapTerritories ? n : 0)) return "territory owner";
  }

  std::int32_t cardsInPlay = 0;
  for (std::int32_t c : d.cardDeck) {
    if (c < 0) return "cardDeck";
    cardsInPlay += c;
  }
  // Covers the unused player slots too, because ApplySnapshot copies every slot, not just the
  // first playerCount.
  for (int p = 1; p <= L::kPlayers; ++p) {
    const SnapshotPlayer& sp = d.players[p];
    if (!InRange(sp.territoryCountOwned, 0, mapTerritories)) return "territoryCountOwned";
    // armyCount is only the computers' estimate, recounted when they assess
    // the board; the rules let it drift, below zero too. Like a saved game,
    // a snapshot takes any value.
    if (sp.continentBonus < 0) return "continentBonus";
    for (std::int32_t c : sp.cards) {
      if (c < 0) return "cards";
      cardsInPlay += c;
    }
    for (int c = 1; c <= L::kContinents; ++c) {
      if (!InRange(sp.continentOwned[c], 0, 1)) return "continentOwned";
    }
    if (sp.losses < 0) return "losses";
    if (!InRange(sp.capitalTerritory, 0, mapTerritories)) return "capitalTerritory";
    if (d.turnsTaken[p] < 0) return "turnsTaken";
  }
  // Cards move between the pile and the hands; none are ever added.
  if (cardsInPlay > kDeckSize) return "card count";
  // Must follow the loops above: it uses owners as indexes into a table of players, which is valid
  // only after their range check.
  if (std::string_view bad = CheckBookkeeping(d, mapTerritories); !bad.empty()) return bad;

  if (d.setupRound < 0) return "setupRound";
  const MessageSubject& shown = d.subject;
  if (!InRange(shown.subjectTerritory, 0, mapTerritories)) return "SubjectTerritory";
  for (std::int32_t c : d.exchange.cardsGivenUp) {
    if (c < 0) return "ExchangeRecord";
  }
  if (d.exchange.armiesReceived < 0 || !InRange(d.exchange.player, 0, n)) {
    return "ExchangeRecord";
  }
  if (shown.shownArmies < 0) return "shown armies";
  if (!InRange(shown.shownOwner, 0, n)) return "shown owner";
  if (!InRange(shown.continentNumber, 0, L::kContinents)) return "continent number";
  return {};
}

SnapshotLoad ApplySnapshot(Game& game, MessageSubject& subject, std::string_view snapshot) {
  return ApplySnapshot(game.state, game.exchange, subject, snapshot);
}

// Decodes into a separate object and checks that first, so a refused snapshot leaves the state,
// the exchange and the subject as they were. The state's ownSeat is not part of a snapshot and
// keeps its value.
SnapshotLoad ApplySnapshot(GameState& s, CardExchange& exchange, MessageSubject& shown,
                           std::string_view snapshot) {
  DecodedSnapshot d = DecodeSnapshot(snapshot);
  // The reason is a view of a string literal, so it stays valid after d is gone.
  if (std::string_view bad = CheckSnapshot(d); !bad.empty()) return {false, bad};

  s.currentPlayer = d.currentPlayer;
  for (int t = 1; t <= L::kTerritories; ++t) s.territories[t] = d.territories[t];
  for (int p = 1; p <= L::kPlayers; ++p) {
    const SnapshotPlayer& sp = d.players[p];
    PlayerSlot& ps = s.players[p];
    ps.territoryCountOwned = sp.territoryCountOwned;
    ps.armyCount = sp.armyCount;
    ps.continentBonus = sp.continentBonus;
    ps.cards = sp.cards;
    for (int c = 1; c <= L::kContinents; ++c) ps.continentOwned[c] = sp.continentOwned[c];
    ps.losses = sp.losses;
    ps.capitalTerritory = sp.capitalTerritory;
    s.turnsTaken[p] = d.turnsTaken[p];
  }
  s.cardDeck = d.cardDeck;
  s.humanCount = d.humanCount;
  s.playerCount = d.playerCount;
  s.attackMode = d.attackMode;
  s.hiddenTerritories = d.hiddenTerritories;
  s.capitalCities = d.capitalCities;
  s.setupRound = d.setupRound;
  // Names beyond playerCount are left alone. Moving is fine because d is not asked for its names
  // again.
  for (int p = 1; p <= d.playerCount; ++p) s.playerNames[p] = std::move(d.playerNames[p]);
  shown = d.subject;
  exchange = d.exchange;

  // The last two values are not sent but derived, so they have to be set after the territories and
  // the attack mode they come from. Skipping them would leave figures from the previous state.
  s.displayTable = s.territories;
  s.computerAttackMargin = ComputerAttackMargin(s.attackMode);
  return {true, {}};
}

}  // namespace korvane
