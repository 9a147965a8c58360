#pragma once

#include <string>
#include <vector>

#include "qt/dialogs/dialog_base.h"

class QListWidget;

namespace korvane::dialogs {

// The army-count list. It has no Cancel: Escape and the close box answer
// with the selected entry; a double click or Enter picks the entry.
class ArmyCountDialog : public KorvaneDialog {
  Q_OBJECT
 public:
  ArmyCountDialog(QWidget* parent, const std::vector<std::string>& entries);
  std::string armyChoice() const;
  QListWidget* list() const { return list_; }

  void reject() override { accept(); }

 private:
  QListWidget* list_;
};

}  // namespace korvane::dialogs
