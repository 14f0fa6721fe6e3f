// The records the slab-load tool works on, from the exchange file to the beam loads.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvat {

// A joint of the exchange file.
struct SlabNode {
  int Number = 0;
  double X = 0, Y = 0, Z = 0;
};

// A member with the coordinates of its two ends (end i is its first joint, end j its second).
struct SlabMember {
  int Number = 0;
  int16_t Taken = 0;  // -1 selected for slab loading, 0 not
  double Xi = 0, Yi = 0, Zi = 0;
  double Xj = 0, Yj = 0, Zj = 0;
};

// A slab-load region: a box in space (X1 <= X2, Y1 <= Y2, Z1 <= Z2) and its load per area.
struct RegionBox {
  double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0, Z1 = 0, Z2 = 0;
  double Q = 0;
};

// A load case of the exchange file; Number is 0 for a case that is declared but never headed.
struct SlabCase {
  int Number = 0;
  std::vector<RegionBox> Regions;
};

// The members of one floor level.
struct LevelMembers {
  double Z = 0;
  std::vector<SlabMember> Members;
};

// A chain of members, each kept with its own end i and end j (a member may run against the
// chain's direction).
struct MemberRun {
  std::vector<SlabMember> Members;
};

// A slab panel: its straight sides in loop order.
struct SlabPanel {
  std::vector<MemberRun> Sides;
};

// An area that beams bound on three sides and leave open on the fourth: no panel, so no load is
// placed on it. Its beams, and the cells of the sample grid that it covers (X1, Y1, X2, Y2).
struct OpenPanel {
  std::vector<SlabMember> Members;
  std::vector<std::array<double, 4>> Cells;
};

// The panels of one floor level, and the areas open on one side.
struct LevelPanels {
  double Z = 0;
  std::vector<SlabPanel> Panels;
  std::vector<OpenPanel> Open;
};

// A point of the sample grid that the panel finder floods.
struct SamplePoint {
  double X = 0, Y = 0;
  int16_t Flag = 0;  // -1 excluded or already visited, 0 free
};

// A load on one beam: four points (position along the member from end i, 0..1; load value).
struct BeamLoad {
  int Member = 0;
  std::array<float, 4> Pos{};
  std::array<double, 4> Value{};
};

// The merged beam loads of one load case.
struct CaseLoads {
  int Number = 0;
  std::vector<BeamLoad> Loads;
};

// Everything the tool found worth telling the engineer that does not stop the run (members that
// name a missing joint, areas whose beams do not close, panels that get no load and why). Each
// entry is one line of the panel file, already in its final text.
using SlabNotes = std::vector<std::string>;

}  // namespace quorvat
