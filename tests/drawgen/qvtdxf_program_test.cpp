// The program itself in batch mode: started in the work folder, exit status 0 only when it drew
// every drawing the job asks for; its drawings read back entity by entity and by an outside reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "QvtdxfRun.h"

namespace fs = std::filesystem;
using drawgentest::DrawingEntities;
using drawgentest::Entity;
using drawgentest::EntityCounts;
using drawgentest::ModelFolder;
using drawgentest::ProgramRun;
using drawgentest::RunOnJob;
using drawgentest::RunProgram;

TEST(QvtdxfProgram, DrawsTheJobNamedInThePathFileAndEndsWithZero) {
  const ProgramRun run = RunOnJob(drawgentest::Fixture("beams_only.dlt"));
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(fs::exists(ModelFolder() / "frame.dxf"));
  EXPECT_EQ(run.errors, "");
}

TEST(QvtdxfProgram, EndsNonZeroWithItsMessageOnStandardError) {
  EXPECT_NE(RunProgram(qvtest::TestHome() / "errors.txt"), 0);
  EXPECT_NE(qvtest::ReadBytes(qvtest::TestHome() / "errors.txt").find("Quorvat.sys"), std::string::npos);
}

// The one-span beam D1 as the main program writes it: every line of its elevation derived by hand.
TEST(QvtdxfProgram, OneSpanBeamHoldsExactlyTheLinesDerivedByHand) {
  const ProgramRun run = RunOnJob(drawgentest::Fixture("d1_one_span_beam.dlt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / "frame.dxf"), "");

  const auto entities = DrawingEntities("frame.dxf");
  // Outline: two edges, two break marks of 14 lines, two closing lines at the far faces.
  EXPECT_EQ(drawgentest::CountsByLayerAndType(entities), (EntityCounts{{{"0", "LINE"}, 32}, {{"thep", "LINE"}, 12}}));

  // 25 units per metre; the beam's axis on y = 0, its edges at +-6.25, the supports' faces at +-3.75
  // about x = 0 and x = 150. Bottom bars 0.45 below the top edge (y = -5), top bars 0.05 (y = 5).
  const double t = 1.25;  // the tick, 0.05 m
  const double c30 = t * std::sqrt(3.0) / 2, s30 = t / 2;
  const std::vector<std::vector<double>> steel = {
      {0, -5, 150, -5},         {-2.5, -5, 0, -5},      {-2.5, -5, -2.5 + c30, -5 + s30},
      {152.5, -5, 150, -5},     {152.5, -5, 152.5 - c30, -5 + s30},
      {0, 5, 150, 5},           {-2.5, 5, 0, 5},        {-2.5, 5, -2.5, -6.25},
      {-2.5, -6.25, -2.5 + s30, -6.25 + c30},           {152.5, 5, 150, 5},
      {152.5, 5, 152.5, -6.25},  // the Ø16's end leg at x = 6.10 x 25, inside the concrete
      {152.5, -6.25, 152.5 - s30, -6.25 + c30},
  };
  const auto bars = drawgentest::OnLayer(entities, "thep");
  ASSERT_EQ(bars.size(), steel.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    const auto& l = steel[i];
    drawgentest::ExpectLine(bars[i], l[0], l[1], l[2], l[3], "steel line " + std::to_string(i + 1));
  }

  const auto outline = drawgentest::OnLayer(entities, "0");
  const std::vector<std::vector<double>> some = {
      {3.75, 6.25, 146.25, 6.25},     // top edge between the support faces
      {3.75, -6.25, 146.25, -6.25},   // bottom edge
      {-3.75, 6.25, -3.75, 13.75},    // start: upper stub as high as the support is wide
      {-4.75, 13.75, -0.75, 13.75},   // start: break line from 1 unit outside the face
      {-0.75, 15.625, 0.75, 11.875},  // start: the zig-zag, a quarter of the stub high
      {-3.75, 6.25, -3.75, -6.25},    // start: closing line at the far face
      {153.75, 6.25, 153.75, -6.25},  // end: closing line at the far face
  };
  const size_t at[] = {0, 1, 2, 4, 6, 16, 31};
  for (size_t i = 0; i < std::size(at); ++i) {
    const auto& l = some[i];
    drawgentest::ExpectLine(outline[at[i]], l[0], l[1], l[2], l[3], "outline line " + std::to_string(at[i] + 1));
  }
}

// What the ENTITIES section of each drawing fixture holds, per layer and type. Each drawing
// routine that arrives adds its entities here.
TEST(QvtdxfProgram, EntityCountsOfTheDrawingFixtures) {
  struct Case {
    const char* job;
    const char* drawing;
    EntityCounts counts;
  };
  const Case cases[] = {
      {"d1_one_span_beam.dlt", "frame.dxf", {{{"0", "LINE"}, 32}, {{"thep", "LINE"}, 12}}},
      // D1 over two spans (48 outline lines) with four bar lines (6 + 2 + 7 + 7), D2 one span without bars.
      {"beams_only.dlt", "frame.dxf", {{{"0", "LINE"}, 48 + 32}, {{"thep", "LINE"}, 22}}},
      {"beams_and_columns.dlt", "frame_dam.dxf", {{{"0", "LINE"}, 32}, {{"thep", "LINE"}, 5}}},
      // C1: two storeys of 8 bars all round (the lines of each count in the column drawing test).
      {"c1_two_storey_column.dlt",
       "frame.dxf",
       {{{"0", "LINE"}, 51},
        {{"0", "SOLID"}, 3},
        {{"0", "CIRCLE"}, 1},
        {{"thep", "LINE"}, 29},
        {{"thep", "TEXT"}, 4},
        {{"text", "LINE"}, 4},
        {{"text", "TEXT"}, 4},
        {{"text", "CIRCLE"}, 2},
        {{"Gchan", "TEXT"}, 1}}},
      // C2 of the beams-and-columns fixture alone: one storey, 2 bars on each face (main line,
      // tick and crank each), two stirrup lines, two level marks, one callout.
      {"c2_one_storey_column.dlt",
       "frame.dxf",
       {{{"0", "LINE"}, 2 + 14 + 1 + 5 + 8 + 1},
        {{"0", "SOLID"}, 2},
        {{"0", "CIRCLE"}, 1},
        {{"thep", "LINE"}, 6 + 2},
        {{"thep", "TEXT"}, 3},
        {{"text", "LINE"}, 2},
        {{"text", "TEXT"}, 2},
        {{"text", "CIRCLE"}, 1},
        {{"Gchan", "TEXT"}, 1}}},
  };
  for (const Case& c : cases) {
    fs::remove_all(ModelFolder());
    RunOnJob(drawgentest::Fixture(c.job));
    ASSERT_TRUE(fs::exists(ModelFolder() / c.drawing)) << c.job;
    EXPECT_EQ(drawgentest::CountsByLayerAndType(DrawingEntities(c.drawing)), c.counts) << c.job;
    EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / c.drawing), "") << c.job;
  }
}

// Until the combined drawing draws, a job that asks for it says which drawing is not built, writes
// no empty drawing for it and ends non-zero.
TEST(QvtdxfProgram, ADrawingNotBuiltYetIsNamedAndTheRunFails) {
  struct Case {
    const char* what;
    std::string job;
    const char* named;
    std::vector<const char*> written;
    std::vector<const char*> notWritten;
  };
  const std::string both = drawgentest::Fixture("beams_and_columns.dlt");
  const Case cases[] = {
      {"one combined drawing",
       drawgentest::Replaced(both, "1  2  0\r\n", "1  2  1\r\nKHUNG 1\r\n"),
       "bản vẽ gộp dầm và cột",
       {},
       {"frame.dxf", "frame_dam.dxf"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(ModelFolder());
    const ProgramRun run = RunOnJob(c.job);
    EXPECT_NE(run.status, 0) << c.what;
    EXPECT_NE(run.errors.find(c.named), std::string::npos) << c.what << ": " << run.errors;
    EXPECT_NE(run.errors.find("chưa được xây dựng"), std::string::npos) << c.what << ": " << run.errors;
    for (const char* name : c.written) EXPECT_TRUE(fs::exists(ModelFolder() / name)) << c.what << ": " << name;
    for (const char* name : c.notWritten) EXPECT_FALSE(fs::exists(ModelFolder() / name)) << c.what << ": " << name;
  }
}
