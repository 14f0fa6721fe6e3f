// Adding members, plates, dimensions and slab-region corners by picking points in a model view:
// the pick sequences both views share, their joints, refusals and cancels, and the right button.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "core/ScreenGeometry.h"
#include "shell/ModelEdit.h"
#include "core/MouseControl.h"

namespace quorvat {

class ViewCamera;

namespace AddByMouseText {
inline constexpr int DimensionStatus = 1233;
inline constexpr int AddMemberStatus = 1234;
inline constexpr int AddPlateStatus = 1239;
inline constexpr int JointsCoincide = 3322;
inline constexpr int MemberExists = 3323;
inline constexpr int PlateExists = 3324;
inline constexpr int DimensionJointsCoincide = 3325;
inline constexpr int DimensionExists = 3326;
inline constexpr int NewMemberProperties = 18193;  // "Member %s: section %s, material %s"
inline constexpr int NewMemberNoProperties = 18194;
}  // namespace AddByMouseText

// A picked point hits a grid point or joint whose screen point lies less than this many pixels
// away in X and in Y.
inline constexpr int PickPixels = 10;

// What the picks hand on to the window and to the load commands, which live above the view.
struct PickHandOffs {
  // The relative end-point dialog: the offsets from the start point, or nothing when cancelled.
  std::function<std::optional<TPoint3>()> askRelativeEnd;
  // Repaints both views.
  std::function<void()> repaint;
  // The slab-load command, run after the second corner of a region was picked.
  std::function<void()> runSlabLoadTool;
  // Whether the member wind-load dialog waits for the view; its flag is cleared once the wind
  // command has returned.
  std::function<bool()> windDialogWaiting;
  std::function<void()> clearWindDialogWaiting;
  std::function<void()> runWindLoadCommand;
};

// The pick sequences of the four add modes. One object serves both views: a member may start in
// one view and end in the other. The pick counters, the picked points, TrackState and the rubber
// band live in the model; the sequence remembers which joints it created, so that a cancel
// removes exactly those. Joints, members and plates are added through the edit door, which
// refuses while the model is locked.
class AddByMouse {
 public:
  // Reads the model of `edit` and changes it through it.
  AddByMouse(ModelEdit& edit, Reporter& reporter, PickHandOffs handOffs);

  // The left button at (x, y) in a view seen through `camera` (scaled to its control) in `mode`.
  // True when the click picked a point or ended a sequence; false lets it start a plain drag.
  bool LeftDown(TMouseControl mode, const ViewCamera& camera, int x, int y);
  // The right button: reopens the waiting wind dialog, asks for a member's end point as offsets,
  // or abandons a dimension or slab corner.
  void RightDown(TMouseControl mode, const ViewCamera& camera);
  // Ends an unfinished sequence (another mouse mode was chosen), removing the joints it created.
  void Abandon();

  // Joint numbers the present sequence created, oldest first.
  const std::vector<int>& CreatedJoints() const { return created_; }

 private:
  // The operations run after each pick, inside the change that made it; they read PickCount and
  // PickedPoints.
  void AddMemberFromPicks(Model& model, const ViewCamera& camera);
  // A new member takes the usual section and material and says so in the status bar.
  void GiveUsualProperties(const Model& model, TGraphLine& member);
  void AddShellFromPicks(Model& model, const ViewCamera& camera);
  void AddDimensionFromPicks(Model& model, const ViewCamera& camera);
  void PickSlabRegion(Model& model, const ViewCamera& camera);
  // The joint of a picked point: the last coinciding one, else a new joint remembered as created.
  // 0 when no joint number is left.
  int JointForPoint(Model& model, const TPoint3& point);
  // Removes the joints this sequence created and ends it.
  void CancelSequence(Model& model);
  void EndSequence(Model& model);
  // Ends a dimension or slab-corner sequence.
  void EndPointPicks(Model& model);
  void StartBand(Model& model, const ViewCamera& camera, int pick, int trackState);
  void Repaint();
  void Message(int textId);

  ModelEdit& edit_;
  Reporter& reporter_;
  PickHandOffs handOffs_;
  std::vector<int> created_;
};

// Whether two points coincide (each coordinate closer than CoincidenceTolerance).
bool PointsCoincide(const TPoint3& a, const TPoint3& b);
// The number of the first or last joint in table order coinciding with `point`, or 0.
int FirstCoincidingJoint(const Model& model, const TPoint3& point);
int LastCoincidingJoint(const Model& model, const TPoint3& point);
// Whether a plate with these corners exists: the same four joints as a cycle, in either direction
// and starting anywhere.
bool PlateExists(const Model& model, const std::array<int, 4>& corners);
// Whether a member joins these two joints, in either direction.
bool MemberExists(const Model& model, int nodeA, int nodeB);

}  // namespace quorvat
