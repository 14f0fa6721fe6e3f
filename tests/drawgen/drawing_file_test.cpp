// The drawing file: exact bytes of an empty drawing, and drawings full of entities and dimensions
// read back and audited by an outside DXF reader (ezdxf).
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "DrawgenTestSupport.h"
#include "DxfReading.h"
#include "EmptyDrawingPasses.h"
#include "RecordingPasses.h"
#include "common/RecordingReporter.h"
#include "drawgen/DimensionWriter.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/DrawingRun.h"
#include "drawgen/DxfEntities.h"

using namespace quorvat;
using namespace quorvat::drawgen;
using drawgentest::EmptyDrawingPasses;
using drawgentest::Fixture;
using drawgentest::Replaced;
namespace fs = std::filesystem;

namespace {

// Passes that draw something of every kind through the real writers, so that whole drawings can
// be checked: outlines, bar dots, callouts, marks, titles, schedule texts and dimensions.
class SamplePasses : public drawgentest::RecordingPasses {
 public:
  void DrawBeamOutline(DrawContext& c, int i, const std::string& layer) override {
    const dam_l_t& beam = c.data.Beams[i];
    for (int j = 1; j <= beam.SpanCount; ++j) {
      ViewDxfLine(c.file, layer, X(c, beam.StartX[j]), X(c, beam.StartY[j]), X(c, beam.EndX[j]), X(c, beam.EndY[j]));
    }
  }
  void DrawBeamBars(DrawContext& c, int i, const std::string&, const std::string& barLayer) override {
    DxfPolyline(c.file, barLayer, X(c, c.data.Beams[i].StartX[1]) + 5, X(c, c.data.Beams[i].StartY[1]), 0.6, 0);
  }
  void DrawBeamBarCallouts(DrawContext& c, int i, const std::string& layer, const std::string&) override {
    const dam_l_t& beam = c.data.Beams[i];
    for (int k = 1; k <= beam.BarCount; ++k) {
      const BarLine& bar = beam.Bars[k];
      BarMarkCallout(c.file, c.data, layer, std::to_string(bar.Count) + "/g" + std::to_string(bar.Diameter), 0,
                     X(c, beam.StartX[bar.StartSpan] + bar.StartPos), X(c, beam.StartY[1]), c.data.MarkTextHeight, 4,
                     std::to_string(bar.Number), bar.Kind);
    }
  }
  void DrawBeamAxisMarks(DrawContext& c, int i, const std::string& lineLayer, const std::string& textLayer) override {
    const dam_l_t& beam = c.data.Beams[i];
    for (int a = 1; a <= beam.AxisCount; ++a) {
      AxisMark(c.file, c.data, beam.Axes[a].Label, lineLayer, X(c, beam.StartX[1]) + 10 * a, -15, 0,
               c.data.MarkTextHeight, textLayer);
    }
  }
  void DrawBeamLevelMarks(DrawContext& c, int i, const std::string& lineLayer, const std::string& textLayer) override {
    LevelMark(c.file, c.data, lineLayer, textLayer, 0, X(c, c.data.Beams[i].StartY[1]), c.data.MarkTextHeight, "+3.60");
  }
  void DrawBeamTitle(DrawContext& c, int i) override {
    DxfText(c.file, c.data.LayerName[5], "%%u" + c.data.Beams[i].Name + "%%u", 50, -40, 3.5, 0, c.data.StyleWidth[4],
            c.data.StyleName[2]);
  }
  void DrawBeamSchedule(DrawContext& c) override { Schedule(c); }
  void DrawColumnSchedule(DrawContext& c) override { Schedule(c); }
  void DrawCombinedSchedule(DrawContext& c) override { Schedule(c); }

  int DrawBeamStirrupDims(DrawContext& c, int i, int counter, const std::string& lineLayer,
                          const std::string& textLayer) override {
    const dam_l_t& beam = c.data.Beams[i];
    for (int t = 1; t <= beam.StirrupCount; ++t) {
      const BarLine& s = beam.Stirrups[t];
      const double x1 = X(c, beam.StartX[s.StartSpan] + s.StartPos);
      const double x2 = x1 + X(c, s.EndPos - s.StartPos);
      WriteDimension(c, ++counter, c.data.ElevationScale, x1, -30, x2, -30, lineLayer, textLayer,
                     "-%%c" + std::to_string(s.StirrupDiameter()) + "a" + std::to_string(s.Spacing));
    }
    // A zero-length dimension has no direction but is written whole.
    WriteDimension(c, ++counter, c.data.ElevationScale, 1, 1, 1, 1, lineLayer, textLayer, "");
    return counter;
  }
  int DrawBeamAxisDims(DrawContext& c, int i, int counter, const std::string& lineLayer,
                       const std::string& textLayer) override {
    const dam_l_t& beam = c.data.Beams[i];
    for (int j = 1; j <= beam.SpanCount; ++j) {
      WriteDimension(c, ++counter, c.data.ElevationScale, X(c, beam.StartX[j]), -45, X(c, beam.EndX[j]), -45, lineLayer,
                     textLayer, "");
    }
    return counter;
  }
  // The other sets write one dimension each, away from the elevations.
  int DrawBeamSectionDims(DrawContext& c, int i, int counter, const std::string& l, const std::string& t) override {
    return OneDimension(c, i, counter, l, t);
  }
  int DrawBeamCutOffDims(DrawContext& c, int i, int counter, const std::string& l, const std::string& t) override {
    return OneDimension(c, i, counter, l, t);
  }
  int DrawCombinedBeamSectionDims(DrawContext& c, int j, int counter, const std::string& l,
                                  const std::string& t) override {
    return OneDimension(c, j, counter, l, t);
  }
  int DrawColumnStirrupDims(DrawContext& c, int i, int counter, const std::string& l, const std::string& t) override {
    return OneDimension(c, i, counter, l, t);
  }
  int DrawColumnSectionDims(DrawContext& c, int i, int counter, const std::string& l, const std::string& t) override {
    return OneDimension(c, i, counter, l, t);
  }
  int DrawCombinedColumnSectionDims(DrawContext& c, int j, int counter, const std::string& l,
                                    const std::string& t) override {
    return OneDimension(c, j, counter, l, t);
  }
  void DrawColumnOutline(DrawContext& c, int i, const std::string& layer) override {
    const cot_l_t& column = c.data.Columns[i];
    for (int j = 1; j <= column.SegmentCount; ++j) {
      ViewDxfLine(c.file, layer, X(c, column.StartX[j]), X(c, column.StartY[j]), X(c, column.EndX[j]),
                  X(c, column.EndY[j]));
    }
  }
  int DrawColumnStoreyDims(DrawContext& c, int i, int counter, const std::string& lineLayer,
                           const std::string& textLayer) override {
    const cot_l_t& column = c.data.Columns[i];
    for (int j = 1; j <= column.SegmentCount; ++j) {
      // Drawn downwards: the dimension's left is to the right of the column.
      WriteDimension(c, ++counter, c.data.ElevationScale, X(c, column.StartX[j]) - 20, X(c, column.EndY[j]),
                     X(c, column.StartX[j]) - 20, X(c, column.StartY[j]), lineLayer, textLayer, "");
    }
    return counter;
  }

 private:
  static double X(const DrawContext& c, double metres) { return metres * 1000 / c.data.ElevationScale; }
  static int OneDimension(DrawContext& c, int index, int counter, const std::string& lineLayer,
                          const std::string& textLayer) {
    WriteDimension(c, ++counter, c.data.SectionScale, 600 + 80 * index, 100, 600 + 80 * index + 11, 100, lineLayer,
                   textLayer, "220");
    return counter;
  }
  static void Schedule(DrawContext& c) {
    DxfText(c.file, c.data.LayerName[3], "Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh <=10 :", 400, 200, 2.5, 0,
            c.data.StyleWidth[4], c.data.StyleName[2]);
    DxfSolid(c.file, c.data.LayerName[1], 390, 190, 395, 190, 390, 195, 395, 195);
    DxfPoint(c.file, c.data.LayerName[4], 380, 180);
  }
};

fs::path ModelFolder() { return qvtest::TestHome() / "model.v3"; }

// Runs the generator on a job in the test home; the drawings land beside the job.
bool Generate(const std::string& job, const DrawingPasses& passes, qvtest::RecordingReporter& reporter) {
  fs::create_directories(ModelFolder());
  qvtest::WriteBytes(ModelFolder() / "frame.dlt", job);
  qvtest::WriteBytes(qvtest::TestHome() / "Quorvat.sys", (ModelFolder() / "frame.qvm").string() + "\r\n");
  return RunDrawingGenerator(qvtest::TestHome().string(), passes, reporter);
}

std::vector<std::string> Matches(const std::string& bytes, const std::string& pattern) {
  const std::regex re(pattern);
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(bytes.begin(), bytes.end(), re); it != std::sregex_iterator(); ++it) {
    out.push_back((*it)[1]);
  }
  return out;
}

}  // namespace

// With the shape fonts' coding set in Qvt.ini the drawing is byte for byte the one it always was.
TEST(DrawingFile, EmptyDrawingBytes) {
  qvtest::WriteBytes(qvtest::TestHome() / "Qvt.ini", "[DrawingOptions]\r\nTextCoding=ShapeFont\r\n");
  EmptyDrawingPasses passes;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(Generate(Fixture("beams_only.dlt"), passes.Passes(), reporter));
  const std::string drawing = qvtest::ReadBytes(ModelFolder() / "frame.dxf");
  EXPECT_EQ(drawing, Fixture("empty_drawing.dxf"));
  EXPECT_EQ(drawing.find("*D"), std::string::npos);
  EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / "frame.dxf"), "");
}

// By default the four styles keep their names and widths but stand on a TrueType font that CAD
// programs have, without the shape fonts' big fonts; nothing else of the drawing changes.
TEST(DrawingFile, UnicodeDrawingPutsTheStylesOnATrueTypeFont) {
  EmptyDrawingPasses passes;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(Generate(Fixture("beams_only.dlt"), passes.Passes(), reporter));
  const std::string drawing = qvtest::ReadBytes(ModelFolder() / "frame.dxf");
  std::string expected = Fixture("empty_drawing.dxf");
  const struct { const char* font; const char* bigFont; } old[] = {
      {"txt", "ruv"}, {"romanc", "vnt"}, {"romand", "vnd"}, {"romans", "ruv"}};
  for (const auto& style : old) {
    expected = Replaced(expected, std::string("  3\r\n") + style.font + "\r\n4\r\n" + style.bigFont + "\r\n",
                        "  3\r\narial.ttf\r\n4\r\n\r\n");
  }
  // Only the shape font "romans" carried the flag 64.
  expected = Replaced(expected, "ROMANS\r\n 70\r\n    64\r\n", "ROMANS\r\n 70\r\n     0\r\n");
  EXPECT_EQ(drawing, expected);
  EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / "frame.dxf"), "");
}

TEST(DrawingFile, SettingsFileChangesNothing) {
  qvtest::WriteBytes(qvtest::TestHome() / "Qvt.ini", "[DrawingOptions]\r\nTextCoding=ShapeFont\r\n");  // the fixture's fonts
  fs::create_directories(ModelFolder());
  qvtest::WriteBytes(ModelFolder() / "frame.tso", "SCALE 100\r\n");
  EmptyDrawingPasses passes;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(Generate(Fixture("beams_only.dlt"), passes.Passes(), reporter));
  EXPECT_EQ(qvtest::ReadBytes(ModelFolder() / "frame.dxf"), Fixture("empty_drawing.dxf"));
}

TEST(DrawingFile, LayerLineTypesAreWrittenInCapitals) {
  DrawingData data;
  SetDefaultTables(data);
  data.LayerLineType[2] = "hidden";
  DxfWriter file("unused.dxf");
  WriteLayerTable(file, data);
  EXPECT_NE(file.Bytes().find("  2\r\nthep\r\n 70\r\n    64\r\n 62\r\n     1\r\n  6\r\nHIDDEN\r\n"), std::string::npos);
}

TEST(DrawingFile, DrawingsWithEntitiesAndDimensionsPassTheOutsideReader) {
  struct Case {
    const char* what;
    std::string job;
    std::vector<std::string> drawings;
  };
  const std::string both = Fixture("beams_and_columns.dlt");
  const Case cases[] = {
      {"beams only", Fixture("beams_only.dlt"), {"frame.dxf"}},
      {"separate drawings", both, {"frame_dam.dxf", "frame_cot.dxf"}},
      {"combined drawing", Replaced(both, "1  2  0\r\n", "1  2  1\r\nKHUNG 1\r\n"), {"frame.dxf"}},
  };
  for (const auto& c : cases) {
    fs::remove_all(ModelFolder());
    SamplePasses passes;
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(Generate(c.job, passes, reporter)) << c.what;
    for (const auto& name : c.drawings) {
      const std::string bytes = qvtest::ReadBytes(ModelFolder() / name);
      // The n-th DIMENSION names the n-th block, and both start at *D0 in every drawing.
      const auto blocks = Matches(bytes, R"(  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\n(\*D\d+)\r\n)");
      const auto dimensions = Matches(bytes, R"(  0\r\nDIMENSION\r\n  8\r\n[^\r]*\r\n  2\r\n(\*D\d+)\r\n)");
      ASSERT_FALSE(blocks.empty()) << c.what << " " << name;
      EXPECT_EQ(blocks, dimensions) << c.what << " " << name;
      EXPECT_EQ(blocks.front(), "*D0");
      EXPECT_EQ(blocks.back(), "*D" + std::to_string(blocks.size() - 1));
      EXPECT_EQ(bytes.find("polyline"), std::string::npos);
      EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / name), "") << c.what << " " << name;
    }
  }
}

TEST(DrawingFile, OutsideCheckFindsBrokenDrawings) {
  SamplePasses passes;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(Generate(Fixture("beams_only.dlt"), passes, reporter));
  const std::string good = qvtest::ReadBytes(ModelFolder() / "frame.dxf");
  struct Case {
    const char* what;
    std::string bytes;
    std::string fault;
  };
  const Case cases[] = {
      {"no end marker", good.substr(0, good.size() - 10), "EOF"},
      {"a dimension style that does not exist", Replaced(good, "  3\r\nCTBINH\r\n", "  3\r\n0\r\n"), "style"},
      {"a number that is not one", Replaced(good, "10\r\n   0.000\r\n", "10\r\n     nan\r\n"), "nan"},
      {"an undeclared layer", Replaced(good, "  8\r\nthep\r\n", "  8\r\nsteel\r\n"), "steel"},
      {"a missing block", Replaced(good, "  2\r\n*D0\r\n 70", "  2\r\n*X0\r\n 70"), "*D0"},
  };
  for (const auto& c : cases) {
    const auto path = qvtest::TestHome() / "broken.dxf";
    qvtest::WriteBytes(path, c.bytes);
    const std::string faults = drawgentest::EzdxfFaults(path);
    EXPECT_NE(faults.find(c.fault), std::string::npos) << c.what << ": " << faults;
  }
}
