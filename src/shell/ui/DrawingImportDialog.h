// The drawing import dialog: the program's file dialog for DXF drawings with the vertical-axis choice.
#pragma once

#include "core/Reporter.h"
#include "core/ui/FileDialog.h"
#include "modelfile/DrawingLineImport.h"
#include "shell/FileCommands.h"

class QButtonGroup;
class QGroupBox;

namespace quorvat {

class ProgramContext;

class TfmOpenDWG : public TfmOpen {
  Q_OBJECT

 public:
  // Caption and file types for DXF drawings; the vertical axis starts at "Trục Z".
  explicit TfmOpenDWG(QWidget* parent = nullptr);

  VerticalAxis ChosenAxis() const;
  void ChooseAxis(VerticalAxis axis);

  QGroupBox* radio_TrucDung = nullptr;

 private:
  QButtonGroup* axes_ = nullptr;
};

// The import dialog the file commands run, in the dialog frame: on OK the chosen drawing's lines
// become joints and members of the model it is given (DXF through our reader); a drawing that
// cannot be read is said and nothing is imported. Shows nothing in batch mode.
DwgImportDialog MakeDrawingImportDialog(ProgramContext& program);

}  // namespace quorvat
