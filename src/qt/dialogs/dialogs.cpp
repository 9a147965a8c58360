// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/dialogs/dialogs.h"

#include <QFileDialog>
#include <QStringList>

#include "core/window_model/scores_browser.h"
#include "qt/dialogs/about_dialog.h"
#include "qt/dialogs/army_count_dialog.h"
#include "qt/dialogs/card_exchange_window.h"
#include "qt/dialogs/card_trade_dialog.h"
#include "qt/dialogs/cards_overview_dialog.h"
#include "qt/dialogs/colours_dialog.h"
#include "qt/dialogs/computer_count_dialog.h"
#include "qt/dialogs/game_kind_dialog.h"
#include "qt/dialogs/game_options_dialog.h"
#include "qt/dialogs/help_window.h"
#include "qt/dialogs/host_name_dialog.h"
#include "qt/dialogs/map_choice_dialog.h"
#include "qt/dialogs/name_dialog.h"
#include "qt/dialogs/scores_dialog.h"

namespace korvane::dialogs {

namespace {

// Runs the dialogs modally and turns their results into plain values. An Ask function builds its
// dialog on the stack, runs it and reads the answer before the dialog is destroyed; any result but
// Accepted becomes std::nullopt, or false from AskColours. RadioAnswer does this for answers that
// are a single int, while ReadFilter and RunFileDialog serve the two file dialogs. Text is
// converted between std::string and QString here, so callers need no Qt strings.
template <typename Dialog>
std::optional<int> RadioAnswer(Dialog& d, int (Dialog::*result)() const) {
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return (d.*result)();
}

// What a file dialog needs from a stored filter: the entries of its type list, and the extension,
// without "*.", for names typed without one.
struct FileFilter {
  QStringList names;  // "Korvane games (*.Korsv)"
  QString suffix;     // "Korsv"
};

// "Description|pattern|...||" as the files layer names its files.
FileFilter ReadFilter(const std::string& stored) {
  FileFilter f;
  const QStringList parts = QString::fromStdString(stored).split(QLatin1Char('|'));
  // Takes the parts in pairs. "Korvane games (*.Korsv)|*.Korsv||" splits into four, the last two
  // empty, so the second pair ends the loop by its empty name.
  for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
    const QString& name = parts[k];
    const QString& pattern = parts[k + 1];
    if (name.isEmpty()) break;
    // Qt reads the patterns from the parentheses, so a description without them gets its pattern
    // added: "Saved" with "*.abc" becomes "Saved (*.abc)".
    f.names << (name.contains(QLatin1Char('(')) ? name
                                                : name + QStringLiteral(" (") + pattern + ')');
    // The first pattern that starts with "*." supplies the suffix, and of several only the first
    // counts: "*.abc;*.def" gives "abc".
    if (f.suffix.isEmpty() && pattern.startsWith(QStringLiteral("*.")))
      f.suffix = pattern.mid(2).section(QLatin1Char(';'), 0, 0);
  }
  return f;
}

// Returns the path in the encoding the system uses for file names, the reverse of the decodeName
// calls on the way in. Other text here goes through toStdString, which is UTF-8.
std::optional<std::string> RunFileDialog(QFileDialog& d) {
  if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
  return QFile::encodeName(d.selectedFiles().first()).toStdString();
}

}  // namespace

std::optional<int> AskGameKind(QWidget* parent, int initial) {
  GameKindDialog d(parent, initial);
  return RadioAnswer(d, &GameKindDialog::kindChoice);
}

std::optional<GameOptionsChoice> AskGameOptions(QWidget* parent, const GameOptionsChoice& initial,
                                                bool lan) {
  GameOptionsDialog d(parent, initial, lan);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.choice();
}

// The base class is named explicitly because the dialog and the member pointer would otherwise
// give two different types for the one template parameter.
std::optional<int> AskComputerPlayers(QWidget* parent, bool world2, int initial) {
  ComputerCountDialog d(parent, world2, initial);
  return RadioAnswer<RadioListDialog>(d, &RadioListDialog::choice);
}

std::optional<int> AskMap(QWidget* parent, int initial) {
  MapChoiceDialog d(parent, initial);
  return RadioAnswer<RadioListDialog>(d, &RadioListDialog::choice);
}

std::optional<std::string> AskName(QWidget* parent, const std::string& prompt,
                                   const std::string& refusal) {
  NameDialog d(parent, QString::fromStdString(prompt), QString::fromStdString(refusal));
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.nameInput().toStdString();
}

std::optional<std::string> AskHostName(QWidget* parent, const std::string& initial) {
  HostNameDialog d(parent, QString::fromStdString(initial));
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.hostName().toStdString();
}

// The default rectangle is null and leaves the list where it opens by itself. PlaceBeside must
// come before exec(), which does not return until the list is closed.
std::optional<std::string> AskArmyChoice(QWidget* parent, const std::vector<std::string>& entries,
                                         const QRect& clicked) {
  ArmyCountDialog d(parent, entries);
  if (!clicked.isNull()) d.PlaceBeside(clicked);
  if (d.exec() != QDialog::Accepted) return std::nullopt;
  return d.armyChoice();
}

std::optional<std::string> AskOpenFile(QWidget* parent, const std::string& folder,
                                       const std::string& filter) {
  const FileFilter f = ReadFilter(filter);
  QFileDialog d(parent, QStringLiteral("Open"), QFile::decodeName(folder.c_str()));
  d.setAcceptMode(QFileDialog::AcceptOpen);
  d.setFileMode(QFileDialog::ExistingFile);
  d.setNameFilters(f.names);
  return RunFileDialog(d);
}

std::optional<std::string> AskSaveFile(QWidget* parent, const std::string& folder,
                                       const std::string& defaultName, const std::string& filter) {
  const FileFilter f = ReadFilter(filter);
  QFileDialog d(parent, QStringLiteral("Save As"), QFile::decodeName(folder.c_str()));
  d.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile accepts a name that does not exist yet, whereas the open dialog insists on an existing
  // file.
  d.setFileMode(QFileDialog::AnyFile);
  d.setNameFilters(f.names);
  // The dialog adds it before it asks about overwriting, so the question is
  // about the file that will really be written.
  d.setDefaultSuffix(f.suffix);
  d.selectFile(QFile::decodeName(defaultName.c_str()));
  return RunFileDialog(d);
}

void ShowScores(QWidget* parent, ScoresBrowser& scores) {
  ScoresDialog d(parent, scores);
  d.exec();
}

std::optional<int> AskTradeChoice(QWidget* parent, const TradeView& trade, int initial) {
  CardTradeDialog d(parent, trade, initial);
  return RadioAnswer(d, &CardTradeDialog::tradeChoice);
}

void ShowCardsOverview(QWidget* parent, const CardsOverview& overview) {
  CardsOverviewDialog d(parent, overview);
  d.exec();
}

// The dialog works directly on the caller's model while it is open. The answer tells only whether
// it was closed with OK; changes requested before a Cancel are not taken back here.
bool AskColours(QWidget* parent, ColourEdit& colours) {
  ColoursDialog d(parent, colours);
  return d.exec() == QDialog::Accepted;
}

void ShowAbout(QWidget* parent) {
  AboutDialog d(parent);
  d.exec();
}

// Unlike the others, this creates no dialog of its own; HelpWindow::ShowFor takes care of the
// window.
void ShowHelp(QWidget* parent) {
  HelpWindow::ShowFor(parent);
}

}  // namespace korvane::dialogs
