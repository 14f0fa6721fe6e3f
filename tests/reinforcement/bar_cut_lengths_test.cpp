// Where a beam bar ends: the lap decision, the anchorage where the soffit steps and the drawings'
// bar schedule measure every bar by one rule (core/BeamBarEnd.h) and one measuring
// (core/BeamBarMeasure.h). Each job is read back by the generator's own reader into the one bar
// record, which must be the record Arrange measured, and cut by its own bar list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawingJobFixture.h"
#include "core/BeamBarEnd.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/BeamBarRecord.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BeamBarEnds.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/DrawingJob.h"

using namespace quorvat;
using qvtest::BarRunOf;
using namespace qvtest::bar_index;

namespace {

// A beam "D-T1" on supports at `positions` (m) `widths` wide, its spans `sections` (b, h) with flush
// tops, designed with covers `cover` m to the bars' centres top and bottom and no materials (laps
// and anchorages 50 d), with `marks`; the model in units of `unitsPerMetre` to the metre.
Model Frame(const std::vector<double>& positions, const std::vector<double>& widths,
            const std::vector<std::pair<double, double>>& sections, double cover, const std::vector<TBarRun>& marks,
            int unitsPerMetre = 1) {
  TTKeBT design;
  design.Name = "D1";
  design.Cover1 = design.Cover2 = cover * unitsPerMetre;
  return qvtest::BeamOnSupports(design, positions, widths, sections, marks, unitsPerMetre);
}

// Every line of the beam's job: the cut length the writer decided its laps by (BarCutLength of the
// decided line in metres) beside the length the generator's schedule cuts it to.
struct MeasuredLine {
  double writer = 0.0;
  drawgen::BarListRow scheduled;
  drawgen::BarLine line;
};

// The generator reads the job into the record Arrange measured (the job's lengths in metres, on
// its millimetre grid), and the one measuring of each line there gives the length Arrange measured.
void ExpectSameRecord(const BeamBarGeometry& arranged, const std::vector<BeamBar>& bars,
                      const BeamBarGeometry& read) {
  const double u = arranged.unitsPerMetre;
  const auto same = [u](const std::vector<double>& a, const std::vector<double>& b, const char* what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k] / u, b[k], 1e-6) << what << " " << k;
  };
  same(arranged.spanLengths, read.spanLengths, "span lengths");
  same(arranged.spanDepths, read.spanDepths, "depths");
  same(arranged.spanWidths, read.spanWidths, "widths");
  same(arranged.supportWidths, read.supportWidths, "supports");
  same(arranged.supportCages, read.supportCages, "cages");
  ASSERT_EQ(arranged.supportTurns.size(), read.supportTurns.size());
  for (std::size_t k = 0; k < arranged.supportTurns.size(); ++k) {
    EXPECT_NEAR(arranged.supportTurns[k].along / u, read.supportTurns[k].along, 1e-4) << "turn " << k;
    EXPECT_NEAR(arranged.supportTurns[k].across / u, read.supportTurns[k].across, 1e-4) << "turn " << k;
    EXPECT_NEAR(arranged.supportTurns[k].angle, read.supportTurns[k].angle, 1e-4) << "turn " << k;
  }
  EXPECT_EQ(arranged.hasCovers, read.hasCovers);
  EXPECT_NEAR(arranged.topCover / u, read.topCover, 1e-6);
  EXPECT_NEAR(arranged.bottomCover / u, read.bottomCover, 1e-6);
  EXPECT_NEAR(arranged.leastOverBar / u, read.leastOverBar, 1e-6);
  ASSERT_EQ(bars.size(), read.rows.size());
  for (std::size_t k = 0; k < bars.size(); ++k) {
    const BeamBar& a = bars[k];
    const BeamBar& r = read.rows[k];
    EXPECT_EQ(BarLayer(a), BarLayer(r)) << k;
    EXPECT_EQ(a.count, r.count) << k;
    EXPECT_EQ(a.diameter, r.diameter) << k;
    EXPECT_EQ(a.places, r.places) << k;
    EXPECT_EQ(a.levelSpan, r.levelSpan) << k;
    EXPECT_EQ(a.startSpan, r.startSpan) << k;
    EXPECT_EQ(a.endSpan, r.endSpan) << k;
    EXPECT_NEAR(a.startPos / u, r.startPos, 1e-6) << k;
    EXPECT_NEAR(a.endPos / u, r.endPos, 1e-6) << k;
    EXPECT_NEAR(a.startUp / u, r.startUp, 1e-6) << k;
    EXPECT_NEAR(a.endUp / u, r.endUp, 1e-6) << k;
    EXPECT_NEAR(BarCutLength(a, arranged) / u, BarCutLength(r, read), 1e-6) << k;
  }
}
std::vector<MeasuredLine> MeasuredLines(const Model& model, double stock) {
  const Model decided = qvtest::Decided(model, stock);
  const TDetailingMember& member = decided.DetailingMembers[1];
  const double u = model.LengthFactor;
  const BeamBarGeometry geometry = DecidedBarGeometry(decided, member, *member.Decisions);
  const std::vector<BeamBar> bars = DecidedLineBars(member, *member.Decisions);
  const drawgen::DrawingData data = qvtest::ReadJobBack(model, stock);
  std::vector<MeasuredLine> lines;
  EXPECT_EQ(data.BeamCount, 1);
  if (data.BeamCount != 1) return lines;
  const drawgen::dam_l_t& beam = data.Beams[1];
  EXPECT_EQ(static_cast<std::size_t>(beam.BarCount), bars.size());
  ExpectSameRecord(geometry, bars, drawgen::BeamRecordOf(beam));
  for (int k = 1; k <= beam.BarCount && k <= static_cast<int>(bars.size()); ++k) {
    lines.push_back({BarCutLength(bars[static_cast<std::size_t>(k - 1)], geometry) / u,
                     drawgen::BeamBarPiece(beam, beam.Bars[k], k), beam.Bars[k]});
  }
  return lines;
}

// The columns' design setting "C1": its cover (m), the largest bar it allows and its ties (mm).
void AddColumnSetting(Model& model, double cover, int largest, int tie) {
  TTKeBT columns;
  columns.Name = "C1";
  columns.Kind = "COT";
  columns.Cover1 = columns.Cover2 = cover;
  columns.MaxBarDiameter = largest;
  columns.StirrupDiameter = tie;
  model.ConcreteDesigns.Add(columns);
}

// The job's lines of bar kind `kind` (1 top row ... 4 bottom row).
int LinesOfKind(const std::vector<MeasuredLine>& lines, int kind) {
  int n = 0;
  for (const MeasuredLine& line : lines) n += line.line.Kind == kind ? 1 : 0;
  return n;
}

// Two spans of 5.25 m, 22 x 50, on columns 0.5 m along the beam, covers 40 mm to the centres; a top
// and a bottom corner pair of 16 mm over the whole beam; 11.7 m of stock.
// By hand: each end runs 0.25 - 0.04 = 0.21 m past its support's centre line; the top bar turns down
// from its row, 40 mm below the top, to the bottom row, 40 mm above the soffit: a leg of 0.42 m.
// Top: 10.5 + 2 x (0.21 + 0.42) = 11.76 m, longer than the stock: lapped, each piece within it.
// Bottom: 10.5 + 2 x 0.21 = 10.92 m measured at the cover alone. As decided its ends stand inside
// the top legs by the clear distance, 40 + 8 + 25 + 8 = 81 mm from the far face: 10.5 + 2 x 0.169 =
// 10.838 m, whole.
TEST(BarCutLengths, TheTopBarsOfTwoSpansOverTheStockAreLapped) {
  const Model model =
      Frame({0.0, 5.25, 10.5}, {0.5, 0.5, 0.5}, {{0.22, 0.5}, {0.22, 0.5}}, 0.04,
            {BarRunOf(1, 1, D16, 1, 0.0, 2, 1.0), BarRunOf(3, 1, D16, 1, 0.0, 2, 1.0)});
  // The whole bars as the writer measures them before it laps.
  const TDetailingMember& member = model.DetailingMembers[1];
  const BeamBarGeometry whole = BarGeometry(member, 1.0, MemberCovers{0.04, 0.04});
  EXPECT_NEAR(BarCutLength(MarkBar(member, member.Marks[1], 1.0), whole), 11.76, 1e-9);
  EXPECT_NEAR(BarCutLength(MarkBar(member, member.Marks[0], 1.0), whole), 10.92, 1e-9);
  for (const int unitsPerMetre : {1, 100, 1000}) {
    SCOPED_TRACE(unitsPerMetre);
    const Model scaled =
        Frame({0.0, 5.25, 10.5}, {0.5, 0.5, 0.5}, {{0.22, 0.5}, {0.22, 0.5}}, 0.04,
              {BarRunOf(1, 1, D16, 1, 0.0, 2, 1.0), BarRunOf(3, 1, D16, 1, 0.0, 2, 1.0)}, unitsPerMetre);
    const std::vector<MeasuredLine> lines = MeasuredLines(scaled, 11.7);
    EXPECT_GE(LinesOfKind(lines, 1), 3) << "the top pair lapped";
    EXPECT_EQ(LinesOfKind(lines, 4), 1) << "the bottom pair whole";
    for (const MeasuredLine& line : lines) {
      EXPECT_NEAR(line.writer, line.scheduled.TotalLength, 1e-6) << "kind " << line.line.Kind;
      EXPECT_LE(line.scheduled.TotalLength, 11.7 + 1e-9) << "kind " << line.line.Kind;
      if (line.line.Kind == 4) {
        EXPECT_NEAR(line.scheduled.TotalLength, 10.838, 1e-9);
      }
      if (line.line.Kind == 1 && line.line.StartPos == 0 && line.line.StartSpan == 1) {
        EXPECT_NEAR(line.scheduled.StartLeg, 0.42, 1e-9);
      }
    }
  }
}

// Two spans of 5 m, 22 x 60 then 30 x 45 with flush tops (the soffit steps 15 cm), on columns 0.65 m
// along the beam, covers 60 mm; a bottom pair of 16 in span 1, of 18 in span 2, a top pair of 14 over
// both. Neither bottom pair runs on: span 2's is the shallower but span 1 is narrower.
// By hand the 18 mm bars need 50 d = 0.90 m; the column holds them 0.65 - 0.06 = 0.59 m from its
// near face to the cover inside its far face, and they are bent up 0.90 - 0.59 = 0.31 m (more than
// 10 d, less than the 0.45 - 2 x 0.06 = 0.33 m of room). The schedule cuts them 0.325 - 0.06 =
// 0.265 m past the stepped column's centre line, 5 m, into the end column inside the top bars'
// legs (60 + 7 + 25 + 9 = 101 mm from its far face: 0.224 m) and the leg: 5.799 m, and 0.325 +
// 0.265 + 0.31 = 0.90 m of it held in the stepped column. The 16 mm bars need 0.80 m: 0.59 m and a
// leg of 0.21 m; 0.225 + 5 + 0.265 + 0.21 = 5.70 m.
TEST(BarCutLengths, WhereTheSoffitStepsTheDrawingHoldsTheAnchorageArrangeCounted) {
  const Model model = Frame({0.0, 5.0, 10.0}, {0.65, 0.65, 0.65}, {{0.22, 0.6}, {0.3, 0.45}}, 0.06,
                            {BarRunOf(1, 1, D16, 1, 0.0, 1, 1.0), BarRunOf(1, 1, D18, 2, 0.0, 2, 1.0),
                             BarRunOf(3, 1, D14, 1, 0.0, 2, 1.0)});
  const Model decided = qvtest::Decided(model, 11.7);
  EXPECT_TRUE(decided.DetailingMembers[1].Decisions->ShortAnchorages.empty());
  const std::vector<MeasuredLine> lines = MeasuredLines(model, 11.7);
  int bottom = 0;
  for (const MeasuredLine& line : lines) {
    EXPECT_NEAR(line.writer, line.scheduled.TotalLength, 1e-6) << "kind " << line.line.Kind;
    if (line.line.Kind != 4) continue;
    ++bottom;
    const bool span2 = line.line.StartSpan == 2;
    const double leg = span2 ? 0.31 : 0.21;
    EXPECT_NEAR(span2 ? line.scheduled.StartLeg : line.scheduled.EndLeg, leg, 1e-9);
    EXPECT_NEAR(span2 ? line.line.StartUp : line.line.EndUp, leg, 1e-9);
    EXPECT_NEAR(line.scheduled.TotalLength, 5.0 + 0.265 + (span2 ? 0.224 : 0.225) + leg, 1e-9);
    // Held in the stepped column from its near face: half its width, the run past its centre line
    // and the leg.
    EXPECT_NEAR(0.325 + 0.265 + leg, span2 ? 0.90 : 0.80, 1e-9);
  }
  EXPECT_EQ(bottom, 2);
}

// Three spans of 6 m, 22 x 50, 30 x 50 and 22 x 50, on columns 0.4 m along the beam, covers 25 mm
// (second rows of 14 mm over column 2 and of 16 mm at column 4 too),
// the code's least concrete 20 mm over a bar (and its diameter) and 15 mm over the 8 mm stirrups:
// the bars that run through the inner columns are cranked across the plan where the width changes,
// and a top corner pair of 16 mm is cranked where a 25 mm middle bar beside it in span 1 holds its
// row at 25 + 12.5 = 37.5 mm below the top; in span 2 the pair stands at 15 + 8 + 8 = 31 mm. Bottom and top pairs over the whole
// beam are longer than the stock and lapped; in every unit each line's cut length is the
// schedule's, and no piece is longer than the stock.
// By hand a corner pair's bars stand at their rows' edge on either side of an inner column, so they
// move (0.30 - 0.22) / 2 = 0.04 m aside there, at 1 in 6: sqrt(0.24^2 + 0.04^2) - 0.24 = 3.31 mm.
// A top piece from the end column into span 2 ends where a 16 mm bar's row would stand, 15 + 8 + 8
// = 31 mm inside the far face, 0.2 - 0.031 = 0.169 m past the column's centre line, and turns down from its row, 37.5 mm below the top in span 1, to the bottom row of 20 mm
// bars, 15 + 8 + 10 = 33 mm over the soffit: a leg of 0.4295 m; at column 2 it rises 6.5 mm to its
// row in span 2 over the column's 0.4 m: sqrt(0.4^2 + 0.0065^2) - 0.4 = 0.053 mm; and it is
// cranked across the plan there.
TEST(BarCutLengths, EveryLineOfALappedBeamWithCranksIsCutAsTheWriterMeasuredIt) {
  const std::vector<TBarRun> marks{BarRunOf(1, 1, D20, 1, 0.0, 3, 1.0), BarRunOf(3, 1, D16, 1, 0.0, 3, 1.0),
                                   BarRunOf(3, 2, D25, 1, 0.7, 1, 1.0), BarRunOf(1, 2, D18, 2, 0.2, 2, 0.8),
                                   BarRunOf(4, 1, D14, 1, 0.7, 2, 0.3), BarRunOf(2, 1, D16, 3, 0.0, 3, 0.3)};
  EXPECT_NEAR(CrankAddition(6 * 0.04, 0.04), 0.00331, 1e-5);
  for (const int unitsPerMetre : {1, 100, 1000}) {
    SCOPED_TRACE(unitsPerMetre);
    const Model model = Frame({0.0, 6.0, 12.0, 18.0}, {0.4, 0.4, 0.4, 0.4}, {{0.22, 0.5}, {0.3, 0.5}, {0.22, 0.5}},
                              0.025, marks, unitsPerMetre);
    const std::vector<MeasuredLine> lines = MeasuredLines(model, 11.7);
    EXPECT_GE(LinesOfKind(lines, 1), 3);
    EXPECT_GE(LinesOfKind(lines, 4), 3);
    int cranked = 0;
    int handMeasured = 0;
    for (const MeasuredLine& line : lines) {
      EXPECT_NEAR(line.writer, line.scheduled.TotalLength, 1e-6)
          << "kind " << line.line.Kind << " spans " << line.line.StartSpan << ".." << line.line.EndSpan;
      EXPECT_LE(line.scheduled.TotalLength, 11.7 + 1e-9);
      cranked += line.scheduled.Crank != 0 ? 1 : 0;
      if (line.line.Kind == 1 && line.line.StartSpan == 1 && line.line.StartPos == 0 && line.line.EndSpan == 2) {
        const double cranks = CrankAddition(0.4, 0.0065) + CrankAddition(0.24, 0.04);
        EXPECT_NEAR(line.scheduled.StartLeg, 0.4295, 1e-9);
        EXPECT_NEAR(line.scheduled.TotalLength, 6.0 + line.line.EndPos + 0.169 + 0.4295 + cranks, 1e-9);
        ++handMeasured;
      }
    }
    EXPECT_GT(cranked, 0);
    EXPECT_GT(handMeasured, 0);
  }
}

// Side bars run through a soffit step (80 then 70 cm deep, 7 m spans on 0.4 m columns, covers 40 mm)
// and lapped: every line, the side bars' cranked pieces too, is cut as the writer measured it. By
// hand the pair of 14 mm side bars stands at half the depth, 400 then 350 mm below the flush top:
// each piece through the step is cranked 50 mm across the column, sqrt(0.4^2 + 0.05^2) - 0.4 =
// 3.11 mm longer. At the end columns the side bars end inside the top bars' legs (40 mm in) by the
// clear distance: 40 + 8 + 25 + 7 = 80 mm from the far face.
TEST(BarCutLengths, LappedSideBarsThroughAStepAreCutAsTheWriterMeasuredThem) {
  const Model model = Frame({0.0, 7.0, 14.0}, {0.4, 0.4, 0.4}, {{0.3, 0.8}, {0.3, 0.7}}, 0.04,
                            {BarRunOf(1, 1, D20, 1, 0.0, 1, 1.0), BarRunOf(1, 1, D20, 2, 0.0, 2, 1.0),
                             BarRunOf(3, 1, D16, 1, 0.0, 2, 1.0), BarRunOf(SideBarLayer, 1, D14, 1, 0.0, 2, 1.0, 2)});
  const std::vector<MeasuredLine> lines = MeasuredLines(model, 11.7);
  int side = 0;
  for (const MeasuredLine& line : lines) {
    EXPECT_NEAR(line.writer, line.scheduled.TotalLength, 1e-6)
        << "kind " << line.line.Kind << " x" << line.line.Count << " spans " << line.line.StartSpan << ".."
        << line.line.EndSpan;
    EXPECT_LE(line.scheduled.TotalLength, 11.7 + 1e-9);
    side += line.line.Kind == SideBarLayer ? 1 : 0;
    if (line.line.Kind == SideBarLayer && line.line.StartSpan == 1 && line.line.EndSpan == 2) {
      EXPECT_NEAR(std::fabs(line.scheduled.Crank), 0.05, 1e-9);
      EXPECT_NEAR(line.scheduled.TotalLength,
                  7.0 - line.line.StartPos + line.line.EndPos + (line.line.StartPos == 0 ? 0.2 - 0.08 : 0.0) +
                      (std::fabs(line.line.EndPos - 7.0) < 1e-9 ? 0.2 - 0.08 : 0.0) + CrankAddition(0.4, 0.05),
                  1e-9);
    }
  }
  EXPECT_GE(side, 2);
}

// One span of 6 m, 30 x 70, covers 25 mm, on 60 x 60 columns whose setting allows bars up to 28 mm
// at 40 mm cover with 8 mm ties; a top corner pair of 32 mm, a bottom one of 22 mm.
// By hand the columns' bars stand max(40, 28 + 14, 15 + 8 + 14) = 42 mm in, their inner faces
// 56 mm. The top row stands max(25, 32 + 16, 23 + 16) = 48 mm below the top, the bottom row 34 mm
// over the soffit. The top leg stands inside the columns' bars: 56 + 16 = 72 mm from a column's
// outer face (not at its own 48), 0.3 - 0.072 = 0.228 m past its centre line, down 0.7 - 0.048 -
// 0.034 = 0.618 m: 6 + 2 x (0.228 + 0.618) = 7.692 m. The bottom bars end inside the legs by the
// clear distance, max(25, 32) mm: 72 + 16 + 32 + 11 = 131 mm from the face, 0.169 m past the centre
// line: 6.338 m. A decision saved before the cages were decided keeps the ends at the 25 mm cover:
// 6 + 2 x (0.275 + 0.618) = 7.786 m and 6.55 m.
TEST(BarCutLengths, BarEndsAndLegsStandInsideTheColumnsBarsAndTheLegsPassClearOfTheBottomEnds) {
  Model model = Frame({0.0, 6.0}, {0.6, 0.6}, {{0.3, 0.7}}, 0.025,
                      {BarRunOf(3, 1, 13, 1, 0.0, 1, 1.0), BarRunOf(1, 1, 9, 1, 0.0, 1, 1.0)});
  AddColumnSetting(model, 0.04, 28, 8);
  TTDThanh section;
  section.Name = "C60X60";
  section.Values[0] = section.Values[1] = 0.6;
  model.Sections.Add(section);
  for (int k = 0; k < 2; ++k) {
    model.DetailingMembers[1].Supports[static_cast<std::size_t>(k)].Node = static_cast<std::uint16_t>(101 + k);
    TGraphLine column;
    column.Number = 51 + k;
    column.NodeI = static_cast<std::uint16_t>(201 + k);
    column.NodeJ = static_cast<std::uint16_t>(101 + k);
    column.DesignName = "C1";
    column.SectionName = "C60X60";
    model.Members.push_back(column);
  }
  // By a walk of the model's members, and from the joints' members indexed once, as Arrange finds them.
  for (const std::vector<double>& cages : {SupportCagesOf(model, model.DetailingMembers[1]),
                                           SupportCagesOf(JointMembers(model), model.DetailingMembers[1])}) {
    ASSERT_EQ(cages.size(), 2u);
    EXPECT_NEAR(cages[0], 0.056, 1e-12);
    EXPECT_NEAR(cages[1], 0.056, 1e-12);
  }

  const std::vector<MeasuredLine> lines = MeasuredLines(model, 11.7);
  ASSERT_EQ(lines.size(), 2u);
  for (const MeasuredLine& line : lines) {
    const bool top = line.line.Kind == 1;
    EXPECT_NEAR(line.writer, line.scheduled.TotalLength, 1e-6) << "kind " << line.line.Kind;
    EXPECT_NEAR(line.scheduled.TotalLength, top ? 7.692 : 6.338, 1e-9) << "kind " << line.line.Kind;
    EXPECT_NEAR(line.scheduled.StartLeg, top ? 0.618 : 0.0, 1e-9);
  }

  Model earlier = qvtest::Decided(model, 11.7);
  earlier.DetailingMembers[1].Decisions->SupportCages.clear();
  const drawgen::DrawingData data = qvtest::ReadDecidedJobBack(earlier, 11.7);
  ASSERT_EQ(data.BeamCount, 1);
  const drawgen::dam_l_t& beam = data.Beams[1];
  ASSERT_EQ(beam.BarCount, 2);
  for (int k = 1; k <= beam.BarCount; ++k) {
    const bool top = beam.Bars[k].Kind == 1;
    EXPECT_NEAR(drawgen::BeamBarPiece(beam, beam.Bars[k], k).TotalLength, top ? 7.786 : 6.55, 1e-9);
  }
}

// One span of 6 m, 30 x 60, covers 35 mm, on columns turned to its line: at its start a 40 x 40
// column turned +30 degrees (BETA=30), at its end a 30 x 50 one (0.50 along its axis 2) turned
// -25 degrees, each support the chord of the beam's line through the column (0.4 / cos 30,
// 0.5 / cos 25, to the millimetre as the job gives it: the ends do not depend on it); the columns' settings allow bars up to 25 mm at 35 mm cover with 8 mm ties: their
// bars' inner faces max(35, 25 + 12.5, 23 + 12.5) + 12.5 = 50 mm in. A top corner pair of 25 mm
// (centres 37.5 mm below the top) and a bottom one of 16 mm (35 mm over the soffit); the side inset
// is the Ø16's, 27 mm, so the Ø25 stand 110.5 mm off the beam's line and the Ø16 115 mm. By hand
// from the rotated rectangles (core's measuring test works the same points): the Ø25 legs 0.0836 m
// past the start's centre and 0.0299 m short of the end's, each 0.6 - 0.0375 - 0.035 = 0.5275 m
// down: 6 + 0.0836 - 0.0299 + 2 x 0.5275 = 7.1087 m; the Ø16 inside those legs by 25 mm, 0.0381 m
// past the start's centre and 0.0754 m short of the end's: 5.9627 m. Arrange decides the columns
// with the bars, the job carries them, the generator reads them back and cuts the same lengths.
TEST(BarCutLengths, AtTurnedColumnsTheBarsEndByTheColumnsOwnFaces) {
  Model model = Frame({0.0, 6.0}, {0.462, 0.552}, {{0.3, 0.6}}, 0.035,
                      {BarRunOf(3, 1, D25, 1, 0.0, 1, 1.0), BarRunOf(1, 1, D16, 1, 0.0, 1, 1.0)});
  AddColumnSetting(model, 0.035, 25, 8);
  TTDThanh square;
  square.Name = "C40X40";
  square.Values[0] = square.Values[1] = 0.4;
  model.Sections.Add(square);
  TTDThanh oblong;
  oblong.Name = "C30X50";
  oblong.Values[0] = 0.3;
  oblong.Values[1] = 0.5;
  model.Sections.Add(oblong);
  for (int k = 0; k < 2; ++k) {
    TGraphNode top, foot;
    top.Number = static_cast<std::uint16_t>(101 + k);
    foot.Number = static_cast<std::uint16_t>(201 + k);
    top.X = foot.X = 6.0 * k;
    foot.Z = -4.0;
    model.Nodes.push_back(top);
    model.Nodes.push_back(foot);
    model.DetailingMembers[1].Supports[static_cast<std::size_t>(k)].Node = top.Number;
    TGraphLine column;
    column.Number = 51 + k;
    column.NodeI = foot.Number;
    column.NodeJ = top.Number;
    column.DesignName = "C1";
    column.SectionName = k == 0 ? "C40X40" : "C30X50";
    column.AxisData[0] = k == 0 ? 30.0 : -25.0;
    model.Members.push_back(column);
  }
  // The beam's member between the columns' heads.
  model.Members[0].NodeI = 101;
  model.Members[0].NodeJ = 102;
  const std::vector<TurnedColumn> turns = SupportTurnsOf(model, model.DetailingMembers[1]);
  ASSERT_EQ(turns.size(), 2u);
  EXPECT_NEAR(turns[0].along, 0.4, 1e-12);
  EXPECT_NEAR(turns[0].across, 0.4, 1e-12);
  EXPECT_NEAR(turns[0].angle, 30.0, 1e-9);
  EXPECT_NEAR(turns[1].along, 0.5, 1e-12);
  EXPECT_NEAR(turns[1].across, 0.3, 1e-12);
  EXPECT_NEAR(turns[1].angle, -25.0, 1e-9);

  const std::vector<MeasuredLine> lines = MeasuredLines(model, 11.7);
  ASSERT_EQ(lines.size(), 2u);
  for (const MeasuredLine& line : lines) {
    const bool top = line.line.Kind == 1;
    EXPECT_NEAR(line.writer, line.scheduled.TotalLength, 1e-3) << "kind " << line.line.Kind;
    EXPECT_NEAR(line.scheduled.TotalLength, top ? 7.1087 : 5.9627, 1e-3) << "kind " << line.line.Kind;
  }

  // Columns standing square to the beam keep no turns: the ends by the support's far face.
  for (TGraphLine& column : model.Members) column.AxisData[0] = column.AxisData[0] == 30.0 ? 90.0 : 0.0;
  EXPECT_TRUE(SupportTurnsOf(model, model.DetailingMembers[1]).empty());
}

// A beam whose design gives no covers is measured at the fixed cover: 50 mm inside the far face,
// a top leg 100 mm short of the depth, as before.
TEST(BarCutLengths, WithoutCoversTheBarsEndAtTheFixedCover) {
  Model model = Frame({0.0, 5.25, 10.5}, {0.5, 0.5, 0.5}, {{0.22, 0.5}, {0.22, 0.5}}, 0.0,
                      {BarRunOf(1, 1, D16, 1, 0.0, 2, 1.0), BarRunOf(3, 1, D16, 1, 0.0, 2, 1.0)});
  const std::vector<MeasuredLine> lines = MeasuredLines(model, 11.7);
  ASSERT_EQ(lines.size(), 2u) << "11.70 m: within the stock";
  for (const MeasuredLine& line : lines) {
    EXPECT_NEAR(line.writer, line.scheduled.TotalLength, 1e-6);
    EXPECT_NEAR(line.scheduled.TotalLength, line.line.Kind == 1 ? 11.70 : 10.90, 1e-9);
  }
  EXPECT_NEAR(FixedBarEndCover, 0.05, 0);
}

}  // namespace
