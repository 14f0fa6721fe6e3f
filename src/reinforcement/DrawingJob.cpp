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
#include "reinforcement/ColumnBarLines.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/ColumnPlacement.h"
#include "reinforcement/ReinforcementTexts.h"
#include "core/Tcvn3.h"
#include "core/DrawingJobCapacities.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/StirrupSpacing.h"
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
std::string BarEnds(const TDetailingMember& member, const TDecidedColumnLine& run, double unitsPerMetre) {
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
    const TDrawingDecisions decided = DrawnAsDecided(model_, member, stockLength_);
    std::vector<std::string> bars;
    Notes(member, decided.LapNotes);
    for (const TDecidedBeamLine& line : decided.BeamLines) {
      if (line.Mark < 1 || line.Mark > member.MarkCount || line.Mark > MaxBarMarks) continue;
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(line.Mark - 1)];
      const TDecidedBeamBar& piece = line.Piece;
      std::string text = Real(DiameterMillimetres(mark.DiameterIndex), 0) + Integer(BeamBarCode(mark.Layer), 5) +
                         Integer(line.Count, 5) + Length(piece.StartPos) + Integer(piece.StartSpan, 10) +
                         Length(piece.EndPos) + Integer(piece.EndSpan, 10);
      // A bar bent up at an end goes on with its legs at the start and the end; a bar run on past
      // a soffit step then with the span whose level it keeps (0 for none); a line of a row then
      // with the places of its bars in the row (DrawingJob.h).
      const bool placed = static_cast<int>(line.Places.size()) == line.Count && line.Count > 0;
      if (piece.StartUp > 0 || piece.EndUp > 0 || piece.LevelSpan > 0 || placed) {
        text += Length(piece.StartUp) + Length(piece.EndUp);
      }
      if (piece.LevelSpan > 0 || placed) text += Integer(piece.LevelSpan, 5);
      if (placed) {
        for (const int place : line.Places) text += Integer(place, 4);
      }
      bars.push_back(text);
    }
    Line("TCL " + std::to_string(bars.size()));
    for (const std::string& bar : bars) Line(bar);
    // The generator's list holds a piece for each stirrup line and each inner stirrup or link.
    int inner = 0;
    for (int j = 1; j <= spans; ++j) {
      for (int t = 0; t < 3; ++t) inner += DrawnLegsAt(member, j, t) > DrawnStirrupLegs ? 1 : 0;
    }
    lines_ = {static_cast<int>(bars.size()), 3 * spans, inner};
    Stirrups(member);
    Placement(member, decided);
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
    const TDrawingDecisions decided = DrawnAsDecided(model_, member, stockLength_);
    const ColumnStance& stance = decided.Stance;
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
      // A section turned off square to the drawing's plane is drawn square: its angle as the
      // arrangement decided the stance follows (degrees), for the sections to write.
      const double skew = j <= static_cast<int>(stance.skew.size()) ? stance.skew[static_cast<std::size_t>(j - 1)] : 0.0;
      Line("0" + Length(Support(member, j).Position) + ZeroField + Length(Support(member, j + 1).Position) +
           Length(beams.leftDepth) + Length(beams.rightDepth) +
           (j == 1 ? std::string(ZeroField) : Length(offset)) + Length(stance.width[static_cast<std::size_t>(j - 1)]) +
           Length(depth(j)) + (std::fabs(skew) > LeastColumnTurn ? Real(skew) : std::string()));
    }
    const std::vector<TDecidedColumnLine>& entries = decided.ColumnLines;
    HeadNotes(member, entries);
    SquareNote(member, stance);
    Line("TCL  " + std::to_string(entries.size()));
    // The generator's list holds a piece for each tie line and each line of links of its segment.
    int links = 0;
    for (const TDecidedTieLinks& link : decided.TieLinks) {
      if (!link.Held.empty() && link.Segment >= 1 && link.Segment <= segments) links += 3;
    }
    lines_ = {static_cast<int>(entries.size()), 3 * segments, links};
    for (const TDecidedColumnLine& entry : entries) {
      const std::string diameter = Real(entry.Diameter, 0);
      std::string line = entry.Form == ColumnFaceRows
                             ? "1" + diameter + Integer(entry.Kind, 5) + Integer(entry.Count, 5)
                             : std::to_string(entry.Form) + diameter + Integer(entry.Count, 5);
      // Then the laps below and above, and at the column's head how far below its top the bars
      // stop, the leg they are bent into and the side it turns to (metres).
      line += BarEnds(member, entry, unitsPerMetre_) + Real(entry.LapBelow) + Real(entry.LapAbove) +
              Real(entry.Stop) + Real(entry.Leg) + Integer(entry.Bend, 5);
      Line(line);
    }
    Stirrups(member);
    TieLinks(decided.TieLinks);
    Placement(member, decided);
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
  // A beam whose rows do not keep the code's spacing at them is named.
  void Placement(const TDetailingMember& member, const TDrawingDecisions& decided) {
    if (!decided.HasCovers) return;
    std::string line = std::string(DrawingJobPlacementKeyword) + Real(decided.CoverTop / unitsPerMetre_, 4);
    if (member.Kind == BeamKind) line += Real(decided.CoverBottom / unitsPerMetre_, 4);
    // The least concrete the code asks of the member's bars and stirrups (BarPlacement.h), as
    // decided with the covers; none in decisions that kept none.
    if (decided.LeastOverBar > 0.0 && decided.LeastToStirrupInside > 0.0) {
      line += Real(decided.LeastOverBar / unitsPerMetre_, 4) + Real(decided.LeastToStirrupInside / unitsPerMetre_, 4);
      // A beam's bars end by their rows' rule inside the columns' bars: each support's cage, as decided.
      if (member.Kind == BeamKind && decided.SupportCages.size() == static_cast<std::size_t>(member.SpanCount) + 1) {
        for (const double cage : decided.SupportCages) line += Real(cage / unitsPerMetre_, 4);
        // Where a support's column stands turned to the beam's line, each support's column after
        // them: its sizes (metres) and its angle to the line (degrees), 0 0 0 where it is not turned.
        if (decided.SupportTurns.size() == decided.SupportCages.size()) {
          for (const TurnedColumn& turned : decided.SupportTurns) {
            line += Real(turned.along / unitsPerMetre_, 4) + Real(turned.across / unitsPerMetre_, 4) +
                    Real(turned.angle, 4);
          }
        }
      }
    }
    Line(line);
    RaisedCoverNotes(member, decided);
    if (member.Kind != BeamKind || notes_ == nullptr || decided.TightPlaces == 0) return;
    // Only an earlier version decided laps outside the zones or too close (Arrange now leaves such
    // a beam out): arranging again lays it anew. Rows too close otherwise are named as they stand.
    const bool earlier = std::any_of(decided.LapNotes.begin(), decided.LapNotes.end(),
                                     [](const TDecidedLapNote& lap) { return !lap.TooLong; });
    if (!earlier) {
      notes_->push_back(FormatText(ReinforcementText::LayerTooTight,
                                   {Tcvn3ToUtf8(member.Name.view()), std::to_string(decided.TightPlaces)}));
      return;
    }
    notes_->push_back(FormatText(DrawingText::TightAtCovers,
                                 {Tcvn3ToUtf8(member.Name.view()), std::to_string(decided.TightPlaces),
                                  FixedText(decided.CoverTop / unitsPerMetre_ * 1000, 0),
                                  FixedText(decided.CoverBottom / unitsPerMetre_ * 1000, 0)}));
  }

  // Where the design's cover was raised to lay the member's bars at the code's least concrete, as
  // Arrange said it: the setting's cover and where the outer bars stand, per face.
  void RaisedCoverNotes(const TDetailingMember& member, const TDrawingDecisions& decided) {
    if (notes_ == nullptr || !(decided.LeastOverBar > 0.0 && decided.LeastToStirrupInside > 0.0)) return;
    const double toCm = 100.0 / unitsPerMetre_;
    const double bottom = member.Kind == BeamKind ? decided.CoverBottom : decided.CoverTop;
    const MemberCovers covers{decided.CoverTop * toCm, bottom * toCm, decided.LeastOverBar * toCm,
                              decided.LeastToStirrupInside * toCm};
    for (const std::string& raised : RaisedCoverLines(member, covers)) notes_->push_back(raised);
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
        // A beam's stirrups drawn with more legs than the closed stirrup's two say how many last;
        // a line of two stays as older jobs wrote it.
        const int legs = member.Kind == BeamKind ? DrawnLegsAt(member, j, t) : DrawnStirrupLegs;
        Line(Integer(stirrups.StirrupDiameter, 5) + Real(stirrups.StirrupSpacing * 10) +
             Length(ThirdBounds[t] * span.Length) + Integer(j, 3) + Length(ThirdBounds[t + 1] * span.Length) +
             Integer(j, 3) + (legs > DrawnStirrupLegs ? Integer(legs, 3) : std::string()));
      }
    }
  }

  // The bars at a column's head that no beam holds, anchored in the column's head: member, bars,
  // diameter and how.
  void HeadNotes(const TDetailingMember& member, const std::vector<TDecidedColumnLine>& entries) {
    if (notes_ == nullptr) return;
    const std::string name = Tcvn3ToUtf8(member.Name.view());
    for (const TDecidedColumnLine& e : entries) {
      if (!e.HeadFree) continue;
      const std::string how = e.Leg > 0 ? FormatText(DrawingText::HeadBentInwards, {FixedText(e.Leg * 1000, 0)})
                                        : GetText(DrawingText::HeadStraight);
      notes_->push_back(FormatText(DrawingText::HeadHeldByNoBeam,
                                   {name, std::to_string(e.Count), FixedText(e.Diameter, 0), how}));
    }
  }

  // A column turned to the drawing's plane by an angle that is not a right one is drawn square to
  // it: said once, with the first such segment's angle and sizes.
  void SquareNote(const TDetailingMember& member, const ColumnStance& stance) {
    if (notes_ == nullptr) return;
    for (std::size_t j = 0; j < stance.skew.size(); ++j) {
      if (!(std::fabs(stance.skew[j]) > LeastColumnTurn)) continue;  // square as the sheets give angles (decided before)
      notes_->push_back(FormatText(ReinforcementText::ColumnDrawnSquare,
                                   {Tcvn3ToUtf8(member.Name.view()), FixedText(stance.skew[j], 1),
                                    FixedText(stance.depth[j] / unitsPerMetre_, 3),
                                    FixedText(stance.width[j] / unitsPerMetre_, 3)}));
      return;
    }
  }

  // The engineer's notes on a beam's laps and anchorages: member, bars and place.
  void Notes(const TDetailingMember& member, const std::vector<TDecidedLapNote>& laps) {
    if (notes_ == nullptr) return;
    const std::string name = Tcvn3ToUtf8(member.Name.view());
    const SpanPlaces place(SpanLengths(member));
    for (const TDecidedLapNote& problem : laps) {
      if (problem.Mark < 1 || problem.Mark > member.MarkCount || problem.Mark > MaxBarMarks) continue;
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(problem.Mark - 1)];
      const std::string face = GetText(mark.Layer == SideBarLayer ? DrawingText::SideBars
                                       : mark.Layer >= 3            ? ReinforcementText::FaceTop
                                                                    : ReinforcementText::FaceBottom);
      const std::string diameter = std::to_string(static_cast<int>(problem.Diameter));
      const auto [span, at] = place.SpanAndPosition(problem.Place);
      if (problem.TooLong) {
        notes_->push_back(FormatText(DrawingText::BarLongerThanStock, {name, face, diameter, std::to_string(span)}));
      } else if (problem.TooTight) {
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
  if (lines.bars <= MaxBarLinesDrawn && stirrups <= MaxStirrupLinesDrawn &&
      lines.bars + stirrups <= MaxBarListRows) {
    return std::nullopt;
  }
  return FormatText(DrawingText::LeftOutOverCapacity,
                    {Tcvn3ToUtf8(member.Name.view()), std::to_string(lines.bars), std::to_string(stirrups),
                     std::to_string(MaxBarLinesDrawn), std::to_string(MaxStirrupLinesDrawn),
                     std::to_string(MaxBarListRows)});
}

}  // namespace

int WriteDrawingJob(const Model& model, std::ostream& out, double stockLength, std::vector<std::string>* notes,
                    std::vector<std::string>* overCapacity, const std::vector<SinceArrange>* compared) {
  const auto& members = model.DetailingMembers;
  if (members.Empty()) return 0;
  // Only the members the drawings show, as the arrangement decided and the model as it stands
  // allows (DrawableMembers.h): nothing is decided here. A member whose decisions do not fit it
  // (DecisionsMisfitLine, the rule Open holds the side files to) is not written either, and said
  // to be left out with what does not fit, whatever judgement the job is handed.
  std::vector<SinceArrange> own;
  if (compared == nullptr) {
    own = CompareWithModel(model, stockLength);
    compared = &own;
  }
  std::vector<bool> shown(static_cast<std::size_t>(members.Count()) + 1, false);
  for (int n = 1; n <= members.Count(); ++n) {
    if (!DrawnNow(model, n, *compared)) continue;
    const std::string misfit = DecisionsMisfitLine(model, n);
    if (misfit.empty()) {
      shown[static_cast<std::size_t>(n)] = true;
    } else if (notes != nullptr) {
      notes->push_back(misfit);
    }
  }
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
                         std::vector<std::string>* notes, std::vector<std::string>* overCapacity, bool* empty,
                         const std::vector<SinceArrange>* compared) {
  std::ostringstream job;
  const int written = WriteDrawingJob(model, job, ReadStockLength(model.WorkFolder), notes, overCapacity, compared);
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
