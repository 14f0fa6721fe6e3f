// Adding members, plates, dimensions and slab-region corners by picking points in a model view.
#include "view/AddByMouse.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/Language.h"
#include "core/Tcvn3.h"
#include "shell/ViewState.h"
#include "view/GridVisibility.h"
#include "view/ViewCamera.h"
#include "view/ViewTexts.h"

namespace quorvat {

namespace {

// Both axes must be within PickPixels, so the hit area is a square around the screen point. With
// 10, a click 9 pixels off in X and in Y hits, and a click 10 pixels off in either axis misses.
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
  // ActiveView counts from 1 while Visible is indexed from 0. Only the value 1 counts as shown;
  // any other byte skips the joint.
  const std::size_t view = static_cast<std::size_t>(model.ActiveView - 1);
  for (const TGraphNode& node : model.Nodes) {
    if (node.Visible[view] != 1) continue;
    if (NearPixel(camera.WorldToScreen(node.X, node.Y, node.Z), x, y)) return PointOf(node);
  }
  return std::nullopt;
}

// Pick numbers count from 1, so pick 1 is element 0. Callers keep pick between 1 and the picks
// made so far.
TPoint3& Picked(Model& model, int pick) { return model.PickedPoints[static_cast<std::size_t>(pick - 1)]; }
int& PickedNode(Model& model, int pick) { return model.PickedNodeNumbers[static_cast<std::size_t>(pick - 1)]; }

}  // namespace

// Each coordinate is tested on its own, so the tolerance forms a box around a point, not a sphere.
bool PointsCoincide(const TPoint3& a, const TPoint3& b) {
  return std::fabs(a.X - b.X) < CoincidenceTolerance && std::fabs(a.Y - b.Y) < CoincidenceTolerance &&
         std::fabs(a.Z - b.Z) < CoincidenceTolerance;
}

// The 0 answer for no match is what JointForPoint and the dimension code take as "no joint".
int FirstCoincidingJoint(const Model& model, const TPoint3& point) {
  for (const TGraphNode& node : model.Nodes)
    if (PointsCoincide(PointOf(node), point)) return node.Number;
  return 0;
}

// Walking the table backwards finds the coinciding joint that comes last in table order.
int LastCoincidingJoint(const Model& model, const TPoint3& point) {
  for (auto it = model.Nodes.rbegin(); it != model.Nodes.rend(); ++it)
    if (PointsCoincide(PointOf(*it), point)) return it->Number;
  return 0;
}

// The two joints match in either order, so a member from 3 to 7 also blocks one from 7 to 3.
bool MemberExists(const Model& model, int nodeA, int nodeB) {
  return std::any_of(model.Members.begin(), model.Members.end(), [&](const TGraphLine& m) {
    return (m.NodeI == nodeA && m.NodeJ == nodeB) || (m.NodeI == nodeB && m.NodeJ == nodeA);
  });
}

// The shell's corners are read against the picks from each of the four starting offsets, forwards
// and backwards. Shell {1,2,3,4} matches picks {3,4,1,2} forwards from start 2. It matches picks
// {4,3,2,1} backwards from start 3.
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

AddByMouse::AddByMouse(ModelEdit& edit, Reporter& reporter, PickHandOffs handOffs)
    : edit_(edit), reporter_(reporter), handOffs_(std::move(handOffs)) {}

void AddByMouse::Repaint() {
  if (handOffs_.repaint) handOffs_.repaint();
}

void AddByMouse::Message(int textId) { reporter_.ShowMessageBox(GetText(textId)); }

// The band starts with zero length at the pick's screen pixel. Members and plates pass track state
// 1; dimensions and slab corners pass 4.
void AddByMouse::StartBand(Model& model, const ViewCamera& camera, int pick, int trackState) {
  model.TrackState = trackState;
  const TPoint3& p = Picked(model, pick);
  const ScreenPixel s = camera.WorldToScreen(p.X, p.Y, p.Z);
  model.RubberBandStart = {s.x, s.y};
  model.RubberBandEnd = {s.x, s.y};
}

// In the member and plate modes a grid point is tried before any joint. The dimension and slab
// modes accept only joints.
bool AddByMouse::LeftDown(TMouseControl mode, const ViewCamera& camera, int x, int y) {
  const Model& model = edit_.model();
  if (mode == mcAddFra || mode == mcAddShe) {
    std::optional<TPoint3> hit = GridPointHit(model, camera, x, y);
    if (!hit) hit = JointHit(model, camera, x, y);
    if (!hit) {
      // A member's start point or a plate's third corner followed by a click on nothing: the
      // sequence is given up, with the joints it made.
      if ((mode == mcAddFra && model.PickCount == 1) || (mode == mcAddShe && model.PickCount == 3)) {
        ChangeViewStateCallerRepaints(edit_, [this](Model& m) { CancelSequence(m); });
        return true;
      }
      return false;
    }
    // Only the element that completes a sequence marks the model modified; the joints of an
    // unfinished one are taken back by a cancel.
    edit_.Apply(ChangeGeometry, [&](Model& m) {
      // The lambda compares the table size before and after, so its answer is true only on the
      // pick that actually added the member or plate.
      const int before = static_cast<int>(mode == mcAddFra ? m.Members.size() : m.Shells.size());
      // The clamp keeps Picked inside PickedPoints. Every completed or refused sequence resets
      // PickCount to 0 anyway.
      m.PickCount = std::min(m.PickCount + 1, MaxPickedPoints);
      Picked(m, m.PickCount) = *hit;
      if (mode == mcAddFra) {
        AddMemberFromPicks(m, camera);
      } else {
        AddShellFromPicks(m, camera);
      }
      return static_cast<int>(mode == mcAddFra ? m.Members.size() : m.Shells.size()) > before;
    });
    return true;
  }
  if (mode == mcDim || mode == mcTaiSan) {
    const std::optional<TPoint3> hit = JointHit(model, camera, x, y);
    if (!hit) {
      if (model.PickCount == 1) {
        ChangeViewStateCallerRepaints(edit_, [this](Model& m) { EndPointPicks(m); });
        return true;
      }
      return false;
    }
    // Dimensions and slab corners are display state: they go with the views' own state.
    ChangeViewStateCallerRepaints(edit_, [&](Model& m) {
      // Dimension and slab sequences have two picks, so the count never passes 2.
      m.PickCount = std::min(m.PickCount + 1, 2);
      Picked(m, m.PickCount) = *hit;
      if (mode == mcDim) {
        AddDimensionFromPicks(m, camera);
      } else {
        PickSlabRegion(m, camera);
      }
    });
    return true;
  }
  return false;
}

// An existing joint at the point is reused, and only a new joint is recorded in created_. A
// negative index from AddNode means the joint was refused, and the answer is then 0.
int AddByMouse::JointForPoint(Model& model, const TPoint3& point) {
  if (const int existing = LastCoincidingJoint(model, point)) return existing;
  const int index = AddNode(model, point.X, point.Y, point.Z);
  if (index < 0) return 0;
  const int number = model.Nodes[static_cast<std::size_t>(index)].Number;
  created_.push_back(number);
  return number;
}

void AddByMouse::EndSequence(Model& model) {
  // Clearing the list keeps the sequence's joints: a later cancel no longer removes them.
  created_.clear();
  model.PickCount = 0;
  model.TrackState = 0;
  Repaint();
}

void AddByMouse::CancelSequence(Model& model) {
  // Newest first, so that the last number goes back down one at a time.
  for (auto it = created_.rbegin(); it != created_.rend(); ++it) {
    // A joint already gone from the table is skipped. LastNodeNo falls only when it equals the
    // removed number. With joints 41 and 42 created and LastNodeNo 42, it goes to 41 and then to
    // 40.
    const int index = FindNodeIndex(model, *it);
    if (index < 0) continue;
    model.Nodes.erase(model.Nodes.begin() + index);
    if (model.LastNodeNo == *it) --model.LastNodeNo;
  }
  EndSequence(model);
}

void AddByMouse::Abandon() {
  // With nothing picked and nothing created there is nothing to undo, so no change is made and no
  // repaint happens.
  if (edit_.model().PickCount == 0 && created_.empty()) return;
  ChangeViewStateCallerRepaints(edit_, [this](Model& m) { CancelSequence(m); });
}

void AddByMouse::EndPointPicks(Model& model) {
  model.PickCount = 0;
  model.TrackState = 0;
  Repaint();
}

void AddByMouse::AddMemberFromPicks(Model& model, const ViewCamera& camera) {
  // The start joint is made on the first pick, so the band and the later member refer to a real
  // joint number. A 0 answer ends the sequence at once.
  if (model.PickCount == 1) {
    StartBand(model, camera, 1, 1);
    PickedNode(model, 1) = JointForPoint(model, Picked(model, 1));
    if (PickedNode(model, 1) == 0) CancelSequence(model);
    return;
  }
  // Coincidence is tested before any end joint is made, so a zero-length member never leaves a
  // joint behind.
  if (PointsCoincide(Picked(model, 1), Picked(model, 2))) {
    Message(AddByMouseText::JointsCoincide);
    CancelSequence(model);
    return;
  }
  const int start = PickedNode(model, 1);
  const int end = JointForPoint(model, Picked(model, 2));
  if (end == 0) {
    CancelSequence(model);
    return;
  }
  // A member over an existing one joins two joints that existed before: nothing was created.
  if (MemberExists(model, start, end)) {
    Message(AddByMouseText::MemberExists);
    CancelSequence(model);
    return;
  }
  // A negative index means the member was refused. The cancel then removes whichever of the two
  // joints this sequence created.
  const int added = AddMember(model, start, end);
  if (added < 0) {
    CancelSequence(model);
    return;
  }
  // The member is taken by reference from the table straight after AddMember, before anything else
  // can change the table.
  GiveUsualProperties(model, model.Members[static_cast<std::size_t>(added)]);
  EndSequence(model);
}

namespace {

// The name the engineer last assigned while it is still defined, else the first defined one.
template <class Table>
std::string UsualName(const Table& table, const std::string& last) {
  // The last name counts only if it is non-empty and still defined; the tables count from 1. An
  // empty table gives an empty name, which GiveUsualProperties reports with the shorter message.
  for (int i = 1; i <= table.Count(); ++i)
    if (table[i].Name == last && !last.empty()) return last;
  return table.Empty() ? std::string() : table[1].Name;
}

}  // namespace

void AddByMouse::GiveUsualProperties(const Model& model, TGraphLine& member) {
  member.SectionName = UsualName(model.Sections, model.LastAssignedSection);
  member.MaterialName = UsualName(model.Materials, model.LastAssignedMaterial);
  const std::string number = std::to_string(member.Number);
  // If either name is missing, the message leaves out both the section and the material.
  if (member.SectionName.empty() || member.MaterialName.empty()) {
    reporter_.SetStatusText(FormatText(AddByMouseText::NewMemberNoProperties, {number}));
    return;
  }
  reporter_.SetStatusText(FormatText(AddByMouseText::NewMemberProperties,
                                     {number, Tcvn3ToUtf8(member.SectionName), Tcvn3ToUtf8(member.MaterialName)}));
}

void AddByMouse::AddShellFromPicks(Model& model, const ViewCamera& camera) {
  const int n = model.PickCount;
  // Picks 1 to 3 each become a joint at once, and the band restarts from the newest pick.
  if (n < 4) {
    StartBand(model, camera, n, 1);
    PickedNode(model, n) = JointForPoint(model, Picked(model, n));
    if (PickedNode(model, n) == 0) CancelSequence(model);
    return;
  }
  // Every pair, the fourth corner with the first included: a plate with a repeated corner is
  // degenerate.
  for (int a = 1; a <= 4; ++a) {
    for (int b = a + 1; b <= 4; ++b) {
      if (PointsCoincide(Picked(model, a), Picked(model, b))) {
        Message(AddByMouseText::JointsCoincide);
        CancelSequence(model);
        return;
      }
    }
  }
  // The fourth joint is made only after the pair test, so a refused plate creates no joint for it.
  PickedNode(model, 4) = JointForPoint(model, Picked(model, 4));
  const std::array<int, 4> corners{PickedNode(model, 1), PickedNode(model, 2), PickedNode(model, 3),
                                   PickedNode(model, 4)};
  if (corners[3] == 0) {
    CancelSequence(model);
    return;
  }
  if (PlateExists(model, corners)) {
    Message(AddByMouseText::PlateExists);
    CancelSequence(model);
    return;
  }
  if (AddShell(model, corners) < 0) {
    CancelSequence(model);
    return;
  }
  EndSequence(model);
}

void AddByMouse::AddDimensionFromPicks(Model& model, const ViewCamera& camera) {
  if (model.PickCount == 1) {
    StartBand(model, camera, 1, 4);
    // No joint is created here: the hit came from a shown joint, so LastCoincidingJoint finds one.
    PickedNode(model, 1) = LastCoincidingJoint(model, Picked(model, 1));
    return;
  }
  if (PointsCoincide(Picked(model, 1), Picked(model, 2))) {
    Message(AddByMouseText::DimensionJointsCoincide);
    EndPointPicks(model);
    return;
  }
  const int start = PickedNode(model, 1);
  const int end = LastCoincidingJoint(model, Picked(model, 2));
  bool exists = false;
  // The whole table is scanned, counting from 1, and the two joints match in either order.
  for (int i = 1; i <= model.Dimensions.Count(); ++i) {
    const TDimension& d = model.Dimensions[i];
    exists = exists || (d.NodeA == start && d.NodeB == end) || (d.NodeA == end && d.NodeB == start);
  }
  if (exists) {
    Message(AddByMouseText::DimensionExists);
  } else if (!model.Dimensions.Add({static_cast<std::uint16_t>(start), static_cast<std::uint16_t>(end)})) {
    Message(TextId::DimensionsFull);
  }
  EndPointPicks(model);
}

void AddByMouse::PickSlabRegion(Model& model, const ViewCamera& camera) {
  if (model.PickCount == 1) {
    StartBand(model, camera, 1, 4);
    const TPoint3& p = Picked(model, 1);
    // The first corner takes the X and Y of the first coinciding joint; the second corner takes
    // the last coinciding one. Z is not stored.
    const int first = FirstCoincidingJoint(model, p);
    const TGraphNode& node = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, first))];
    model.SlabRegionPicks[0] = node.X;
    model.SlabRegionPicks[1] = node.Y;
    return;
  }
  if (PointsCoincide(Picked(model, 1), Picked(model, 2))) {
    Message(AddByMouseText::DimensionJointsCoincide);
    EndPointPicks(model);
    return;
  }
  const int last = LastCoincidingJoint(model, Picked(model, 2));
  const TGraphNode& node = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, last))];
  model.SlabRegionPicks[2] = node.X;
  model.SlabRegionPicks[3] = node.Y;
  EndPointPicks(model);
  // The slab-load command runs only after EndPointPicks, so the picks are already reset when it
  // reads SlabRegionPicks.
  if (handOffs_.runSlabLoadTool) handOffs_.runSlabLoadTool();
}

void AddByMouse::RightDown(TMouseControl mode, const ViewCamera& camera) {
  // The wind dialog is handled before any mode test, so it runs in every mouse mode.
  if (handOffs_.windDialogWaiting && handOffs_.windDialogWaiting()) {
    if (handOffs_.runWindLoadCommand) handOffs_.runWindLoadCommand();
    if (handOffs_.clearWindDialogWaiting) handOffs_.clearWindDialogWaiting();
  }
  const Model& model = edit_.model();
  if (mode == mcAddFra && model.PickCount == 1) {
    // A missing dialog hand-off is handled like a cancelled dialog.
    const std::optional<TPoint3> offsets = handOffs_.askRelativeEnd ? handOffs_.askRelativeEnd() : std::nullopt;
    if (!offsets) {
      ChangeViewStateCallerRepaints(edit_, [this](Model& m) { CancelSequence(m); });
      return;
    }
    edit_.Apply(ChangeGeometry, [&](Model& m) {
      const std::size_t before = m.Members.size();
      const TPoint3 start = Picked(m, 1);
      // Setting the count straight to 2 sends AddMemberFromPicks into its end-point branch.
      m.PickCount = 2;
      // The end point is taken as typed, not snapped.
      Picked(m, 2) = {start.X + offsets->X, start.Y + offsets->Y, start.Z + offsets->Z};
      AddMemberFromPicks(m, camera);
      return m.Members.size() > before;
    });
    // A locked model refused the end point: the start goes as after a cancel.
    if (model.PickCount != 0) ChangeViewStateCallerRepaints(edit_, [this](Model& m) { CancelSequence(m); });
    return;
  }
  // These modes create no joints, so dropping the first pick only resets the counters.
  if ((mode == mcDim || mode == mcTaiSan) && model.PickCount == 1) {
    ChangeViewStateCallerRepaints(edit_, [this](Model& m) { EndPointPicks(m); });
  }
}

}  // namespace quorvat
