// Selecting in a model view by click or window, and the double-click dispatch.
#include "view/ViewSelection.h"

#include <cassert>
#include <cstdlib>
#include <vector>

#include "core/ViewGeometry.h"
#include "view/ViewCamera.h"

namespace quorvat {

namespace {

// The joints of the model projected once for one event, so that members and plates find their
// ends by number without a search and without projecting a joint again.
class ProjectedJoints {
 public:
  ProjectedJoints(const Model& model, const ViewCamera& camera)
      : index_(ElementIndex::Build(model.Nodes)), view_(static_cast<std::size_t>(model.ActiveView - 1)) {
    assert(model.ActiveView == 1 || model.ActiveView == 2);
    pixels_.reserve(model.Nodes.size());
    for (const TGraphNode& node : model.Nodes) pixels_.push_back(camera.WorldToScreen(node.X, node.Y, node.Z));
  }

  std::size_t View() const { return view_; }
  ScreenPixel Pixel(std::size_t joint) const { return pixels_[joint]; }
  // The pixel of the joint with that number; false for a number no joint carries.
  bool Find(int number, ScreenPixel& pixel) const {
    const int at = index_.Find(number);
    if (at < 0) return false;
    pixel = pixels_[static_cast<std::size_t>(at)];
    return true;
  }
  int IndexOf(int number) const { return index_.Find(number); }
  // The end pixels of a member shown in the view; false when it is hidden or names a missing joint.
  bool Ends(const TGraphLine& member, ScreenPixel& p1, ScreenPixel& p2) const {
    return member.Visible[view_] == 1 && Find(member.NodeI, p1) && Find(member.NodeJ, p2);
  }
  bool Corners(const TGraphShell& plate, ScreenPixel (&quad)[4]) const {
    if (plate.Visible[view_] != 1) return false;
    for (std::size_t k = 0; k < 4; ++k) {
      if (!Find(plate.Corners[k], quad[k])) return false;
    }
    return true;
  }

 private:
  ElementIndex index_;
  std::size_t view_;
  std::vector<ScreenPixel> pixels_;
};

// True when U lies in the projected quadrilateral: the line from the first corner through U meets
// the far edges no nearer to that corner than U.
bool PointInQuad(const ScreenPixel (&quad)[4], ScreenPixel u) {
  const auto real = [](ScreenPixel p) { return Point2{double(p.x), double(p.y)}; };
  return SegmentsIntersect(real(quad[0]), real(quad[1]), real(quad[2]), real(quad[3]), real(u));
}

// The index of the first member shown in the view that a click at U hits, or -1.
int MemberAt(const Model& model, const ProjectedJoints& joints, ScreenPixel u) {
  for (std::size_t i = 0; i < model.Members.size(); ++i) {
    ScreenPixel p1, p2;
    if (joints.Ends(model.Members[i], p1, p2) && PointNearSegment(u, p1, p2)) return static_cast<int>(i);
  }
  return -1;
}

void Toggle(std::uint8_t& selected) { selected = selected == 1 ? 0 : 1; }

void SelectJoints(Model& model, const ProjectedJoints& joints, ScreenPixel down, ScreenPixel up, bool click) {
  for (std::size_t i = 0; i < model.Nodes.size(); ++i) {
    TGraphNode& node = model.Nodes[i];
    if (node.Visible[joints.View()] != 1) continue;
    if (click) {
      if (PointsNear(up, joints.Pixel(i))) {
        Toggle(node.Selected);
        return;
      }
    } else if (PointInScreenBox(down, up, joints.Pixel(i))) {
      node.Selected = 1;
    }
  }
}

void SelectMembers(Model& model, const ProjectedJoints& joints, ScreenPixel down, ScreenPixel up, bool click) {
  if (click) {
    const int hit = MemberAt(model, joints, up);
    if (hit >= 0) Toggle(model.Members[static_cast<std::size_t>(hit)].Selected);
    return;
  }
  const bool crossing = up.x < down.x;
  for (TGraphLine& member : model.Members) {
    ScreenPixel p1, p2;
    if (!joints.Ends(member, p1, p2)) continue;
    if (crossing ? SegmentHitsRect(down, up, p1, p2) : SegmentInRect(down, up, p1, p2)) member.Selected = 1;
  }
}

void SelectPlates(Model& model, const ProjectedJoints& joints, ScreenPixel down, ScreenPixel up, bool click) {
  const bool crossing = up.x < down.x;
  for (TGraphShell& plate : model.Shells) {
    ScreenPixel quad[4];
    if (!joints.Corners(plate, quad)) continue;
    if (click) {
      if (PointInQuad(quad, up)) {
        Toggle(plate.Selected);
        return;
      }
    } else if (crossing ? QuadHitsRect(down, up, quad) : QuadInRect(down, up, quad)) {
      plate.Selected = 1;
    }
  }
}

// The clicked member toggles; once selected, every shown member with both ends on the unbounded
// line through it joins it.
void SelectMemberLine(Model& model, const ProjectedJoints& joints, ScreenPixel up) {
  const int hit = MemberAt(model, joints, up);
  if (hit < 0) return;
  TGraphLine& clicked = model.Members[static_cast<std::size_t>(hit)];
  Toggle(clicked.Selected);
  if (clicked.Selected != 1) return;
  // A hit member has two distinct projected ends, so its joints exist and differ.
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(joints.IndexOf(clicked.NodeI))];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(joints.IndexOf(clicked.NodeJ))];
  const auto onLine = [&](int number) {
    const int at = joints.IndexOf(number);
    if (at < 0) return false;
    const TGraphNode& p = model.Nodes[static_cast<std::size_t>(at)];
    return PointOnLine3D(p.X, p.Y, p.Z, a.X, a.Y, a.Z, b.X, b.Y, b.Z);
  };
  for (TGraphLine& member : model.Members) {
    if (member.Visible[joints.View()] == 1 && onLine(member.NodeI) && onLine(member.NodeJ)) member.Selected = 1;
  }
}

int KindOf(TMouseControl mode) {
  switch (mode) {
    case mcSelectPoi: return 1;
    case mcSelectShe: return 3;
    default: return 2;
  }
}

// The first joint shown in the view within the query distance of U, or -1.
int QueryJointAt(const Model& model, const ProjectedJoints& joints, ScreenPixel u) {
  for (std::size_t i = 0; i < model.Nodes.size(); ++i) {
    const ScreenPixel p = joints.Pixel(i);
    if (model.Nodes[i].Visible[joints.View()] == 1 && std::abs(p.x - u.x) <= QueryJointPixels &&
        std::abs(p.y - u.y) <= QueryJointPixels) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

void RebuildSelectionList(Model& model, int kind) {
  model.SelectionKind = kind;
  model.SelectionList.clear();
  const auto collect = [&model](const auto& table) {
    for (const auto& element : table) {
      if (element.Selected == 1) model.SelectionList.push_back(element.Number);
    }
  };
  switch (kind) {
    case 1: collect(model.Nodes); break;
    case 2: collect(model.Members); break;
    case 3: collect(model.Shells); break;
    default: assert(false && "a selection list holds joints, members or plates"); break;
  }
}

void SelectInView(Model& model, const ViewCamera& camera, TMouseControl mode, ScreenPixel down, ScreenPixel up) {
  assert(mode == mcSelectPoi || mode == mcSelectFra || mode == mcSelectShe || mode == mcSelectCKien);
  const bool click = std::abs(up.x - down.x) < ClickPixels && std::abs(up.y - down.y) < ClickPixels;
  const ProjectedJoints joints(model, camera);
  switch (mode) {
    case mcSelectPoi: SelectJoints(model, joints, down, up, click); break;
    case mcSelectFra: SelectMembers(model, joints, down, up, click); break;
    case mcSelectShe: SelectPlates(model, joints, down, up, click); break;
    default:
      if (click) SelectMemberLine(model, joints, up);
      break;
  }
  RebuildSelectionList(model, KindOf(mode));
}

std::optional<QueryHit> QueryAt(const Model& model, const ViewCamera& camera, TMouseControl mode, ScreenPixel at) {
  const ProjectedJoints joints(model, camera);
  const auto member = [&]() { return MemberAt(model, joints, at); };
  const auto joint = [&]() { return QueryJointAt(model, joints, at); };
  const auto memberNumber = [&](int i) { return model.Members[static_cast<std::size_t>(i)].Number; };
  const auto jointNumber = [&](int i) { return model.Nodes[static_cast<std::size_t>(i)].Number; };
  int hit = -1;
  if (model.ShowForceDiagram && (hit = member()) >= 0) return QueryHit{memberNumber(hit), QueryForm::MemberForces};
  if (model.ShowDesignResults && (hit = member()) >= 0) return QueryHit{memberNumber(hit), QueryForm::MemberDesign};
  if (model.ShowDisplacement && (hit = joint()) >= 0) return QueryHit{jointNumber(hit), QueryForm::JointDisplacements};
  if (model.ShowReactions && (hit = joint()) >= 0) return QueryHit{jointNumber(hit), QueryForm::JointReactions};
  if (mode != mcNone) return std::nullopt;
  if ((hit = member()) >= 0) return QueryHit{memberNumber(hit), QueryForm::MemberInformation};
  return std::nullopt;
}

bool DispatchDoubleClick(Model& model, const ViewCamera& camera, TMouseControl mode, ScreenPixel at,
                         const QueryFormOpener& open) {
  const std::optional<QueryHit> hit = QueryAt(model, camera, mode, at);
  if (!hit) return false;
  model.QueriedElement = hit->element;
  if (open) open(hit->form);
  return true;
}

}  // namespace quorvat
