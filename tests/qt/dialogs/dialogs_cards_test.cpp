// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include "qt/dialogs/card_exchange_window.h"
#include "qt/dialogs/card_icons.h"
#include "qt/dialogs/card_trade_dialog.h"
#include "qt/dialogs/cards_overview_dialog.h"
#include "qt/modal_answer.h"
#include "real_dialogs_ui.h"

namespace korvane::dialogs {
namespace {

using korvane::testing::ModalAnswers;

constexpr CardKind C = CardKind::Cavalry, I = CardKind::Infantry, A = CardKind::Artillery,
                   W = CardKind::Wild;

// Counts the pixels whose red, green and blue differences from the key add up to less than 40,
// which allows for smoothed edges. QRect's right and bottom are inclusive, hence the <= in both
// loops.
int Near(const QImage& img, QRect r, QColor key) {
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - key.red()) + std::abs(c.green() - key.green()) +
              std::abs(c.blue() - key.blue()) <
          40)
        ++n;
    }
  }
  return n;
}

// Which card is painted with its top-left corner at `at`, read from the
// emblem's colours; nullopt where no card is.
std::optional<CardKind> CardAt(const QImage& img, QPoint at) {
  const QRect r(at, QSize(kCardIconSize, kCardIconSize));
  // The card's light ground decides whether there is a card at all: fewer than 200 such pixels
  // count as none.
  if (Near(img, r, QColor(250, 245, 225)) < 200) return std::nullopt;
  // The tests run in order and the first emblem colour found on more than 8 pixels wins. A ground
  // without any of the four colours ends as nullopt too.
  if (Near(img, r, QColor(70, 70, 80)) > 8) return A;
  if (Near(img, r, QColor(80, 120, 60)) > 8) return I;
  if (Near(img, r, QColor(235, 180, 30)) > 8) return W;
  if (Near(img, r, QColor(130, 80, 35)) > 8) return C;
  return std::nullopt;
}

// Empty places are skipped, not kept as gaps, so the result tells the order of the cards but not
// their positions. Passing a larger upTo than the cards expected also catches a surplus one.
template <typename Dialog>
std::vector<CardKind> PaintedRow(Dialog& d, int upTo) {
  const QImage img = d.grab().toImage();
  std::vector<CardKind> row;
  for (int k = 0; k < upTo; ++k) {
    if (std::optional<CardKind> kind = CardAt(img, d.IconAt(k))) row.push_back(*kind);
  }
  return row;
}

TEST(CardWindow, PaintsTheSetAsTheRulesSay) {
  GameState s;
  s.playerNames[2] = "pc II";
  const struct {
    std::array<std::int32_t, 4> cards;  // a, i, c, w
    int armies;
    std::vector<CardKind> icons;
  } cases[] = {
      {{0, 0, 1, 1}, 5, {C, W}},         // "1c + 1w = 5 armies"
      {{0, 0, 1, 2}, 10, {W, W}},        // "1c + 2w = 10 armies"
      {{2, 2, 0, 0}, 10, {I, I, A, A}},  // "2a + 2i = 10 armies"
  };
  CardWindow window(nullptr);
  for (const auto& c : cases) {
    // One window object serves all the cases with no Close between them, so cards left over from
    // the case before would show up in the row.
    window.Open(CardWindowOf(s, {c.cards, c.armies, 2}, DefaultPlayerColours()));
    ASSERT_TRUE(window.window());
    EXPECT_EQ(window.window()->windowTitle(), "Cards");
    EXPECT_FALSE(window.window()->isModal());
    EXPECT_EQ(PaintedRow(*window.window(), 5), c.icons) << c.armies;
  }
  window.Close();
  EXPECT_EQ(window.window(), nullptr);
}

TEST(TradeDialog, OnlyTheRowsOfAHandsTwoOptionsCanBePicked) {
  const TradeView view = TradeViewOf(GenerateTradeOptions(0, 0, 1, 2));  // 1c + 2w, 1c + 1w
  // The last argument is the row picked at the start, which tradeChoice() returns further down.
  CardTradeDialog d(nullptr, view, 1);
  EXPECT_EQ(d.windowTitle(), "Trading in Cards for Armies");
  for (int i = 0; i < CardTradeDialog::kRows; ++i) {
    EXPECT_EQ(d.row(i)->isEnabled(), i < 2) << i;
    // The rows have no text, since their cards are painted; that is why the checks below read
    // pixels.
    EXPECT_TRUE(d.row(i)->text().isEmpty());
  }
  EXPECT_EQ(d.tradeChoice(), 1);
  const QImage img = d.grab().toImage();
  EXPECT_EQ(CardAt(img, d.IconAt(0)), C);
  EXPECT_EQ(CardAt(img, d.IconAt(1)), C);
  for (int i = 2; i < CardTradeDialog::kRows; ++i)
    EXPECT_EQ(CardAt(img, d.IconAt(i)), std::nullopt);
}

TEST(TradeDialog, TheCardsCommandTradesTheRowPicked) {
  DialogGame g;
  g.game.state.playerCount = 3;
  g.game.state.currentPlayer = 1;
  g.game.state.players[1].cards = {2, 2, 0, 0};
  g.game.state.cardsTradable = YesNo::Yes;
  ModalAnswers script;
  script.Then([](QDialog* d) {
    auto* trade = qobject_cast<CardTradeDialog*>(d);
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->tradeChoice(), 0);
    // A row other than the preselected 0, so the result shows that the pick itself was traded.
    trade->row(2)->click();  // "2i = 5 armies"
    trade->okButton()->click();
  });
  OpenTradeDialog(g.game);
  // The hand of 2 artillery and 2 infantry loses its infantry, and the 5 armies of that set are
  // left to place.
  EXPECT_EQ(g.game.state.players[1].cards, (std::array<std::int32_t, 4>{2, 0, 0, 0}));
  EXPECT_EQ(g.game.state.cardArmiesLeft, 5);
}

TEST(CardsOverview, SixCardsShowAsFiveIcons) {
  GameState s;
  s.playerCount = 3;
  s.currentPlayer = 1;
  s.players[1].cards = {2, 2, 1, 1};
  s.playerNames[2] = "pc II";
  CardsOverviewDialog d(nullptr, CardsOverviewOf(s, DefaultPlayerColours()));
  EXPECT_EQ(d.windowTitle(), "Cards");
  // The hand is 2 artillery, 2 infantry, 1 cavalry and 1 wild. The wild card is the one not
  // painted, and looking at six places proves that no sixth icon follows.
  EXPECT_EQ(PaintedRow(d, 6), (std::vector<CardKind>{C, I, I, A, A}));
  // Three players less the current one leave two opponents, and player 2 comes first.
  ASSERT_EQ(d.overview().opponents.size(), 2u);
  EXPECT_EQ(d.overview().opponents[0].text, "pc II : 0 cards ");
}

}  // namespace
}  // namespace korvane::dialogs
