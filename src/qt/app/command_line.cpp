// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <initializer_list>

#include "qt/app/main_window.h"

namespace korvane {

namespace {

// The options Qt's window layers read and take out of the arguments
// themselves, with and without a value: accepted here and left to them.
constexpr std::initializer_list<const char*> kQtValueOptions = {
    "platform",      "platformpluginpath",
    "platformtheme", "plugin",
    "qmljsdebugger", "qwindowgeometry",
    "qwindowicon",   "qwindowtitle",
    "session",       "style",
    "stylesheet",    "display",
    "geometry",      "name",
    "title",         "visual"};
constexpr std::initializer_list<const char*> kQtFlagOptions = {"reverse", "widgetcount", "sync",
                                                               "nograb", "dograb"};

void AddQtOptions(QCommandLineParser& parser) {
  for (const char* name : kQtValueOptions) {
    QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
  for (const char* name : kQtFlagOptions) {
    QCommandLineOption option(QString::fromLatin1(name));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

StartRequest Answer(QString output, QString error, int status) {
  StartRequest request;
  request.openWindow = false;
  request.output = std::move(output);
  request.error = std::move(error);
  request.exitStatus = status;
  return request;
}

}  // namespace

QString ProgramVersion() {
  return QStringLiteral(KORVANE_VERSION);
}

StartRequest ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Korvane, a turn-based world-conquest board game."));
  // Qt's own options are single-dash words; -h and -v still work.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Not Qt's ready-made help and version options: the help one would offer
  // a --help-all that this parser cannot answer.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print the usage and exit."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A saved game (.Korsv) to open at start."),
                               QStringLiteral("[FILE]"));
  AddQtOptions(parser);

  // Only when shown: it names the program, which takes an application.
  const auto usage = [&parser] { return parser.helpText(); };
  if (!parser.parse(arguments)) {
    return Answer({}, parser.errorText() + QLatin1Char('\n') + usage(), 2);
  }
  if (parser.isSet(help)) return Answer(usage(), {}, 0);
  if (parser.isSet(version)) {
    return Answer(QStringLiteral("korvane %1\n").arg(ProgramVersion()), {}, 0);
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) {
    return Answer({}, QStringLiteral("Only one FILE can be opened.\n") + usage(), 2);
  }
  StartRequest request;
  // The file dialog gives a full path too; Save then writes to the same
  // place whatever the working folder becomes.
  if (!files.isEmpty()) request.file = QFileInfo(files.front()).absoluteFilePath();
  return request;
}

void OpenRequestedFile(MainWindow& frame, const StartRequest& request) {
  if (request.file.isEmpty()) return;
  QTimer::singleShot(
      0, &frame, [&frame, file = request.file.toStdString()] { frame.host().OpenAtStart(file); });
}

}  // namespace korvane
