// The drawing job file <base>.dlt: the detailed beams and columns handed to the drawing generator.
#include "reinforcement/DrawingJob.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/ShortText.h"
#include "core/TextFile.h"
#include "core/ViewGeometry.h"
#include "core/MaterialLibrary.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/BeamLapPlacing.h"
#include "reinforcement/ReinforcementTexts.h"
#include "core/Tcvn3.h"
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

// The length of the span a bar end names; a span the member does not have counts as 0 long.
double SpanLength(const TDetailingMember& member, int span) {
  if (span < 1 || span > member.SpanCount || span > MaxDetailingSpans) return 0.0;
  return Span(member, span).Length;
}

// A bar end in model units, on a tenth of a metre: the fraction of the span's length, an exact half
// to the even neighbour. The grid is the metre's whatever the model's unit, so that a model in
// centimetres gives the bars of the same model in metres.
double BarEnd(const TDetailingMember& member, int span, double fraction, double unitsPerMetre) {
  return std::nearbyint(fraction * SpanLength(member, span) / unitsPerMetre * 10.0) / 10.0 * unitsPerMetre;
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

// The bars of a beam mark: its own count (a heavy face's middle bars and second layer, the side
// bars), or by its placement for a mark that carries none.
int BeamBarCount(const TBarRun& mark) {
  if (mark.BarCount > 0) return mark.BarCount;
  switch (mark.Placement) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
  }
}

// The architectural axis of a column: the first axis in table order whose line holds the column's
// line (its first and last joints), with its label cut to 5 characters as the supports' are.
// Its position is written from the column's centre, the generator's reference, while an axis's
// left offset runs from the column's left face: the centre offset is the left offset less half the
// column's depth as the elevation draws it (the first segment's h). Nothing when no axis with a
// label passes along the column.
struct ColumnAxis {
  std::string label;
  double offset = 0.0;
};
std::optional<ColumnAxis> AxisThroughColumn(const Model& model, const TDetailingMember& column) {
  if (column.SupportCount < 2 || column.SpanCount < 1) return std::nullopt;
  const auto joint = [&model](int number) -> const TGraphNode* {
    const int index = FindNodeIndex(model, number);
    return index < 0 ? nullptr : &model.Nodes[static_cast<std::size_t>(index)];
  };
  const TGraphNode* foot = joint(Support(column, 1).Node);
  const TGraphNode* head = joint(Support(column, std::min<int>(column.SupportCount, MaxDetailingSupports)).Node);
  if (foot == nullptr || head == nullptr) return std::nullopt;
  for (const TTrucKT& axis : model.ArchAxes) {
    int number = 0;
    if (axis.Label.empty() || !ParseInteger(axis.MemberText, number)) continue;
    const int index = FindMemberIndex(model, number);
    if (index < 0) continue;
    const TGraphLine& member = model.Members[static_cast<std::size_t>(index)];
    const TGraphNode* a = joint(member.NodeI);
    const TGraphNode* b = joint(member.NodeJ);
    if (a == nullptr || b == nullptr) continue;
    if (std::fabs(a->X - b->X) < CoincidenceTolerance && std::fabs(a->Y - b->Y) < CoincidenceTolerance &&
        std::fabs(a->Z - b->Z) < CoincidenceTolerance)
      continue;  // a member without length has no line
    const auto onAxis = [a, b](const TGraphNode* p) {
      return PointOnLine3D(p->X, p->Y, p->Z, a->X, a->Y, a->Z, b->X, b->Y, b->Z);
    };
    if (onAxis(foot) && onAxis(head)) {
      return ColumnAxis{CutShortText(axis.Label, 5), axis.LeftOffset - Span(column, 1).SectionH / 2};
    }
  }
  return std::nullopt;
}

// The concrete design definitions the members of a detailing member's spans name, in span order,
// each once.
std::vector<const TTKeBT*> MemberDesigns(const Model& model, const TDetailingMember& member) {
  std::vector<const TTKeBT*> designs;
  for (int j = 1; j <= member.SpanCount && j <= MaxDetailingSpans; ++j) {
    const TDetailingSpan& span = Span(member, j);
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      const int index = FindMemberIndex(model, span.SpanMembers[static_cast<std::size_t>(m)]);
      if (index < 0) continue;
      const std::string& name = model.Members[static_cast<std::size_t>(index)].DesignName;
      for (const TTKeBT& design : model.ConcreteDesigns) {
        if (design.Name != name) continue;
        if (std::find(designs.begin(), designs.end(), &design) == designs.end()) designs.push_back(&design);
        break;
      }
    }
  }
  return designs;
}

// The materials of a beam's laps: of the concrete design settings of its spans' members, the one
// that asks for the longest lap. Nothing when no member names a setting whose grade and bar group
// the libraries know.
std::optional<LapMaterials> BeamLapMaterials(const Model& model, const TDetailingMember& beam) {
  std::optional<LapMaterials> longest;
  const auto& concrete = ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356);
  for (const TTKeBT* design : MemberDesigns(model, beam)) {
    const KVatLieuBT* grade = FindConcreteGrade(concrete, design->Grade);
    const KVatLieuThep* steel = FindSteelGroup(model.SteelLibrary, design->MainBarGroup.view());
    if (grade == nullptr || steel == nullptr) continue;
    const std::string_view group = design->MainBarGroup.view();
    const LapMaterials materials{steel->TensileStrength, grade->CompressiveStrength, group == "AI" || group == "CI"};
    if (!longest || LapLength(20, &materials) > LapLength(20, &*longest)) longest = materials;
  }
  return longest;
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

// A beam's spans and supports as its bars are measured.
BeamBarGeometry BarGeometry(const TDetailingMember& beam, double unitsPerMetre) {
  BeamBarGeometry geometry;
  geometry.unitsPerMetre = unitsPerMetre;
  const int spans = std::min<int>(beam.SpanCount, MaxDetailingSpans);
  for (int j = 1; j <= spans; ++j) {
    geometry.spanLengths.push_back(Span(beam, j).Length);
    geometry.spanDepths.push_back(Span(beam, j).SectionH);
  }
  for (int k = 1; k <= spans + 1 && k <= MaxDetailingSupports; ++k) {
    geometry.supportWidths.push_back(Support(beam, k).Width);
    geometry.supported.push_back(Support(beam, k).SupportKind != 0);
  }
  return geometry;
}

// One line of a beam's bars in the job: `count` bars of mark `mark` (from 1) over one piece.
struct BeamJobLine {
  int mark = 0;
  int count = 0;
  BeamBar piece;
};

// A bottom bar stopped where the soffit steps whose straight end in the support is shorter than
// its anchorage.
struct ShortAnchorage {
  double diameter = 0.0;  // mm
  int support = 0;
  double available = 0.0;  // model units
  double needed = 0.0;
};

struct BeamBarPlan {
  std::vector<BeamJobLine> lines;
  std::vector<LapProblem> laps;
  std::vector<ShortAnchorage> anchorages;
};

// A bar ends this far inside a support's far face, as the generator runs it in (metres).
constexpr double SupportEndCover = 0.05;
// Depths closer than this (metres) are the same: the soffit does not step.
constexpr double SameDepth = 0.001;

// The inner supports k (2..n) where the beam's depth changes: with the tops flush, the soffit steps.
bool SoffitSteps(const BeamBarGeometry& g, int k) {
  const int n = static_cast<int>(g.spanDepths.size());
  if (k < 2 || k > n) return false;
  return std::fabs(g.spanDepths[static_cast<std::size_t>(k - 2)] - g.spanDepths[static_cast<std::size_t>(k - 1)]) >
         SameDepth * g.unitsPerMetre;
}

// A bottom bar that runs through supports where the soffit steps is stopped in each of them: the
// bar of the deeper span runs in to the support's far face less the end cover (its anchorage is
// what that gives); the bar of the shallower span, which lies inside the deeper beam, runs on
// straight past the support until its anchorage is reached from the support's near face.
std::vector<BeamBar> StopAtSoffitSteps(const BeamBar& bar, const BeamBarGeometry& g, double anchorage,
                                       double diameter, std::vector<ShortAnchorage>& shortOnes) {
  const double u = g.unitsPerMetre;
  const double grid = u / 100.0;
  const auto up = [grid](double x) { return std::ceil(x / grid - 1e-9) * grid; };
  std::vector<BeamBar> parts;
  BeamBar part = bar;
  for (int k = bar.startSpan + 1; k <= bar.endSpan; ++k) {
    if (!SoffitSteps(g, k)) continue;
    const double before = g.spanLengths[static_cast<std::size_t>(k - 2)];
    const double width = g.supportWidths[static_cast<std::size_t>(k - 1)];
    const bool leftShallower = g.spanDepths[static_cast<std::size_t>(k - 2)] < g.spanDepths[static_cast<std::size_t>(k - 1)];
    const double available = width - SupportEndCover * u;
    const double beyond = up(anchorage - width / 2);  // from the support's centre line
    BeamBar left = part;
    left.endSpan = k - 1;
    left.endPos = before;
    BeamBar right = bar;
    right.startSpan = k;
    right.startPos = 0.0;
    if (available < anchorage) {
      if (leftShallower) {
        left.endSpan = k;
        left.endPos = std::min(beyond, g.spanLengths[static_cast<std::size_t>(k - 1)]);
      } else {
        right.startSpan = k - 1;
        right.startPos = std::max(before - beyond, 0.0);
      }
      // The deeper span's bar can go no further than the support.
      shortOnes.push_back({diameter, k, available, anchorage});
    }
    parts.push_back(left);
    part = right;
  }
  parts.push_back(part);
  return parts;
}

// The lines of a beam's marks: bottom bars stopped where the soffit steps, then every face's bars
// lapped where they are longer than the stock, the laps of neighbouring bars staggered.
BeamBarPlan BeamBarLines(const TDetailingMember& member, const BeamBarGeometry& geometry,
                         const LapMaterials* materials, double stockLength, double unitsPerMetre) {
  BeamBarPlan plan;
  std::array<std::vector<FaceMark>, 3> faces;  // bottom, top, side bars
  for (int m = 0; m < member.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
    const double diameter = DiameterMillimetres(mark.DiameterIndex);
    const int face = mark.Layer == SideBarLayer ? 2 : mark.Layer == 3 || mark.Layer == 4 ? 1 : 0;
    const BeamBar bar{mark.StartSpan, BarEnd(member, mark.StartSpan, mark.StartFraction, unitsPerMetre), mark.EndSpan,
                      BarEnd(member, mark.EndSpan, mark.EndFraction, unitsPerMetre), face == 1};
    const double lap = diameter > 0 ? LapLength(diameter, materials) * unitsPerMetre : 0.0;
    std::vector<BeamBar> parts{bar};
    if (face == 0 && diameter > 0) {
      const double anchorage = AnchorageLength(diameter, BarStress::Tension, materials) * unitsPerMetre;
      parts = StopAtSoffitSteps(bar, geometry, anchorage, diameter, plan.anchorages);
    }
    for (const BeamBar& part : parts) faces[static_cast<std::size_t>(face)].push_back({m + 1, part, BeamBarCount(mark), diameter, lap});
  }
  for (const std::vector<FaceMark>& face : faces) {
    for (const FaceLine& line : PlaceFaceLaps(face, geometry, stockLength, plan.laps)) {
      plan.lines.push_back({line.mark, line.count, line.piece});
    }
  }
  // In mark order, the pieces of a mark in the order they were laid.
  std::stable_sort(plan.lines.begin(), plan.lines.end(),
                   [](const BeamJobLine& a, const BeamJobLine& b) { return a.mark < b.mark; });
  return plan;
}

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
    const std::optional<LapMaterials> materials = BeamLapMaterials(model_, member);
    std::vector<std::string> bars;
    const BeamBarPlan plan =
        BeamBarLines(member, geometry, materials ? &*materials : nullptr, stockLength_ * unitsPerMetre_, unitsPerMetre_);
    Notes(member, plan);
    for (const BeamJobLine& line : plan.lines) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(line.mark - 1)];
      bars.push_back(Real(DiameterMillimetres(mark.DiameterIndex), 0) + Integer(BeamBarCode(mark.Layer), 5) +
                     Integer(line.count, 5) + Length(line.piece.startPos) + Integer(line.piece.startSpan, 10) +
                     Length(line.piece.endPos) + Integer(line.piece.endSpan, 10));
    }
    Line("TCL " + std::to_string(bars.size()));
    for (const std::string& bar : bars) Line(bar);
    Stirrups(member);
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

  void Column(const TDetailingMember& member, const std::optional<ColumnAxis>& axis) {
    const int segments = member.SpanCount;
    Line(member.Name.str());
    Line(std::to_string(segments) + "  1");
    double offset = 0.0;
    for (int j = 1; j <= segments; ++j) {
      const TDetailingSpan& span = Span(member, j);
      if (j >= 2) offset = ColumnOffset(Span(member, 1), span, offset);
      Line("0" + Length(Support(member, j).Position) + ZeroField + Length(Support(member, j + 1).Position) +
           Length(Support(member, j + 1).Width) + Length(Support(member, j + 1).Width) +
           (j == 1 ? std::string(ZeroField) : Length(offset)) + Length(span.SectionB) + Length(span.SectionH));
    }
    const std::vector<ColumnEntry> entries = ColumnBarList(member);
    Line("TCL  " + std::to_string(entries.size()));
    for (const ColumnEntry& entry : entries) {
      const std::string diameter = Real(DiameterMillimetres(entry.run.DiameterIndex), 0);
      if (entry.run.Placement != CircularPlacement) {
        Line("1" + diameter + Integer(entry.run.Layer, 5) + Integer(2 * entry.count, 5) +
             BarEnds(member, entry.run, unitsPerMetre_));
      } else {
        Line("0" + diameter + Integer(entry.count, 5) + BarEnds(member, entry.run, unitsPerMetre_));
      }
    }
    Stirrups(member);
    // The number of axes follows the keyword, as in a beam's block. A column without an axis
    // still has its axis line, so that a reader that skips the keyword line finds one; the count
    // 0 tells the generator to draw no bubble for it.
    Line("TRUCKT" + Integer(axis ? 1 : 0, 5));
    Line(axis ? axis->label + " " + Length(axis->offset) : std::string("0     0"));
  }

 private:
  struct ColumnEntry {
    TBarRun run;
    int count = 0;  // the bars of the entry (a corner pair with its middle bars)
  };

  // The offset of segment j >= 2 by its alignment code: 0 aligns one face, 2 the other, 1 the
  // centre lines; any other code keeps the offset of the segment before (0 for the second segment,
  // as for the first).
  static double ColumnOffset(const TDetailingSpan& first, const TDetailingSpan& span, double before) {
    const double half = std::fabs(first.SectionH - span.SectionH) / 2;
    switch (static_cast<int>(std::nearbyint(span.TypeH))) {
      case 0: return -half;
      case 1: return 0.0;
      case 2: return half;
      default: return before;
    }
  }

  static bool SameEnds(const TBarRun& a, const TBarRun& b) {
    return a.StartSpan == b.StartSpan && a.StartFraction == b.StartFraction && a.EndSpan == b.EndSpan &&
           a.EndFraction == b.EndFraction;
  }

  // One entry per corner pair of the first face's two layers, with the middle bars of its layer
  // that run between the same ends, and one per run of bars round a circular column. Middle bars
  // and the second face count only through a corner pair.
  static std::vector<ColumnEntry> ColumnBarList(const TDetailingMember& member) {
    std::vector<ColumnEntry> entries;
    const int marks = std::min<int>(member.MarkCount, MaxBarMarks);
    for (int m = 0; m < marks; ++m) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
      if (mark.Layer == 1 && mark.Placement == CircularPlacement) {
        entries.push_back({mark, mark.BarCount});
        continue;
      }
      if ((mark.Layer != 1 && mark.Layer != 2) || mark.Placement != 1) continue;
      ColumnEntry entry{mark, 2};
      for (int other = 0; other < marks; ++other) {
        const TBarRun& middle = member.Marks[static_cast<std::size_t>(other)];
        if (other == m || middle.Layer != mark.Layer || !SameEnds(middle, mark)) continue;
        if (middle.Placement == 2) entry.count += 1;
        if (middle.Placement == 3) entry.count += 2;
      }
      entries.push_back(entry);
    }
    return entries;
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
      } else {
        notes_->push_back(FormatText(DrawingText::LapOutsideZone,
                                     {name, face, diameter, FixedText(at / unitsPerMetre_, 2), std::to_string(span)}));
      }
    }
    for (const ShortAnchorage& a : plan.anchorages) {
      notes_->push_back(FormatText(DrawingText::AnchorageShort,
                                   {name, std::to_string(static_cast<int>(a.diameter)), std::to_string(a.support),
                                    FixedText(a.available / unitsPerMetre_ * 1000, 0),
                                    FixedText(a.needed / unitsPerMetre_ * 1000, 0)}));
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
};

}  // namespace

void WriteDrawingJob(const Model& model, std::ostream& out, double stockLength, std::vector<std::string>* notes) {
  const auto& members = model.DetailingMembers;
  if (members.Empty()) return;
  int beams = 0;
  int columns = 0;
  for (int n = 1; n <= members.Count(); ++n) {
    beams += members[n].Kind == BeamKind ? 1 : 0;
    columns += members[n].Kind == ColumnKind ? 1 : 0;
  }
  JobWriter writer(out, model, stockLength, notes);
  writer.Line(DrawingJobTitle);
  // The last number is the drawing mode: separate beam and column drawings.
  writer.Line(std::to_string(beams) + "  " + std::to_string(columns) + "  0");
  for (int n = 1; n <= members.Count(); ++n) {
    if (members[n].Kind == BeamKind) writer.Beam(members[n], n);
  }
  for (int n = 1; n <= members.Count(); ++n) {
    if (members[n].Kind == ColumnKind) writer.Column(members[n], AxisThroughColumn(model, members[n]));
  }
  // The materials of the members, for the drawings' notes: after the last member, where a reader
  // of the members alone never looks.
  std::vector<std::string> materials;
  for (const int kind : {BeamKind, ColumnKind}) {
    int number = 0;
    for (int n = 1; n <= members.Count(); ++n) {
      if (members[n].Kind != kind) continue;
      ++number;
      for (const TTKeBT* design : MemberDesigns(model, members[n])) {
        materials.push_back(MaterialsLine(model, kind, number, *design));
      }
    }
  }
  if (materials.empty()) return;  // nothing to say: the job ends with its last member
  writer.Line(std::string(DrawingJobMaterialsKeyword) + " " + std::to_string(materials.size()));
  for (const std::string& line : materials) writer.Line(line);
}

bool WriteDrawingJobFile(const Model& model, const std::string& path, Reporter& reporter,
                         std::vector<std::string>* notes) {
  std::ostringstream job;
  WriteDrawingJob(model, job, ReadStockLength(model.WorkFolder), notes);
  if (!WriteFileAtomically(path, job.str())) {
    reporter.ShowMessageBox(GetText(DrawingText::JobNotSaved) + path);
    return false;
  }
  return true;
}

}  // namespace quorvat
