// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <deque>
#include <functional>

namespace korvane::testing {

// Plays the user at modal dialogs while it lives: each modal dialog that
// opens is answered once its event loop runs, by the next scripted step or,
// when the script is used up, by the standing answer. Without a standing
// answer an unexpected dialog fails the test and is closed, so a wrong turn
// cannot hang; steps never reached fail the test as well.
class ModalAnswers : public QObject {
 public:
  using Step = std::function<void(QDialog*)>;

  ModalAnswers() { qApp->installEventFilter(this); }
  // Every dialog the script does not take gets `standing`.
  explicit ModalAnswers(Step standing) : ModalAnswers() { standing_ = std::move(standing); }
  ~ModalAnswers() override {
    qApp->removeEventFilter(this);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog steps were not reached";
  }
  ModalAnswers(const ModalAnswers&) = delete;
  ModalAnswers& operator=(const ModalAnswers&) = delete;

  ModalAnswers& Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog && dialog->isWindow() && dialog->isModal()) {
      QPointer<QDialog> target(dialog);
      QMetaObject::invokeMethod(
          this, [this, target] { Answer(target); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Answer(const QPointer<QDialog>& target) {
    if (!target) return;
    if (!steps_.empty()) {
      Step step = std::move(steps_.front());
      steps_.pop_front();
      step(target);
    } else if (standing_) {
      standing_(target);
    } else {
      ADD_FAILURE() << "unexpected dialog " << target->windowTitle().toStdString();
      target->reject();
    }
  }

  std::deque<Step> steps_;
  Step standing_;
};

// Clicks a button of a message box and records its text.
inline ModalAnswers::Step ClickInMessageBox(QMessageBox::StandardButton button,
                                            QString* text = nullptr) {
  return [button, text](QDialog* dialog) {
    auto* box = qobject_cast<QMessageBox*>(dialog);
    ASSERT_NE(box, nullptr);
    if (text) *text = box->text();
    box->button(button)->click();
  };
}

}  // namespace korvane::testing
