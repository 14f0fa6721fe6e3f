// What a site reads off the drawings of a frame of three bays (two beams over columns of 300 and
// 400 mm, the axes through the columns' middles, two columns with their axes): the bubbles and
// the dimensions taken from them stand on the axes, every bar a cut meets is drawn and named,
// the column sections stand beside the storeys they cut, every view carries its scale, and no
// text is written over another (read back by an outside reader, ezdxf).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "QvtdxfRun.h"
#include "common/RecordingReporter.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamSectionPlacing.h"
#include "drawgen/passes/ColumnBarList.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/ColumnSectionPlacing.h"

namespace fs = std::filesystem;
using namespace quorvat::drawgen;
using drawgentest::Entity;
using drawgentest::OnLayer;

namespace {

constexpr double k = 25;  // drawing units per metre at 1:40

// A job read as the run reads it: the frame's with beams and columns, or one of beams only.
DrawingData JobData(const std::string& fixture = "frame_three_bays.dlt", bool beamsOnly = false) {
  DrawingData data;
  SetDefaultTables(data);
  qvtest::RecordingReporter reporter;
  const JobFile file = drawgentest::JobFrom(drawgentest::Fixture(fixture));
  EXPECT_TRUE(beamsOnly ? ReadBeams(file, data, reporter) : ReadBeamsAndColumns(file, data, reporter));
  return data;
}

DrawingData FrameData() { return JobData(); }

// Draws into an ENTITIES section of its own and reads the entities back, with the bytes.
template <typename F>
std::vector<Entity> Drawn(DrawingData& data, F draw, std::string* bytes = nullptr) {
  quorvat::DxfWriter file("unused.dxf");
  qvtest::RecordingReporter reporter;
  DrawContext context(data, file, reporter);
  file.Group("  0", "SECTION");
  file.Group("  2", "ENTITIES");
  draw(context);
  file.Group("  0", "ENDSEC");
  if (bytes != nullptr) *bytes = file.Bytes();
  return drawgentest::EntitiesOf(file.Bytes());
}

// The drawn width (group 40) of every POLYLINE, in order.
std::vector<double> DotWidths(const std::string& bytes) {
  std::vector<double> widths;
  std::string entity;
  for (const drawgentest::Group& g : drawgentest::Groups(bytes)) {
    if (g.code == "0") entity = g.value;
    if (entity == "POLYLINE" && g.code == "40") widths.push_back(std::stod(g.value));
  }
  return widths;
}

// Runs one of the outside checks (ezdxf) on the files named; its report, and whether it found nothing.
struct CheckRun {
  std::string report;
  bool clean = false;
};
CheckRun Check(const char* script, const std::vector<fs::path>& files) {
  const auto report = qvtest::TestHome() / "check-report.txt";
  std::string command = "/usr/bin/python3 '" + (fs::path(QUORVAT_TEST_DATA_DIR) / script).string() + "'";
  for (const fs::path& file : files) command += " '" + file.string() + "'";
  command += " >'" + report.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  CheckRun run{qvtest::ReadBytes(report), status == 0};
  if (!run.clean && run.report.empty()) run.report = "the check did not run (status " + std::to_string(status) + ")";
  return run;
}

// The overlap check's report, empty when nothing overlaps.
std::string Overlaps(const fs::path& drawing) { return Check("dxf_overlaps.py", {drawing}).report; }

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// Joints at 0, 6, 10.5 and 16.5 m; columns 300, 400, 400, 300 mm wide with the axes through their
// middles (150, 200, 200, 150 mm from the left faces): the bubbles on the joints, the bays 6000,
// 4500, 6000 and each axis half its column from both faces. The columns' axes, given from their
// centres, stand on the columns' centre lines (8 m apart in the column drawing).
TEST(DrawingLayout, BubblesAndTheirDimensionsStandOnTheAxes) {
  const drawgentest::ProgramRun run = drawgentest::RunOnJob(drawgentest::Fixture("frame_three_bays.dlt"));
  ASSERT_EQ(run.status, 0) << run.errors;

  const auto beams = drawgentest::DrawingEntities("frame_dam.dxf");
  const auto bubbles = OnLayer(beams, "0", "CIRCLE");
  ASSERT_EQ(bubbles.size(), 8u);
  const double axes[] = {0, 6, 10.5, 16.5};
  for (size_t n = 0; n < bubbles.size(); ++n) {
    EXPECT_NEAR(bubbles[n].points[0].x, axes[n % 4] * k, 1e-3) << "bubble " << n;
  }
  std::multiset<std::string> texts;
  for (const auto& d : drawgentest::DimsOf(beams)) texts.insert(d.text);
  EXPECT_EQ(texts.count("6000"), 4u);
  EXPECT_EQ(texts.count("4500"), 2u);
  EXPECT_EQ(texts.count("200"), 8u);  // both faces of B and C, two beams
  EXPECT_EQ(texts.count("150"), 8u);  // both faces of A and D
  for (const char* wrong : {"6050", "5950", "-50", "300"}) EXPECT_EQ(texts.count(wrong), 0u) << wrong;

  const auto columns = drawgentest::DrawingEntities("frame_cot.dxf");
  const auto columnBubbles = OnLayer(columns, "0", "CIRCLE");
  ASSERT_EQ(columnBubbles.size(), 2u);
  EXPECT_NEAR(columnBubbles[0].points[0].x, 0, 1e-3);
  EXPECT_NEAR(columnBubbles[1].points[0].x, 8 * k, 1e-3);
}

// Every section of the frame's beams draws one dot for each bar that the job places at its cut
// and one callout for each bar line there, whatever row the line shares with others; a dot is as
// large as its bar.
TEST(DrawingLayout, EveryBarACutMeetsIsDrawnAndNamed) {
  // The frame's two beams, and a beam of five spans whose last is a cantilever, where up to three
  // top bar lines meet at a cut.
  for (DrawingData data : {FrameData(), JobData("five_spans_cantilever.dlt", true)}) {
    data.ColumnCount = 0;
    for (int beam = 1; beam <= data.BeamCount; ++beam) {
      PlaceBeamSections(data, beam);
      const dam_l_t& b = data.Beams[beam];
      const auto entities = Drawn(data, [&](DrawContext& c) { DrawBeamSections(c, beam); });
      const auto dots = OnLayer(entities, "thep", "POLYLINE");
      const auto labels = OnLayer(entities, "text", "TEXT");
      for (int s = 1; s <= data.BeamCutCount; ++s) {
        // The bars at the first cut that shows section s, straight from the job's lines.
        double x = 0;
        for (int c = 1; c <= b.CutCount; ++c) {
          if (b.Cuts[c].Number == s) {
            x = b.Cuts[c].X;
            break;
          }
        }
        int bars = 0;
        std::multiset<std::string> named;
        for (int n = 1; n <= b.BarCount; ++n) {
          const BarLine& line = b.Bars[n];
          const double start = b.StartX[line.StartSpan] + line.StartPos;
          const double end = b.StartX[line.EndSpan] + line.EndPos;
          if (start <= x && x <= end) {
            bars += line.Count;
            named.insert(std::to_string(line.Count) + "/g" + std::to_string(line.Diameter));
          }
        }
        // What the section drew within its pitch.
        const double left = BeamSectionOrigin(data, beam, s).x - SectionPitch / 2;
        const double right = left + SectionPitch;
        int drawn = 0;
        for (const Entity& e : dots) drawn += e.points[1].x > left && e.points[1].x < right ? 1 : 0;
        std::multiset<std::string> callouts;
        for (const Entity& e : labels) {
          if (e.points[0].x > left && e.points[0].x < right && e.text.find("/g") != std::string::npos) {
            callouts.insert(e.text);
          }
        }
        EXPECT_EQ(drawn, bars) << b.Name << " section " << s << " at x = " << x;
        EXPECT_EQ(callouts, named) << b.Name << " section " << s << " at x = " << x;
      }
    }
  }

  // Ø22 and Ø18 side by side in one row: dots of 1.1 and 0.9 units (the bar at 1:20), drawn as
  // rings of width 0.55 and 0.45 (half the dot), each written as it is.
  DrawingData one = FrameData();
  one.ColumnCount = 0;
  PlaceBeamSections(one, 1);
  BeamCutSection section;
  section.Width = 0.25;
  section.Depth = 0.5;
  section.AllBars.Add(4, {2, 1, 22});
  section.AllBars.Add(4, {1, 2, 18});
  ComputeSectionPoints(one, {0, 0}, section);
  std::string bytes;
  Drawn(one, [&](DrawContext& c) { DrawSection(c, section, 1); }, &bytes);
  EXPECT_EQ(DotWidths(bytes), (std::vector<double>{0.55, 0.55, 0.45}));
}

// Column C-A: storeys 1 and 2 with Ø16 show section 1, storey 3 with Ø22 section 2. Each section
// stands level with the middle of the lowest storey that shows it (its origin half its 300 mm,
// 7.5 units at 1:20, above that).
TEST(DrawingLayout, ColumnSectionsStandLevelWithTheirStoreys) {
  DrawingData data = FrameData();
  data.BeamCount = 0;
  MarkColumnBars(data.Columns[1]);
  BuildColumnBarList(data, 1);
  PlaceColumnSections(data, 1);
  ASSERT_EQ(data.ColumnCutCount, 2);
  EXPECT_NEAR(ColumnSectionOrigin(data, 1, 1).y, 1.8 * k + 7.5, 1e-6);
  EXPECT_NEAR(ColumnSectionOrigin(data, 1, 2).y, 9.0 * k + 7.5, 1e-6);

  // Storeys too low for a section each: the upper section keeps the section pitch.
  cot_l_t& c = data.Columns[1];
  for (int s = 1; s <= c.SegmentCount; ++s) {
    c.StartY[s] = (s - 1) * 1.0;
    c.EndY[s] = s * 1.0;
  }
  PlaceColumnSections(data, 1);
  const double lower = ColumnSectionOrigin(data, 1, 1).y;
  EXPECT_NEAR(lower, 0.5 * k + 7.5, 1e-6);
  EXPECT_NEAR(ColumnSectionOrigin(data, 1, 2).y, lower + SectionPitch, 1e-6);
}

// Every view's title has the view's scale right under it: 1:40 for the elevations, 1:20 for the
// sections.
TEST(DrawingLayout, EveryViewCarriesItsScale) {
  const drawgentest::ProgramRun run = drawgentest::RunOnJob(drawgentest::Fixture("frame_three_bays.dlt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const char* name : {"frame_dam.dxf", "frame_cot.dxf"}) {
    const auto entities = drawgentest::DrawingEntities(name);
    const auto titles = OnLayer(entities, "Gchan", "TEXT");
    int views = 0;
    for (const Entity& title : titles) {
      if (!drawgentest::Underlined(entities, title)) continue;
      ++views;
      const bool section = title.text.find('-') != std::string::npos && std::isdigit(title.text[0]);
      const std::string scale = section ? " 1:20" : " 1:40";
      const bool under = std::any_of(titles.begin(), titles.end(), [&](const Entity& e) {
        return EndsWith(e.text, scale) && std::abs(e.points[0].x - title.points[0].x) < 1e-3 &&
               e.points[0].y < title.points[0].y && e.points[0].y > title.points[0].y - 8;
      });
      EXPECT_TRUE(under) << name << ": " << title.text;
    }
    EXPECT_GT(views, 2) << name;
  }
}

// No text is written over another, no text over a circle it does not stand in, no circles over
// each other and no dimension line through a title, in the drawings of every fixture.
TEST(DrawingLayout, NothingIsWrittenOverAnythingInTheFixtureDrawings) {
  struct Case {
    const char* job;
    std::vector<const char*> drawings;
    const char* materials = "";  // a materials section after the members: longer notes
  };
  const Case cases[] = {
      {"frame_three_bays.dlt", {"frame_dam.dxf", "frame_cot.dxf"}},
      {"khung_frame.dlt", {"frame_dam.dxf", "frame_cot.dxf"},
       "VATLIEU 3\r\n1 1 B20 115 9 CII 2700 CI 2100 1600\r\n1 2 B25 145 10.5 CIII 3600 CI 2100 1600\r\n"
       "0 1 250 110 8.8 AII 2800 AI 2300 1700\r\n"},
      // A round column: its outline and stirrup on one centre, the stirrup's callout outside both.
      {"two_columns_lone_bars_and_circle.dlt", {"frame.dxf"}},
      {"d1_one_span_beam.dlt", {"frame.dxf"}},
      {"beams_only.dlt", {"frame.dxf"}},
      {"two_beams_free_end.dlt", {"frame.dxf"}},
      {"c1_two_storey_column.dlt", {"frame.dxf"}},
      {"three_columns.dlt", {"frame.dxf"}},
      {"k1_combined_frame.dlt", {"frame.dxf"}},
      {"five_spans_cantilever.dlt", {"frame.dxf"}},
      {"stopped_top_bars_over_side_bars.dlt", {"frame.dxf"}},
      {"soffit_step_run_on_bars.dlt", {"frame.dxf"}},
  };
  for (const Case& c : cases) {
    for (const char* drawing : c.drawings) fs::remove(drawgentest::ModelFolder() / drawing);
    const drawgentest::ProgramRun run = drawgentest::RunOnJob(drawgentest::Fixture(c.job) + c.materials);
    ASSERT_EQ(run.status, 0) << c.job << ": " << run.errors;
    for (const char* drawing : c.drawings) {
      EXPECT_EQ(Overlaps(drawgentest::ModelFolder() / drawing), "") << c.job;
    }
  }
}

// Every bar read in three dimensions at each support (tests/drawgen/dxf_support_bars.py: the legs and
// the bars that run through from the elevation, where each stands across from the sections beside the
// support): no leg stands in a bar it crosses and every bar end stands inside the legs by the clear
// distance; every bar line read from the elevation, the side bars' with the rows', (its ends and legs in
// the supports, its cranks) is cut by a row of the schedule to the millimetre, its length, run and legs
// as the sketch writes them, each row holding the pieces of the lines it cuts; and every section holds
// the side bars the job's lines give there, at the depths the elevation draws them. A 40 x 90 beam whose
// Ø32 top corners stop at the inner supports over Ø25 bottom corners and Ø10 side bars that run
// through, lapped (their legs stop on the upper side bar), a beam whose soffit steps, tops flush, 0.70 /
// 0.50 / 0.70 deep, the shallower span's Ø20 corners run on past the deeper spans' corners bent up
// (cranked in past their legs), and a span on columns turned in plan, whose bars end by the columns'
// own faces, short of a support's centre line where a face is nearer. And jobs written before the bars'
// placement (no places across, so no legs read against the bars that run through): one span, a frame
// of three bays and a cantilever, and two spans 0.65 deep whose top legs, Ø18 of the top row and Ø16
// of the second, are cut 550 and 500 mm (down to the bottom row 0.05 over the soffit, from the top
// row 0.05 and the second row 0.10 under the top) and drawn so, beside 2 Ø12
// side bars run 9,200 mm from the cover inside one end support's far face to the other's.
TEST(DrawingLayout, BarsAtTheSupportsStandClearOfEachOther) {
  struct Case {
    const char* job;
    const char* drawing;
    int legs;   // at least this many legs read and checked
    int lines;  // and this many bar lines against the schedule
    int sides;  // and this many sections' side bars
  };
  const Case cases[] = {{"stopped_top_bars_over_side_bars.dlt", "frame.dxf", 10, 38, 18},
                        {"soffit_step_run_on_bars.dlt", "frame.dxf", 8, 19, 12},
                        {"turned_columns_one_span.dlt", "frame.dxf", 1, 2, 3},
                        {"d1_one_span_beam.dlt", "frame.dxf", 0, 2, 3},
                        {"frame_three_bays.dlt", "frame_dam.dxf", 0, 16, 18},
                        {"five_spans_cantilever.dlt", "frame.dxf", 0, 13, 13},
                        {"older_second_top_row_and_side_bars.dlt", "frame.dxf", 0, 6, 6}};
  for (const Case& c : cases) {
    fs::remove(drawgentest::ModelFolder() / c.drawing);
    const drawgentest::ProgramRun run = drawgentest::RunOnJob(drawgentest::Fixture(c.job));
    ASSERT_EQ(run.status, 0) << c.job << ": " << run.errors;
    const CheckRun check =
        Check("dxf_support_bars.py", {drawgentest::ModelFolder() / c.drawing, drawgentest::ModelFolder() / "frame.dlt"});
    EXPECT_TRUE(check.clean) << c.job << "\n" << check.report;
    int legs = 0;
    EXPECT_EQ(std::sscanf(check.report.substr(check.report.rfind('\n', check.report.size() - 2) + 1).c_str(),
                          "%d legs checked", &legs),
              1)
        << check.report;
    EXPECT_GE(legs, c.legs) << c.job << "\n" << check.report;
    int lines = 0;
    const std::size_t summary = check.report.find(" bar lines checked against the schedule");
    ASSERT_NE(summary, std::string::npos) << check.report;
    EXPECT_EQ(std::sscanf(check.report.substr(check.report.rfind('\n', summary) + 1).c_str(), "%d", &lines), 1);
    EXPECT_GE(lines, c.lines) << c.job << "\n" << check.report;
    int sides = 0;
    const std::size_t sections = check.report.find(" sections' side bars checked");
    ASSERT_NE(sections, std::string::npos) << check.report;
    EXPECT_EQ(std::sscanf(check.report.substr(check.report.rfind('\n', sections) + 1).c_str(), "%d", &sides), 1);
    EXPECT_GE(sides, c.sides) << c.job << "\n" << check.report;
  }
}

// A 6 m beam 30 x 60 ending on columns turned to its line, read back by an outside reader: at its
// start a 0.40 square turned +30 degrees, at its end a 0.50 x 0.30 column turned -25 degrees (the
// job's supports their lines' chords, 0.462 and 0.552), covers 35 mm, columns' bars' inner faces
// 50 mm in; top corners 2 Ø25, bottom corners 2 Ø16 (centres 110.5 and 115 mm off the line). By
// hand from the rotated rectangles (as core's measuring test): the Ø25 legs stand where their bar at
// the left (+110.5 mm) keeps 62.5 mm from the column's side face, 0.0836 m before the start support's
// centre, and at the end 0.0299 m short of the support's centre; the Ø16 ends inside those legs by
// 25 mm: 0.0381 m past the start's centre, 0.0754 m short of the end's. The columns' faces are
// drawn where they meet the beam's sides (y = +-0.15: at the start 0.1402 and 0.1443 m either side
// of the centre, at the end 0.0333 and 0.2059 m) and at their corners within the beam's width
// (0.2732 and 0.2900 m), the stubs as wide as the columns reach along the beam; the beam's edges
// run to the nearest face. The same job without the columns' turn draws the ends by the chords
// as before: the Ø25 legs 62.5 mm inside the chord's end.
TEST(DrawingLayout, BarsEndByATurnedColumnsOwnFacesAndTheFacesAreDrawn) {
  struct Line {
    std::string layer;
    double x1, y1, x2, y2;
  };
  const auto drawnLines = [](const std::string& job) {
    fs::remove(drawgentest::ModelFolder() / "frame.dxf");
    const drawgentest::ProgramRun run = drawgentest::RunOnJob(job);
    EXPECT_EQ(run.status, 0) << run.errors;
    const CheckRun read = Check("dxf_lines.py", {drawgentest::ModelFolder() / "frame.dxf"});
    EXPECT_TRUE(read.clean) << read.report;
    std::vector<Line> lines;
    std::istringstream text(read.report);
    Line line;
    while (text >> line.layer >> line.x1 >> line.y1 >> line.x2 >> line.y2) lines.push_back(line);
    EXPECT_EQ(Overlaps(drawgentest::ModelFolder() / "frame.dxf"), "");
    return lines;
  };
  // The elevation's line through the beam's middle at y 0: its top at 0.3 x 25, its soffit below.
  const double top = 7.5, soffit = -7.5;
  const auto upright = [&](const std::vector<Line>& lines, const std::string& layer, double x, double from, double to) {
    return std::count_if(lines.begin(), lines.end(), [&](const Line& l) {
      return l.layer == layer && std::fabs(l.x1 - x) < 2e-3 && std::fabs(l.x2 - x) < 2e-3 &&
             std::fabs(std::min(l.y1, l.y2) - from) < 2e-3 && std::fabs(std::max(l.y1, l.y2) - to) < 2e-3;
    });
  };
  // The bars' level lines at a height: their extent along the drawing.
  const auto extent = [](const std::vector<Line>& lines, double y) {
    double from = 1e9, to = -1e9;
    for (const Line& l : lines) {
      if (l.layer != "thep" || std::fabs(l.y1 - y) > 2e-3 || std::fabs(l.y2 - y) > 2e-3) continue;
      from = std::min({from, l.x1, l.x2});
      to = std::max({to, l.x1, l.x2});
    }
    return std::pair{from, to};
  };
  const std::string job = drawgentest::Fixture("turned_columns_one_span.dlt");
  const std::vector<Line> turned = drawnLines(job);
  // The Ø25 legs from the top row (37.5 mm down) to the bottom row (35 mm up).
  const double topRow = top - 0.0375 * k, bottomRow = soffit + 0.035 * k;
  EXPECT_EQ(upright(turned, "thep", -0.083608 * k, bottomRow, topRow), 1);
  EXPECT_EQ(upright(turned, "thep", (6.0 - 0.029925) * k, bottomRow, topRow), 1);
  const auto [topFrom, topTo] = extent(turned, topRow);
  EXPECT_NEAR(topFrom, -0.083608 * k, 2e-3);
  EXPECT_NEAR(topTo, (6.0 - 0.029925) * k, 2e-3);
  const auto [bottomFrom, bottomTo] = extent(turned, bottomRow);
  EXPECT_NEAR(bottomFrom, -0.038108 * k, 2e-3);
  EXPECT_NEAR(bottomTo, (6.0 - 0.075426) * k, 2e-3);
  // The faces over the beam's depth, on the outline's layer.
  for (const double x : {-0.273205, -0.144338, -0.140192, 0.140192, 0.144338, 0.273205, 6.0 - 0.289970,
                         6.0 - 0.205898, 6.0 - 0.033254, 6.0 + 0.033254, 6.0 + 0.205898, 6.0 + 0.289970}) {
    EXPECT_EQ(upright(turned, "0", x * k, soffit, top), 1) << x;
  }
  // Nothing at the chords' ends any more.
  for (const double x : {-0.231, 6.276}) EXPECT_EQ(upright(turned, "0", x * k, soffit, top), 0) << x;

  // The job as written before the turn was carried: the ends by the chords.
  std::string before = job;
  const std::size_t at = before.find("    0.4000    0.4000   30.0000");
  ASSERT_NE(at, std::string::npos);
  before.erase(at, before.find("\r\n", at) - at);
  const std::vector<Line> square = drawnLines(before);
  EXPECT_EQ(upright(square, "thep", -(0.231 - 0.0625) * k, bottomRow, topRow), 1);
  EXPECT_EQ(upright(square, "thep", (6.0 + 0.276 - 0.0625) * k, bottomRow, topRow), 1);
  EXPECT_EQ(upright(square, "0", 6.276 * k, soffit, top), 1);
}
