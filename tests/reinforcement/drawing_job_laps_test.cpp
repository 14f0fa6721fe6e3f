// Beam bars longer than the stock in the drawing job: the job is read back by the generator's own
// reader and bar list, which measure every piece independently of the writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../drawgen/QvtdxfRun.h"
#include "DrawingJobFixture.h"
#include "DxfBarPlaces.h"
#include "reinforcement/DrawableMembers.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/MaterialLibrary.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/BeamLaps.h"
#include "reinforcement/BeamLapPlacing.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/StockLengthSetting.h"
#include "shell/Settings.h"

using namespace quorvat;
using qvtest::BarRunOf;
using namespace qvtest::bar_index;

namespace {

// A beam "D-T1" on supports at `positions` (m) `widths` wide, its spans `sections` (b, h), designed
// with B20 concrete and AII bars (TCVN 356-2005), with `marks`.
Model Frame(const std::vector<double>& positions, const std::vector<double>& widths,
            const std::vector<std::pair<double, double>>& sections, const std::vector<TBarRun>& marks) {
  TTKeBT design;
  design.Name = "D1";
  design.Grade = "B20";
  design.MainBarGroup = "AII";
  Model model = qvtest::BeamOnSupports(design, positions, widths, sections, marks);
  model.ConcreteCode = 3;
  model.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
  model.SteelLibrary = BuiltInSteelLibrary();
  return model;
}

// A beam of three spans 6 + 4.5 + 6 m, 25 x 50, on columns 0.3, 0.4, 0.4 and 0.3 m wide. Marks: 2
// bottom bars of 16 and 2 top bars of 14 over the whole beam, one bottom bar of 25 in span 2 alone.
Model ThreeSpanFrame() {
  return Frame({0.0, 6.0, 10.5, 16.5}, {0.3, 0.4, 0.4, 0.3}, {{0.25, 0.5}, {0.25, 0.5}, {0.25, 0.5}},
               {BarRunOf(1, 1, D16, 1, 0.0, 3, 1.0), BarRunOf(3, 1, D14, 1, 0.0, 3, 1.0), BarRunOf(1, 2, D25, 2, 0.0, 2, 1.0)});
}


// Total cut length of all pieces of each diameter, per beam, as the generator's schedule counts it.
std::map<int, double> LengthByDiameter(const drawgen::dam_l_t& beam) {
  std::map<int, double> total;
  for (int r = 1; r <= beam.BarListCount; ++r) {
    const auto& row = beam.BarList[r];
    if (row.Shape != 6) total[row.Diameter] += row.Count * row.TotalLength;
  }
  return total;
}

// The rows of every beam section of a drawing as an outside reader (ezdxf) finds them: per
// section (its top edge an outline line `width` mm long) its rows' dots, x across from the left
// face and diameter in mm, left to right, and whether the row is the top's.
struct SectionRow {
  bool top = false;
  std::vector<std::pair<double, double>> dots;
};
std::vector<SectionRow> SectionRows(const std::filesystem::path& dxf, double width, double depth) {
  const auto [dots, edges] = qvtest::ReadDxfBarPlaces(dxf);
  const double unit = 20;  // mm to a drawing unit of the sections
  std::vector<SectionRow> rows;
  for (const auto& edge : edges) {
    if (std::abs((edge[1] - edge[0]) * unit - width) > 0.05) continue;
    std::map<long, SectionRow> byLevel;
    for (const auto& d : dots) {
      const double down = (edge[2] - d[1]) * unit;
      if (!(d[0] > edge[0] && d[0] < edge[1] && down > 0 && down < depth)) continue;
      SectionRow& row = byLevel[std::lround(down * 10)];
      row.top = down < depth / 2;
      row.dots.emplace_back((d[0] - edge[0]) * unit, d[2] * unit);
    }
    for (auto& [level, row] : byLevel) {
      std::sort(row.dots.begin(), row.dots.end());
      rows.push_back(row);
    }
  }
  return rows;
}

// LKH D1's bottom row drawn: three spans of 7 m, 30 x 70, bottom 2 Ø22 corners + 2 Ø22 + Ø18
// through the whole 21 m (past the 11.7 m stock: every bar lapped), cover 25 mm, 8 mm stirrups.
// Every section's rows, read with ezdxf from the drawing, keep 25 mm clear (30 on top) beside
// every bar and lap pair, and some section cuts a lap, its pair touching.
TEST(DrawingJobLaps, EverySectionAtALapKeepsThePairAndItsNeighboursClear) {
  Model model = Frame({0.0, 7.0, 14.0, 21.0}, {0.3, 0.3, 0.3, 0.3}, {{0.3, 0.7}, {0.3, 0.7}, {0.3, 0.7}},
                      {BarRunOf(1, 1, D22, 1, 0.0, 3, 1.0), BarRunOf(1, 3, D22, 1, 0.0, 3, 1.0),
                       BarRunOf(1, 2, D18, 1, 0.0, 3, 1.0), BarRunOf(3, 1, D22, 1, 0.0, 3, 1.0)});
  for (TTKeBT& design : model.ConcreteDesigns) design.Cover1 = design.Cover2 = 0.025;
  std::ostringstream job;
  WriteDrawingJob(qvtest::Decided(model, 11.7), job, 11.7);
  const drawgentest::ProgramRun run = drawgentest::RunOnJob(job.str());
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::vector<SectionRow> rows = SectionRows(drawgentest::ModelFolder() / "frame.dxf", 300, 700);
  ASSERT_FALSE(rows.empty());
  int pairs = 0;
  for (const SectionRow& row : rows) {
    for (std::size_t k = 1; k < row.dots.size(); ++k) {
      const auto& [x0, d0] = row.dots[k - 1];
      const auto& [x1, d1] = row.dots[k];
      const double clear = x1 - x0 - (d0 + d1) / 2;
      if (std::abs(clear) < 0.05) {
        ++pairs;  // a lap's two pieces, touching
        continue;
      }
      EXPECT_GE(clear, LeastClearSpacing(row.top, std::max(d0, d1) / 10) * 10 - 0.05)
          << (row.top ? "top" : "bottom") << " row, bars at " << x0 << " and " << x1;
    }
  }
  EXPECT_GT(pairs, 0) << "no section cuts a lap";
}

TEST(DrawingJobLaps, NoPieceIsLongerThanTheStockAndEveryLapIsTheCodesLength) {
  const Model model = ThreeSpanFrame();
  const drawgen::DrawingData data = qvtest::ReadJobBack(model, 11.7);
  ASSERT_EQ(data.BeamCount, 1);
  const drawgen::dam_l_t& beam = data.Beams[1];
  // The two bars of each long mark lapped apart, each in two pieces (four lines); the short one whole.
  ASSERT_EQ(beam.BarCount, 9);
  for (int r = 1; r <= beam.BarListCount; ++r) {
    EXPECT_LE(beam.BarList[r].TotalLength, 11.7 + 1e-9) << "row " << r;
  }
  // Laps by hand: (0.9 x 2800 / 115 + 11) d = 32.91 d: 526.6 mm for 16 and 460.8 mm for 14, each
  // rounded up to 10 mm.
  // The laps as the generator finds them: four, each the code's length, each lapping one bar; the
  // laps of a face's two bars stand at least 1.3 laps apart centre to centre, so that no section
  // laps more than half the bars.
  const std::map<int, double> laps{{16, 0.53}, {14, 0.47}};
  const std::vector<drawgen::BarLap> found = drawgen::BeamBarLaps(beam);
  ASSERT_EQ(found.size(), 4u);
  for (const drawgen::BarLap& lap : found) {
    const auto& bar = beam.Bars[lap.first];
    EXPECT_NEAR(lap.to - lap.from, laps.at(bar.Diameter), 1e-9) << bar.Diameter;
    EXPECT_EQ(bar.Count, 1);
    for (const drawgen::BarLap& other : found) {
      if (&other == &lap || beam.Bars[other.first].Kind != bar.Kind) continue;
      EXPECT_GE(std::fabs((lap.from + lap.to) / 2 - (other.from + other.to) / 2), 1.3 * laps.at(bar.Diameter) - 1e-9);
    }
  }
}

TEST(DrawingJobLaps, TheScheduleCountsTheLaps) {
  const Model model = ThreeSpanFrame();
  const std::map<int, double> whole = LengthByDiameter(qvtest::ReadJobBack(model, 30.0).Beams[1]);  // nothing lapped
  const std::map<int, double> lapped = LengthByDiameter(qvtest::ReadJobBack(model, 11.7).Beams[1]);
  // Bottom 16: 16.5 + 2 x (0.15 - 0.05) = 16.7 m a bar; top 14 adds legs of 0.5 - 0.1: 17.5 m.
  EXPECT_NEAR(whole.at(16), 2 * 16.7, 1e-9);
  EXPECT_NEAR(whole.at(14), 2 * 17.5, 1e-9);
  // Lapped, each bar is longer by its lap; the short bar of 25 (4.5 + 2 x 0.15) is not touched.
  EXPECT_NEAR(lapped.at(16), 2 * (16.7 + 0.53), 1e-9);
  EXPECT_NEAR(lapped.at(14), 2 * (17.5 + 0.47), 1e-9);
  EXPECT_NEAR(lapped.at(25), whole.at(25), 1e-12);
  EXPECT_NEAR(lapped.at(25), 4.8, 1e-9);
}

TEST(DrawingJobLaps, TheStockLengthComesFromQvtIni) {
  const std::filesystem::path folder = qvtest::TestHome() / "stock";
  std::filesystem::create_directories(folder);
  std::filesystem::remove(folder / QvtIniName);
  EXPECT_EQ(ReadStockLength(folder.string()), DefaultStockLength);
  // Saved beside the recent files, which stay as they were.
  qvtest::WriteBytes(folder / QvtIniName, "[Files]\r\nMRU1=C:\\A.QVM\r\n");
  ASSERT_TRUE(SaveStockLength(folder.string(), 6.0));
  EXPECT_EQ(ReadStockLength(folder.string()), 6.0);
  RecentFileList recent = RecentFileList::InWorkFolder(folder.string());
  recent.Load();
  EXPECT_EQ(recent.Files(), std::vector<std::string>{"C:\\A.QVM"});
  // A value that is no length, or one out of range, reads as the default.
  for (const char* bad : {"abc", "0", "2.9", "30.1", ""}) {
    qvtest::WriteBytes(folder / QvtIniName, std::string("[DrawingOptions]\r\nStockLength=") + bad + "\r\n");
    EXPECT_EQ(ReadStockLength(folder.string()), DefaultStockLength) << bad;
  }

  // Arrange takes the work folder's setting: with 6 m of stock the 16.7 m bottom bars go in
  // three pieces or more, none longer than 6 m.
  ASSERT_TRUE(SaveStockLength(folder.string(), 6.0));
  Model model = ThreeSpanFrame();
  model.WorkFolder = folder.string();
  qvtest::RecordingReporter reporter;
  const std::string path = (folder / "frame.dlt").string();
  ASSERT_TRUE(WriteDrawingJobFile(qvtest::Decided(model, ReadStockLength(model.WorkFolder)), path, reporter));
  drawgen::JobFile file;
  drawgen::DrawingData data;
  ASSERT_TRUE(drawgen::OpenJobFile(path, file, reporter));
  ASSERT_TRUE(drawgen::ReadJobHeader(file, data, reporter));
  ASSERT_TRUE(drawgen::ReadBeamsAndColumns(file, data, reporter));
  drawgen::BuildBeamBarList(data, 1);
  int bottom16 = 0;
  for (int i = 1; i <= data.Beams[1].BarCount; ++i) bottom16 += data.Beams[1].Bars[i].Diameter == 16 ? 1 : 0;
  EXPECT_GE(bottom16, 3);
  for (int r = 1; r <= data.Beams[1].BarListCount; ++r) EXPECT_LE(data.Beams[1].BarList[r].TotalLength, 6.0 + 1e-9);
}

}  // namespace

namespace {

// Two bays 7.2 + 5.4 m: a 30 x 70 beam meeting a 25 x 45 one with flush tops (the soffit steps
// 25 cm) over a 0.3 m column, 0.5 m columns outside; a bottom pair of 18 mm over both spans. By
// hand, the anchorage of an 18 mm AII bar in B20 in tension is (0.7 x 2800 / 115 + 11) d = 28.04 d
// = 504.8 mm, 510 mm on the 10 mm grid; the column gives 300 - 50 = 250 mm straight. The deep
// span's bar stops in the column (7.2 m and 0.10 m into it: 7.5 m along) and is bent up there by
// 510 - 250 = 260 mm (more than 10 d = 180 mm, less than the 700 - 2 x 50 = 600 mm of room): 7.76 m
// cut, and nothing to say. The shallow span's bar, which lies inside the deeper beam, runs back
// straight until 510 mm from the column's face on its side: from 7.2 + 0.15 - 0.51 = 6.84 m of
// span 1.
// With 25 mm bars in a 30 x 45 beam stepping to 30 x 30 the anchorage is 28.04 x 25 = 701 mm, 710
// mm; 250 mm straight and a leg of 460 mm would be needed, but only 450 - 100 = 350 mm fit: the
// beam is not drawn, and Export says 250 + 350 = 600 mm of the 710 mm.
TEST(DrawingJobLaps, BottomBarsStopWhereTheSoffitStepsBentUpWhereTheSupportIsShort) {
  struct Case {
    const char* what;
    double deep, shallow;  // depths, m
    int diameter;
    double leg, cut, back;  // m
    const char* given;      // "" when nothing is said
    const char* needed;
  };
  const Case cases[] = {
      {"18 mm, 70 to 45 cm", 0.7, 0.45, D18, 0.26, 7.76, 6.84, "", ""},
      {"25 mm, 45 to 30 cm", 0.45, 0.30, D25, 0.35, 7.85, 7.2 + 0.15 - 0.71, "600", "710"},
  };
  for (const Case& c : cases) {
    const Model model =
        Frame({0.0, 7.2, 12.6}, {0.5, 0.3, 0.5}, {{0.3, c.deep}, {0.3, c.shallow}},
              {BarRunOf(1, 1, c.diameter, 1, 0.0, 2, 1.0), BarRunOf(3, 1, D16, 1, 0.0, 2, 1.0)});
    std::ostringstream job;
    std::vector<std::string> notes;
    const Model decided = qvtest::Decided(model);
    WriteDrawingJob(decided, job, 11.7, &notes);
    EXPECT_TRUE(notes.empty()) << c.what << ": " << (notes.empty() ? "" : notes[0]);
    if (*c.given != '\0') {
      // Left out as decided with the bars, and Export says why: the member, then the anchorage.
      const std::vector<std::string> said = LeftOutLines(decided);
      ASSERT_EQ(said.size(), 2u) << c.what;
      EXPECT_NE(said[1].find("D-T1"), std::string::npos) << said[1];
      EXPECT_NE(said[1].find(c.given), std::string::npos) << said[1];
      EXPECT_NE(said[1].find(c.needed), std::string::npos) << said[1];
      EXPECT_NE(job.str().find("\r\n0  0  0\r\n"), std::string::npos) << c.what << ": the beam is left out";
      continue;
    }

    const drawgen::DrawingData data = qvtest::ReadJobBack(model, 11.7);
    const drawgen::dam_l_t& beam = data.Beams[1];
    std::vector<const drawgen::BarLine*> bottom;
    for (int n = 1; n <= beam.BarCount; ++n) {
      if (beam.Bars[n].Kind == 4) bottom.push_back(&beam.Bars[n]);
    }
    ASSERT_EQ(bottom.size(), 2u) << c.what;
    EXPECT_EQ(bottom[0]->StartSpan, 1);
    EXPECT_NEAR(bottom[0]->StartPos, 0.0, 1e-9);
    EXPECT_EQ(bottom[0]->EndSpan, 1);
    EXPECT_NEAR(bottom[0]->EndPos, 7.2, 1e-9);
    EXPECT_NEAR(bottom[0]->StartUp, 0.0, 1e-9) << c.what;
    EXPECT_NEAR(bottom[0]->EndUp, c.leg, 1e-9) << c.what;
    EXPECT_EQ(bottom[1]->StartSpan, 1);
    EXPECT_NEAR(bottom[1]->StartPos, c.back, 1e-9) << c.what;
    EXPECT_EQ(bottom[1]->EndSpan, 2);
    EXPECT_NEAR(bottom[1]->EndPos, 5.4, 1e-9);
    EXPECT_NEAR(bottom[1]->StartUp + bottom[1]->EndUp, 0.0, 1e-9) << c.what;
    // The schedule's row: 0.25 - 0.05 into the end column, 7.2 along, 0.15 - 0.05 into the middle
    // one, and the leg.
    const drawgen::BarListRow row = drawgen::BeamBarPiece(beam, *bottom[0], 1);
    EXPECT_NEAR(row.TotalLength, c.cut, 1e-9) << c.what;
    EXPECT_NEAR(row.EndLeg, c.leg, 1e-9) << c.what;
    EXPECT_NEAR(row.StartLeg, 0.0, 1e-9) << c.what;
  }
}

// Bars of one span that end where the soffit steps are anchored as the bars through it are: the
// same two bays with a 20 mm bar in each span alone. By hand 28.04 x 20 = 561 mm, 570 on the grid:
// the deep span's bar runs 250 mm into the 0.3 m column and is bent up 570 - 250 = 320 mm; the
// shallow span's runs back from the column's far face 570 mm, to 7.2 + 0.15 - 0.57 = 6.78 m of span
// 1. Where the soffit steps the other way (45 to 70 cm) the roles change sides.
TEST(DrawingJobLaps, BarsOfOneSpanEndingWhereTheSoffitStepsAreAnchored) {
  for (const bool deepFirst : {true, false}) {
    SCOPED_TRACE(deepFirst ? "70 to 45" : "45 to 70");
    const double first = deepFirst ? 0.7 : 0.45, second = deepFirst ? 0.45 : 0.7;
    const Model model =
        Frame({0.0, 7.2, 12.6}, {0.5, 0.3, 0.5}, {{0.3, first}, {0.3, second}},
              {BarRunOf(1, 1, D16, 1, 0.0, 2, 1.0), BarRunOf(1, 2, D20, 1, 0.0, 1, 1.0), BarRunOf(1, 2, D20, 2, 0.0, 2, 1.0),
               BarRunOf(3, 1, D16, 1, 0.0, 2, 1.0)});
    std::vector<std::string> notes;
    std::ostringstream job;
    WriteDrawingJob(qvtest::Decided(model, 20.0), job, 20.0, &notes);
    EXPECT_TRUE(notes.empty()) << notes[0];
    const drawgen::DrawingData data = qvtest::ReadJobBack(model, 20.0);
    ASSERT_EQ(data.BeamCount, 1);
    const drawgen::dam_l_t& beam = data.Beams[1];
    std::vector<const drawgen::BarLine*> spanBars;
    for (int n = 1; n <= beam.BarCount; ++n) {
      if (beam.Bars[n].Kind == 4 && beam.Bars[n].Diameter == 20) spanBars.push_back(&beam.Bars[n]);
    }
    ASSERT_EQ(spanBars.size(), 2u);
    const drawgen::BarLine& one = *spanBars[0];
    const drawgen::BarLine& two = *spanBars[1];
    if (deepFirst) {
      EXPECT_EQ(one.EndSpan, 1);
      EXPECT_NEAR(one.EndPos, 7.2, 1e-9);
      EXPECT_NEAR(one.EndUp, 0.32, 1e-9);
      EXPECT_EQ(two.StartSpan, 1);
      EXPECT_NEAR(two.StartPos, 6.78, 1e-9);
      EXPECT_NEAR(two.StartUp, 0.0, 1e-9);
    } else {
      EXPECT_EQ(one.EndSpan, 2);
      EXPECT_NEAR(one.EndPos, 0.57 - 0.15, 1e-9);
      EXPECT_NEAR(one.EndUp, 0.0, 1e-9);
      EXPECT_EQ(two.StartSpan, 2);
      EXPECT_NEAR(two.StartPos, 0.0, 1e-9);
      EXPECT_NEAR(two.StartUp, 0.32, 1e-9);
    }
    // The overlap of the two is where they are anchored, not a lap.
    EXPECT_TRUE(drawgen::BeamBarLaps(beam).empty());
  }
}

// Three spans of 6 m, 0.5 deep, on four 300 mm supports; the test gives the widths.
BeamBarGeometry ThreeSpansOfSix() {
  BeamBarGeometry geometry;
  geometry.spanLengths = {6.0, 6.0, 6.0};
  geometry.spanDepths = {0.5, 0.5, 0.5};
  geometry.supportWidths = {0.3, 0.3, 0.3, 0.3};
  geometry.supported = {true, true, true, true};
  return geometry;
}

// What the laps of one face came to: per span the laps whose centre lies in it, the bars stopped
// at an inner support (pieces that start on one) and the problems named.
struct FaceLaps {
  std::vector<int> perSpan = std::vector<int>(3, 0);
  int anchored = 0;
  int tight = 0;
  int tooLong = 0;
};
FaceLaps LapsOf(const std::vector<FaceLine>& lines, const std::vector<LapProblem>& problems, double lap, int skipMark) {
  FaceLaps laps;
  for (const FaceLine& line : lines) {
    if (line.mark == skipMark) continue;
    if (line.piece.startPos > 0.0) {
      const double centre = (line.piece.startSpan - 1) * 6.0 + line.piece.startPos + lap / 2;
      ++laps.perSpan[static_cast<std::size_t>(std::clamp(static_cast<int>(centre / 6.0), 0, 2))];
    } else if (line.piece.startSpan > 1) {
      ++laps.anchored;
    }
    EXPECT_EQ(static_cast<int>(line.places.size()), line.count);
  }
  for (const LapProblem& p : problems) {
    laps.tight += p.tooTight ? 1 : 0;
    laps.tooLong += p.tooLong ? 1 : 0;
  }
  return laps;
}

// The laps of one bottom face of a beam of three 6 m spans (18 m bars, 11.7 m stock, laps of 0.8 m,
// anchorage 0.6 m) checked with the bars beside them as the sections stand them: 40 mm to the
// outer row's centres, the corners' outer faces 30 mm in, a span whose row holds a pair setting its
// places once at equal clear gaps, each pair taking its room.
//  - 300 wide, a corner pair and a middle bar of 20: all three lapped in one span, six bars,
//    (300 - 60 - 120) / 2 = 60 mm clear: every bar laps.
//  - 250 wide, a corner pair and a middle pair of 20: one pair in a span (250 - 60 - 100) / 3 = 30
//    mm clear, two 23.3 (25 needed): no span takes two laps; a bar for which no span within its
//    stock's reach is left stops at the supports, anchored there. Inside supports 2 and 3 its two
//    pieces then pass each other beside the lapped bars: six bars across 250, their outer centres
//    40 in, (250 - 80) / 5 - 20 = 14 mm clear where 25 is needed, named once for each mark there.
TEST(DrawingJobLaps, ARowsLapsAreCheckedAsPairsWhereTheyStandAndTheRestAnchoredAtTheSupports) {
  BeamBarGeometry geometry = ThreeSpansOfSix();
  const BeamBar whole{1, 0.0, 3, 6.0, false};
  struct Case {
    double width;
    std::vector<std::vector<int>> places;  // of each mark
    int mostPerSpan;
    int passes;  // named where bars stopped at a support pass each other
  } const cases[] = {{0.3, {{1, -1}, {0}}, 3, 0}, {0.25, {{1, -1}, {2, -2}}, 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    geometry.spanWidths = {c.width, c.width, c.width};
    std::vector<FaceMark> marks;
    int bars = 0;
    for (const std::vector<int>& places : c.places) {
      marks.push_back({static_cast<int>(marks.size()) + 1, whole, static_cast<int>(places.size()), 20.0, 0.8, places,
                       false, 0.6});
      bars += static_cast<int>(places.size());
    }
    std::vector<LapProblem> problems;
    const FaceLaps laps = LapsOf(PlaceFaceLaps(marks, geometry, 11.7, problems, BarCover(40.0)), problems, 0.8, 0);
    EXPECT_EQ(laps.tight, c.passes);
    for (const LapProblem& p : problems) {
      EXPECT_TRUE(p.support == 2 || p.support == 3) << p.place;
      EXPECT_NEAR(p.clear, 14.0, 1e-6);
      EXPECT_NEAR(p.need, 25.0, 1e-9);
    }
    EXPECT_EQ(laps.tooLong, 0);
    int lapped = 0;
    for (const int n : laps.perSpan) {
      EXPECT_LE(n, c.mostPerSpan);
      lapped += n;
    }
    EXPECT_GE(lapped + laps.anchored, bars) << "every bar lapped or stopped at the supports";
    if (c.mostPerSpan >= bars) {
      EXPECT_EQ(laps.anchored, 0);
    } else {
      EXPECT_GT(laps.anchored, 0);
    }
  }
}

// A lap goes along its bar, within the lap zones, to where its row holds its pair. Three spans of
// 6 m on 300 mm supports, cover 40 mm to the bottom row's centres, laps 0.8 m, stock 11.7 m: the
// bottom corner pair {1,-1} runs through and laps. Extra bars stand in span 2 from 7.0 m to
// 11.0 m. By hand, the row's places set once along span 2 at equal clear gaps: 300 wide, 5 Ø22
// (extras {2,0,-2}, corners' faces 29 in) with one pair (300 - 58 - 6 x 22) / 4 = 27.5 mm clear,
// with two 22 (25 needed); 250 wide, 4 Ø20 (extras {2,-2}, faces 30 in) with one pair 30 mm, with
// two 16.7, where the two pairs stand beside the extras. A pair takes no room from bars it never
// stands beside: the laps by the supports, clear of the extras, leave span 2 room for two; spans
// 1 and 3 hold only the corners and take both. Where all five Ø22 run through the whole beam every
// span takes one lap (27.5 mm), not two: the bars no span is left for stop at the supports, where
// their pieces pass each other beside the two lapped bars, eight across 300 with their outer
// centres 29 + 11 = 40 in: (300 - 80) / 7 - 22 = 9.4 mm clear where 25 is needed, named once for
// each mark at each inner support. No lap is left too tight.
TEST(DrawingJobLaps, ALapGoesAlongItsBarToWhereItsRowHoldsThePairOrTheBarStopsAtTheSupports) {
  BeamBarGeometry geometry = ThreeSpansOfSix();
  const BeamBar whole{1, 0.0, 3, 6.0, false};
  const BeamBar extra{2, 1.0, 2, 5.0, false};
  const double lap = 0.8;
  struct Case {
    double width;
    double diameter;
    std::vector<int> extras;   // places of the extra bars in span 2
    std::vector<int> through;  // places of more bars running through with the corners
    std::vector<int> most;     // laps each span may take
    int passes;                // named where bars stopped at a support pass each other
  } const cases[] = {
      {0.3, 22.0, {2, 0, -2}, {}, {2, 2, 2}, 0},
      {0.25, 20.0, {2, -2}, {}, {2, 2, 2}, 0},
      {0.3, 22.0, {}, {2, 0, -2}, {1, 1, 1}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + " Ø" + std::to_string(c.diameter));
    geometry.spanWidths = {c.width, c.width, c.width};
    std::vector<FaceMark> marks{{1, whole, 2, c.diameter, lap, {1, -1}, false, 0.6}};
    if (!c.through.empty()) {
      marks.push_back({2, whole, static_cast<int>(c.through.size()), c.diameter, lap, c.through, false, 0.6});
    }
    if (!c.extras.empty()) marks.push_back({3, extra, static_cast<int>(c.extras.size()), c.diameter, lap, c.extras});
    std::vector<LapProblem> problems;
    const FaceLaps laps = LapsOf(PlaceFaceLaps(marks, geometry, 11.7, problems, 40.0), problems, lap, 3);
    EXPECT_EQ(laps.tight, c.passes);
    for (const LapProblem& p : problems) {
      EXPECT_TRUE(p.support == 2 || p.support == 3) << p.place;
      EXPECT_NEAR(p.clear, 220.0 / 7 - 22, 1e-6);
    }
    EXPECT_EQ(laps.tooLong, 0);
    int lapped = 0;
    for (std::size_t j = 0; j < 3; ++j) {
      EXPECT_LE(laps.perSpan[j], c.most[j]) << "span " << j + 1;
      lapped += laps.perSpan[j];
    }
    EXPECT_GE(lapped + laps.anchored, 2 + static_cast<int>(c.through.size())) << "every through bar lapped or stopped";
  }
}

// A thin cover's laps are checked where the code's least concrete places the row, as Arrange
// decides them. A beam of three 6 m spans, 50 deep, four 16 mm bottom bars over its 18 m (a corner
// pair and a middle pair, 11.7 m stock: every bar lapped), design cover 25 mm to the bars' centres,
// 8 mm stirrups. By hand the outer centres stand max(25, max(20, 16) + 8, 15 + 8 + 8) = 31 mm in,
// the corners' faces 23 from the sides. With a lap the span's four places stand at equal clear
// gaps, the pair taking its room: one pair (b - 46 - 80) / 3, two (b - 46 - 96) / 3, at least 25.
// 240 and 225 wide: 38 / 33 mm and 32.7 / 27.7, every lap holds (225 stood 22.3 mm at the even
// pitch). 200 wide: 24.7 with one pair, no lap anywhere: each bar stops at the supports, anchored
// there (B20 / AII, Ø16: (0.7 x 2800 / 115 + 11) x 16 = 449, 450 mm; the 300 support holds 260
// to the bar's end 40 in from its far face, bent up 190), one span a piece. Inside each inner
// support the two pieces of every bar then pass each other: eight bars across 200, their outer
// centres 31 in, (200 - 62) / 7 - 16 = 3.7 mm clear where 25 is needed, named for each mark at
// supports 2 and 3 (and the beam is not arranged).
TEST(DrawingJobLaps, AThinCoversLapsAreCheckedWhereTheCodesLeastConcretePlacesTheRow) {
  for (const double width : {0.24, 0.225, 0.2}) {
    SCOPED_TRACE("width " + std::to_string(width));
    Model model = Frame({0.0, 6.0, 12.0, 18.0}, {0.3, 0.3, 0.3, 0.3}, {{width, 0.5}, {width, 0.5}, {width, 0.5}},
                        {BarRunOf(1, 1, D16, 1, 0.0, 3, 1.0), BarRunOf(1, 3, D16, 1, 0.0, 3, 1.0)});
    for (TTKeBT& design : model.ConcreteDesigns) design.Cover1 = design.Cover2 = 0.025;
    const StanceIndex index(model);
    const TDrawingDecisions decided = DecideDrawing(model, model.DetailingMembers[1], index, 11.7);
    ASSERT_TRUE(decided.HasCovers);
    EXPECT_NEAR(decided.LeastOverBar, 0.020, 1e-9);
    EXPECT_NEAR(decided.LeastToStirrupInside, 0.023, 1e-9);
    EXPECT_EQ(decided.LapNotes.size(), width > 0.21 ? 0u : 4u);
    for (const TDecidedLapNote& note : decided.LapNotes) {
      EXPECT_TRUE(note.TooTight);
      EXPECT_TRUE(note.Support == 2 || note.Support == 3);
      EXPECT_NEAR(note.Clear, 138.0 / 7 - 16, 1e-6);
      EXPECT_NEAR(note.Need, 25.0, 1e-9);
    }
    if (width > 0.21) {
      EXPECT_EQ(decided.TightPlaces, 0);
    }
    int laps = 0, stops = 0;
    for (const TDecidedBeamLine& line : decided.BeamLines) {
      laps += line.Piece.StartPos > 0.0;
      if (line.Piece.StartPos == 0.0 && line.Piece.StartSpan > 1) {
        ++stops;
        EXPECT_NEAR(line.Piece.StartUp, 0.19, 1e-9);
      }
    }
    if (width > 0.21) {
      EXPECT_GE(laps, 4) << "every bar lapped";
      EXPECT_EQ(stops, 0);
    } else {
      EXPECT_EQ(laps, 0);
      EXPECT_EQ(stops, 8) << "each of the four bars in three pieces";
    }
  }
}

}  // namespace
