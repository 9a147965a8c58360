// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "core/files/game_files.h"
#include "core/maps/map_definition.h"
#include "core/maps/map_names.h"
#include "core/playback/army_prompt.h"
#include "core/window_model/scores_browser.h"
#include "qt/dialogs/about_dialog.h"
#include "qt/dialogs/army_count_dialog.h"
#include "qt/dialogs/colours_dialog.h"
#include "qt/dialogs/file_colour.h"
#include "qt/dialogs/help_window.h"
#include "qt/dialogs/scores_dialog.h"
#include "qt/modal_answer.h"
#include "real_dialogs_ui.h"

namespace korvane::dialogs {
namespace {

using korvane::testing::ModalAnswers;

// Texts come back in row order, so comparing them with an expected list checks the order as well
// as the content.
QStringList Items(const QListWidget* list) {
  QStringList items;
  for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

TEST(ArmyList, EntriesAndTheFirstPreselected) {
  const struct {
    bool initial;
    int left, top;
    // With initial false the first entry is top - 1 and the second is 0, then the rest go down:
    // top 5 gives 4, 0, 3, 2, 1. Top 40 goes down in steps of five from 34 to 4, and top 1 keeps
    // both zeros although they read the same. With initial true the list simply counts down from
    // left to 0.
    QStringList entries;
  } cases[] = {
      {false, 0, 5, {"4", "0", "3", "2", "1"}},
      {false, 0, 1, {"0", "0"}},
      {false, 0, 40, {"39", "0", "34", "29", "24", "19", "14", "9", "4"}},
      {true, 2, 0, {"2", "1", "0"}},  // initial placement, two armies left
  };
  for (const auto& c : cases) {
    // The dialog is built and inspected without being run, so no scripted answer is needed here.
    ArmyCountDialog d(nullptr, ArmyChoices(c.initial, c.left, c.top));
    EXPECT_EQ(d.windowTitle(), "Armies");
    EXPECT_EQ(Items(d.list()), c.entries);
    EXPECT_EQ(d.list()->currentRow(), 0);
    EXPECT_EQ(d.cancelButton(), nullptr);
  }
}

// Escape and the close box answer nothing, whatever is selected: the rules
// ask again (the list has no Cancel button).
TEST(ArmyList, EscapeAndTheCloseBoxAnswerNothingDoubleClickAndEnterPick) {
  // These are the rows 4, 0, 3, 2, 1, so row 1 reads "0", row 2 "3" and row 3 "2".
  const std::vector<std::string> entries = ArmyChoices(false, 0, 5);
  // AskArmyChoice returns only with an answer, so all four steps are queued before the first call.
  // They are used up in order, one for each call below.
  ModalAnswers script;
  script
      .Then([](QDialog* d) {
        auto* list = static_cast<ArmyCountDialog*>(d)->list();
        // Moves off the preselected row first: if Escape handed back the selection, the answer
        // would be "3" instead of nothing.
        list->setCurrentRow(2);
        QTest::keyClick(d, Qt::Key_Escape);
      })
      .Then([](QDialog* d) { d->close(); })
      .Then([](QDialog* d) {
        auto* list = static_cast<ArmyCountDialog*>(d)->list();
        QListWidgetItem* item = list->item(3);
        // visualItemRect is in viewport coordinates, which is why both clicks go to the viewport
        // and not to the list itself.
        const QPoint at = list->visualItemRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
      })
      .Then([](QDialog* d) {
        auto* list = static_cast<ArmyCountDialog*>(d)->list();
        // Row 1 differs from the preselected row 0, so the answer "0" shows that Enter takes the
        // current row and not the first.
        list->setCurrentRow(1);
        QTest::keyClick(list, Qt::Key_Return);
      });
  EXPECT_EQ(AskArmyChoice(nullptr, entries), std::nullopt);
  EXPECT_EQ(AskArmyChoice(nullptr, entries), std::nullopt);
  EXPECT_EQ(AskArmyChoice(nullptr, entries), "2");
  EXPECT_EQ(AskArmyChoice(nullptr, entries), "0");
}

// The list goes beside the territory: right where there is room, else left,
// else the side with more room; never off the screen.
TEST(ArmyList, OpensBesideTheAreaOnTheSideWithRoom) {
  const QRect screen(0, 0, 1280, 1024);
  const QSize size(100, 200);
  const struct {
    const char* name;
    QRect area;
    // Expected top left corner. To the right it is the area's edge plus a gap of 8: 400 + 60 + 8 =
    // 468. At the right edge 1268 + 100 would pass 1280, so it goes left: 1200 - 8 - 100 = 1092.
    // Vertically the list is centred on the area, 400 + 34 - 100 = 334, then held within 0 and
    // 1024 - 200 = 824. In the last case both sides have 50 pixels and the right one is expected,
    // pushed back to 1280 - 100 = 1180.
    QPoint at;
  } cases[] = {
      {"room on the right", QRect(400, 400, 60, 70), QPoint(468, 334)},
      {"at the right edge", QRect(1200, 400, 60, 70), QPoint(1092, 334)},
      {"near the top", QRect(400, 10, 60, 70), QPoint(468, 0)},
      {"near the bottom", QRect(400, 980, 60, 40), QPoint(468, 824)},
      {"no room either side", QRect(50, 400, 1180, 70), QPoint(1180, 334)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint at = BesideArea(c.area, size, screen);
    EXPECT_EQ(at, c.at);
    EXPECT_TRUE(screen.contains(QRect(at, size)));
  }
  for (const auto& c : cases) {
    // Leaves out the 1180 wide area: with 50 pixels on either side, a list 100 wide has to overlap
    // it.
    if (c.area.width() < 1000) {
      EXPECT_FALSE(QRect(BesideArea(c.area, size, screen), size).intersects(c.area)) << c.name;
    }
  }
}

TEST(ScoresDialog, BrowsesTheCategoriesThroughTheModel) {
  ScoreTable table;
  // Entries are filled from index 1, the same numbering that ScoreLine is given below.
  table.categories[25][1] = {"Ann", "Dec1720261042", 77};
  table.categories[25][2] = {"pc II", "Dec1820261042", 91};
  ScoresBrowser model;
  // The model holds only a pointer, so the table is declared first and outlives it.
  model.table = &table;
  model.shownScoreCategory = 12;
  model.FillList();
  ScoresDialog d(nullptr, model);
  EXPECT_EQ(d.windowTitle(), "Scores");
  // QFont tells what was asked for and QFontInfo what the system matched, and either one being
  // fixed pitch will do.
  EXPECT_TRUE(d.font().fixedPitch() || QFontInfo(d.font()).fixedPitch());
  EXPECT_TRUE(d.lossesLine()->isHidden());
  EXPECT_EQ(d.list()->count(), 1);  // an empty category shows its first entry
  // The dialog works on the test's own model, so the effect of a click can be read from
  // shownScoreCategory: 12 to 25 here, and back to 12 with Previous.
  d.nextButton()->click();
  EXPECT_EQ(model.shownScoreCategory, 25);
  EXPECT_EQ(d.titleLine()->text().toStdString(), ScoresTitleOfCategory(25));
  EXPECT_EQ(Items(d.list()), (QStringList{QString::fromStdString(ScoreLine(table, 25, 1)),
                                          QString::fromStdString(ScoreLine(table, 25, 2))}));
  d.previousButton()->click();
  EXPECT_EQ(model.shownScoreCategory, 12);
  // Set directly in the model, without telling the dialog. Next stays at 36, yet the click must
  // still bring the options line up to that category.
  model.shownScoreCategory = 36;
  d.nextButton()->click();
  EXPECT_EQ(model.shownScoreCategory, 36);
  EXPECT_EQ(d.optionsLine()->text().toStdString(), ScoresOptionsOfCategory(36));
}

// The folder is declared before the settings because their path is built from it, and members are
// initialised in order of declaration. The folder starts out empty, so the settings file exists
// only once something has saved it.
struct ColoursDialogTest : ::testing::Test {
  QTemporaryDir folder;
  DialogGame g;
  SettingsFile settings{folder.filePath("KorSettings.dat").toStdString(),
                        DefaultSettings(1280, "/docs")};
  // A colour unlike the default for slot 0, so that restoring the defaults visibly changes the
  // swatch.
  void SetUp() override { settings.values.playerColours[0] = Rgb(1, 2, 3); }
};

// The swatch's colour as painted, to the few steps a screen's depth may lose.
bool Painted(ColoursDialog& d, int slot, bool edited, QColor want) {
  // Grabs the dialog as it paints itself and samples the middle of the swatch, away from its
  // outline. Each channel may differ by up to 8, so a wanted 200 accepts 192 to 208.
  const QColor c = d.grab().toImage().pixelColor(d.SwatchOf(slot, edited).center());
  return std::abs(c.red() - want.red()) <= 8 && std::abs(c.green() - want.green()) <= 8 &&
         std::abs(c.blue() - want.blue()) <= 8;
}

TEST_F(ColoursDialogTest, RestoreDefaultsThenCancelKeepsTheColoursItOpenedWith) {
  const Settings before = settings.values;
  ModalAnswers script;
  script.Then([](QDialog* dialog) {
    auto& d = *static_cast<ColoursDialog*>(dialog);
    EXPECT_EQ(d.windowTitle(), "Change Colors");
    // The change buttons of slots 10 to 19 must be hidden and those of the other slots, the
    // background included, must not. isHidden asks about the button's own state, whatever its
    // parents show.
    for (int slot = 0; slot <= ColourEdit::kBackgroundSlot; ++slot)
      EXPECT_EQ(d.changeButton(slot)->isHidden(), slot >= 10 && slot < 20) << slot;
    EXPECT_TRUE(Painted(d, 0, false, QColor(1, 2, 3)));
    d.restoreButton()->click();
    const QColor defaultBlue = QColorOf(DefaultPlayerColours()[0]);
    EXPECT_TRUE(Painted(d, 0, false, defaultBlue));  // at once, in both columns
    EXPECT_TRUE(Painted(d, 0, true, defaultBlue));
    d.cancelButton()->click();
  });
  // Cancel must undo the restored defaults completely: the command answers false, the settings
  // equal the copy taken before, and no file is written.
  EXPECT_FALSE(ColoursCommand(g.game, settings));
  EXPECT_EQ(settings.values, before);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(settings.path.string())));
}

TEST_F(ColoursDialogTest, TheStandardPickerChangesTheBackgroundOnOk) {
  ModalAnswers script;
  script
      .Then([](QDialog* d) {
        // This click opens the picker and returns only when it has closed. The second step
        // therefore runs inside this line, and the check after it already sees the picked colour,
        // before OK is pressed.
        static_cast<ColoursDialog*>(d)->changeButton(ColourEdit::kBackgroundSlot)->click();
        EXPECT_TRUE(Painted(*static_cast<ColoursDialog*>(d), ColourEdit::kBackgroundSlot, true,
                            QColor(10, 20, 200)));
        static_cast<ColoursDialog*>(d)->okButton()->click();
      })
      .Then([](QDialog* picker) {
        auto* colours = qobject_cast<QColorDialog*>(picker);
        ASSERT_TRUE(colours);
        colours->setCurrentColor(QColor(10, 20, 200));
        colours->accept();
      });
  EXPECT_TRUE(ColoursCommand(g.game, settings));
  EXPECT_EQ(settings.values.backgroundColour, Rgb(10, 20, 200));
  EXPECT_TRUE(QFile::exists(QString::fromStdString(settings.path.string())));
}

TEST(SaveDialog, AddsTheExtensionWhenTheNameHasNone) {
  QTemporaryDir folder;
  ModalAnswers script;
  script.Then([](QDialog* d) {
    auto* files = qobject_cast<QFileDialog*>(d);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->nameFilters(), QStringList{"Korvane games (*.Korsv)"});
    // This is the object name of the name field in Qt's own file dialog, so the step relies on
    // that dialog being shown and not the platform's native one.
    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "WorldDec1720261042.Korsv");
    // Replaces the whole suggested name, extension included, so the ".Korsv" in the result can
    // only have been added afterwards.
    name->setText("mygame");
    QTest::keyClick(name, Qt::Key_Return);
  });
  const std::optional<std::string> chosen = AskSaveFile(
      nullptr, folder.path().toStdString(), "WorldDec1720261042.Korsv", kGameFileFilter);
  EXPECT_EQ(chosen, folder.filePath("mygame.Korsv").toStdString());
}

TEST(AboutBox, NameVersionAndIcon) {
  AboutDialog d(nullptr);
  EXPECT_EQ(d.windowTitle(), "About Korvane");
  QStringList lines;
  for (auto* l : d.findChildren<QLineEdit*>()) lines << l->text();
  // Stops the test here on a different count, since the checks below index into the list.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "Korvane " KORVANE_VERSION);
  EXPECT_EQ(lines[2], "2026");
  EXPECT_EQ(d.cancelButton(), nullptr);
}

TEST(AboutBox, CreditsTheLicenceTheMapTheFontAndQt) {
  AboutDialog d(nullptr);
  auto* credits = d.findChild<QLabel*>(QStringLiteral("credits"));
  ASSERT_TRUE(credits);
  for (const char* part : {"GPL-3.0-or-later", "Natural Earth (public domain)", "DejaVu Sans",
                           "Qt, under the GNU LGPL"}) {
    EXPECT_TRUE(credits->text().contains(QLatin1String(part))) << part;
  }
  // The whole paragraph is shown, not cut off at the dialog's size.
  d.show();
  EXPECT_GE(credits->width(), credits->sizeHint().width());
  EXPECT_GE(credits->height(), credits->sizeHint().height());
  EXPECT_LE(credits->geometry().bottom(), d.okButton()->geometry().top());
}

// Each map has its handbook page: every territory's code and name as the
// tooltips give them, under its continent.
TEST(HelpWindow, EachMapsPageListsEveryCodeAndNameUnderItsContinent) {
  const struct {
    MapId map;
    const char* page;
  } maps[] = {{MapId::World, "map-world.html"},
              {MapId::Europe, "map-europe.html"},
              {MapId::World2, "map-world2.html"}};
  for (const auto& m : maps) {
    SCOPED_TRACE(m.page);
    QFile file(QStringLiteral(":/help/") + QString::fromLatin1(m.page));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    const MapDefinition& def = MapDefinitionFor(m.map);
    const MapNames& names = MapNamesFor(m.map);
    // Finding each territory's row below does not rule out extra rows; the equal count does.
    EXPECT_EQ(page.count(QStringLiteral("<tr><td>")), static_cast<int>(def.territories.size()));
    for (std::size_t t = 0; t < def.territories.size(); ++t) {
      const QString row = QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                              .arg(QString::fromLatin1(def.territories[t].code),
                                   QString::fromUtf8(names.territories[t]));
      const qsizetype at = page.indexOf(row);
      ASSERT_GE(at, 0) << row.toStdString();
      // The last continent heading before the row is the territory's own.
      const qsizetype heading = page.lastIndexOf(QStringLiteral("<h2>"), at);
      // Continents are numbered from 1 in the definition but indexed from 0 in the names, so
      // continent 1 reads index 0.
      const QString continent = QString::fromUtf8(
          names.continents[static_cast<std::size_t>(def.territories[t].continent - 1)]);
      // The 9 is the length of the two tags, 4 for the opening and 5 for the closing one: a name
      // of 6 letters compares 15 characters.
      EXPECT_EQ(page.mid(heading, continent.size() + 9), "<h2>" + continent + "</h2>")
          << row.toStdString();
    }
  }
}

TEST(HelpWindow, EveryPageOfTheContentsOpensAndBackGoesBack) {
  QWidget owner;
  HelpWindow* help = HelpWindow::ShowFor(&owner);
  EXPECT_EQ(HelpWindow::ShowFor(&owner), help);  // one window, raised again
  QTextBrowser* browser = help->browser();
  for (int i = 0; i < help->contents()->count(); ++i) {
    QListWidgetItem* item = help->contents()->item(i);
    const QPoint at = help->contents()->visualItemRect(item).center();
    QTest::mouseClick(help->contents()->viewport(), Qt::LeftButton, {}, at);
    // Each contents item carries its page's address under Qt::UserRole, and the click must have
    // taken the browser there.
    EXPECT_EQ(browser->source(), item->data(Qt::UserRole).toUrl());
    // An address alone does not prove that the page loaded, so a fair amount of text is asked for
    // as well.
    EXPECT_GT(browser->toPlainText().size(), 200) << item->text().toStdString();
  }
  const QUrl last = browser->source();
  // The clicks above built up the browser's history, which is what going back and forward walks
  // through.
  browser->backward();
  EXPECT_NE(browser->source(), last);
  browser->forward();
  EXPECT_EQ(browser->source(), last);
}

}  // namespace
}  // namespace korvane::dialogs
