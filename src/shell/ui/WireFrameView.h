// A plain wire-frame model view: joints, members and grid points in the view's projection.
#pragma once

#include "shell/ui/ModelViewControl.h"
#include "shell/ui/WindowsColour.h"  // the view's colours are Windows values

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
  void ProjectionChanged() override { update(); }

 private:
  // The projection before scaling: u across the screen, v upwards.
  QPointF Project(double x, double y, double z) const;

  double scale_ = 0.5;      // pixels per model length unit
  QPointF centre_{0, 0};    // projected point shown at the middle of the control
};

}  // namespace quorvat
