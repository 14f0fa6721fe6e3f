// The uniform-load dialog over the load-entry engine.
#include "loads/ui/UniformLoadDialog.h"

#include "core/ui/FormTranslation.h"
#include "loads/MemberLoadForms.h"
#include "shell/HelpPages.h"
#include "ui_UniformLoadDialog.h"

namespace quorvat {

TfrmTTPB::TfrmTTPB(const Model& model, ModelEdit& edit, QWidget* parent)
    : MemberLoadDialog(model, edit, parent), ui_(std::make_unique<Ui::TfrmTTPB>()) {
  ui_->setupUi(this);
  QWidget* const order[] = {ui_->ComboBox2, ui_->Edit1,        ui_->Edit2,        ui_->Edit5, ui_->Edit6,
                            ui_->Edit7,     ui_->RadioButton3, ui_->RadioButton4, ui_->ComboBox1};
  for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
  connect(ui_->ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
  // No page of its own: the Load menu's.
  SetUpControls(UntitledCaseBlanks, LoadMenuPage, {"Edit1", "Edit2"}, {"Edit5", "Edit6", "Edit7"});
}

TfrmTTPB::~TfrmTTPB() = default;

void TfrmTTPB::PrepareShow() {
  ui_->ComboBox2->setCurrentIndex(0);
  ComboBox2Change();
}

bool TfrmTTPB::event(QEvent* event) {
  // A language switch rewrites the direction items; the column heads follow the chosen item.
  if (event->type() == LanguageNotifyEvent::EventType()) ComboBox2Change();
  return MemberLoadDialog::event(event);
}

bool TfrmTTPB::Global() const { return ui_->ComboBox2->currentIndex() == 1; }

void TfrmTTPB::ComboBox2Change() {
  const std::array<const char*, 3> heads = UniformColumnHeads(Global());
  ui_->Label3->setText(QString::fromLatin1(heads[0]));
  ui_->Label4->setText(QString::fromLatin1(heads[1]));
  ui_->Label9->setText(QString::fromLatin1(heads[2]));
}

MemberLoadEntry TfrmTTPB::EntryOfControls() const { return UniformEntry(Global()); }

}  // namespace quorvat
