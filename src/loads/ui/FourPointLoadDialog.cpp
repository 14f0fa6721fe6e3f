// The point-load and trapezoidal-load dialogs over the load-entry engine.
#include "loads/ui/FourPointLoadDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

#include "loads/MemberLoadForms.h"
#include "ui_PointLoadDialog.h"
#include "ui_TrapezoidalLoadDialog.h"

namespace quorvat {

void FourPointLoadDialog::SetUpFourPoints(int directionBlanks) {
  SetUpControls(UntitledCaseBlanks, HelpContext, {"Edit1", "Edit2", "Edit3", "Edit4"}, {"Edit5", "Edit6", "Edit7", "Edit8"});
  direction_ = findChild<QComboBox*>(QStringLiteral("ComboBox2"));
  assert(direction_ != nullptr);
  for (const std::string& item : DirectionItems(directionBlanks)) direction_->addItem(QString::fromStdString(item));

  // The fields run column by column: each point's distance, then its value; then the two modes.
  const char* const order[] = {"Edit1", "Edit5", "Edit2", "Edit6", "Edit3", "Edit7", "Edit4", "Edit8", "RadioButton3", "RadioButton4"};
  for (std::size_t k = 1; k < std::size(order); ++k)
    setTabOrder(findChild<QWidget*>(QLatin1String(order[k - 1])), findChild<QWidget*>(QLatin1String(order[k])));
}

int FourPointLoadDialog::Direction() const { return std::max(direction_->currentIndex(), 0); }

void FourPointLoadDialog::PrepareShow() { direction_->setCurrentIndex(0); }

TfrmTTTT::TfrmTTTT(const Model& model, ModelEdit& edit, QWidget* parent)
    : FourPointLoadDialog(model, edit, parent), ui_(std::make_unique<Ui::TfrmTTTT>()) {
  ui_->setupUi(this);
  SetUpFourPoints(14);
}

TfrmTTTT::~TfrmTTTT() = default;

MemberLoadEntry TfrmTTTT::EntryOfControls() const {
  return PointOrTrapezoidalEntry(PointLoadType(ui_->RadioButton2->isChecked(), Direction()));
}

TfrmTTHT::TfrmTTHT(const Model& model, ModelEdit& edit, QWidget* parent)
    : FourPointLoadDialog(model, edit, parent), ui_(std::make_unique<Ui::TfrmTTHT>()) {
  ui_->setupUi(this);
  SetUpFourPoints(27);
}

TfrmTTHT::~TfrmTTHT() = default;

MemberLoadEntry TfrmTTHT::EntryOfControls() const { return PointOrTrapezoidalEntry(TrapezoidalLoadType(Direction())); }

}  // namespace quorvat
