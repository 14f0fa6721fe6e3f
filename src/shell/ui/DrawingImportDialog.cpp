// The drawing import dialog: the program's file dialog for DXF drawings with the vertical-axis choice.
#include "shell/ui/DrawingImportDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "modelfile/DxfLineReader.h"
#include "shell/DrawingImport.h"
#include "shell/ShellTexts.h"
#include "shell/ui/FileCommandsUi.h"

namespace quorvat {

TfmOpenDWG::TfmOpenDWG(QWidget* parent) : TfmOpen(parent) {
  setWindowTitle(UiText(TextId::DrawingImportCaption));
  SetFilter(UiText(TextId::DrawingImportFilter));
  radio_TrucDung = new QGroupBox(UiText(TextId::DrawingImportVerticalAxis), this);
  radio_TrucDung->setObjectName("radio_TrucDung");
  axes_ = new QButtonGroup(this);
  auto* row = new QHBoxLayout(radio_TrucDung);
  // In the order of VerticalAxis.
  const int names[] = {TextId::DrawingImportAxisZ, TextId::DrawingImportAxisY, TextId::DrawingImportAxisX};
  for (int k = 0; k < 3; ++k) {
    auto* button = new QRadioButton(UiText(names[k]), radio_TrucDung);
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
    reporter.SetStatusText(GetText(TextId::DrawingImportCaption));
    TfmOpenDWG dialog(parent);
    const bool chosen = dialog.exec() == 1;
    reporter.SetStatusText("");
    if (!chosen) return std::nullopt;
    DxfLineReader reader;
    return ImportDrawingLines(model, PathBytes(dialog.SelectedPath), dialog.ChosenAxis(), reader, reporter);
  };
}

}  // namespace quorvat
