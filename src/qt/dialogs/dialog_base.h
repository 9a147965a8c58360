// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QFont>

class QBoxLayout;
class QLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace korvane::dialogs {

// The dialog font: the system's font for dialogs, or a monospaced one of the
// same size for tables of figures.
QFont DialogFont();
QFont MonospacedDialogFont();

// A read-only text line; without a frame it reads like a label the user
// can still select and copy.
QLineEdit* ReadOnlyLine(QWidget* owner, const QString& text, bool framed);

// Converts dialog units of a font to pixels: x · average width / 4 and
// y · height / 8, so a dialog keeps its proportions with any font.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  int X(int dlu) const { return dlu * avgWidth_ / 4; }
  int Y(int dlu) const { return dlu * height_ / 8; }
  // Painted positions are given in pixels of a font 6 pixels wide and 13
  // high; they grow with the dialog's font so text and icons keep clear of
  // each other.
  int PX(int px) const { return px * avgWidth_ / 6; }
  int PY(int px) const { return px * height_ / 13; }

 private:
  int avgWidth_;
  int height_;
};

// The common frame of our dialogs: title, font, no help button, a fixed size
// of at least the given dialog units and never less than the content.
class KorvaneDialog : public QDialog {
  Q_OBJECT
 public:
  KorvaneDialog(QWidget* parent, const QString& title, int widthDlu, int heightDlu,
                const QFont& font = DialogFont());

  const DialogUnits& units() const { return units_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 protected:
  // The column at the right: OK (the default button), then Cancel if asked.
  QVBoxLayout* MakeButtonColumn(bool withCancel);
  // The usual frame: `content` on the left, the button column at the right,
  // which is returned for further buttons.
  QVBoxLayout* PlaceBesideButtons(QLayout* content, bool withCancel);
  // Call once the controls are in place.
  void FixSize();
  // For painted dialogs: the size is the given one or what `content`
  // needs, whichever is larger.
  void FixSize(QSize content);

 private:
  DialogUnits units_;
  int widthDlu_;
  int heightDlu_;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace korvane::dialogs
