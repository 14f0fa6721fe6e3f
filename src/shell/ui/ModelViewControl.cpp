// The model view control of a view window, as the main window drives it.
#include "shell/ui/ModelViewControl.h"

#include <QEnterEvent>

#include <algorithm>

#include "shell/Settings.h"
#include "shell/ui/WireFrameView.h"

namespace quorvat {

namespace {

int FoldDegrees(int degrees) { return ((degrees % 360) + 360) % 360; }

ModelViewFactory& Factory() {
  static ModelViewFactory factory;
  return factory;
}

}  // namespace

ModelViewControl::ModelViewControl(Model& model, int slot, QWidget* parent)
    : QWidget(parent), model_(model), slot_(slot) {
  setObjectName(QStringLiteral("Graph3D%1").arg(slot));
  const ViewColourSet colours = ReadViewColours(model.WorkFolder);
  std::copy_n(colours.begin(), colours_.size(), colours_.begin());
}

void ModelViewControl::SetColours(const ColourSet& colours) {
  colours_ = colours;
  update();
}

void ModelViewControl::SetTheta(int degrees) {
  theta_ = FoldDegrees(degrees);
  ProjectionChanged();
}

void ModelViewControl::SetPhi(int degrees) {
  phi_ = FoldDegrees(degrees);
  ProjectionChanged();
}

void ModelViewControl::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  emit mouseEntered(slot_);
}

void ModelViewControl::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit mouseLeft(slot_);
}

void SetModelViewFactory(ModelViewFactory factory) { Factory() = std::move(factory); }

ModelViewControl* CreateModelView(Model& model, int slot, QWidget* parent) {
  if (Factory()) return Factory()(model, slot, parent);
  return new WireFrameView(model, slot, parent);
}

}  // namespace quorvat
