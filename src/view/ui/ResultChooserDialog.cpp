// The result chooser dialog.
#include "view/ui/ResultChooserDialog.h"

#include "core/ui/FormTranslation.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_ResultChooserDialog.h"
#include "view/ResultCommands.h"

namespace quorvat {

// A chooser of a result row, a force component and a values switch, filled from ChooserSetup of
// the model. Accept is the button, a double click in the list or Enter. It keeps the choice in
// choice_ for Chosen and ends with result 1. Cancel and reject end with result 2 and leave choice_
// as it was, so Chosen then holds the defaults or the last accepted choice.
TfrmPATai::TfrmPATai(const Model& model, const QString& caption, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmPATai>()) {
  ui_->setupUi(this);
  connect(ui_->btDongy, &QPushButton::clicked, this, &TfrmPATai::BtDongyClick);
  connect(ui_->SpeedButton2, &QPushButton::clicked, this, &TfrmPATai::SpeedButton2Click);
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  connect(ui_->ListBox1, &QListWidget::itemDoubleClicked, this, [this] { BtDongyClick(); });
  PrepareForm(this);
  if (!caption.isEmpty()) setWindowTitle(caption);

  const ResultChooserSetup setup = ChooserSetup(model);
  for (const std::string& row : setup.rows) ui_->ListBox1->addItem(QString::fromStdString(row));
  // A negative selectedRow leaves no current row, and clearing the selection as well makes an
  // immediate Accept report row -1.
  ui_->ListBox1->setCurrentRow(setup.selectedRow);
  if (setup.selectedRow < 0) ui_->ListBox1->clearSelection();
  for (const char* name : ForceComponentNames) ui_->ComboBox1->addItem(QString::fromLatin1(name));
  // componentRow indexes the combo's items, which are added in the order of ForceComponentNames.
  ui_->ComboBox1->setCurrentIndex(setup.componentRow);
  ui_->Label2->setEnabled(setup.componentEnabled);
  ui_->ComboBox1->setEnabled(setup.componentEnabled);
  ui_->chGtbd->setChecked(setup.showValues);
}

TfrmPATai::~TfrmPATai() = default;

void TfrmPATai::BtDongyClick() {
  const QList<QListWidgetItem*> selected = ui_->ListBox1->selectedItems();
  // The row comes from the selection rather than the current row, so a current item that is not
  // selected still gives -1.
  const int row = selected.isEmpty() ? -1 : ui_->ListBox1->row(selected.front());
  choice_ = {row, ui_->ComboBox1->currentIndex(), ui_->chGtbd->isChecked()};
  done(1);
}

}  // namespace quorvat
