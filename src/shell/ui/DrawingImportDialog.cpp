// The drawing import dialog: the program's file dialog for DXF drawings with the vertical-axis choice.
#include "shell/ui/DrawingImportDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "modelfile/DxfLineReader.h"
#include "shell/DrawingImport.h"
#include "shell/ui/FileCommandsUi.h"

namespace quorvat {

namespace {
constexpr char kTitle[] = "Nhập từ tệp tin DXF";
}  // namespace

TfmOpenDWG::TfmOpenDWG(QWidget* parent) : TfmOpen(parent) {
  // The dialog's texts are its own, fixed in Vietnamese in both languages.
  setWindowTitle(QString::fromUtf8(kTitle));
  SetFilter(QString::fromUtf8("Tệp tin DXF (*.dxf)|*.dxf|Tất cả tệp tin (*.*)|*.*"));
  radio_TrucDung = new QGroupBox(QString::fromUtf8("Trục đứng"), this);
  radio_TrucDung->setObjectName("radio_TrucDung");
  axes_ = new QButtonGroup(this);
  auto* row = new QHBoxLayout(radio_TrucDung);
  const char* const names[] = {"Trục Z", "Trục Y", "Trục X"};  // in the order of VerticalAxis
  for (int k = 0; k < 3; ++k) {
    auto* button = new QRadioButton(QString::fromUtf8(names[k]), radio_TrucDung);
    axes_->addButton(button, k);
    row->addWidget(button);
  }
  ChooseAxis(VerticalAxis::Z);
  if (auto* column = qobject_cast<QVBoxLayout*>(layout())) column->addWidget(radio_TrucDung);
}

VerticalAxis TfmOpenDWG::ChosenAxis() const { return static_cast<VerticalAxis>(axes_->checkedId()); }

void TfmOpenDWG::ChooseAxis(VerticalAxis axis) { axes_->button(static_cast<int>(axis))->setChecked(true); }

DwgImportDialog MakeDrawingImportDialog(QWidget* parent, Reporter& reporter) {
  return [parent, &reporter](Model& model) -> std::optional<std::string> {
    if (IsBatchMode() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
    reporter.SetStatusText(kTitle);
    TfmOpenDWG dialog(parent);
    const bool chosen = dialog.exec() == 1;
    reporter.SetStatusText("");
    if (!chosen) return std::nullopt;
    DxfLineReader reader;
    return ImportDrawingLines(model, PathBytes(dialog.SelectedPath), dialog.ChosenAxis(), reader, reporter);
  };
}

}  // namespace quorvat
