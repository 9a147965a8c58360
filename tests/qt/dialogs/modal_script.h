#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <deque>
#include <functional>

namespace korvane::dialogs {

// Plays the user at modal dialogs: each dialog that opens gets the next step,
// run once its event loop is going. An unexpected dialog fails the test and
// is closed, so a wrong turn cannot hang.
class ModalScript : public QObject {
 public:
  using Step = std::function<void(QDialog*)>;

  ModalScript() { qApp->installEventFilter(this); }
  ~ModalScript() override {
    qApp->removeEventFilter(this);
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialog steps were not reached";
  }

  ModalScript& Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() == QEvent::Show && dialog && dialog->isWindow() && dialog->isModal()) {
      QPointer<QDialog> target(dialog);
      QMetaObject::invokeMethod(
          this,
          [this, target] {
            if (!target) return;
            if (steps_.empty()) {
              ADD_FAILURE() << "unexpected dialog " << target->windowTitle().toStdString();
              target->reject();
              return;
            }
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(target);
          },
          Qt::QueuedConnection);
    }
    return false;
  }

 private:
  std::deque<Step> steps_;
};

}  // namespace korvane::dialogs
