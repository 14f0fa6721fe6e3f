// The space-frame template.
#include "templates/ui/SpaceFrameDialog.h"

#include "templates/TemplateTexts.h"
#include "ui_SpaceFrameDialog.h"

namespace quorvat {

TfrmTVThanh::TfrmTVThanh(const Model& model, SpaceFrameTemplate& frame, ModelEdit& edit, Reporter& reporter,
                         QWidget* parent)
    : AxisListDialog(GridAxisEditor(SpaceFrameAxesOf(frame, model), TextId::SpaceFrameInsideInsert), parent),
      ui_(std::make_unique<Ui::TfrmTVThanh>()),
      frame_(frame),
      edit_(edit),
      reporter_(reporter) {
  ui_->setupUi(this);
  Wire();
}

TfrmTVThanh::~TfrmTVThanh() = default;

bool TfrmTVThanh::Accept() {
  return edit_.Apply(Changes, [this](Model& model) { return ApplySpaceFrame(model, frame_, Editor().Axes(), reporter_); });
}

}  // namespace quorvat
