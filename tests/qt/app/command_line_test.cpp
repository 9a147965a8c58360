// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/app/command_line.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "core/files/file_fixtures.h"
#include "core/files/save_image.h"
#include "qt/app/window_fixture.h"

namespace korvane {
namespace {

// Checks how program arguments become a StartRequest and what the main window then does with the
// file named in one. The parser tests go through Read, which puts the program name in front
// because the first argument is never taken as a file or an option. The StartWithFile tests pass
// the request on to a real window by OpenRequestedFile. That call returns before the file is
// opened, so these tests set up their dialog answers first and then run the event loop until the
// result shows.
StartRequest Read(QStringList arguments) {
  arguments.prepend(QStringLiteral("korvane"));
  return ReadCommandLine(arguments);
}

TEST(CommandLine, AFileOrNoneOpensTheWindow) {
  const QString here = QDir::currentPath();
  struct Case {
    QStringList arguments;
    QString file;
  };
  // A relative name comes back joined to the working folder, an absolute one unchanged. After "--"
  // a leading dash no longer marks an option, so "-odd.Korsv" is a file. "-platform" takes the
  // next argument as its value, so "offscreen" is not counted as the file, while "-style=fusion"
  // carries its value with it.
  for (const Case& c : {
           Case{{}, {}},
           Case{{"game.Korsv"}, here + "/game.Korsv"},
           Case{{"/saved/old game.Korsv"}, "/saved/old game.Korsv"},
           Case{{"--", "-odd.Korsv"}, here + "/-odd.Korsv"},
           // Qt's own options, which the window's application takes out.
           Case{{"-platform", "offscreen", "game.Korsv"}, here + "/game.Korsv"},
           Case{{"-style=fusion", "-reverse"}, {}},
       }) {
    const StartRequest r = Read(c.arguments);
    const std::string shown = c.arguments.join(' ').toStdString();
    EXPECT_TRUE(r.openWindow) << shown << ": " << r.error.toStdString();
    EXPECT_EQ(r.file, c.file) << shown;
    EXPECT_EQ(r.exitStatus, 0) << shown;
  }
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  for (const char* asked : {"--help", "-h"}) {
    const StartRequest r = Read({asked});
    EXPECT_FALSE(r.openWindow);
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_TRUE(r.error.isEmpty());
    EXPECT_TRUE(r.output.startsWith("Usage: ")) << r.output.toStdString();
    for (const char* part : {"[FILE]", "--help", "--version", "-v,", "A saved game"}) {
      EXPECT_TRUE(r.output.contains(QLatin1String(part))) << part;
    }
    EXPECT_FALSE(r.output.contains("platform")) << "Qt's options stay out of the usage";
  }
  for (const char* asked : {"--version", "-v"}) {
    // The file is given as well to show that the version request wins: the window stays closed.
    const StartRequest r = Read({asked, "game.Korsv"});
    EXPECT_FALSE(r.openWindow);
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.output, "korvane " KORVANE_VERSION "\n");
    EXPECT_TRUE(r.error.isEmpty());
  }
}

TEST(CommandLine, AWrongArgumentIsAnErrorWithTheUsage) {
  struct Case {
    QStringList arguments;
    QString firstLine;
  };
  // An error also beats a request for information: "--version --bogus" prints no version and ends
  // with status 2 like the rest.
  for (const Case& c : {
           Case{{"--bogus"}, "Unknown option 'bogus'."},
           Case{{"-x", "game.Korsv"}, "Unknown option 'x'."},
           Case{{"--version", "--bogus"}, "Unknown option 'bogus'."},
           Case{{"a.Korsv", "b.Korsv"}, "Only one FILE can be opened."},
           Case{{"-platform"}, "Missing value after '-platform'."},
       }) {
    const StartRequest r = Read(c.arguments);
    const std::string shown = c.arguments.join(' ').toStdString();
    EXPECT_FALSE(r.openWindow) << shown;
    EXPECT_EQ(r.exitStatus, 2) << shown;
    EXPECT_TRUE(r.output.isEmpty()) << shown;
    EXPECT_EQ(r.error.section('\n', 0, 0), c.firstLine) << shown;
    // Section 1 onwards is everything after the first line break, so the usage has to start on the
    // second line, with no blank line between.
    EXPECT_TRUE(r.error.section('\n', 1).startsWith("Usage: ")) << shown;
  }
}

// The window started with a file on the command line, as main starts it.
struct StartWithFile : testing::WindowFixture {
  QString Path(const QString& name) { return folder.filePath(name); }
  QByteArray Bytes(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  // The assertion leaves only this helper, not the calling test. The bytes are complete on disk
  // when it returns, because the QFile closes as it goes out of scope.
  void Write(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  }
  // Every file under the test's folder with its bytes.
  std::map<QString, QByteArray> Everything() {
    // Keys are paths relative to the test's folder, so two snapshots compare equal only if names
    // and contents both match. The walk goes two levels down and leaves out hidden entries; a
    // folder at the second level is entered with empty bytes.
    std::map<QString, QByteArray> all;
    QDir root(folder.path());
    for (const QFileInfo& entry : root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
      all[entry.fileName()] = entry.isDir() ? QByteArray("folder") : Bytes(entry.filePath());
      if (entry.isDir()) {
        for (const QFileInfo& inner :
             QDir(entry.filePath()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
          all[entry.fileName() + "/" + inner.fileName()] = Bytes(inner.filePath());
        }
      }
    }
    return all;
  }
  void StartWith(const QString& file) {
    OpenRequestedFile(*frame, ReadCommandLine({"korvane", file}));
  }
};

TEST_F(StartWithFile, ABadFileIsReportedAsOpenReportsItAndTheStartScreenStays) {
  // As long as a saved game, so the length cannot be the reason for refusing it. The values run
  // 89, 30 (286 - 256), 227 and so on; as 197 is odd, any 256 bytes in a row hold each value once.
  QByteArray noise(2520, '\0');
  for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 197 + 89);
  Write(Path("empty.Korsv"), {});
  Write(Path("noise.Korsv"), noise);
  ASSERT_TRUE(QDir().mkpath(Path("folder.Korsv")));
  frame->show();
  const std::map<QString, QByteArray> atStart = Everything();
  const QString workingFolder = QDir::currentPath();
  // Lets the bare names below resolve to the test's files. The working folder belongs to the whole
  // process, so it is put back after the loop.
  QDir::setCurrent(folder.path());
  struct Case {
    const char* name;
    QString message;
  };
  // %1 stands for the full path, even when the bare name was given. Only the start of each text is
  // compared, which leaves the reason given for the noise file open.
  for (const Case& c : {
           Case{"missing.Korsv", "Cannot open %1: the file does not exist."},
           Case{"folder.Korsv", "Cannot read %1: it is not a regular file."},
           Case{"empty.Korsv",
                "Cannot open %1 as a Korvane game: it is 0 bytes long, a saved game has 2520."},
           Case{"noise.Korsv", "Cannot open %1 as a Korvane game: "},
       }) {
    const std::map<QString, QByteArray> before = Everything();
    // Made anew for each case, so its count and texts start empty and the two starts below give
    // exactly two.
    testing::AcceptEveryDialog answers;
    StartWith(Path(c.name));
    StartWith(c.name);  // from the working folder: the same message
    QTRY_COMPARE(answers.answered, 2);
    const QString message = c.message.arg(Path(c.name));
    ASSERT_EQ(answers.texts.size(), 2) << c.name;
    for (const QString& shown : answers.texts) {
      EXPECT_TRUE(shown.startsWith(message)) << shown.toStdString();
    }
    EXPECT_EQ(game().state.currentPlayer, 0) << c.name;
    EXPECT_FALSE(game().files.gameFileLoaded) << c.name;
    EXPECT_TRUE(view().ActionOf(CommandId::Open)->isEnabled()) << c.name;
    EXPECT_EQ(Everything(), before) << c.name << ": nothing written";
  }
  QDir::setCurrent(workingFolder);
  // The window then closes as ever, and even that writes nothing.
  QString asked;
  testing::ModalAnswers quit;
  // Queued before close(), which does not return until the question is answered.
  quit.Then(testing::ClickInMessageBox(QMessageBox::Yes, &asked));
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(asked, "Do you really want to quit ?");
  // Compared with the snapshot from before the first case, so it covers all the failed starts and
  // the closing together.
  EXPECT_EQ(Everything(), atStart);
}

TEST_F(StartWithFile, ASavedGameOpensWithTheContinueQuestion) {
  Game saved;
  testing::SetUpGameInProgress(saved, 3);
  const SaveImage image = FillSaveImage(saved.state);
  // The file holds the image's bytes as they are, with nothing added before or after.
  Write(Path("world.Korsv"), QByteArray(reinterpret_cast<const char*>(image.data()),
                                        static_cast<qsizetype>(image.size())));
  frame->show();
  QString question;
  testing::ModalAnswers answers;
  // The question's text is stored when the box is answered, so it may be read only after the wait
  // below.
  answers.Then(testing::ClickInMessageBox(QMessageBox::Yes, &question));
  StartWith(Path("world.Korsv"));
  EXPECT_FALSE(game().files.gameFileLoaded) << "opened once the event loop runs";
  QTRY_VERIFY(game().files.gameFileLoaded);
  EXPECT_EQ(question, "Do you want to continue this game ?");
  EXPECT_EQ(game().files.gameFileName, Path("world.Korsv").toStdString());
  EXPECT_EQ(game().state.currentPlayer, 1);
  EXPECT_TRUE(game().state.humanTurnStarted);
  EXPECT_TRUE(view().ActionOf(CommandId::Save)->isEnabled());
}

}  // namespace
}  // namespace korvane
