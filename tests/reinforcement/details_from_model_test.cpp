// Details drawn from the model as it stands, end to end as an engineer gets them: a frame typed as a
// model file, opened, detailing members made, sections changed afterwards, analysed by the
// analysis program, arranged and drawn by the drawing generator. The job is read back as the
// generator reads it and the drawings through an outside reader, and held against the model: the
// sections, the beams at the columns' heads, the anchorage of the bars there, the bays between
// axes and the columns' axis bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/ScriptedFileHost.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "core/Paths.h"
#include "core/Tcvn3.h"
#include "detailing/DetailingMemberFilling.h"
#include "drawgen/DrawingData.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "reinforcement/ArrangeCommand.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingJob.h"
#include "shell/AnalysisCommand.h"
#include "shell/FileCommands.h"
#include "shell/ProcessRunner.h"
#include "shell/ProgramContext.h"
#include "shell/ResultLock.h"
#include "shell/ShellModes.h"
#include "ModelFrame.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

using qvtest::Frame;
using qvtest::Joint;
using qvtest::Bar;
using qvtest::ModelFile;
using qvtest::Range;

// The space frame in T,m: bays of 6.6, 4.2 and 6.6 m along X (axes 1 to 4) and 5 m along Y (axes
// A and B), two storeys of 3.6 m, and the corner column on axes 1/A continued 1.2 m above the
// roof (member 17, a free top). Columns on axis 1 are 30 x 60, on axes 2 and 3 30 x 40 (their h
// along X), on axis 4 30 x 45 turned by BETA = 90 (its 30 along X). Floor beams along X 30 x 50,
// along Y 22 x 40; at the roof the beams along Y, 30 x 70, are numbered (28 to 31) before the
// beams along X (32 to 37), 30 x 50.
const double kXs[4] = {0.0, 6.6, 10.8, 17.4};
int SpaceJoint(int ix, int iy, int iz) { return 1 + ix + 4 * iy + 8 * iz; }
int SpaceColumn(int ix, int iy, int storey) { return 1 + ix + 4 * iy + 8 * storey; }  // storey 0 or 1

std::string SpaceFrameTm() {
  std::vector<Joint> joints;
  for (int iz = 0; iz < 3; ++iz)
    for (int iy = 0; iy < 2; ++iy)
      for (int ix = 0; ix < 4; ++ix) joints.push_back({SpaceJoint(ix, iy, iz), kXs[ix], 5.0 * iy, 3.6 * iz});
  joints.push_back({25, 0.0, 0.0, 8.4});
  std::vector<Bar> bars;
  for (int storey = 0; storey < 2; ++storey)
    for (int iy = 0; iy < 2; ++iy)
      for (int ix = 0; ix < 4; ++ix)
        bars.push_back({SpaceColumn(ix, iy, storey), SpaceJoint(ix, iy, storey), SpaceJoint(ix, iy, storey + 1)});
  bars.push_back({17, SpaceJoint(0, 0, 2), 25});
  int n = 17;
  const auto beamsAlongX = [&](int iz) {
    for (int iy = 0; iy < 2; ++iy)
      for (int ix = 0; ix < 3; ++ix) bars.push_back({++n, SpaceJoint(ix, iy, iz), SpaceJoint(ix + 1, iy, iz)});
  };
  const auto beamsAlongY = [&](int iz) {
    for (int ix = 0; ix < 4; ++ix) bars.push_back({++n, SpaceJoint(ix, 0, iz), SpaceJoint(ix, 1, iz)});
  };
  beamsAlongX(1);  // 18..23
  beamsAlongY(1);  // 24..27
  beamsAlongY(2);  // 28..31
  beamsAlongX(2);  // 32..37
  std::map<std::string, std::vector<int>> members{
      {"C30X60", {1, 5, 9, 13, 17}}, {"C30X40", {2, 3, 6, 7, 10, 11, 14, 15}}, {"C30X45", {4, 8, 12, 16}},
      {"D30X50", Range(18, 23)},     {"D22X40", Range(24, 27)},               {"D30X70", Range(28, 31)},
      {"D30X50R", Range(32, 37)}};
  std::vector<std::pair<int, double>> wind;
  for (int iz = 1; iz <= 2; ++iz)
    for (int iy = 0; iy < 2; ++iy) wind.push_back({SpaceJoint(0, iy, iz), 1.0});
  return ModelFile("T,M", "KHONGGIAN", joints, bars,
                   {{"C30X60", "CN,0.3,0.6"}, {"C30X40", "CN,0.3,0.4"}, {"C30X45", "CN,0.3,0.45"},
                    {"D30X50", "CN,0.3,0.5"}, {"D22X40", "CN,0.22,0.4"}, {"D30X70", "CN,0.3,0.7"},
                    {"D30X50R", "CN,0.3,0.5"}, {"D30X35", "CN,0.3,0.35"}},
                   members, Range(18, 37), Range(1, 17), Range(1, 8), 2.65e6, 2.5, 2.0, wind);
}

// The plane frame in kN,m: two bays of 6 and 4 m, storeys of 3.9 and 3.6 m; the outer columns
// 30 x 45 turned by BETA = 90 (their 30 in the frame's plane), the inner one 30 x 45 upright;
// beams 25 x 50 on the floor, whose first span is two members (9 and 10, meeting at x = 3), and
// a heavy roof of 25 x 60.
std::string PlaneFrameKn() {
  const std::vector<Joint> joints{{1, 0, 0, 0},   {2, 6, 0, 0},   {3, 10, 0, 0}, {4, 0, 0, 3.9},
                                  {5, 6, 0, 3.9}, {6, 10, 0, 3.9}, {7, 0, 0, 7.5}, {8, 6, 0, 7.5},
                                  {9, 10, 0, 7.5}, {10, 3, 0, 3.9}};
  const std::vector<Bar> bars{{1, 1, 4}, {2, 2, 5}, {3, 3, 6},  {4, 4, 7},  {5, 5, 8},  {6, 6, 9},
                              {9, 4, 10}, {10, 10, 5}, {11, 5, 6}, {12, 7, 8}, {13, 8, 9}};
  return ModelFile("KN,M", "PHANG", joints, bars,
                   {{"C30X45", "CN,0.3,0.45"}, {"D25X50", "CN,0.25,0.5"}, {"D25X60", "CN,0.25,0.6"},
                    {"D25X40", "CN,0.25,0.4"}},
                   {{"C30X45", Range(1, 6)}, {"D25X50", {9, 10, 11}}, {"D25X60", {12, 13}}}, {9, 10, 11, 12, 13},
                   Range(1, 6), {1, 2, 3}, 2.7e7, 25, 30.0, {{4, 20.0}, {7, 12.0}});
}

// The tension anchorage of AII bars in B20 (Rs 2800, Rb 115 kG/cm2) by hand: (0.7 x 2800 / 115 +
// 11) d = 28.04 d, up to the next 10 mm (metres, by diameter in mm).
double Anchorage(int diameter) {
  static const std::map<int, double> byHand{{14, 0.40}, {16, 0.45}, {18, 0.51}, {20, 0.57},
                                            {22, 0.62}, {25, 0.71}, {28, 0.79}};
  const auto found = byHand.find(diameter);
  if (found == byHand.end()) ADD_FAILURE() << "no hand anchorage for " << diameter << " mm";
  return found == byHand.end() ? 0.0 : found->second;
}

// A bent leg by hand: what the straight part leaves of the anchorage, at least 10 d, up to 10 mm.
double Leg(int diameter, double straight) {
  return std::ceil(std::max(Anchorage(diameter) - straight, diameter / 100.0) * 100 - 1e-6) / 100;
}

// The bar lines of a column that run up to its head.
std::vector<const drawgen::BarLine*> HeadLines(const drawgen::cot_l_t& column) {
  std::vector<const drawgen::BarLine*> lines;
  for (int k = 1; k <= column.BarCount; ++k)
    if (column.Bars[k].EndSpan == column.SegmentCount) lines.push_back(&column.Bars[k]);
  return lines;
}

class SpaceFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QUORVAT_BATCH", "1", 1);
    SwitchLanguage(LanguageEnglish);
    ASSERT_TRUE(frame.Open()) << frame.Messages();
    for (const int c : {4, 8, 12, 16}) frame.Member(c).AxisData[0] = 90.0;  // axis 4's columns turned
    // Axes 1 to 4 on the roof beams along Y, A and B on those along X; each entered with the
    // offset of a 30 cm column, 0.15, though the columns along axis 1 to 3 are 40 cm deep.
    const char* numbers[4] = {"28", "29", "30", "31"};
    const char* labels[4] = {"1", "2", "3", "4"};
    for (int k = 0; k < 4; ++k) frame.model.ArchAxes.Add(TTrucKT{numbers[k], labels[k], 0.15});
    frame.model.ArchAxes.Add(TTrucKT{"32", "A", 0.15});
    frame.model.ArchAxes.Add(TTrucKT{"35", "B", 0.15});
    // The columns along axis A, each from its foot up; the one on 2/B; the beams along A.
    frame.Detail("C1A", 0, {1, 9, 17});
    frame.Detail("C2A", 0, {2, 10});
    frame.Detail("C3A", 0, {3, 11});
    frame.Detail("C4A", 0, {4, 12});
    frame.Detail("C2B", 0, {6, 14});
    frame.Detail("DA1", 1, {18, 19, 20});
    frame.Detail("DA2", 1, {32, 33, 34});
  }
  void TearDown() override { ::unsetenv("QUORVAT_BATCH"); }

  Frame frame{"space", SpaceFrameTm()};
};

// Item: the model's sections as they stand after the detailing members were made. The columns
// on axis 1 become 30 x 40 and the roof beams along X 30 x 35: the job draws and lays the bars in
// those sections, and Arrange says which members it changed, old and new.
TEST_F(SpaceFrame, ASectionChangedAfterTheDetailingMembersWereMadeIsTheOneDrawn) {
  for (const int c : {1, 9, 17}) frame.Member(c).SectionName = "C30X40";
  for (const int b : Range(32, 37)) frame.Member(b).SectionName = "D30X35";
  const std::string said = frame.AnalyseAndArrange();
  for (const TDetailingMember& d : frame.model.DetailingMembers)
    EXPECT_EQ(d.Arranged, MemberArranged) << d.Name.str() << "\n" << said;
  // Named once each: three segments of C1A (a column's parts are its segments), three spans of DA2.
  for (const char* change : {"C1A, segment 1: section 0.300 x 0.400 taken from the model (was 0.300 x 0.600)",
                             "C1A, segment 3: section 0.300 x 0.400", "DA2, span 2: section 0.300 x 0.350"}) {
    EXPECT_NE(said.find(change), std::string::npos) << change << " in\n" << said;
  }
  frame.Draw();
  // The column's h lies along X, the drawing's plane: 0.40 deep, 0.30 wide in every segment.
  const drawgen::cot_l_t* c1 = frame.Column("C1A");
  ASSERT_NE(c1, nullptr);
  ASSERT_EQ(c1->SegmentCount, 3);
  for (int s = 1; s <= 3; ++s) {
    EXPECT_DOUBLE_EQ(c1->Depth[s], 0.40) << s;
    EXPECT_DOUBLE_EQ(c1->Width[s], 0.30) << s;
  }
  // Its face rows stand on the 0.30 faces: the bars of a face fit there with the code's spacing.
  const drawgen::dam_l_t* roof = frame.Beam("DA2");
  ASSERT_NE(roof, nullptr);
  for (int s = 1; s <= roof->SpanCount; ++s) EXPECT_DOUBLE_EQ(roof->Depth[s], 0.35) << s;
  // The column drawing shows the roof beams 350 deep where they come in.
  const drawgen::cot_l_t* c2 = frame.Column("C2A");
  ASSERT_NE(c2, nullptr);
  EXPECT_DOUBLE_EQ(c2->SupportValueStart[2], 0.35);
  EXPECT_DOUBLE_EQ(c2->SupportValueEnd[2], 0.35);
}

// Item: the beam drawn at a column's joints is the beam in the drawing's plane, on its own side;
// the head's bars are anchored from the soffit of the beam they go into. The roof beams along Y
// (70 deep) are listed before those along X (50 deep).
TEST_F(SpaceFrame, TheBeamAtAColumnsHeadIsTheOneInTheDrawingsPlane) {
  frame.AnalyseAndArrange();
  frame.Draw();
  // Axis 2, inner: roof beams along X on both sides, 0.30 wide, holding the 0.30 column's bars
  // (0.10 off the beam's line, 0.15 - 0.05 allowed); legs inwards, from the 0.50 soffit: 0.45 m
  // straight.
  const drawgen::cot_l_t* inner = frame.Column("C2A");
  ASSERT_NE(inner, nullptr);
  EXPECT_DOUBLE_EQ(inner->SupportValueStart[2], 0.50);
  EXPECT_DOUBLE_EQ(inner->SupportValueEnd[2], 0.50);
  EXPECT_DOUBLE_EQ(inner->SupportValueStart[1], 0.50);  // the floor beams along X
  ASSERT_FALSE(HeadLines(*inner).empty());
  for (const drawgen::BarLine* bar : HeadLines(*inner)) {
    EXPECT_DOUBLE_EQ(bar->HeadStop, 0.05);
    EXPECT_NEAR(bar->HeadLeg, Leg(bar->Diameter, 0.45), 1e-9) << bar->Diameter;
    EXPECT_EQ(bar->HeadBend, 0);
  }
  // Axis 1 is the line's end: the beams come in from the right only; no stub on the left.
  const drawgen::cot_l_t* end = frame.Column("C1A");
  ASSERT_NE(end, nullptr);
  EXPECT_DOUBLE_EQ(end->SupportValueStart[2], 0.0);
  EXPECT_DOUBLE_EQ(end->SupportValueEnd[2], 0.50);
  // Axis 4's turned column stands 0.45 across the plane: its corners stand 0.175 off the roof
  // beam's line, outside it; the beam along Y (0.30 wide) holds the side faces, 0.10 off its
  // line. Their legs go across the plane, from its 0.70 soffit: 0.65 m straight.
  const drawgen::cot_l_t* turned = frame.Column("C4A");
  ASSERT_NE(turned, nullptr);
  EXPECT_DOUBLE_EQ(turned->Depth[2], 0.30);
  EXPECT_DOUBLE_EQ(turned->SupportValueStart[2], 0.50);
  EXPECT_DOUBLE_EQ(turned->SupportValueEnd[2], 0.0);
  ASSERT_FALSE(HeadLines(*turned).empty());
  for (const drawgen::BarLine* bar : HeadLines(*turned)) {
    EXPECT_EQ(bar->HeadBend, 2);
    EXPECT_NEAR(bar->HeadLeg, Leg(bar->Diameter, 0.65), 1e-9) << bar->Diameter;
  }
}

// The column on axis 1/A runs on 1.2 m above the roof: its bars stop the cover under the free top,
// straight, for 1.2 m above the roof and the 0.70 m of the beam along Y below it hold more than
// any anchorage. The schedule counts the bars drawn: 1.2 - 0.05 = 1150 mm.
TEST_F(SpaceFrame, BarsStopTheCoverUnderAFreeTop) {
  frame.AnalyseAndArrange();
  frame.Draw();
  const drawgen::cot_l_t* c1 = frame.Column("C1A");
  ASSERT_NE(c1, nullptr);
  ASSERT_FALSE(HeadLines(*c1).empty());
  for (const drawgen::BarLine* bar : HeadLines(*c1)) {
    EXPECT_DOUBLE_EQ(bar->HeadStop, 0.05);
    EXPECT_DOUBLE_EQ(bar->HeadLeg, 0.0);
  }
  const std::string texts = frame.DrawingTexts("_cot.dxf");
  EXPECT_NE(texts.find("TEXT 1150\n"), std::string::npos) << texts;
}

// Item: bays between axes are the model's spans. Axis 1's columns are 40 cm deep along X, axis
// 4's 30 cm, each axis entered with 0.15: the roof beam, whose supports carry the labels, draws
// its bays 6600, 4200 and 6600, and the columns' bubbles stand on their centres.
TEST_F(SpaceFrame, BaysBetweenAxesAreTheModelsSpans) {
  for (const int c : {1, 9, 17}) frame.Member(c).SectionName = "C30X40";
  frame.AnalyseAndArrange();
  frame.Draw();
  const drawgen::dam_l_t* roof = frame.Beam("DA2");
  ASSERT_NE(roof, nullptr);
  ASSERT_EQ(roof->AxisCount, 4);
  const double bays[3] = {6.6, 4.2, 6.6};
  for (int a = 1; a <= 3; ++a) {
    EXPECT_NEAR(drawgen::BeamAxisX(*roof, a + 1) - drawgen::BeamAxisX(*roof, a), bays[a - 1], 1e-9) << a;
  }
  const std::string texts = frame.DrawingTexts("_dam.dxf");
  for (const char* bay : {"DIMENSION 6600\n", "DIMENSION 4200\n"}) EXPECT_NE(texts.find(bay), std::string::npos) << bay;
  for (const char* wrong : {"6525", "6675", "6550", "6650"}) EXPECT_EQ(texts.find(wrong), std::string::npos) << wrong;
  for (const char* name : {"C1A", "C2A", "C4A"}) {
    const drawgen::cot_l_t* column = frame.Column(name);
    ASSERT_NE(column, nullptr);
    EXPECT_DOUBLE_EQ(column->AxisPosition, 0.0) << name;
  }
}

// Item: a column at a crossing of defined axes carries their labels whatever was detailed: no
// beam along axis B is a detailing member, and column 2/B carries "2/B" all the same.
TEST_F(SpaceFrame, AColumnOnDefinedAxesCarriesTheirLabels) {
  frame.AnalyseAndArrange();
  frame.Draw();
  const std::pair<const char*, const char*> expected[] = {{"C1A", "1/A"}, {"C2A", "2/A"}, {"C4A", "4/A"}, {"C2B", "2/B"}};
  for (const auto& [name, label] : expected) {
    const drawgen::cot_l_t* column = frame.Column(name);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->AxisLabel, label) << name;
  }
  const std::string texts = frame.DrawingTexts("_cot.dxf");
  EXPECT_NE(texts.find("TEXT 2/B\n"), std::string::npos) << texts;
}

class PlaneFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QUORVAT_BATCH", "1", 1);
    SwitchLanguage(LanguageEnglish);
    ASSERT_TRUE(frame.Open()) << frame.Messages();
    for (const int c : {1, 3, 4, 6}) frame.Member(c).AxisData[0] = 90.0;
    frame.Detail("C1", 0, {1, 4});
    frame.Detail("C2", 0, {2, 5});
    frame.Detail("C3", 0, {3, 6});
    frame.Detail("D1", 1, {9, 10, 11});
    frame.Detail("D2", 1, {12, 13});
  }
  void TearDown() override { ::unsetenv("QUORVAT_BATCH"); }

  Frame frame{"plane", PlaneFrameKn()};
};

// Item: a span whose members the model no longer gives one section is named and left out; the
// rest is arranged and drawn.
TEST_F(PlaneFrame, ASpanOfTwoSectionsIsNamedAndLeftOut) {
  frame.Member(10).SectionName = "D25X40";
  const std::string said = frame.AnalyseAndArrange();
  EXPECT_NE(said.find("D1, span 1: the model gives its members sections of different sizes"), std::string::npos) << said;
  EXPECT_EQ(frame.model.DetailingMembers[4].Arranged, MemberNotArranged);
  for (const int n : {1, 2, 3, 5}) EXPECT_EQ(frame.model.DetailingMembers[n].Arranged, MemberArranged) << n << said;
  frame.Draw();
  EXPECT_EQ(frame.data->BeamCount, 1);
  EXPECT_EQ(frame.data->ColumnCount, 3);
}

// Item: bars that no beam holds. The roof beam is 0.25 wide: its bars stand at most 0.075 off its
// line, the columns' corners 0.10 (upright, 0.30 across) and 0.175 (turned, 0.45 across); no beam
// comes in across the plane. So the bars are anchored in the column's head, under the 0.60 roof
// beam: 0.55 m straight, enough for bars up to 18 mm, bent inwards beyond; the export names them.
TEST_F(PlaneFrame, BarsNoBeamHoldsAreAnchoredInTheColumnsHeadAndNamed) {
  frame.AnalyseAndArrange();
  frame.Draw();
  for (const char* name : {"C1: ", "C2: ", "C3: "}) {
    EXPECT_NE(frame.exported.find(std::string(name)), std::string::npos) << name << " in\n" << frame.exported;
  }
  EXPECT_NE(frame.exported.find("stand outside every beam at the column's head"), std::string::npos) << frame.exported;
  for (const char* name : {"C1", "C2", "C3"}) {
    const drawgen::cot_l_t* column = frame.Column(name);
    ASSERT_NE(column, nullptr);
    ASSERT_FALSE(HeadLines(*column).empty());
    for (const drawgen::BarLine* bar : HeadLines(*column)) {
      EXPECT_DOUBLE_EQ(bar->HeadStop, 0.05);
      EXPECT_EQ(bar->HeadBend, 0);
      const double expected = Anchorage(bar->Diameter) <= 0.55 ? 0.0 : Leg(bar->Diameter, 0.55);
      EXPECT_NEAR(bar->HeadLeg, expected, 1e-9) << name << " " << bar->Diameter;
    }
  }
  // The turned columns stand with their 30 in the plane.
  EXPECT_DOUBLE_EQ(frame.Column("C1")->Depth[1], 0.30);
  EXPECT_DOUBLE_EQ(frame.Column("C2")->Depth[1], 0.45);
}

}  // namespace
