#include "qt/dialogs/army_count_dialog.h"

#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace korvane::dialogs {

ArmyCountDialog::ArmyCountDialog(QWidget* parent, const std::vector<std::string>& entries)
    : KorvaneDialog(parent, QStringLiteral("Armies"), 47, 62) {
  auto* main = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list_->setSortingEnabled(false);
  for (const std::string& e : entries) list_->addItem(QString::fromStdString(e));
  if (list_->count() > 0) list_->setCurrentRow(0);
  // Wide enough for "999" beside the scroll bar whatever the font.
  list_->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("99999")) +
                         list_->verticalScrollBar()->sizeHint().width() + 8);
  main->addWidget(list_, 1);
  QVBoxLayout* buttons = MakeButtonColumn(false);
  okButton()->setMinimumWidth(0);
  main->addLayout(buttons);
  connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);
  list_->setFocus();
  FixSize();
}

std::string ArmyCountDialog::armyChoice() const {
  const QListWidgetItem* item = list_->currentItem();
  if (!item && list_->count() > 0) item = list_->item(0);
  return item ? item->text().toStdString() : std::string("0");
}

}  // namespace korvane::dialogs
