// A plain wire-frame model view: joints, members and grid points in the view's projection.
#include "shell/ui/WireFrameView.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"

namespace quorvat {

namespace {

// Places of the colours in the view's colour set.
constexpr std::size_t GridColour = 0;
constexpr std::size_t JointColour = 1;
constexpr std::size_t MemberColour = 2;
constexpr int UnderConstructionTextId = 1218;

double Radians(int degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

WireFrameView::WireFrameView(Model& model, int slot, QWidget* parent) : ModelViewControl(model, slot, parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

QPointF WireFrameView::Project(double x, double y, double z) const {
  const double theta = Radians(Theta());
  const double phi = Radians(Phi());
  const double u = x * std::sin(theta) + y * std::cos(theta);
  const double v = (x * std::cos(theta) - y * std::sin(theta)) * std::sin(phi) + z * std::cos(phi);
  return {u, v};
}

QPointF WireFrameView::WorldToScreen(double x, double y, double z) const {
  const QPointF p = Project(x, y, z);
  return {width() / 2.0 + (p.x() - centre_.x()) * scale_, height() / 2.0 - (p.y() - centre_.y()) * scale_};
}

void WireFrameView::ZoomExtents(int margin) {
  const std::size_t view = static_cast<std::size_t>(Slot() - 1);
  bool any = false;
  double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
  auto take = [&](double x, double y, double z) {
    const QPointF p = Project(x, y, z);
    if (!any) {
      uMin = uMax = p.x();
      vMin = vMax = p.y();
      any = true;
      return;
    }
    uMin = std::min(uMin, p.x());
    uMax = std::max(uMax, p.x());
    vMin = std::min(vMin, p.y());
    vMax = std::max(vMax, p.y());
  };
  if (!model().Nodes.empty()) {
    for (const auto& node : model().Nodes) {
      if (node.Visible[view] != 0) take(node.X, node.Y, node.Z);
    }
  } else {
    for (const auto& point : model().GridPoints) take(point.X, point.Y, point.Z);
  }
  if (!any) return;
  centre_ = QPointF((uMin + uMax) / 2.0, (vMin + vMax) / 2.0);
  const double room = std::max(1, std::min(width(), height()) - 2 * margin);
  const double extent = std::max(uMax - uMin, vMax - vMin);
  scale_ = extent > 1e-9 ? room / extent : 1.0;
}

void WireFrameView::OutputView(int) { ShowMessageBox(UiText(UnderConstructionTextId)); }

void WireFrameView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), ColorFromWindowsValue(model().ViewBackground));
  painter.setRenderHint(QPainter::Antialiasing, true);
  const std::size_t view = static_cast<std::size_t>(Slot() - 1);

  if (model().DisplayFlags.ShowGrid) {
    painter.setPen(QPen(ColorFromWindowsValue(Colours()[GridColour]), 1));
    for (const auto& point : model().GridPoints) painter.drawPoint(WorldToScreen(point.X, point.Y, point.Z));
  }

  const ElementIndex nodes = ElementIndex::Build(model().Nodes);
  for (const auto& member : model().Members) {
    if (member.Visible[view] == 0) continue;
    const int i = nodes.Find(member.NodeI);
    const int j = nodes.Find(member.NodeJ);
    if (i < 0 || j < 0) continue;
    const auto& a = model().Nodes[static_cast<std::size_t>(i)];
    const auto& b = model().Nodes[static_cast<std::size_t>(j)];
    QPen pen(ColorFromWindowsValue(Colours()[MemberColour]), member.Selected != 0 ? 2 : 1);
    if (member.Selected != 0) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(WorldToScreen(a.X, a.Y, a.Z), WorldToScreen(b.X, b.Y, b.Z));
  }

  if (model().DisplayFlags.ShowJoints) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(ColorFromWindowsValue(Colours()[JointColour]));
    for (const auto& node : model().Nodes) {
      if (node.Visible[view] == 0) continue;
      const QPointF p = WorldToScreen(node.X, node.Y, node.Z);
      const double half = node.Selected != 0 ? 3.0 : 2.0;
      painter.drawRect(QRectF(p.x() - half, p.y() - half, 2 * half, 2 * half));
    }
  }
}

}  // namespace quorvat
