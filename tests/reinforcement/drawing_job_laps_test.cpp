// Beam bars longer than the stock in the drawing job: the job is read back by the generator's own
// reader and bar list, which measure every piece independently of the writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DrawingJobFixture.h"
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

// The laps of one bottom face of a beam of three 6 m spans (18 m bars, 11.7 m stock, laps of 0.8 m)
// checked with the bars beside them, 40 mm to the outer row's centres. 300 wide, a corner pair and a
// middle bar of 20: three places 110 apart, a lap's pair 110 - 20 - 20 = 70 mm clear of the next
// place: every row holds its laps. 250 wide, a corner pair and a middle pair of 20: four places
// 56.7 apart, 36.7 mm clear without laps but 16.7 beside a pair (25 needed): the laps are staggered
// as far as they go, one bar to a group, no two at one place along the beam, and each is named.
TEST(DrawingJobLaps, ARowsLapsAreCheckedAsPairsAndStaggeredWhereTheRowCannotHoldThem) {
  BeamBarGeometry geometry = ThreeSpansOfSix();
  const BeamBar whole{1, 0.0, 3, 6.0, false};
  struct Case {
    double width;
    std::vector<std::vector<int>> places;  // of each mark
    bool holds;
  } const cases[] = {{0.3, {{1, -1}, {0}}, true}, {0.25, {{1, -1}, {2, -2}}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width));
    geometry.spanWidths = {c.width, c.width, c.width};
    std::vector<FaceMark> marks;
    int bars = 0;
    for (const std::vector<int>& places : c.places) {
      marks.push_back({static_cast<int>(marks.size()) + 1, whole, static_cast<int>(places.size()), 20.0, 0.8, places});
      bars += static_cast<int>(places.size());
    }
    std::vector<LapProblem> problems;
    const std::vector<FaceLine> lines = PlaceFaceLaps(marks, geometry, 11.7, problems, BarCover(40.0));
    int tight = 0;
    for (const LapProblem& p : problems) tight += p.tooTight ? 1 : 0;
    // Every piece after a bar's first starts a lap; each keeps its bar's places.
    std::vector<double> laps;
    for (const FaceLine& line : lines) {
      EXPECT_EQ(static_cast<int>(line.places.size()), line.count);
      if (line.piece.startSpan != 1 || line.piece.startPos != 0.0) laps.push_back(line.piece.startSpan * 10 + line.piece.startPos);
    }
    EXPECT_GE(laps.size(), static_cast<std::size_t>(bars)) << "every bar lapped";
    if (c.holds) {
      EXPECT_EQ(tight, 0);
    } else {
      EXPECT_EQ(tight, static_cast<int>(laps.size())) << "every lap named";
      std::sort(laps.begin(), laps.end());
      EXPECT_EQ(std::adjacent_find(laps.begin(), laps.end()), laps.end()) << "two laps at one place";
    }
  }
}

// A lap goes along its bar, within the lap zones, to where its row holds its pair. Three spans of
// 6 m on 300 mm supports, cover 40 mm to the bottom row's centres, laps 0.8 m, stock 11.7 m: the
// bottom corner pair {1,-1} runs through and laps; without a check its first laps would lie in the
// zone beside the second inner support (about 10.5-11.85 m along). Extra bars stand in span 2 from
// 7.0 m to 11.0 m. By hand, beside a pair: 300 wide, 5 Ø22 (extras {2,0,-2}): pitch
// (300 - 80) / 4 = 55, 55 - 22 - 22 = 11 mm clear (25 needed); 250 wide, 4 Ø20 (extras {2,-2}):
// pitch 170 / 3 = 56.7, 16.7 mm clear; where only the corners stand, 220 - 44 = 176 and 170 - 40
// = 130 mm. So the laps go where only the corners run (clear of 7.0-11.0 m), none is too tight and
// none outside the zones. Where all five Ø22 run through
// the whole beam no place along it holds a pair: every lap is named too tight.
TEST(DrawingJobLaps, ALapGoesAlongItsBarToWhereItsRowHoldsThePairOrIsNamed) {
  BeamBarGeometry geometry = ThreeSpansOfSix();
  const BeamBar whole{1, 0.0, 3, 6.0, false};
  const BeamBar extra{2, 1.0, 2, 5.0, false};
  const double lap = 0.8;
  struct Case {
    double width;
    double diameter;
    std::vector<int> extras;   // places of the extra bars in span 2
    std::vector<int> through;  // places of more bars running through with the corners
    bool holds;
  } const cases[] = {
      {0.3, 22.0, {2, 0, -2}, {}, true},
      {0.25, 20.0, {2, -2}, {}, true},
      {0.3, 22.0, {}, {2, 0, -2}, false},
  };
  const auto along = [](int span, double pos) { return (span - 1) * 6.0 + pos; };
  for (const Case& c : cases) {
    SCOPED_TRACE("width " + std::to_string(c.width) + " Ø" + std::to_string(c.diameter));
    geometry.spanWidths = {c.width, c.width, c.width};
    std::vector<FaceMark> marks{{1, whole, 2, c.diameter, lap, {1, -1}}};
    if (!c.through.empty()) marks.push_back({2, whole, static_cast<int>(c.through.size()), c.diameter, lap, c.through});
    if (!c.extras.empty()) marks.push_back({3, extra, static_cast<int>(c.extras.size()), c.diameter, lap, c.extras});
    std::vector<LapProblem> problems;
    const std::vector<FaceLine> lines = PlaceFaceLaps(marks, geometry, 11.7, problems, 40.0);
    // Each lap: where a piece of a lapped mark starts, back to where the piece before it ends.
    std::vector<std::pair<double, double>> laps;
    for (const FaceLine& line : lines) {
      if (line.mark == 3 || (line.piece.startSpan == 1 && line.piece.startPos == 0.0)) continue;
      const double from = along(line.piece.startSpan, line.piece.startPos);
      laps.emplace_back(from, from + lap);
    }
    EXPECT_GE(laps.size(), 2 + c.through.size()) << "every through bar lapped";
    int tight = 0, outside = 0;
    for (const LapProblem& p : problems) {
      tight += p.tooTight ? 1 : 0;
      outside += !p.tooTight && !p.tooLong ? 1 : 0;
    }
    if (c.holds) {
      EXPECT_EQ(tight, 0);
      EXPECT_EQ(outside, 0);
      for (const auto& [from, to] : laps) {
        EXPECT_TRUE(to <= along(2, 1.0) + 1e-9 || from >= along(2, 5.0) - 1e-9)
            << "a lap at " << from << "-" << to << " m beside the extra bars";
      }
    } else {
      EXPECT_EQ(tight, static_cast<int>(laps.size())) << "every lap named";
    }
  }
}

// A thin cover's laps are checked where the code's least concrete places the row, as Arrange
// decides them. A beam of three 6 m spans, 50 deep, four 16 mm bottom bars over its 18 m (a corner
// pair and a middle pair, 11.7 m stock: every bar lapped), design cover 25 mm to the bars' centres,
// 8 mm stirrups. By hand the outer centres stand max(25, max(20, 16) + 8, 15 + 8 + 8) = 31 mm in
// (by the design cover alone they would stand at 25). Four places (b - 62) / 3 apart, a lap's
// pair 2 x 16 wide beside the next place: clear (b - 62) / 3 - 32, at least 25 at the bottom.
// 225 wide: 22.3 mm, too tight (26.3 at 25 mm: it would pass by the design cover alone); 240
// wide: 27.3 mm, every lap holds.
TEST(DrawingJobLaps, AThinCoversLapsAreCheckedWhereTheCodesLeastConcretePlacesTheRow) {
  for (const auto& [width, holds] : {std::pair{0.225, false}, std::pair{0.24, true}}) {
    SCOPED_TRACE("width " + std::to_string(width));
    Model model = Frame({0.0, 6.0, 12.0, 18.0}, {0.3, 0.3, 0.3, 0.3}, {{width, 0.5}, {width, 0.5}, {width, 0.5}},
                        {BarRunOf(1, 1, D16, 1, 0.0, 3, 1.0), BarRunOf(1, 3, D16, 1, 0.0, 3, 1.0)});
    for (TTKeBT& design : model.ConcreteDesigns) design.Cover1 = design.Cover2 = 0.025;
    const StanceIndex index(model);
    const TDrawingDecisions decided = DecideDrawing(model, model.DetailingMembers[1], index, 11.7);
    ASSERT_TRUE(decided.HasCovers);
    EXPECT_NEAR(decided.LeastOverBar, 0.020, 1e-9);
    EXPECT_NEAR(decided.LeastToStirrupInside, 0.023, 1e-9);
    // Every piece after a bar's first starts a lap.
    int laps = 0;
    for (const TDecidedBeamLine& line : decided.BeamLines) laps += line.Piece.StartSpan != 1 || line.Piece.StartPos != 0.0;
    EXPECT_GE(laps, 2) << "every bar lapped";
    const auto tight = std::count_if(decided.LapNotes.begin(), decided.LapNotes.end(),
                                     [](const TDecidedLapNote& n) { return n.TooTight; });
    EXPECT_EQ(tight, holds ? 0 : laps);
  }
}

}  // namespace
