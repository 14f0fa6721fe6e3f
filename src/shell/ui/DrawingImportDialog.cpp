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
#include "shell/ProgramContext.h"
#include "shell/ShellTexts.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"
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

DwgImportDialog MakeDrawingImportDialog(ProgramContext& program) {
  return [&program](Model& model) -> std::optional<std::string> {
    if (IsBatchMode() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
    std::optional<std::string> path;
    VerticalAxis axis = VerticalAxis::Z;
    RunDialogCommand(program, DialogCommand{WholeModelChanged, TextId::DrawingImportCaption}, [&] {
      TfmOpenDWG dialog(program.window().DialogParent());
      if (dialog.exec() != 1) return;
      path = PathBytes(dialog.SelectedPath);
      axis = dialog.ChosenAxis();
    });
    if (!path) return std::nullopt;
    DxfLineReader reader;
    return ImportDrawingLines(model, *path, axis, reader, program.reporter());
  };
}

}  // namespace quorvat
