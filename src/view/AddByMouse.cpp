// Adding members, plates, dimensions and slab-region corners by picking points in a model view.
#include "view/AddByMouse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Language.h"
#include "core/Tcvn3.h"
#include "shell/GridVisibility.h"
#include "view/ViewCamera.h"
#include "view/ViewTexts.h"

namespace quorvat {

namespace {

bool NearPixel(ScreenPixel p, int x, int y) { return std::abs(p.x - x) < PickPixels && std::abs(p.y - y) < PickPixels; }

TPoint3 PointOf(const TGraphNode& node) { return {node.X, node.Y, node.Z}; }

// The first grid point shown in the active view under (x, y), in list order; none while the grid
// is hidden, so that a click never lands on a point the user cannot see.
std::optional<TPoint3> GridPointHit(const Model& model, const ViewCamera& camera, int x, int y) {
  if (!model.DisplayFlags.ShowGrid) return std::nullopt;
  for (std::size_t i = 0; i < model.GridPoints.size(); ++i) {
    if (!GridPointShown(model, i, model.ActiveView)) continue;
    const TPoint3& g = model.GridPoints[i];
    if (NearPixel(camera.WorldToScreen(g.X, g.Y, g.Z), x, y)) return g;
  }
  return std::nullopt;
}

// The first joint shown in the active view under (x, y), in table order.
std::optional<TPoint3> JointHit(const Model& model, const ViewCamera& camera, int x, int y) {
  const std::size_t view = static_cast<std::size_t>(model.ActiveView - 1);
  for (const TGraphNode& node : model.Nodes) {
    if (node.Visible[view] != 1) continue;
    if (NearPixel(camera.WorldToScreen(node.X, node.Y, node.Z), x, y)) return PointOf(node);
  }
  return std::nullopt;
}

TPoint3& Picked(Model& model, int pick) { return model.PickedPoints[static_cast<std::size_t>(pick - 1)]; }
int& PickedNode(Model& model, int pick) { return model.PickedNodeNumbers[static_cast<std::size_t>(pick - 1)]; }

}  // namespace

bool PointsCoincide(const TPoint3& a, const TPoint3& b) {
  return std::fabs(a.X - b.X) < CoincidenceTolerance && std::fabs(a.Y - b.Y) < CoincidenceTolerance &&
         std::fabs(a.Z - b.Z) < CoincidenceTolerance;
}

int FirstCoincidingJoint(const Model& model, const TPoint3& point) {
  for (const TGraphNode& node : model.Nodes)
    if (PointsCoincide(PointOf(node), point)) return node.Number;
  return 0;
}

int LastCoincidingJoint(const Model& model, const TPoint3& point) {
  for (auto it = model.Nodes.rbegin(); it != model.Nodes.rend(); ++it)
    if (PointsCoincide(PointOf(*it), point)) return it->Number;
  return 0;
}

bool MemberExists(const Model& model, int nodeA, int nodeB) {
  return std::any_of(model.Members.begin(), model.Members.end(), [&](const TGraphLine& m) {
    return (m.NodeI == nodeA && m.NodeJ == nodeB) || (m.NodeI == nodeB && m.NodeJ == nodeA);
  });
}

bool PlateExists(const Model& model, const std::array<int, 4>& corners) {
  return std::any_of(model.Shells.begin(), model.Shells.end(), [&](const TGraphShell& shell) {
    for (int start = 0; start < 4; ++start) {
      bool forward = true, backward = true;
      for (int k = 0; k < 4; ++k) {
        const int c = shell.Corners[static_cast<std::size_t>(k)];
        forward = forward && corners[static_cast<std::size_t>((start + k) % 4)] == c;
        backward = backward && corners[static_cast<std::size_t>((start - k + 4) % 4)] == c;
      }
      if (forward || backward) return true;
    }
    return false;
  });
}

AddByMouse::AddByMouse(Model& model, ModelEdit& edit, Reporter& reporter, PickHandOffs handOffs)
    : model_(model), edit_(edit), reporter_(reporter), handOffs_(std::move(handOffs)) {}

void AddByMouse::Repaint() {
  if (handOffs_.repaint) handOffs_.repaint();
}

void AddByMouse::Message(int textId) { reporter_.ShowMessageBox(GetText(textId)); }

void AddByMouse::StartBand(const ViewCamera& camera, int pick, int trackState) {
  model_.TrackState = trackState;
  const TPoint3& p = Picked(model_, pick);
  const ScreenPixel s = camera.WorldToScreen(p.X, p.Y, p.Z);
  model_.RubberBandStart = {s.x, s.y};
  model_.RubberBandEnd = {s.x, s.y};
}

bool AddByMouse::LeftDown(TMouseControl mode, const ViewCamera& camera, int x, int y) {
  if (mode == mcAddFra || mode == mcAddShe) {
    std::optional<TPoint3> hit = GridPointHit(model_, camera, x, y);
    if (!hit) hit = JointHit(model_, camera, x, y);
    if (!hit) {
      // A member's start point or a plate's third corner followed by a click on nothing: the
      // sequence is given up, with the joints it made.
      if ((mode == mcAddFra && model_.PickCount == 1) || (mode == mcAddShe && model_.PickCount == 3)) {
        CancelSequence();
        return true;
      }
      return false;
    }
    // Only the element that completes a sequence marks the model modified; the joints of an
    // unfinished one are taken back by a cancel.
    edit_.Apply(ChangeGeometry, [&](Model&) {
      const int before = static_cast<int>(mode == mcAddFra ? model_.Members.size() : model_.Shells.size());
      model_.PickCount = std::min(model_.PickCount + 1, MaxPickedPoints);
      Picked(model_, model_.PickCount) = *hit;
      if (mode == mcAddFra) {
        AddMemberFromPicks(camera);
      } else {
        AddShellFromPicks(camera);
      }
      return static_cast<int>(mode == mcAddFra ? model_.Members.size() : model_.Shells.size()) > before;
    });
    return true;
  }
  if (mode == mcDim || mode == mcTaiSan) {
    const std::optional<TPoint3> hit = JointHit(model_, camera, x, y);
    if (!hit) {
      if (model_.PickCount == 1) {
        EndPointPicks();
        return true;
      }
      return false;
    }
    model_.PickCount = std::min(model_.PickCount + 1, 2);
    Picked(model_, model_.PickCount) = *hit;
    if (mode == mcDim) {
      AddDimensionFromPicks(camera);
    } else {
      PickSlabRegion(camera);
    }
    return true;
  }
  return false;
}

int AddByMouse::JointForPoint(const TPoint3& point) {
  if (const int existing = LastCoincidingJoint(model_, point)) return existing;
  const int index = AddNode(model_, point.X, point.Y, point.Z);
  if (index < 0) return 0;
  const int number = model_.Nodes[static_cast<std::size_t>(index)].Number;
  created_.push_back(number);
  return number;
}

void AddByMouse::EndSequence() {
  created_.clear();
  model_.PickCount = 0;
  model_.TrackState = 0;
  Repaint();
}

void AddByMouse::CancelSequence() {
  // Newest first, so that the last number goes back down one at a time.
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
    const int index = FindNodeIndex(model_, *it);
    if (index < 0) continue;
    model_.Nodes.erase(model_.Nodes.begin() + index);
    if (model_.LastNodeNo == *it) --model_.LastNodeNo;
  }
  EndSequence();
}

void AddByMouse::Abandon() {
  if (model_.PickCount == 0 && created_.empty()) return;
  CancelSequence();
}

void AddByMouse::EndPointPicks() {
  model_.PickCount = 0;
  model_.TrackState = 0;
  Repaint();
}

void AddByMouse::AddMemberFromPicks(const ViewCamera& camera) {
  if (model_.PickCount == 1) {
    StartBand(camera, 1, 1);
    PickedNode(model_, 1) = JointForPoint(Picked(model_, 1));
    if (PickedNode(model_, 1) == 0) CancelSequence();
    return;
  }
  if (PointsCoincide(Picked(model_, 1), Picked(model_, 2))) {
    Message(AddByMouseText::JointsCoincide);
    CancelSequence();
    return;
  }
  const int start = PickedNode(model_, 1);
  const int end = JointForPoint(Picked(model_, 2));
  if (end == 0) {
    CancelSequence();
    return;
  }
  // A member over an existing one joins two joints that existed before: nothing was created.
  if (MemberExists(model_, start, end)) {
    Message(AddByMouseText::MemberExists);
    CancelSequence();
    return;
  }
  const int added = AddMember(model_, start, end);
  if (added < 0) {
    CancelSequence();
    return;
  }
  GiveUsualProperties(model_.Members[static_cast<std::size_t>(added)]);
  EndSequence();
}

namespace {

// The name the engineer last assigned while it is still defined, else the first defined one.
template <class Table>
std::string UsualName(const Table& table, const std::string& last) {
  for (int i = 1; i <= table.Count(); ++i)
    if (table[i].Name == last && !last.empty()) return last;
  return table.Empty() ? std::string() : table[1].Name;
}

}  // namespace

void AddByMouse::GiveUsualProperties(TGraphLine& member) {
  member.SectionName = UsualName(model_.Sections, model_.LastAssignedSection);
  member.MaterialName = UsualName(model_.Materials, model_.LastAssignedMaterial);
  const std::string number = std::to_string(member.Number);
  if (member.SectionName.empty() || member.MaterialName.empty()) {
    reporter_.SetStatusText(FormatText(AddByMouseText::NewMemberNoProperties, {number}));
    return;
  }
  reporter_.SetStatusText(FormatText(AddByMouseText::NewMemberProperties,
                                     {number, Tcvn3ToUtf8(member.SectionName), Tcvn3ToUtf8(member.MaterialName)}));
}

void AddByMouse::AddShellFromPicks(const ViewCamera& camera) {
  const int n = model_.PickCount;
  if (n < 4) {
    StartBand(camera, n, 1);
    PickedNode(model_, n) = JointForPoint(Picked(model_, n));
    if (PickedNode(model_, n) == 0) CancelSequence();
    return;
  }
  // Every pair, the fourth corner with the first included: a plate with a repeated corner is
  // degenerate.
  for (int a = 1; a <= 4; ++a) {
    for (int b = a + 1; b <= 4; ++b) {
      if (PointsCoincide(Picked(model_, a), Picked(model_, b))) {
        Message(AddByMouseText::JointsCoincide);
        CancelSequence();
        return;
      }
    }
  }
  PickedNode(model_, 4) = JointForPoint(Picked(model_, 4));
  const std::array<int, 4> corners{PickedNode(model_, 1), PickedNode(model_, 2), PickedNode(model_, 3),
                                   PickedNode(model_, 4)};
  if (corners[3] == 0) {
    CancelSequence();
    return;
  }
  if (PlateExists(model_, corners)) {
    Message(AddByMouseText::PlateExists);
    CancelSequence();
    return;
  }
  if (AddShell(model_, corners) < 0) {
    CancelSequence();
    return;
  }
  EndSequence();
}

void AddByMouse::AddDimensionFromPicks(const ViewCamera& camera) {
  if (model_.PickCount == 1) {
    StartBand(camera, 1, 4);
    PickedNode(model_, 1) = LastCoincidingJoint(model_, Picked(model_, 1));
    return;
  }
  if (PointsCoincide(Picked(model_, 1), Picked(model_, 2))) {
    Message(AddByMouseText::DimensionJointsCoincide);
    EndPointPicks();
    return;
  }
  const int start = PickedNode(model_, 1);
  const int end = LastCoincidingJoint(model_, Picked(model_, 2));
  bool exists = false;
  for (int i = 1; i <= model_.Dimensions.Count(); ++i) {
    const TDimension& d = model_.Dimensions[i];
    exists = exists || (d.NodeA == start && d.NodeB == end) || (d.NodeA == end && d.NodeB == start);
  }
  if (exists) {
    Message(AddByMouseText::DimensionExists);
  } else if (!model_.Dimensions.Add({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end)})) {
    Message(TextId::DimensionsFull);
  }
  EndPointPicks();
}

void AddByMouse::PickSlabRegion(const ViewCamera& camera) {
  if (model_.PickCount == 1) {
    StartBand(camera, 1, 4);
    const TPoint3& p = Picked(model_, 1);
    const int first = FirstCoincidingJoint(model_, p);
    const TGraphNode& node = model_.Nodes[static_cast<std::size_t>(FindNodeIndex(model_, first))];
    model_.SlabRegionPicks[0] = node.X;
    model_.SlabRegionPicks[1] = node.Y;
    return;
  }
  if (PointsCoincide(Picked(model_, 1), Picked(model_, 2))) {
    Message(AddByMouseText::DimensionJointsCoincide);
    EndPointPicks();
    return;
  }
  const int last = LastCoincidingJoint(model_, Picked(model_, 2));
  const TGraphNode& node = model_.Nodes[static_cast<std::size_t>(FindNodeIndex(model_, last))];
  model_.SlabRegionPicks[2] = node.X;
  model_.SlabRegionPicks[3] = node.Y;
  EndPointPicks();
  if (handOffs_.runSlabLoadTool) handOffs_.runSlabLoadTool();
}

void AddByMouse::RightDown(TMouseControl mode, const ViewCamera& camera) {
  if (handOffs_.windDialogWaiting && handOffs_.windDialogWaiting()) {
    if (handOffs_.runWindLoadCommand) handOffs_.runWindLoadCommand();
    if (handOffs_.clearWindDialogWaiting) handOffs_.clearWindDialogWaiting();
  }
  if (mode == mcAddFra && model_.PickCount == 1) {
    const std::optional<TPoint3> offsets = handOffs_.askRelativeEnd ? handOffs_.askRelativeEnd() : std::nullopt;
    if (!offsets) {
      CancelSequence();
      return;
    }
    edit_.Apply(ChangeGeometry, [&](Model&) {
      const std::size_t before = model_.Members.size();
      const TPoint3 start = Picked(model_, 1);
      model_.PickCount = 2;
      // The end point is taken as typed, not snapped.
      Picked(model_, 2) = {start.X + offsets->X, start.Y + offsets->Y, start.Z + offsets->Z};
      AddMemberFromPicks(camera);
      return model_.Members.size() > before;
    });
    // A locked model refused the end point: the start goes as after a cancel.
    if (model_.PickCount != 0) CancelSequence();
    return;
  }
  if ((mode == mcDim || mode == mcTaiSan) && model_.PickCount == 1) EndPointPicks();
}

}  // namespace quorvat
