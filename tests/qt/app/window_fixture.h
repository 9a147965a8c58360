#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "qt/app/main_window.h"

namespace korvane::testing {

// Runs `answer` on the next modal dialog as soon as its event loop runs,
// the way a user would answer it.
inline void AnswerNextModal(std::function<void(QWidget*)> answer, int triesLeft = 1000) {
  QTimer::singleShot(0, [answer = std::move(answer), triesLeft] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      answer(modal);
    } else if (triesLeft > 0) {
      AnswerNextModal(answer, triesLeft - 1);
    } else {
      ADD_FAILURE() << "no dialog came up";
    }
  });
}

// Clicks a button of the message box that comes up and records its text.
inline void AnswerMessageBox(QMessageBox::StandardButton button, QString* text = nullptr) {
  AnswerNextModal([button, text](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    if (text) *text = box->text();
    box->button(button)->click();
  });
}

// Answers every modal dialog at once: a name where one is asked, then OK,
// which takes the preselected choice (the first entry of an army list is the
// most armies).
class AcceptEveryDialog : public QObject {
 public:
  AcceptEveryDialog() { qApp->installEventFilter(this); }
  ~AcceptEveryDialog() override { qApp->removeEventFilter(this); }
  int answered = 0;
  QStringList texts;  // of the message boxes answered

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog && dialog->isModal()) {
      QPointer<QDialog> target(dialog);
      QMetaObject::invokeMethod(
          this,
          [this, target] {
            if (!target) return;
            for (QLineEdit* edit : target->findChildren<QLineEdit*>()) {
              if (edit->isVisible() && edit->text().isEmpty()) edit->setText("Ada");
            }
            if (auto* box = qobject_cast<QMessageBox*>(target.data())) texts << box->text();
            ++answered;
            target->accept();
          },
          Qt::QueuedConnection);
    }
    return false;
  }
};

// A frame started on a chosen screen, with its files in a fresh folder.
struct WindowFixture : ::testing::Test {
  QTemporaryDir folder;
  std::unique_ptr<MainWindow> frame;

  void Open(ScreenFacts screen = {1280, 1024, false}) {
    ProgramFolders folders;
    folders.data = (folder.path() + "/data").toStdString();
    folders.games = (folder.path() + "/games").toStdString();
    frame = std::make_unique<MainWindow>(folders, screen);
    // The tests are the timer: every tick comes from the test itself.
    view().playbackTimer().blockSignals(true);
  }
  void SetUp() override { Open(); }
  MapView& view() { return frame->view(); }
  Game& game() { return view().game(); }
};

}  // namespace korvane::testing
