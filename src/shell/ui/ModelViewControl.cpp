// The model view control of a view window, as the main window drives it.
#include "shell/ui/ModelViewControl.h"

#include <QEnterEvent>

#include <algorithm>

#include "shell/Settings.h"

namespace quorvat {

namespace {

// C++ `%` keeps the sign of the left operand, so the first remainder can be negative; adding 360
// and taking the remainder again folds any angle into 0 .. 359, e.g. -30 gives -30, then 330, then
// 330, and 720 gives 0.
int FoldDegrees(int degrees) { return ((degrees % 360) + 360) % 360; }

}  // namespace

ModelViewControl::ModelViewControl(const Model& model, int slot, QWidget* parent)
    : QWidget(parent), model_(model), slot_(slot) {
  setObjectName(QStringLiteral("Graph3D%1").arg(slot));
  // Only the first six settings colours are copied, the size of `ColourSet`.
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

// The base handler runs first; the slot sent lets the main window make this view active or note it
// as the last one under the mouse.
void ModelViewControl::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  emit mouseEntered(slot_);
}

void ModelViewControl::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit mouseLeft(slot_);
}

}  // namespace quorvat
