// The space-frame template (`TfrmTVThanh`): the template's lines edited as the grid's are; OK
// makes them the template and the grid and builds the frame through the edit door.
#pragma once

#include <memory>

#include "core/Reporter.h"
#include "shell/ModelEdit.h"
#include "templates/SpaceFrame.h"
#include "templates/ui/AxisListDialog.h"

namespace Ui {
class TfrmTVThanh;
}

namespace quorvat {

class TfrmTVThanh : public AxisListDialog {
  Q_OBJECT

 public:
  TfrmTVThanh(const Model& model, SpaceFrameTemplate& frame, ModelEdit& edit, Reporter& reporter,
              QWidget* parent = nullptr);
  ~TfrmTVThanh() override;

  // What the frame changes: the joints and members with their loads, and the selection.
  static constexpr ModelChanges Changes = ChangeGeometry | ChangeLoads | ChangeSelection;

 protected:
  // A refused frame keeps the dialog open with its lines.
  bool Accept() override;

 private:
  std::unique_ptr<Ui::TfrmTVThanh> ui_;
  SpaceFrameTemplate& frame_;
  ModelEdit& edit_;
  Reporter& reporter_;
};

}  // namespace quorvat
