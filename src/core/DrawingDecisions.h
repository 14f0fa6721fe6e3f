// What the reinforcement arrangement decided of how a detailing member is drawn. It is kept with
// the member's bars (and saved with them in the detailing side files), so that the drawing job
// writes what the arrangement laid and checked rather than deciding anew from the model.
#pragma once

#include <cstdint>
#include <vector>

#include "core/ColumnStance.h"

namespace quorvat {

// One line of a beam's bars as laid: mark `Mark` (from 1) from a position in its start span to one
// in its end span (model units from the span's start), with the legs it is bent up into at its
// ends (0 for a straight end). A mark that runs through a soffit step is stopped there in pieces.
struct TDecidedBeamBar {
  int Mark = 0;
  int StartSpan = 0;
  double StartPos = 0.0;
  int EndSpan = 0;
  double EndPos = 0.0;
  double StartUp = 0.0;
  double EndUp = 0.0;
  // A bar run on past a soffit step stays at the level of the span it comes from: that span; 0 for
  // a bar at the level of each span it lies in.
  int LevelSpan = 0;
  bool operator==(const TDecidedBeamBar&) const = default;
};

// A bottom bar end at a soffit step that cannot be anchored: bars of `Diameter` mm at support
// `Support`, held `Available` of the `Needed` length (model units); `WouldAnchor` the largest
// smaller bar (mm) that would be anchored there, 0 for none.
struct TDecidedShortAnchorage {
  int Support = 0;
  double Diameter = 0.0;
  double Available = 0.0;
  double Needed = 0.0;
  double WouldAnchor = 0.0;
  bool operator==(const TDecidedShortAnchorage&) const = default;
};

// The links of one pair of a column segment's faces: the faces (1 those at the elevation's sides,
// 2 those across the drawing's plane), the bars on each of them (corners included) and the bars
// the links hold, counted from one corner.
struct TDecidedTieLinks {
  int Segment = 0;
  int Faces = 0;
  int Bars = 0;
  std::vector<int> Held;
  bool operator==(const TDecidedTieLinks&) const = default;
};

struct TDrawingDecisions {
  // The digest of the member's record as the decisions were taken (DetailingMemberDigest): a
  // member changed since no longer matches them.
  std::uint64_t MemberDigest = 0;
  // Beams: every line of bars, and the bar ends at soffit steps that cannot be anchored.
  std::vector<TDecidedBeamBar> BeamBars;
  std::vector<TDecidedShortAnchorage> ShortAnchorages;
  // Columns: how the column stands in its drawing and the links of its faces.
  ColumnStance Stance;
  std::vector<TDecidedTieLinks> TieLinks;
};

}  // namespace quorvat
