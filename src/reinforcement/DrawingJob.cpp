// The drawing job file <base>.dlt: the detailed beams and columns handed to the drawing generator.
#include "reinforcement/DrawingJob.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/ShortText.h"
#include "core/TextFile.h"
#include "core/ViewGeometry.h"
#include "core/MaterialLibrary.h"
#include "core/MemberAxes.h"
#include "core/SectionAlong.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/BeamBarEnds.h"
#include "reinforcement/BeamLapPlacing.h"
#include "reinforcement/MemberMaterials.h"
#include "reinforcement/ColumnTies.h"
#include "reinforcement/ColumnPlacement.h"
#include "reinforcement/ReinforcementTexts.h"
#include "core/Tcvn3.h"
#include "drawgen/DrawingLimits.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/StockLengthSetting.h"

namespace quorvat {

namespace {

// The detailing member kinds.
constexpr int BeamKind = 1;
constexpr int ColumnKind = 0;
// The generator lays member n of the table at y = n * MemberRowSpacing.
constexpr double MemberRowSpacing = 4.0;
// Where the thirds of a span begin and end, as fractions of its length; the drawings have always
// used 0.33 and 0.66 rather than exact thirds.
constexpr double ThirdBounds[4] = {0.0, 0.33, 0.66, 1.0};
// A column mark whose bars go round a circular section.
constexpr int CircularPlacement = 11;
// The first field of a segment line and of an empty offset: nine blanks and a zero.
constexpr char ZeroField[] = "         0";

// The number right-aligned in `width` characters. A number that fills the field or needs more gets
// one blank before it all the same: the generator splits the numbers at blanks, and two glued
// numbers would read as one.
std::string Field(const std::string& text, std::size_t width) {
  if (text.size() >= width) return " " + text;
  return std::string(width - text.size(), ' ') + text;
}
std::string Real(double value, int decimals = 3) { return Field(FixedText(value, decimals), 10); }
std::string Integer(long long value, std::size_t width) { return Field(std::to_string(value), width); }

const TDetailingSupport& Support(const TDetailingMember& member, int k) {  // k counts from 1
  return member.Supports[static_cast<std::size_t>(k - 1)];
}
const TDetailingSpan& Span(const TDetailingMember& member, int j) {  // j counts from 1
  return member.Spans[static_cast<std::size_t>(j - 1)];
}

// The bar diameter in millimetres of a table index; 0 for an index outside the table.
double DiameterMillimetres(int index) {
  if (index < 1 || index > BarDiameterCount) return 0.0;
  return BarDiameter(index) * 10.0;
}

// The two ends of a run as the generator reads them: position in metres and span, twice.
std::string BarEnds(const TDetailingMember& member, const TBarRun& run, double unitsPerMetre) {
  return Real(BarEnd(member, run.StartSpan, run.StartFraction, unitsPerMetre) / unitsPerMetre) +
         Integer(run.StartSpan, 10) + Real(BarEnd(member, run.EndSpan, run.EndFraction, unitsPerMetre) / unitsPerMetre) +
         Integer(run.EndSpan, 10);
}

int BeamBarCode(int layer) {
  switch (layer) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case SideBarLayer: return SideBarLayer;  // the side bars, both faces together
    default: return 0;
  }
}

// A material's name as one word of a line: "-" for none, and for a name that holds a blank, a
// control byte or a letter beyond ASCII (the grades and groups of the libraries hold none).
std::string MaterialWord(std::string_view name) {
  if (name.empty()) return "-";
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= ' ' || byte >= 127) return "-";
  }
  return std::string(name);
}

// A strength in the model file's general form; 0 for none.
std::string Strength(double value) { return RealText(std::isfinite(value) && value > 0 ? value : 0.0); }

// One line of the materials section for design `design` of member `number` of its kind.
std::string MaterialsLine(const Model& model, int kind, int number, const TTKeBT& design) {
  const auto& concrete = ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356);
  const KVatLieuBT* grade = FindConcreteGrade(concrete, design.Grade);
  const KVatLieuThep* main = FindSteelGroup(model.SteelLibrary, design.MainBarGroup.view());
  const KVatLieuThep* stirrup = FindSteelGroup(model.SteelLibrary, design.StirrupGroup.view());
  return std::to_string(kind) + " " + std::to_string(number) + " " + MaterialWord(design.Grade) + " " +
         Strength(grade ? grade->CompressiveStrength : 0) + " " + Strength(grade ? grade->TensileStrength : 0) + " " +
         MaterialWord(design.MainBarGroup.view()) + " " + Strength(main ? main->TensileStrength : 0) + " " +
         MaterialWord(design.StirrupGroup.view()) + " " + Strength(stirrup ? stirrup->TensileStrength : 0) + " " +
         Strength(stirrup ? stirrup->ShearStrength : 0);
}

// One line of a beam's bars in the job: `count` bars of mark `mark` (from 1) over one piece.
struct BeamJobLine {
  int mark = 0;
  int count = 0;
  BeamBar piece;
  std::vector<int> places;  // where its bars stand in their row (MarkPlaces); none for side bars
};

struct BeamBarPlan {
  std::vector<BeamJobLine> lines;
  std::vector<LapProblem> laps;
};

// The lines of a beam's marks as the arrangement laid them (bottom bars stopped where the soffit
// steps, TDrawingDecisions), then every face's bars lapped where they are longer than the stock,
// the laps of neighbouring bars staggered.
BeamBarPlan BeamBarLines(const TDetailingMember& member, const BeamBarGeometry& geometry,
                         const LapMaterials* materials, double stockLength, double unitsPerMetre,
                         const std::optional<MemberCovers>& covers) {
  BeamBarPlan plan;
  std::array<std::vector<FaceMark>, 3> faces;  // bottom, top, side bars
  for (const TDecidedBeamBar& laid : member.Decisions->BeamBars) {
    if (laid.Mark < 1 || laid.Mark > member.MarkCount || laid.Mark > MaxBarMarks) continue;
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(laid.Mark - 1)];
    const double diameter = DiameterMillimetres(mark.DiameterIndex);
    const int face = mark.Layer == SideBarLayer ? 2 : mark.Layer == 3 || mark.Layer == 4 ? 1 : 0;
    const double lap = diameter > 0 ? LapLength(diameter, materials) * unitsPerMetre : 0.0;
    const BeamBar piece{laid.StartSpan, laid.StartPos, laid.EndSpan,  laid.EndPos,
                        face == 1,      laid.StartUp,  laid.EndUp,    laid.LevelSpan};
    faces[static_cast<std::size_t>(face)].push_back(
        {laid.Mark, piece, MarkBars(mark), diameter, lap, MarkPlaces(mark), mark.Layer == 2 || mark.Layer == 4});
  }
  // Each row's laps checked with the bars beside them, the outer rows at the design's covers.
  const double toMm = 1000.0 / unitsPerMetre;
  const double coverMm[3] = {covers ? covers->bottom * toMm : 0.0, covers ? covers->top * toMm : 0.0, 0.0};
  for (std::size_t f = 0; f < faces.size(); ++f) {
    for (const FaceLine& line : PlaceFaceLaps(faces[f], geometry, stockLength, plan.laps, coverMm[f])) {
      plan.lines.push_back({line.mark, line.count, line.piece, line.places});
    }
  }
  // In mark order, the pieces of a mark in the order they were laid.
  std::stable_sort(plan.lines.begin(), plan.lines.end(),
                   [](const BeamJobLine& a, const BeamJobLine& b) { return a.mark < b.mark; });
  return plan;
}

// The forms of a column bar line in the job: bars round a circular section, corner bars with
// the middle bars of the faces at the elevation's two sides, and the middle bars of the faces
// across the drawing's plane (between the corners, along the depth).
constexpr int ColumnAllRound = 0;
constexpr int ColumnFaceRows = 1;
constexpr int ColumnAcrossFaces = 2;

struct ColumnEntry {
  TBarRun run;        // the ends of the bars
  int form = ColumnFaceRows;
  int kind = 1;       // face rows: 1 outer, 2 inner
  int count = 0;      // the bars of the line, both faces together
  double diameter = 0.0;  // mm
  double lapBelow = 0.0, lapAbove = 0.0, stop = 0.0, leg = 0.0;  // metres
  int bend = 0;
  HeadHold hold = HeadHold::Through;
};

// The offset of segment j >= 2 by its alignment code: 0 aligns one face, 2 the other, 1 the
// centre lines; any other code keeps the offset of the segment before (0 for the second segment,
// as for the first).
double ColumnOffset(double firstDepth, double depth, double code, double before) {
  const double half = std::fabs(firstDepth - depth) / 2;
  switch (static_cast<int>(std::nearbyint(code))) {
    case 0: return -half;
    case 1: return 0.0;
    case 2: return half;
    default: return before;
  }
}

bool SameEnds(const TBarRun& a, const TBarRun& b) {
  return a.StartSpan == b.StartSpan && a.StartFraction == b.StartFraction && a.EndSpan == b.EndSpan &&
         a.EndFraction == b.EndFraction;
}

// The bar lines of a column from its marks, a group of marks with the same ends at a time. The
// drawing shows a section's two faces of each kind alike, so each pair of faces takes the
// larger count and the larger diameter of the two (faces 1 and 2 may differ in an asymmetric
// layout): what is drawn never falls short of either face. Corner bars count on every face
// they stand on. Faces 1 and 2 lie across the section's h, faces 3 and 4 across its b: in a
// column turned so that b lies in the drawing's plane, faces 3 and 4 are the elevation's sides.
std::vector<ColumnEntry> ColumnBarList(const TDetailingMember& member, const ColumnStance& stance) {
  std::vector<ColumnEntry> entries;
  const int marks = std::min<int>(member.MarkCount, MaxBarMarks);
  std::vector<bool> used(static_cast<std::size_t>(marks), false);
  for (int m = 0; m < marks; ++m) {
    const TBarRun& first = member.Marks[static_cast<std::size_t>(m)];
    if (used[static_cast<std::size_t>(m)]) continue;
    if (first.Layer == 1 && first.Placement == CircularPlacement) {
      used[static_cast<std::size_t>(m)] = true;
      ColumnEntry entry{first, ColumnAllRound, 0, first.BarCount, DiameterMillimetres(first.DiameterIndex)};
      entries.push_back(entry);
      continue;
    }
    if (first.Layer < 1 || first.Layer > 5 || first.Placement == CircularPlacement) continue;
    // Per layer (1, 2 of face 1; 3, 4 of face 2; 5 the second-axis faces): corner bars per face,
    // middle bars per face, and the largest diameter.
    int corners[6] = {}, middles[6] = {};
    double cornerDiameter[6] = {}, middleDiameter[6] = {};
    for (int k = m; k < marks; ++k) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(k)];
      if (used[static_cast<std::size_t>(k)] || !SameEnds(mark, first) || mark.Layer < 1 || mark.Layer > 5 ||
          mark.Placement == CircularPlacement)
        continue;
      used[static_cast<std::size_t>(k)] = true;
      const double d = DiameterMillimetres(mark.DiameterIndex);
      if (mark.Layer == 5) {
        middles[5] += mark.BarCount / 2;
        middleDiameter[5] = std::max(middleDiameter[5], d);
      } else if (mark.Placement == 1) {
        corners[mark.Layer] = 2;
        cornerDiameter[mark.Layer] = std::max(cornerDiameter[mark.Layer], d);
      } else if (mark.Placement == 2 || mark.Placement == 3) {
        middles[mark.Layer] += MarkBars(mark);
        middleDiameter[mark.Layer] = std::max(middleDiameter[mark.Layer], d);
      }
    }
    const int s = std::clamp<int>(first.StartSpan, 1, std::max<int>(1, static_cast<int>(stance.turned.size())));
    const bool turned = !stance.turned.empty() && stance.turned[static_cast<std::size_t>(s - 1)];
    const auto entry = [&first](int form, int kind, int count, double diameter) {
      ColumnEntry e;
      e.run = first;
      e.form = form;
      e.kind = kind;
      e.count = count;
      e.diameter = diameter;
      return e;
    };
    const double corner = std::max(cornerDiameter[1], cornerDiameter[3]);
    const bool anyCorner = corners[1] > 0 || corners[3] > 0;
    const int middles12 = std::max(middles[1], middles[3]);
    const double middle12 = std::max(middleDiameter[1], middleDiameter[3]);
    // The elevation's sides: faces 1 and 2, or in a turned column faces 3 and 4.
    const int sideMiddles = turned ? middles[5] : middles12;
    const double sideDiameter = std::max(corner, sideMiddles > 0 ? (turned ? middleDiameter[5] : middle12) : 0.0);
    if (anyCorner || sideMiddles > 0) {
      entries.push_back(entry(ColumnFaceRows, 1, 2 * ((anyCorner ? 2 : 0) + sideMiddles), sideDiameter));
    }
    const int inner = std::max(corners[2] + middles[2], corners[4] + middles[4]);
    if (inner > 0) {
      entries.push_back(entry(ColumnFaceRows, 2, 2 * inner,
                              std::max({cornerDiameter[2], cornerDiameter[4], middleDiameter[2], middleDiameter[4]})));
    }
    // The faces across the drawing's plane: their middle bars between the corners.
    const int acrossMiddles = turned ? middles12 : middles[5];
    if (acrossMiddles > 0) {
      entries.push_back(entry(ColumnAcrossFaces, 0, 2 * acrossMiddles, turned ? middle12 : middleDiameter[5]));
    }
  }
  return entries;
}

// How far inside a column's faces the centres of its outer bars stand, `diameter` mm the largest
// (in the unit of `unitsPerMetre`): where the drawings place them by the covers of its design
// (BarPlacement.h), or the fixed inset without them.
double ColumnInset(const Model& model, const TDetailingMember& column, double diameter, double unitsPerMetre) {
  const std::optional<MemberCovers> covers = CoversOf(model, column);
  const double modelPerMetre = model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0;
  if (!covers) return ColumnHeadCover * unitsPerMetre;
  return OuterRowCentre(covers->Top().Scaled(1.0 / modelPerMetre), diameter / 1000.0) * unitsPerMetre;
}

// Every lap is the tension lap of the larger of the two bars lapped (a column's bars can be
// pulled by wind as a beam's are): the lap above a line with the line of its kind that starts
// in the segment above (with itself where none does), the lap below with the line under it
// (the starter bars of the foundation under the first segment: a lap of its own diameter). At
// the column line's head the bars stop the cover below its top and are anchored as
// AnchorAtHead finds for the bar of the line farthest from the column's centre.
void AddLapsAndHead(const Model& model, const TDetailingMember& member, const ColumnStance& stance,
                    std::vector<ColumnEntry>& entries, double unitsPerMetre) {
  const std::optional<LapMaterials> found = MemberLapMaterials(model, member);
  const LapMaterials* materials = found ? &*found : nullptr;
  const int top = member.SpanCount;
  const auto sameLine = [](const ColumnEntry& a, const ColumnEntry& b) { return a.form == b.form && a.kind == b.kind; };
  // The bars at the head stand where the top segment's sections place them: by its largest bar.
  double largestAtHead = 0.0;
  for (const ColumnEntry& e : entries) {
    if (e.run.EndSpan >= top) largestAtHead = std::max(largestAtHead, e.diameter);
  }
  const double headInset = ColumnInset(model, member, largestAtHead, unitsPerMetre);
  for (ColumnEntry& e : entries) {
    if (e.diameter <= 0) continue;
    if (e.run.EndSpan < top) {
      double above = e.diameter;
      for (const ColumnEntry& other : entries) {
        if (sameLine(other, e) && other.run.StartSpan == e.run.EndSpan + 1) above = other.diameter;
      }
      e.lapAbove = LapLength(e.diameter, above, materials);
    }
    double below = e.diameter;
    for (const ColumnEntry& other : entries) {
      if (sameLine(other, e) && other.run.EndSpan + 1 == e.run.StartSpan) below = other.diameter;
    }
    e.lapBelow = LapLength(e.diameter, below, materials);
    if (e.run.EndSpan >= top && e.run.EndFraction >= 1.0 - 1e-9 && top >= 1 &&
        static_cast<int>(stance.depth.size()) >= top) {
      const std::size_t s = static_cast<std::size_t>(top - 1);
      const ColumnBarReach reach =
          BarReach(e.form, stance.depth[s], stance.width[s], e.count / 2, headInset);
      const HeadAnchorage head = AnchorAtHead(stance, member, reach.inPlane, reach.across, e.diameter,
                                              AnchorageLength(e.diameter, BarStress::Tension, materials), unitsPerMetre);
      e.hold = head.hold;
      e.stop = head.stop;
      e.leg = head.leg;
      e.bend = head.bend;
    }
  }
}

// A column's bar lines as the job writes them, with their laps and their anchorage at the head.
std::vector<ColumnEntry> ColumnEntries(const Model& model, const TDetailingMember& member, const ColumnStance& stance,
                                       double unitsPerMetre) {
  std::vector<ColumnEntry> entries = ColumnBarList(member, stance);
  AddLapsAndHead(model, member, stance, entries, unitsPerMetre);
  return entries;
}

}  // namespace

std::vector<TDecidedTieLinks> ColumnTieLinks(const Model& model, const TDetailingMember& column,
                                             const ColumnStance& stance, double unitsPerMetre) {
  std::vector<TDecidedTieLinks> links;
  const std::vector<ColumnEntry> entries = ColumnBarList(column, stance);
  const int segments = std::min<int>(column.SpanCount, static_cast<int>(stance.depth.size()));
  for (int s = 1; s <= segments; ++s) {
    const double depth = stance.depth[static_cast<std::size_t>(s - 1)] / unitsPerMetre * 1000;
    const double width = stance.width[static_cast<std::size_t>(s - 1)] / unitsPerMetre * 1000;
    if (depth <= 0 || width <= 0) continue;  // a circle's tie holds its bars all round
    int sides = 0, across = 0;
    double largest = 0.0;
    for (const ColumnEntry& e : entries) {
      if (e.run.StartSpan > s || e.run.EndSpan < s) continue;
      largest = std::max(largest, e.diameter);
      if (e.form == ColumnFaceRows && e.kind == 1) sides = std::max(sides, e.count / 2);
      if (e.form == ColumnAcrossFaces) across = std::max(across, e.count / 2);
    }
    if (across > 0) across += 2;  // the corner bars of the sides stand on these faces too
    const double inset = ColumnInset(model, column, largest, 1000.0);
    for (const auto& [faces, face, bars] : {std::tuple{1, width, sides}, std::tuple{2, depth, across}}) {
      if (bars < 3) continue;
      std::vector<int> held = BarsHeldByLinks(face, bars, LayerClearSpacing(face, inset, bars, 0.0));
      if (!held.empty()) links.push_back({s, faces, bars, std::move(held)});
    }
  }
  return links;
}

namespace {

// The generator reads every length of a job in metres (its drawings scale metres to paper), while
// the detailing members keep the model's unit: the writer turns each length into metres. Bar
// diameters (mm) and stirrup spacings (cm in the members, mm in the job) do not depend on it.
class JobWriter {
 public:
  // `stockLength` in metres: beam bars longer than that are written as lapped pieces. What the
  // laps and anchorages could not keep goes into `notes` when given.
  JobWriter(std::ostream& out, const Model& model, double stockLength, std::vector<std::string>* notes)
      : out_(out), model_(model), unitsPerMetre_(model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0),
        stockLength_(stockLength), notes_(notes) {}

  void Line(const std::string& text) { out_ << text << "\r\n"; }

  // The bar lines, stirrup lines and link pieces of the member written last.
  struct MemberLines {
    int bars = 0;
    int stirrups = 0;
    int links = 0;
  };
  const MemberLines& Lines() const { return lines_; }

  // A length of the model in metres, R10.3.
  std::string Length(double modelUnits) const { return Real(modelUnits / unitsPerMetre_); }

  void Beam(const TDetailingMember& member, int n) {
    const int spans = member.SpanCount;
    const double y = n * MemberRowSpacing;
    Line(member.Name.str());
    Line(std::to_string(spans) + " " + Length(Span(member, 1).Elevation) + "  1");
    for (int j = 1; j <= spans; ++j) {
      const TDetailingSpan& span = Span(member, j);
      const std::string offset = j == 1 ? std::string(ZeroField) : Length((Span(member, 1).SectionH - span.SectionH) / 2);
      // The slab depths and thicknesses of the member type are lengths of the model like the section.
      Line(Length(Support(member, j).Position) + Real(y) + Length(Support(member, j + 1).Position) + Real(y) +
           Length(Support(member, j).Width) + Length(Support(member, j + 1).Width) + offset + Length(span.SectionB) +
           Length(span.SectionH) + Length(span.TypeH) + Length(span.TypeH1) + Length(span.TypeAT) +
           Length(span.TypeAP));
    }
    // A bar longer than the stock goes in lapped pieces, one line each: lines that overlap by a
    // lap are the pieces of one bar.
    const BeamBarGeometry geometry = BarGeometry(member, unitsPerMetre_);
    const std::optional<LapMaterials> materials = MemberLapMaterials(model_, member);
    std::vector<std::string> bars;
    const BeamBarPlan plan =
        BeamBarLines(member, geometry, materials ? &*materials : nullptr, stockLength_ * unitsPerMetre_, unitsPerMetre_,
                     CoversOf(model_, member));
    Notes(member, plan);
    for (const BeamJobLine& line : plan.lines) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(line.mark - 1)];
      std::string text = Real(DiameterMillimetres(mark.DiameterIndex), 0) + Integer(BeamBarCode(mark.Layer), 5) +
                         Integer(line.count, 5) + Length(line.piece.startPos) + Integer(line.piece.startSpan, 10) +
                         Length(line.piece.endPos) + Integer(line.piece.endSpan, 10);
      // A bar bent up at an end goes on with its legs at the start and the end; a bar run on past
      // a soffit step then with the span whose level it keeps (0 for none); a line of a row then
      // with the places of its bars in the row (DrawingJob.h).
      const bool placed = static_cast<int>(line.places.size()) == line.count && line.count > 0;
      if (line.piece.startUp > 0 || line.piece.endUp > 0 || line.piece.levelSpan > 0 || placed) {
        text += Length(line.piece.startUp) + Length(line.piece.endUp);
      }
      if (line.piece.levelSpan > 0 || placed) text += Integer(line.piece.levelSpan, 5);
      if (placed) {
        for (const int place : line.places) text += Integer(place, 4);
      }
      bars.push_back(text);
    }
    Line("TCL " + std::to_string(bars.size()));
    for (const std::string& bar : bars) Line(bar);
    lines_ = {static_cast<int>(bars.size()), 3 * spans, 0};
    Stirrups(member);
    Placement(member);
    std::vector<int> labelled;
    for (int k = 1; k <= member.SupportCount && k <= MaxDetailingSupports; ++k) {
      if (!Support(member, k).AxisLabel.view().empty()) labelled.push_back(k);
    }
    Line("TRUCKT" + Integer(static_cast<long long>(labelled.size()), 5));
    for (const int k : labelled) {
      const TDetailingSupport& support = Support(member, k);
      Line(support.AxisLabel.str() + " " + Length(support.AxisPosition) + " " + std::to_string(k));
    }
  }

  void Column(const TDetailingMember& member) {
    const int segments = member.SpanCount;
    const ColumnStance& stance = member.Decisions->Stance;
    const auto depth = [&stance](int j) { return stance.depth[static_cast<std::size_t>(j - 1)]; };
    Line(member.Name.str());
    Line(std::to_string(segments) + "  1");
    double offset = 0.0;
    for (int j = 1; j <= segments; ++j) {
      const TDetailingSpan& span = Span(member, j);
      if (j >= 2) offset = ColumnOffset(depth(1), depth(j), span.TypeH, offset);
      // The section as it stands: its size in the drawing's plane is the depth drawn across.
      // Then the depths of the beams in the drawing's plane at its top, on its left and on its right
      // (0 where none comes in): those the elevation draws.
      const ColumnJointBeams beams =
          j < static_cast<int>(stance.joints.size()) ? stance.joints[static_cast<std::size_t>(j)] : ColumnJointBeams{};
      Line("0" + Length(Support(member, j).Position) + ZeroField + Length(Support(member, j + 1).Position) +
           Length(beams.leftDepth) + Length(beams.rightDepth) +
           (j == 1 ? std::string(ZeroField) : Length(offset)) + Length(stance.width[static_cast<std::size_t>(j - 1)]) +
           Length(depth(j)));
    }
    const std::vector<ColumnEntry> entries = ColumnEntries(model_, member, stance, unitsPerMetre_);
    HeadNotes(member, entries);
    SquareNote(member, stance);
    Line("TCL  " + std::to_string(entries.size()));
    // The generator's list holds a piece for each tie line and each line of links of its segment.
    int links = 0;
    for (const TDecidedTieLinks& link : member.Decisions->TieLinks) {
      if (!link.Held.empty() && link.Segment >= 1 && link.Segment <= segments) links += 3;
    }
    lines_ = {static_cast<int>(entries.size()), 3 * segments, links};
    for (const ColumnEntry& entry : entries) {
      const std::string diameter = Real(entry.diameter, 0);
      std::string line = entry.form == ColumnFaceRows
                             ? "1" + diameter + Integer(entry.kind, 5) + Integer(entry.count, 5)
                             : std::to_string(entry.form) + diameter + Integer(entry.count, 5);
      // Then the laps below and above, and at the column's head how far below its top the bars
      // stop, the leg they are bent into and the side it turns to (metres).
      line += BarEnds(member, entry.run, unitsPerMetre_) + Real(entry.lapBelow) + Real(entry.lapAbove) +
              Real(entry.stop) + Real(entry.leg) + Integer(entry.bend, 5);
      Line(line);
    }
    Stirrups(member);
    TieLinks(member.Decisions->TieLinks);
    Placement(member);
    // The number of axes follows the keyword, as in a beam's block. A column without an axis
    // still has its axis line, so that a reader that skips the keyword line finds one; the count
    // 0 tells the generator to draw no bubble for it.
    // The axis runs through the column's line: at 0 from its centre.
    const bool axis = !stance.axisLabel.empty();
    Line("TRUCKT" + Integer(axis ? 1 : 0, 5));
    Line(axis ? stance.axisLabel + " " + Length(0.0) : std::string("0     0"));
  }

 private:
  // The covers the member's bars are placed by (DrawingJobPlacementKeyword); nothing without them.
  // A beam arranged before whose rows no longer keep the code's spacing at them is named.
  void Placement(const TDetailingMember& member) {
    const std::optional<MemberCovers> covers = CoversOf(model_, member);
    if (!covers) return;
    std::string line = std::string(DrawingJobPlacementKeyword) + Real(covers->top / unitsPerMetre_, 4);
    if (member.Kind == BeamKind) line += Real(covers->bottom / unitsPerMetre_, 4);
    line += Real(covers->overBar / unitsPerMetre_, 4) + Real(covers->toStirrupInside / unitsPerMetre_, 4);
    Line(line);
    if (member.Kind != BeamKind || notes_ == nullptr) return;
    const double toCm = 100.0 / unitsPerMetre_;
    const int tight = TightPlaces(member, covers->Scaled(toCm), ModelLengthUnit(model_));
    if (tight == 0) return;
    notes_->push_back(FormatText(DrawingText::TightAtCovers,
                                 {Tcvn3ToUtf8(member.Name.view()), std::to_string(tight),
                                  FixedText(covers->top / unitsPerMetre_ * 1000, 0),
                                  FixedText(covers->bottom / unitsPerMetre_ * 1000, 0)}));
  }

  // The links of the column's faces as the arrangement decided them (ColumnTieLinks): "DAIPHU"
  // and the number of lines, then per segment and pair of faces that needs them the segment, the
  // faces, the bars on each of those faces and the bars held. Nothing where the ties alone hold
  // every face.
  void TieLinks(const std::vector<TDecidedTieLinks>& links) {
    if (links.empty()) return;
    Line(std::string(DrawingJobTieLinksKeyword) + " " + std::to_string(links.size()));
    for (const TDecidedTieLinks& link : links) {
      std::string line = Integer(link.Segment, 5) + Integer(link.Faces, 5) + Integer(link.Bars, 5);
      for (const int bar : link.Held) line += Integer(bar, 5);
      Line(line);
    }
  }

  void Stirrups(const TDetailingMember& member) {
    const int spans = member.SpanCount;
    Line("TD " + std::to_string(3 * spans));
    for (int j = 1; j <= spans; ++j) {
      const TDetailingSpan& span = Span(member, j);
      for (int t = 0; t < 3; ++t) {
        const TStirrups& stirrups = span.Stirrups[static_cast<std::size_t>(t)];
        Line(Integer(stirrups.StirrupDiameter, 5) + Real(stirrups.StirrupSpacing * 10) +
             Length(ThirdBounds[t] * span.Length) + Integer(j, 3) + Length(ThirdBounds[t + 1] * span.Length) +
             Integer(j, 3));
      }
    }
  }

  // The bars at a column's head that no beam holds, anchored in the column's head: member, bars,
  // diameter and how.
  void HeadNotes(const TDetailingMember& member, const std::vector<ColumnEntry>& entries) {
    if (notes_ == nullptr) return;
    const std::string name = Tcvn3ToUtf8(member.Name.view());
    for (const ColumnEntry& e : entries) {
      if (e.hold != HeadHold::ColumnHead) continue;
      const std::string how = e.leg > 0 ? FormatText(DrawingText::HeadBentInwards, {FixedText(e.leg * 1000, 0)})
                                        : GetText(DrawingText::HeadStraight);
      notes_->push_back(FormatText(DrawingText::HeadHeldByNoBeam,
                                   {name, std::to_string(e.count), FixedText(e.diameter, 0), how}));
    }
  }

  // A column turned to the drawing's plane by an angle that is not a right one is drawn square to
  // it: said once, with the first such segment's angle and sizes.
  void SquareNote(const TDetailingMember& member, const ColumnStance& stance) {
    if (notes_ == nullptr) return;
    for (std::size_t j = 0; j < stance.skew.size(); ++j) {
      if (stance.skew[j] <= 0.0) continue;
      notes_->push_back(FormatText(ReinforcementText::ColumnDrawnSquare,
                                   {Tcvn3ToUtf8(member.Name.view()), FixedText(stance.skew[j], 1),
                                    FixedText(stance.depth[j] / unitsPerMetre_, 3),
                                    FixedText(stance.width[j] / unitsPerMetre_, 3)}));
      return;
    }
  }

  // The engineer's notes on a beam's laps and anchorages: member, bars and place.
  void Notes(const TDetailingMember& member, const BeamBarPlan& plan) {
    if (notes_ == nullptr) return;
    const std::string name = Tcvn3ToUtf8(member.Name.view());
    const SpanPlaces place(SpanLengths(member));
    for (const LapProblem& problem : plan.laps) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(problem.mark - 1)];
      const std::string face = GetText(mark.Layer == SideBarLayer ? DrawingText::SideBars
                                       : mark.Layer >= 3            ? ReinforcementText::FaceTop
                                                                    : ReinforcementText::FaceBottom);
      const std::string diameter = std::to_string(static_cast<int>(problem.diameter));
      const auto [span, at] = place.SpanAndPosition(problem.place);
      if (problem.tooLong) {
        notes_->push_back(FormatText(DrawingText::BarLongerThanStock, {name, face, diameter, std::to_string(span)}));
      } else if (problem.tooTight) {
        notes_->push_back(FormatText(DrawingText::LapPairTooTight,
                                     {name, face, diameter, FixedText(at / unitsPerMetre_, 2), std::to_string(span)}));
      } else {
        notes_->push_back(FormatText(DrawingText::LapOutsideZone,
                                     {name, face, diameter, FixedText(at / unitsPerMetre_, 2), std::to_string(span)}));
      }
    }
  }

  // Places along a beam, from the start of span 1, as span and distance into it.
  class SpanPlaces {
   public:
    explicit SpanPlaces(std::vector<double> lengths) : lengths_(std::move(lengths)) {}
    std::pair<int, double> SpanAndPosition(double x) const {
      int span = 1;
      while (span < static_cast<int>(lengths_.size()) && x > lengths_[static_cast<std::size_t>(span - 1)]) {
        x -= lengths_[static_cast<std::size_t>(span - 1)];
        ++span;
      }
      return {span, x};
    }

   private:
    std::vector<double> lengths_;
  };
  static std::vector<double> SpanLengths(const TDetailingMember& member) {
    std::vector<double> lengths;
    for (int j = 1; j <= member.SpanCount && j <= MaxDetailingSpans; ++j) lengths.push_back(Span(member, j).Length);
    return lengths;
  }

  std::ostream& out_;
  const Model& model_;
  double unitsPerMetre_;
  double stockLength_;
  std::vector<std::string>* notes_;
  MemberLines lines_;
};

// What the drawing generator cannot hold of one member (its bar list, its section cuts): the line
// naming it and why, or nothing.
std::optional<std::string> OverCapacity(const TDetailingMember& member, const JobWriter::MemberLines& lines) {
  const int stirrups = lines.stirrups + lines.links;
  if (lines.bars <= drawgen::MaxBarLinesDrawn && stirrups <= drawgen::MaxStirrupLinesDrawn &&
      lines.bars + stirrups <= drawgen::MaxBarListRows) {
    return std::nullopt;
  }
  return FormatText(DrawingText::LeftOutOverCapacity,
                    {Tcvn3ToUtf8(member.Name.view()), std::to_string(lines.bars), std::to_string(stirrups),
                     std::to_string(drawgen::MaxBarLinesDrawn), std::to_string(drawgen::MaxStirrupLinesDrawn),
                     std::to_string(drawgen::MaxBarListRows)});
}

}  // namespace

int TightLaps(const Model& model, const TDetailingMember& beam, double stockLength) {
  const std::optional<MemberCovers> covers = CoversOf(model, beam);
  if (beam.Kind != BeamKind || !beam.Decisions || !covers) return 0;
  const double unitsPerMetre = model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0;
  const std::optional<LapMaterials> materials = MemberLapMaterials(model, beam);
  const BeamBarPlan plan = BeamBarLines(beam, BarGeometry(beam, unitsPerMetre), materials ? &*materials : nullptr,
                                        stockLength * unitsPerMetre, unitsPerMetre, covers);
  return static_cast<int>(std::count_if(plan.laps.begin(), plan.laps.end(), [](const LapProblem& p) { return p.tooTight; }));
}

int WriteDrawingJob(const Model& model, std::ostream& out, double stockLength, std::vector<std::string>* notes,
                    std::vector<std::string>* overCapacity) {
  const auto& members = model.DetailingMembers;
  if (members.Empty()) return 0;
  // Only the members the drawings show, as the arrangement decided (DrawableMembers.h): nothing
  // is decided here.
  std::vector<bool> shown(static_cast<std::size_t>(members.Count()) + 1, false);
  for (int n = 1; n <= members.Count(); ++n) shown[static_cast<std::size_t>(n)] = WhyLeftOut(members[n]) == LeftOut::No;
  const auto drawn = [&members, &shown](int n, int kind) {
    return members[n].Kind == kind && shown[static_cast<std::size_t>(n)];
  };
  // Each member written on its own first: one whose lines the generator cannot hold is left out,
  // with its notes, and named, so that the others are drawn.
  std::vector<std::string> texts(static_cast<std::size_t>(members.Count()) + 1);
  std::vector<std::string> kept;
  for (const int kind : {BeamKind, ColumnKind}) {
    for (int n = 1; n <= members.Count(); ++n) {
      if (!drawn(n, kind)) continue;
      std::ostringstream text;
      std::vector<std::string> memberNotes;
      JobWriter member(text, model, stockLength, &memberNotes);
      if (kind == BeamKind) member.Beam(members[n], n);
      else member.Column(members[n]);
      if (const std::optional<std::string> over = OverCapacity(members[n], member.Lines())) {
        shown[static_cast<std::size_t>(n)] = false;
        if (overCapacity != nullptr) overCapacity->push_back(*over);
        continue;
      }
      texts[static_cast<std::size_t>(n)] = text.str();
      kept.insert(kept.end(), memberNotes.begin(), memberNotes.end());
    }
  }
  if (notes != nullptr) notes->insert(notes->end(), kept.begin(), kept.end());
  int beams = 0;
  int columns = 0;
  for (int n = 1; n <= members.Count(); ++n) {
    beams += drawn(n, BeamKind) ? 1 : 0;
    columns += drawn(n, ColumnKind) ? 1 : 0;
  }
  JobWriter writer(out, model, stockLength, notes);
  writer.Line(DrawingJobTitle);
  // The last number is the drawing mode: separate beam and column drawings.
  writer.Line(std::to_string(beams) + "  " + std::to_string(columns) + "  0");
  for (const int kind : {BeamKind, ColumnKind}) {
    for (int n = 1; n <= members.Count(); ++n) {
      if (drawn(n, kind)) out << texts[static_cast<std::size_t>(n)];
    }
  }
  // The materials of the members, for the drawings' notes: after the last member, where a reader
  // of the members alone never looks.
  std::vector<std::string> materials;
  for (const int kind : {BeamKind, ColumnKind}) {
    int number = 0;
    for (int n = 1; n <= members.Count(); ++n) {
      if (!drawn(n, kind)) continue;
      ++number;
      for (const TTKeBT* design : MemberDesigns(model, members[n])) {
        materials.push_back(MaterialsLine(model, kind, number, *design));
      }
    }
  }
  if (!materials.empty()) {
    writer.Line(std::string(DrawingJobMaterialsKeyword) + " " + std::to_string(materials.size()));
    for (const std::string& line : materials) writer.Line(line);
  }
  return beams + columns;
}

bool WriteDrawingJobFile(const Model& model, const std::string& path, Reporter& reporter,
                         std::vector<std::string>* notes, std::vector<std::string>* overCapacity, bool* empty) {
  std::ostringstream job;
  const int written = WriteDrawingJob(model, job, ReadStockLength(model.WorkFolder), notes, overCapacity);
  if (empty != nullptr) {
    *empty = written == 0;
    if (*empty) return false;
  }
  if (!WriteFileAtomically(path, job.str())) {
    reporter.ShowMessageBox(GetText(DrawingText::JobNotSaved) + path);
    return false;
  }
  return true;
}

}  // namespace quorvat
