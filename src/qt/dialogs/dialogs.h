// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/platform/ui.h"
#include "qt/dialogs/card_exchange_window.h"  // the card window the view keeps

class QWidget;

namespace korvane {
struct CardsOverview;
struct ColourEdit;
struct ScoresBrowser;
struct TradeView;
}  // namespace korvane

// One call per dialog the rules ask for: the window's implementation of Ui
// forwards each dialog method here with itself as the parent. Each shows
// its dialog modally with the values given and returns the user's answer,
// std::nullopt for Cancel, Escape or the close box.
namespace korvane::dialogs {

std::optional<int> AskGameKind(QWidget* parent, int initial);
std::optional<GameOptionsChoice> AskGameOptions(QWidget* parent, const GameOptionsChoice& initial,
                                                bool lan);
std::optional<int> AskComputerPlayers(QWidget* parent, bool world2, int initial);
std::optional<int> AskMap(QWidget* parent, int initial);
// `refusal`, when given, says why the last name was refused.
std::optional<std::string> AskName(QWidget* parent, const std::string& prompt,
                                   const std::string& refusal = {});
std::optional<std::string> AskHostName(QWidget* parent, const std::string& initial);
// Escape and the close box answer nothing (the list has no Cancel). The
// list opens beside `clicked` (global coordinates), the territory the
// question is about, when one is given.
std::optional<std::string> AskArmyChoice(QWidget* parent, const std::vector<std::string>& entries,
                                         const QRect& clicked = {});
// `filter` in the stored form "Description (*.ext)|*.ext||".
std::optional<std::string> AskOpenFile(QWidget* parent, const std::string& folder,
                                       const std::string& filter);
// Adds the filter's extension when the user types a name without one.
std::optional<std::string> AskSaveFile(QWidget* parent, const std::string& folder,
                                       const std::string& defaultName, const std::string& filter);
void ShowScores(QWidget* parent, ScoresBrowser& scores);
std::optional<int> AskTradeChoice(QWidget* parent, const TradeView& trade, int initial);
void ShowCardsOverview(QWidget* parent, const CardsOverview& overview);
bool AskColours(QWidget* parent, ColourEdit& colours);
void ShowAbout(QWidget* parent);
void ShowHelp(QWidget* parent);

}  // namespace korvane::dialogs
