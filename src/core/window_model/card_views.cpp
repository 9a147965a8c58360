// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/window_model/card_views.h"

#include "core/game.h"
#include "core/turns/human_turn.h"
#include "core/window_model/player_colours.h"

namespace korvane {

namespace {

constexpr std::size_t kMostIcons = 5;
constexpr std::uint32_t kOlive = Rgb(128, 128, 0);

// The kind's enum value is the index, so an array built elsewhere, such as the exchange in
// PlayAction, must list its counts in the order of CardKind.
std::int32_t Count(const std::array<std::int32_t, 4>& cards, CardKind k) {
  return cards[static_cast<std::size_t>(k)];
}

void AddIcons(CardIcons& icons, CardKind kind, std::int32_t n) {
  for (std::int32_t k = 0; k < n; ++k) icons.push_back(kind);
}

// Every card of a hand or set, in drawing order.
CardIcons IconsOf(const std::array<std::int32_t, 4>& cards) {
  CardIcons icons;
  for (CardKind k : {CardKind::Cavalry, CardKind::Infantry, CardKind::Artillery, CardKind::Wild})
    AddIcons(icons, k, Count(cards, k));
  return icons;
}

std::uint32_t NormalColour(const PlayerColourSet& colours, int player) {
  return colours[static_cast<std::size_t>(NormalColourSlot(player))];
}

// Yellow text on the grey dialog cannot be read: player 3 writes in olive.
std::uint32_t TextColour(const PlayerColourSet& colours, int player, bool alwaysOlive) {
  const std::uint32_t c = NormalColour(colours, player);
  // With alwaysOlive false, a colour other than the default is kept for player 3; with it true, he
  // gets olive whatever his colour.
  if (player == 3 && (alwaysOlive || c == DefaultPlayerColours()[2])) return kOlive;
  return c;
}

}  // namespace

TradeView TradeViewOf(const TradeOptions& options) {
  TradeView view;
  for (const std::string& label : options) {
    // Stopping at the first empty or worthless option, rather than skipping it, keeps each row
    // number equal to its option's index. OpenTradeDialog hands that number on as the choice.
    if (label.empty()) break;
    const TradeEntry e = ParseTradeLabel(label);
    if (e.armies == 0) break;
    view.rows.push_back({IconsOf(e.cards), " = " + std::to_string(e.armies) + " armies"});
  }
  return view;
}

CardsOverview CardsOverviewOf(const GameState& s, const PlayerColourSet& colours) {
  CardsOverview o;
  if (s.currentPlayer == 0) return o;
  // A joiner always sees his own hand, whoever is on turn.
  const int viewer = s.ownSeat != 0 ? s.ownSeat : s.currentPlayer;
  o.viewerCards = IconsOf(s.players[viewer].cards);
  // Cuts from the end, so wild cards go first: three Cavalry, two Infantry and one Wild show
  // without the Wild.
  if (o.viewerCards.size() > kMostIcons) o.viewerCards.resize(kMostIcons);
  for (int p = 1; p <= s.playerCount; ++p) {
    if (p == viewer) continue;
    // The full count, not limited to the five icons of the viewer's hand.
    const int n = CardsInHand(s.players[p]);
    o.opponents.push_back(
        {p, s.playerNames[p] + " : " + std::to_string(n) + (n == 1 ? " card" : " cards") + " ",
         TextColour(colours, p, false)});
  }
  return o;
}

CardWindowView CardWindowOf(const GameState& s, const CardExchange& e,
                            const PlayerColourSet& colours) {
  CardWindowView v;
  // A player number out of range falls back to 1, so the name and colour lookups stay within their
  // tables.
  const int player = e.player >= 1 && e.player <= kMaxPlayers ? e.player : 1;
  const std::string& name = s.playerNames[player];
  v.heading = name + " exchanges this set : ";
  v.footer = name + " gets " + std::to_string(e.armiesReceived) + " armies.";
  v.colour = TextColour(colours, player, true);

  const auto& g = e.cardsGivenUp;
  const std::int32_t w = Count(g, CardKind::Wild);
  // A single card of a kind shows only in the smallest set, one card and
  // one wild card; otherwise the wild cards stand for it.
  const bool pairWithWild = w == 1 && e.armiesReceived == 5;
  const std::int32_t c = Count(g, CardKind::Cavalry);
  if (c > 1 || (c == 1 && pairWithWild)) AddIcons(v.icons, CardKind::Cavalry, c);
  for (CardKind k : {CardKind::Infantry, CardKind::Artillery}) {
    const std::int32_t n = Count(g, k);
    // The empty test lets only one kind stand beside the wild card: a single Infantry is passed
    // over once Cavalry is in, and a single Artillery once either is.
    if (n > 1 || (n == 1 && pairWithWild && v.icons.empty())) AddIcons(v.icons, k, n);
  }
  AddIcons(v.icons, CardKind::Wild, w);
  if (v.icons.size() > kMostIcons) v.icons.resize(kMostIcons);
  return v;
}

void OpenTradeDialog(Game& game) {
  const PlayerSlot& me = game.state.players[game.state.currentPlayer];
  const TradeView view =
      TradeViewOf(GenerateTradeOptions(me.Cards(CardKind::Artillery), me.Cards(CardKind::Infantry),
                                       me.Cards(CardKind::Cavalry), me.Cards(CardKind::Wild)));
  int& remembered = game.dialogs.trade;
  // The remembered row may come from a hand with more options: row 3 with only two rows now opens
  // on row 0. The remembered value itself changes only on a valid choice.
  const int initial = remembered < static_cast<int>(view.rows.size()) ? remembered : 0;
  const std::optional<int> choice = game.UI().AskTradeChoice(view, initial);
  if (choice && *choice >= 0 && *choice < static_cast<int>(view.rows.size())) {
    remembered = *choice;
    OnCardsCommand(game, choice);
  } else {
    // Cancel and an out-of-range row both reach the human turn as no choice, so OnCardsCommand is
    // called on every path.
    OnCardsCommand(game, std::nullopt);
  }
}

void ShowCardsOverview(Game& game, const PlayerColourSet& colours) {
  game.UI().ShowCardsOverview(CardsOverviewOf(game.state, colours));
}

}  // namespace korvane
