// The internal-force diagram layer: the solver's member forces of a load case, or the envelope of
// the combinations, turned into diagrams along the members in screen points, kept in the work file
// `Noiluc.tem` for the member force popup, and drawn with their values.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "core/ResultFiles.h"
#include "core/ScreenGeometry.h"
#include "view/ForceCurve.h"
#include "view/MemberOffsetPoint.h"

namespace quorvat {

class ViewCamera;
class ViewPicture;
struct RenderContext;
struct Model;

// One point of a diagram: where it stands on the member, the tip of its ordinate, its position
// (distance from end I) and value, and whether it is one of the solver's stations (a load case's
// curve also holds the points between its stations that show the force's shape there).
struct DiagramPoint {
  ScreenPixel axis;
  ScreenPixel tip;
  double position = 0.0;
  double value = 0.0;
  bool station = true;
};

// The diagram of one member. For a load case, curve A holds the stations and, between them, the
// points of the force under the member's loads (ForceCurve), and curve B is empty; for the envelope, curve A is the positive part of the largest values and curve B the
// negative part of the smallest, with the zero crossings between stations. The curves hold every
// point they need: the work file keeps only the first 23 of each, so a curve of many sign changes
// is still drawn whole.
struct ForceDiagram {
  TDiagramRecordHeader header;
  bool envelope = false;
  std::vector<DiagramPoint> curveA;
  std::vector<DiagramPoint> curveB;
  std::array<double, ResultStationCapacity> stationPositions{};  // envelope: the solver's stations
};

// The diagrams of one picture, in the order of the solver's records.
using ForceDiagrams = std::vector<ForceDiagram>;

// A member's diagram in model coordinates, curves as ForceDiagram's, each a stretch of one of its
// set's runs of points. A point is its position on the member and its value; where it stands and
// the tip of its ordinate follow from the member's offsets (none: a member naming a missing joint
// or of no length, which has no points) and the set's scale, worked out as each picture projects it.
struct ModelForceDiagram {
  TDiagramRecordHeader header;
  bool envelope = false;
  std::optional<MemberOffsets> member;
  std::size_t run = 0;     // the set's run that holds both curves
  std::size_t firstA = 0;  // curve A: the run's points firstA .. firstA + countA - 1
  std::size_t countA = 0;
  std::size_t firstB = 0;
  std::size_t countB = 0;
  std::array<double, ResultStationCapacity> stationPositions{};
};

// The diagrams of a load case or the envelope in model coordinates: read and built from the result
// file once, then projected into each picture (a turn, a zoom or the printed page) without
// reading the file again. The points of the curves lie in a few runs, each the curves of a run of
// members one after the other: a few blocks of memory for the millions of points of a large loaded
// model rather than one per member, a third of the size of the points with their model
// coordinates, each built by a core of its own and kept where it was built.
struct ForceDiagramSet {
  std::vector<ModelForceDiagram> diagrams;
  std::vector<std::vector<ForcePoint>> runs;
  int component = 0;         // 1 N .. 6 M3: the axis the ordinates stand along
  double ordinateScale = 1;  // model length per unit of force
  double fitFactor = 1;      // the fit into the picture times BDT
  std::span<const ForcePoint> CurveA(const ModelForceDiagram& d) const {
    return {runs[d.run].data() + d.firstA, d.countA};
  }
  std::span<const ForcePoint> CurveB(const ModelForceDiagram& d) const {
    return {runs[d.run].data() + d.firstB, d.countB};
  }
};

// The ordinate of the largest value is one third of the longest member, less where that would
// carry a tip out of the picture (times the scale BDT).
inline constexpr double LargestOrdinateShare = 3.0;
// The tips of the ordinates stay this many pixels inside the picture's edges...
inline constexpr int DiagramFitMargin = 4;
// ...unless that would make the diagram smaller than this share of its unfitted size.
inline constexpr double SmallestFitShare = 0.2;
// Values are written this many screen pixels above the tip of their ordinate...
inline constexpr int DiagramValueRise = 10;
// ...which on paper is as far in typographic points as on a screen of 96 pixels an inch.
inline constexpr double ScreenPixelsPerPoint = 96.0 / 72.0;
int DiagramValueRiseOn(const RenderContext& context);
// Colours: a load case's diagram and the envelope's outlines, and the envelope's largest values.
inline constexpr std::uint32_t DiagramColour = 0x00FFFF;
inline constexpr std::uint32_t EnvelopeLargestColour = 0x008000;

// The work file of the diagrams: `Noiluc.tem` in the work folder, 2,048 bytes a record.
std::string ForceDiagramWorkFilePath(const Model& model);
// One record of the work file (the curves cut to 23 points each), appended to `out`.
void EncodeDiagramRecord(const ForceDiagram& diagram, std::string& out);
// One record back; false when the header or a point count is out of range. `envelope` says which
// kind of diagram the file holds (the record does not).
bool DecodeDiagramRecord(std::string_view bytes, int memberCount, bool envelope, ForceDiagram& diagram);
bool WriteDiagramWorkFile(const std::string& path, const ForceDiagrams& diagrams, std::string* error = nullptr);
ResultFileStatus ReadDiagramWorkFile(const std::string& path, int memberCount, bool envelope,
                                     ForceDiagrams& diagrams);

// The diagrams of `component` (1 N .. 6 M3) for load case `loadCase` (LoadCaseCount + 1: the
// envelope) in model coordinates, from the member-force file; the picture gives the model and its
// joint index. A load case's diagram follows the member's loads between the stations; the
// envelope's is drawn straight between its stations (the file holds no more of it). The scale
// fits the diagram into the picture (FitShare). Nothing for a component outside 1..6 or a case
// outside 1..LoadCaseCount + 1. A missing member-force file is reported once (text 3300 and the
// case) and switches the force diagram off. Progress goes to the reporter. No work file is written.
std::optional<ForceDiagramSet> ReadForceDiagramSet(ViewPicture& picture, int loadCase, int component,
                                                   Reporter& reporter);
// The set in the picture's projection, or in that of `camera`.
ForceDiagrams ProjectForceDiagrams(const ViewPicture& picture, const ForceDiagramSet& set);
ForceDiagrams ProjectForceDiagrams(const ViewCamera& camera, const ForceDiagramSet& set);

// `BuildForceDiagrams`: the diagrams of `component` (1 N .. 6 M3) for load case `loadCase`
// (LoadCaseCount + 1: the envelope) in the picture's projection, written to the work file. Nothing
// for a component outside 1..6 or a case outside 1..LoadCaseCount + 1. A missing member-force file
// is reported once (text 3300 and the case) and switches the force diagram off. Progress goes
// to the reporter.
std::optional<ForceDiagrams> BuildForceDiagrams(ViewPicture& picture, int loadCase, int component,
                                                Reporter& reporter);

// The share (SmallestFitShare..1) of their ordinates that keeps the tips of the diagrams of the
// members shown inside the picture, DiagramFitMargin pixels from its edges; a member with an end
// outside that frame is not counted.
double FitShare(const ViewPicture& picture, const ForceDiagramSet& set);

// `DrawForceDiagrams`: draws the diagrams of members shown in the active view (DrawKind 8).
void DrawForceDiagrams(ViewPicture& picture, const ForceDiagrams& diagrams);
// The same from the set, each member's diagram projected as it is drawn.
void DrawForceDiagrams(ViewPicture& picture, const ForceDiagramSet& set);

// While the values are shown, the picture's title with the unit of the values (PrintTitle): at the
// top left of the screen's picture (and so of the BMP file), above the model's top left joint in
// the DXF file. The printed page has it in its header.
inline constexpr int DiagramTitleMargin = 4;
void DrawForceDiagramTitle(ViewPicture& picture);

}  // namespace quorvat
