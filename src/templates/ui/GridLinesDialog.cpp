// The grid dialog.
#include "templates/ui/GridLinesDialog.h"

#include "templates/TemplateTexts.h"
#include "ui_GridLinesDialog.h"

namespace quorvat {

TfrmHeluoi::TfrmHeluoi(const Model& model, QWidget* parent)
    : AxisListDialog(GridAxisEditor(GridAxesOf(model), TextId::GridLinesInsideInsert), parent),
      ui_(std::make_unique<Ui::TfrmHeluoi>()) {
  ui_->setupUi(this);
  Wire();
}

TfrmHeluoi::~TfrmHeluoi() = default;

}  // namespace quorvat
