// The self-weight dialog over the load-entry engine.
#include "loads/ui/SelfWeightDialog.h"

#include "loads/MemberLoadForms.h"
#include "shell/HelpPages.h"
#include "ui_SelfWeightDialog.h"

namespace quorvat {

TfrmTTBT::TfrmTTBT(const Model& model, ModelEdit& edit, QWidget* parent)
    : MemberLoadDialog(model, edit, parent), ui_(std::make_unique<Ui::TfrmTTBT>()) {
  ui_->setupUi(this);
  setTabOrder(ui_->Edit1, ui_->Edit2);
  setTabOrder(ui_->Edit2, ui_->Edit3);
  setTabOrder(ui_->Edit3, ui_->ComboBox1);
  // No distances; no page of its own: the Load menu's.
  SetUpControls(UntitledCaseBlanks, LoadMenuPage, {}, {"Edit1", "Edit2", "Edit3"});
}

TfrmTTBT::~TfrmTTBT() = default;

MemberLoadEntry TfrmTTBT::EntryOfControls() const { return SelfWeightEntry(); }

}  // namespace quorvat
