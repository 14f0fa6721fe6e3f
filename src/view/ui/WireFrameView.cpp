// A plain wire-frame model view: joints, members and grid points in the view's projection.
#include "view/ui/WireFrameView.h"

#include <QPainter>

#include "core/TextIds.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "view/WireFrameDrawing.h"
#include "view/ui/QPainterCanvas.h"

namespace quorvat {

WireFrameView::WireFrameView(Model& model, int slot, QWidget* parent) : ModelViewControl(model, slot, parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  projection_.SetAngles(Theta(), Phi());
}

void WireFrameView::ProjectionChanged() {
  projection_.SetAngles(Theta(), Phi());
  update();
}

QPointF WireFrameView::WorldToScreen(double x, double y, double z) const {
  const ScreenPoint p = projection_.WorldToScreen(x, y, z, width(), height());
  return {p.x, p.y};
}

void WireFrameView::ZoomExtents(int margin) { projection_.Fit(PointsToFit(model(), Slot()), width(), height(), margin); }

void WireFrameView::OutputView(int) { ShowMessageBox(UiText(TextId::UnderConstruction)); }

void WireFrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  QPainterCanvas canvas(painter, width(), height());
  DrawWireFrame(model(), Slot(), projection_, Colours(), width(), height(), canvas);
}

}  // namespace quorvat
