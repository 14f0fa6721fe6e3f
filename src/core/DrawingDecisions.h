// What the reinforcement arrangement decided of how a detailing member is drawn. It is kept with
// the member's bars (and saved with them in the detailing side files), so that the drawing job
// writes what the arrangement laid and checked rather than deciding anew from the model.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/BeamBarEnd.h"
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

// One line of a beam's drawing: `Count` bars of mark `Mark` over one piece, the laid bar cut into
// lapped pieces where it is longer than the stock (the laps of neighbouring bars staggered).
struct TDecidedBeamLine {
  int Mark = 0;
  int Count = 0;
  TDecidedBeamBar Piece;  // its Mark is `Mark`
  std::vector<int> Places;  // where its bars stand in their row (MarkPlaces); none for side bars
  bool operator==(const TDecidedBeamLine&) const = default;
};

// What a beam's laps could not keep, for the engineer: the lap of mark `Mark`'s bars of `Diameter`
// mm at `Place` along the beam (model units from the start of span 1) lies outside the zones, or
// the bar stays longer than the stock (`TooLong`).
struct TDecidedLapNote {
  int Mark = 0;
  double Diameter = 0.0;
  double Place = 0.0;
  bool TooLong = false;
  // Its pair stands closer to the bars beside it than the row's clear spacing allows, however far
  // the laps are staggered.
  bool TooTight = false;
  // What Arrange measured there, for its own message (mm; not kept in the side file, so not
  // compared): the least clear distance beside the pair and the least the code asks.
  double Clear = 0.0;
  double Need = 0.0;
  // Where the bars stop at an inner support from both sides and cannot pass each other there:
  // that support (from 1; not kept either); 0 for a lap.
  int Support = 0;
  bool operator==(const TDecidedLapNote& other) const {
    return Mark == other.Mark && Diameter == other.Diameter && Place == other.Place && TooLong == other.TooLong &&
           TooTight == other.TooTight;
  }
};

// One line of a column's bars as drawn: its form (0 round a circle, 1 face rows at the
// elevation's sides, 2 the middle bars across the plane), kind (face rows: 1 outer, 2 inner, 4 the
// outer rows' middle bars at their own diameter, the outer line then holding the 4 corners), the
// bars of the line, their diameter (mm), the ends as the marks give them, the laps below and above,
// and at the head how far below the top the bars stop, the leg they are bent into (metres) and the
// side it turns to; `HeadFree` the bars at the head that no beam holds (anchored in the column's
// head).
struct TDecidedColumnLine {
  int Form = 1;
  int Kind = 1;
  int Count = 0;
  double Diameter = 0.0;
  int StartSpan = 0;
  double StartFraction = 0.0;
  int EndSpan = 0;
  double EndFraction = 0.0;
  double LapBelow = 0.0, LapAbove = 0.0, Stop = 0.0, Leg = 0.0;
  int Bend = 0;
  bool HeadFree = false;
  bool operator==(const TDecidedColumnLine&) const = default;
};

// The materials of one concrete design setting of a member's spans as the arrangement took them:
// its name, the library's strengths it was arranged with (Rb, Rbt of the grade; Rs of the main bars;
// Rs, Rsw of the stirrups; kG/cm² as the libraries hold them, 0 for none) and its covers to the bars'
// centres (the setting's unit: ABV and the second cover), its stirrups' diameter and the range of
// its main bars (mm; 0 in a record kept before they were).
struct TDecidedMaterials {
  std::string Name;
  double Rb = 0.0, Rbt = 0.0, Rs = 0.0, StirrupRs = 0.0, Rsw = 0.0;
  double Cover = 0.0, Cover2 = 0.0;
  int Stirrup = 0, SmallestBar = 0, LargestBar = 0;
  // Its stirrups' legs; 0 in a record kept before they were.
  int Legs = 0;
  bool operator==(const TDecidedMaterials&) const = default;
};

// What the design asked of one span (cm², the areas as read at the design's depth): per face
// (bottom or first side, top or second side) each third, the ends, and a column's second axis.
struct TDecidedDemand {
  double Thirds[2][3] = {};
  double Start[2] = {};
  double End[2] = {};
  double Axis2[2] = {};
  // Each third's shear steel asked of the stirrups' legs drawn (cm² per cm); none in a record kept
  // before it was.
  std::optional<std::array<double, 3>> Stirrups;
  bool operator==(const TDecidedDemand&) const = default;
};

// What a member was arranged from, as the model stood at Arrange: each span's section (b, h) and
// length, each support's width, axis offset and whether the model holds it there, the materials and
// covers of its design settings, and what the design results asked of each span. Export takes them
// again from the model as it stands and compares.
struct TDecisionInputs {
  struct Span {
    double B = 0.0, H = 0.0, Length = 0.0;
    // The model members the span listed, in its order; none in decisions kept before they were.
    std::vector<int> Members;
    bool operator==(const Span&) const = default;
  };
  struct Support {
    double Width = 0.0, Axis = 0.0;
    bool Held = false;
    bool operator==(const Support&) const = default;
  };
  std::vector<Span> Spans;
  std::vector<Support> Supports;
  std::vector<TDecidedMaterials> Materials;
  std::vector<TDecidedDemand> Demands;  // empty where the design results could not be read
  bool operator==(const TDecisionInputs&) const = default;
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

  // How the bars are drawn, decided with them (false in decisions saved by earlier versions, which
  // kept none of what follows: their drawing takes covers, laps and the head from the model as it
  // stands at Export).
  bool Complete = false;
  // The stock length (metres) the laps were decided for.
  double StockLength = 0.0;
  // The covers to the bars' centres the bars are placed by (model units): a beam's top and bottom,
  // a column's one in `CoverTop`; none where the design settings give none.
  bool HasCovers = false;
  double CoverTop = 0.0, CoverBottom = 0.0;
  // With them the least concrete the code asks (model units): over a main bar (at least the bar
  // itself), and from a face to the stirrups' inside. 0 in decisions saved before these were kept,
  // whose bars are placed by the design's covers alone.
  double LeastOverBar = 0.0, LeastToStirrupInside = 0.0;
  // Beams: how far in from the faces of the column at each support (support k at [k - 1], model
  // units, 0 where no column stands) the inner faces of its bars stand, the bars ending inside
  // them by their rows' rule; empty in decisions saved before, whose bars end at the design's cover
  // inside the support's far face.
  std::vector<double> SupportCages;
  // Beams: the column at each support where one stands turned to the beam's line (support k at
  // [k - 1], model units; all 0 at a support whose column is not turned), the bars ending by its
  // own faces; empty where none is turned, and in decisions saved before.
  std::vector<TurnedColumn> SupportTurns;
  // Beams: the lines drawn (BeamBars lapped where longer than the stock), what the laps could not
  // keep, and the places whose rows stand closer than the code allows at the covers.
  std::vector<TDecidedBeamLine> BeamLines;
  std::vector<TDecidedLapNote> LapNotes;
  int TightPlaces = 0;
  // Columns: the bar lines with their laps and their anchorage at the head.
  std::vector<TDecidedColumnLine> ColumnLines;
  // Beams: the legs each third's stirrups are drawn with (span j's at 3 (j - 1), + 1, + 2), where a
  // third has more than the closed stirrup's two; empty for two everywhere (and in decisions saved
  // before more were drawn).
  std::vector<int> StirrupLegs;

  // What the member was arranged from; none in decisions saved by earlier versions.
  std::optional<TDecisionInputs> Inputs;
};

}  // namespace quorvat
