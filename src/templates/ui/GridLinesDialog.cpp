// The grid dialog.
#include "templates/ui/GridLinesDialog.h"

#include "ui_GridLinesDialog.h"

namespace quorvat {

namespace {
constexpr int kInsideInsertText = 9010;
}  // namespace

TfrmHeluoi::TfrmHeluoi(const Model& model, QWidget* parent)
    : AxisListDialog(GridAxisEditor(GridAxesOf(model), kInsideInsertText), parent), ui_(std::make_unique<Ui::TfrmHeluoi>()) {
  ui_->setupUi(this);
  Wire();
}

TfrmHeluoi::~TfrmHeluoi() = default;

}  // namespace quorvat
