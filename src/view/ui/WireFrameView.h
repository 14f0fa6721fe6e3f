// A plain wire-frame model view: joints, members and grid points in the view's projection.
#pragma once

#include "shell/ui/ModelViewControl.h"
#include "view/ViewProjection.h"

namespace quorvat {

// The view the main window uses until the full model view is installed: it draws the model as
// a wire frame and supports the angles and the fit, but no picking or result layers.
class WireFrameView : public ModelViewControl {
  Q_OBJECT

 public:
  WireFrameView(Model& model, int slot, QWidget* parent = nullptr);

  void ZoomExtents(int margin) override;
  void OutputView(int target) override;

  // The pixel of a model point in the current projection and fit.
  QPointF WorldToScreen(double x, double y, double z) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void ProjectionChanged() override;

 private:
  ViewProjection projection_;
};

}  // namespace quorvat
