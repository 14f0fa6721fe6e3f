// Details drawn from the model as it stands, end to end as an engineer gets them: a frame typed as a
// model file, opened, detailing members made, sections changed afterwards, analysed by the
// analysis program, arranged and drawn by the drawing generator. The job is read back as the
// generator reads it and the drawings through an outside reader, and held against the model: the
// sections, the beams at the columns' heads, the anchorage of the bars there, the bays between
// axes and the columns' axis bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "reinforcement/BarPlacement.h"
#include "reinforcement/DecidedDrawing.h"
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

// A heavy beam in kN,m: four spans of 8 m, 35 x 90, on 40 x 40 columns of 4.2 m, under 110 kN/m:
// two layers of bars over the supports and in the spans, side bars, bars longer than the stock
// lapped.
std::string HeavyBeamKn() {
  std::vector<Joint> joints;
  std::vector<Bar> bars;
  for (int n = 0; n < 5; ++n) {
    joints.push_back({n + 1, 8.0 * n, 0, 0});
    joints.push_back({n + 6, 8.0 * n, 0, 4.2});
    bars.push_back({n + 1, n + 1, n + 6});
  }
  for (int n = 0; n < 4; ++n) bars.push_back({n + 6, n + 6, n + 7});
  return ModelFile("KN,M", "PHANG", joints, bars, {{"C40X40", "CN,0.4,0.4"}, {"D35X90", "CN,0.35,0.9"}},
                   {{"C40X40", Range(1, 5)}, {"D35X90", Range(6, 9)}}, Range(6, 9), Range(1, 5), Range(1, 5), 2.7e7,
                   25, 110.0, {{6, 10.0}});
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
  for (const char* change : {"C1A, segment 1: section 0.3 x 0.4 taken from the model (was 0.3 x 0.6)",
                             "C1A, segment 3: section 0.3 x 0.4", "DA2, span 2: section 0.3 x 0.35"}) {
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

// Axes are lines of the plan. On the space frame, axes 1, 2 and 4 are defined by first-floor beams
// along Y (24, 25, 27) and A by a first-floor beam along X (18), as the samples define them; line 3
// and line B have no axis. Detailed: the beams along A on both floors, the roof beam along B, the
// roof beam along Y on line 2 and the floor beam along Y on line 3; the columns 1/A (with its free
// top), 3/A, 2/B and 4/B.
class PlanAxes : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QUORVAT_BATCH", "1", 1);
    SwitchLanguage(LanguageEnglish);
    ASSERT_TRUE(frame.Open()) << frame.Messages();
    for (const int c : {4, 8, 12, 16}) frame.Member(c).AxisData[0] = 90.0;
    frame.model.ArchAxes.Add(TTrucKT{"24", "1", 0.15});
    frame.model.ArchAxes.Add(TTrucKT{"25", "2", 0.15});
    frame.model.ArchAxes.Add(TTrucKT{"27", "4", 0.15});
    frame.model.ArchAxes.Add(TTrucKT{"18", "A", 0.15});
    frame.Detail("C1A", 0, {1, 9, 17});
    frame.Detail("C3A", 0, {3, 11});
    frame.Detail("C2B", 0, {6, 14});
    frame.Detail("C4B", 0, {8, 16});
    frame.Detail("DA1", 1, {18, 19, 20});
    frame.Detail("DA2", 1, {32, 33, 34});
    frame.Detail("DB2", 1, {35, 36, 37});
    frame.Detail("D2R", 1, {29});
    frame.Detail("D3F", 1, {26});
  }
  void TearDown() override { ::unsetenv("QUORVAT_BATCH"); }

  Frame frame{"planaxes", SpaceFrameTm()};
};

// Every beam at every floor carries, at each support, the label of the axis it stands on in plan,
// on the support's centre line; a support on line 3 or B, where no axis is defined, carries no
// bubble (before, the upper beams had none of the labels, and their supports were numbered 1, 2,
// 3 ..., names of other grid lines). Each column carries the axes through it, the one across the
// drawing's plane (along X) first. Read from the drawings by an outside reader.
TEST_F(PlanAxes, EveryBeamAndColumnAtEveryFloorCarriesTheLabelsOfTheAxesItStandsOn) {
  frame.AnalyseAndArrange();
  frame.Draw();
  const double k = 25;  // drawing units per metre at 1:40
  using Row = std::map<double, std::string>;
  // Supports by hand: along X at 0, 6.6, 10.8 and 17.4 m (lines 1 to 4), along Y at 0 and 5 m (A, B).
  const Row alongX{{0, "1"}, {165, "2"}, {435, "4"}};  // at 6.6 and 17.4 m
  const Row alongY{{0, "A"}};
  const std::pair<const char*, Row> beams[] = {
      {"DA1", alongX}, {"DA2", alongX}, {"DB2", alongX}, {"D2R", alongY}, {"D3F", alongY}};
  const auto drawn = frame.Bubbles("_dam.dxf");
  std::size_t rows = 0;
  for (const auto& [name, want] : beams) {
    const drawgen::dam_l_t* beam = frame.Beam(name);
    ASSERT_NE(beam, nullptr);
    int index = 0;
    for (int b = 1; b <= frame.data->BeamCount; ++b)
      if (&frame.data->Beams[b] == beam) index = b;
    // The bubbles hang 45 or more under the beam's line, their circles 3 mark sizes lower: the
    // nearest row there.
    const double y = drawgen::BeamMinY(*frame.data, index) * k - 45 - 3 * 2.0;
    const auto row = drawn.upper_bound(y + 0.01);
    ASSERT_NE(row, drawn.begin()) << name << ": no bubbles under y " << y;
    const auto& [rowY, bubbles] = *std::prev(row);
    ASSERT_GT(rowY, y - 20) << name << ": no bubbles under y " << y;
    Row got;
    for (const auto& [x, label] : bubbles) got[std::round((x - beam->StartX[1] * k) * 100) / 100] = label;
    EXPECT_EQ(got, want) << name;
    ++rows;
  }
  EXPECT_EQ(drawn.size(), rows) << "no bubbles elsewhere";

  const std::pair<const char*, const char*> columns[] = {{"C1A", "1/A"}, {"C3A", "A"}, {"C2B", "2"}, {"C4B", "4"}};
  std::multiset<std::string> labels;
  for (const auto& [y, row] : frame.Bubbles("_cot.dxf"))
    for (const auto& [x, label] : row) labels.insert(label);
  for (const auto& [name, label] : columns) {
    ASSERT_NE(frame.Column(name), nullptr);
    EXPECT_EQ(frame.Column(name)->AxisLabel, label) << name;
  }
  EXPECT_EQ(labels, (std::multiset<std::string>{"1/A", "A", "2", "4"}));

  // Nothing on either sheet is written over anything else: among them a free column top.
  for (const char* sheet : {"_dam.dxf", "_cot.dxf"}) EXPECT_EQ(frame.Overlaps(sheet), "") << sheet;
}

// A heavy beam of two layers, its bars lapped, drawn with its columns: nothing on either sheet is
// written over anything else, neither the callouts of its rows nor the dimensions over and under
// it, where the laps of main and side bars meet at one place.
TEST(HeavyFrame, NothingOnItsSheetsIsWrittenOverAnythingElse) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  SwitchLanguage(LanguageEnglish);
  Frame frame("heavy", HeavyBeamKn());
  ASSERT_TRUE(frame.Open()) << frame.Messages();
  for (int c = 1; c <= 5; ++c) frame.Detail("C" + std::to_string(c), 0, {c});
  frame.Detail("B1", 1, {6, 7, 8, 9});
  frame.AnalyseAndArrange();
  frame.Draw();
  const drawgen::dam_l_t* beam = frame.Beam("B1");
  ASSERT_NE(beam, nullptr);
  bool secondRow = false, sideBars = false;
  for (int n = 1; n <= beam->BarCount; ++n) {
    secondRow = secondRow || beam->Bars[n].Kind == 2 || beam->Bars[n].Kind == 3;
    sideBars = sideBars || beam->Bars[n].Kind == 5;
  }
  EXPECT_TRUE(secondRow && sideBars) << "a heavy beam of two layers with side bars";
  for (const char* sheet : {"_dam.dxf", "_cot.dxf"}) EXPECT_EQ(frame.Overlaps(sheet), "") << sheet;
  ::unsetenv("QUORVAT_BATCH");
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
  EXPECT_NE(said.find("D1 is left out: the members of span 1 now have sections of different sizes (member 9 0.25 x 0.5, "
                      "member 10 0.25 x 0.4; it was 0.25 x 0.5)"),
            std::string::npos)
      << said;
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

// --- where every bar stands, read from the drawings -------------------------------------------------

namespace placed {

struct Dot {
  double x, y, diameter;  // drawing units
};
struct Horizontal {
  double x1, x2, y;
};
struct Upright {
  double y1, y2, x;
};

// What the drawing places, as ezdxf reads it: the sections' bar dots, the elevations' straight bar
// lines and the horizontal outline lines.
struct Drawing {
  std::vector<Dot> dots;
  std::vector<Horizontal> bars, edges;
  std::vector<Upright> uprights;  // upright lines of the bars' layer: stirrups, bent legs
};

Drawing Read(const fs::path& dxf) {
  const fs::path script = fs::path(QUORVAT_TEST_DATA_DIR) / ".." / "drawgen" / "dxf_bar_places.py";
  const fs::path report = dxf.string() + ".places";
  const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + dxf.string() + "' >'" +
                              report.string() + "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << qvtest::ReadBytes(report);
  Drawing d;
  std::istringstream in(qvtest::ReadBytes(report));
  std::string kind;
  while (in >> kind) {
    double a = 0, b = 0, c = 0;
    in >> a >> b >> c;
    if (kind == "DOT") d.dots.push_back({a, b, c});
    if (kind == "BAR") d.bars.push_back({a, b, c});
    if (kind == "EDGE") d.edges.push_back({a, b, c});
    if (kind == "UPRIGHT") d.uprights.push_back({a, b, c});
  }
  return d;
}

// The covers to the bars' centres of the frames' designs, and the least clear distances by hand:
// 30 mm between top bars, 25 mm between bottom bars and between rows, never less than a bar.
constexpr double Cover = 40.0;
double Clear(bool top, double d) { return std::max(top ? 30.0 : 25.0, d); }
// A row's centres: the cover, never so near that its largest bar keeps less than max(20 mm, d) of
// concrete or its 8 mm stirrup less than 15 mm (at a 40 mm cover: 1.5 diameters of a 32 mm bar).
// A corner bar of d asks its outer face Outer(d) - d / 2 in from the sides; every row's corner bars
// of a span stand at the largest any corner bar of its top and bottom rows asks, against the
// stirrup's legs.
double Outer(double d, double cover = Cover) { return std::max({cover, std::max(20.0, d) + d / 2, 15 + 8 + d / 2}); }

// One row of a section face: its distance from the face (mm) and its bars' x (mm from the left
// side) and diameters.
struct Row {
  double depth;
  std::vector<std::pair<double, double>> bars;
  double Largest() const {
    double d = 0;
    for (const auto& b : bars) d = std::max(d, b.second);
    return d;
  }
};

// Every beam section of width b and depth h (metres) in `d`, at the default section scale (1 unit
// = 20 mm): each face's outer row at Outer, a second row at the distance by hand, the outer bars
// of both rows Outer in from the sides, clear spacing in every row. Answers the row depths found
// (from the top, from the bottom) and the second rows' diameters.
struct SectionFindings {
  std::vector<double> topDepths, bottomDepths;
  std::vector<double> secondDiameters;
  int sections = 0;
  int mixedRows = 0;  // rows holding bars of two diameters
  int touching = 0;   // neighbours of a row that touch (a lap's pair), over every section
  std::size_t mostBottomBars = 0;  // the most bars of any section's bottom outer row
  // The stirrups' lines, mm from the top and from the bottom, and the least gap found anywhere
  // between a bar and the stirrup's line on each side (top, bottom, left, right).
  std::vector<double> stirrupTops, stirrupBottoms;
  std::array<double, 4> leastGap{1e9, 1e9, 1e9, 1e9};
  // The inner faces of the stirrup's legs of the section being read, mm from its left side; and
  // of every section the left one and what its outer rows' corner bars ask (Outer(d) - d / 2).
  double legLeft = 0, legRight = 0;
  std::vector<double> legs, asked;
};

// The beams' stirrups are of 8 mm: a bar touching one stands half of it from its line.
constexpr double HalfStirrup = 4.0;

// The stirrup of the section whose outline's top edge is `top` and bottom edge `bottom`: its lines
// of the bars' layer, and every bar dot inside it, half the stirrup from its line or more, the
// outer bars of each face no more than half the difference of the beam's bars `smallest` and
// `largest` (mm) farther (the stirrup touches the bars that come nearest the face in the span).
void ExpectStirrupRoundTheBars(const Drawing& d, const Horizontal& top, const Horizontal& bottom, double smallest,
                               double largest, SectionFindings& found) {
  constexpr double mm = 20.0;
  const Horizontal* upper = nullptr;
  const Horizontal* lower = nullptr;
  for (const Horizontal& line : d.bars) {
    if (line.x1 < top.x1 - 1e-6 || line.x2 > top.x2 + 1e-6 || line.y >= top.y || line.y <= bottom.y) continue;
    if (upper == nullptr || line.y > upper->y) upper = &line;
    if (lower == nullptr || line.y < lower->y) lower = &line;
  }
  const Upright* left = nullptr;
  const Upright* right = nullptr;
  for (const Upright& line : d.uprights) {
    if (line.x <= top.x1 || line.x >= top.x2 || line.y1 < bottom.y - 1e-6 || line.y2 > top.y + 1e-6) continue;
    if (left == nullptr || line.x < left->x) left = &line;
    if (right == nullptr || line.x > right->x) right = &line;
  }
  ASSERT_TRUE(upper != nullptr && lower != nullptr && upper != lower && left != nullptr && right != nullptr)
      << "no stirrup";
  EXPECT_NEAR(left->x - top.x1, top.x2 - right->x, 1e-6) << "stirrup not centred";
  found.legLeft = (left->x - top.x1) * mm + HalfStirrup;
  found.legRight = (right->x - top.x1) * mm - HalfStirrup;
  found.legs.push_back(found.legLeft);
  found.stirrupTops.push_back((top.y - upper->y) * mm);
  found.stirrupBottoms.push_back((lower->y - bottom.y) * mm);
  std::array<double, 4> least{1e9, 1e9, 1e9, 1e9};
  for (const Dot& dot : d.dots) {
    if (dot.x < top.x1 || dot.x > top.x2 || dot.y > top.y || dot.y < bottom.y) continue;
    const double r = dot.diameter * mm / 2;
    const std::array<double, 4> gaps{(upper->y - dot.y) * mm - r, (dot.y - lower->y) * mm - r,
                                     (dot.x - left->x) * mm - r, (right->x - dot.x) * mm - r};
    for (std::size_t f = 0; f < 4; ++f) {
      EXPECT_GE(gaps[f], HalfStirrup - 0.05) << "bar at " << dot.x << ", " << dot.y << " crosses the stirrup";
      least[f] = std::min(least[f], gaps[f]);
    }
  }
  for (std::size_t f = 0; f < 4; ++f) {
    EXPECT_LE(least[f], HalfStirrup + (largest - smallest) / 2 + 0.05) << "the bars stand off the stirrup, side " << f;
    found.leastGap[f] = std::min(found.leastGap[f], least[f]);
  }
}

SectionFindings ExpectSectionsByHand(const Drawing& d, double b, double h, double smallest, double largest,
                                     double topCover = Cover, double bottomCover = Cover) {
  constexpr double mm = 20.0;  // per drawing unit
  SectionFindings found;
  const double width = b * 1000 / mm, depth = h * 1000 / mm;
  for (const Horizontal& top : d.edges) {
    if (std::abs(top.x2 - top.x1 - width) > 1e-3) continue;
    const auto bottom = std::find_if(d.edges.begin(), d.edges.end(), [&](const Horizontal& e) {
      return std::abs(e.x1 - top.x1) < 1e-3 && std::abs(e.x2 - top.x2) < 1e-3 && std::abs(top.y - e.y - depth) < 1e-3;
    });
    if (bottom == d.edges.end()) continue;
    ++found.sections;
    SCOPED_TRACE("section at x " + std::to_string(top.x1));
    ExpectStirrupRoundTheBars(d, top, *bottom, smallest, largest, found);
    std::map<long, Row> faces[2];  // by depth in 0.1 mm: top face, bottom face
    for (const Dot& dot : d.dots) {
      if (dot.x < top.x1 || dot.x > top.x2 || dot.y > top.y || dot.y < bottom->y) continue;
      const double fromTop = (top.y - dot.y) * mm, fromBottom = (dot.y - bottom->y) * mm;
      const bool upper = fromTop < fromBottom;
      const double at = upper ? fromTop : fromBottom;
      if (at > 200) continue;  // side bars
      Row& row = faces[upper ? 0 : 1][std::lround(at * 10)];
      row.depth = at;
      row.bars.push_back({(dot.x - top.x1) * mm, std::round(dot.diameter * mm)});
    }
    for (int f = 0; f < 2; ++f) {
      const bool upper = f == 0;
      const auto atFace = [cover = upper ? topCover : bottomCover](double d) { return placed::Outer(d, cover); };
      SCOPED_TRACE(upper ? "top" : "bottom");
      EXPECT_FALSE(faces[f].empty());
      EXPECT_LE(faces[f].size(), 2u) << "more than two rows";
      if (faces[f].empty()) continue;
      const Row& outer = faces[f].begin()->second;
      EXPECT_NEAR(outer.depth, atFace(outer.Largest()), 0.05);
      (upper ? found.topDepths : found.bottomDepths).push_back(outer.depth);
      for (const auto& [key, row] : faces[f]) {
        std::vector<std::pair<double, double>> bars = row.bars;
        std::sort(bars.begin(), bars.end());
        const bool mixed = std::any_of(bars.begin(), bars.end(), [&](const auto& bar) { return bar.second != bars[0].second; });
        found.mixedRows += mixed ? 1 : 0;
        // The corner bars touch the stirrup's legs.
        EXPECT_NEAR(bars.front().first - bars.front().second / 2, found.legLeft, 0.05) << "left corner, row at " << row.depth;
        EXPECT_NEAR(bars.back().first + bars.back().second / 2, found.legRight, 0.05) << "right corner";
        if (&row == &outer) {
          for (const double corner : {bars.front().second, bars.back().second}) found.asked.push_back(atFace(corner) - corner / 2);
        }
        for (std::size_t n = 1; n < bars.size(); ++n) {
          const double clear = bars[n].first - bars[n - 1].first - (bars[n].second + bars[n - 1].second) / 2;
          // A lap's two pieces touch at their bar's place: the pair keeps the clear distance.
          if (std::fabs(clear) < 0.05) {
            ++found.touching;
            continue;
          }
          EXPECT_GE(clear, Clear(upper, std::max(bars[n].second, bars[n - 1].second)) - 0.05)
              << "bars " << n << " and " << n + 1 << " of the row at " << row.depth;
        }
        if (&row == &outer) {
          if (!upper) found.mostBottomBars = std::max(found.mostBottomBars, bars.size());
          continue;
        }
        const double d1 = outer.Largest(), d2 = row.Largest();
        EXPECT_NEAR(row.depth, atFace(d1) + d1 / 2 + Clear(upper, std::max(d1, d2)) + d2 / 2, 0.05) << "second row";
        (upper ? found.topDepths : found.bottomDepths).push_back(row.depth);
        found.secondDiameters.push_back(d2);
      }
    }
  }
  // The beam's corner bars run its whole length: every section's legs stand at the largest inset
  // any of them asks.
  const double inset = found.asked.empty() ? 0 : *std::max_element(found.asked.begin(), found.asked.end());
  for (const double leg : found.legs) EXPECT_NEAR(leg, inset, 0.05) << "the stirrup's legs off the side inset";
  return found;
}

// Every straight bar line of the beam elevations in `d` that lies between a span's edges of depth
// h (metres, 1 unit = 40 mm at the default scale) stands at one of the depths the sections show,
// or at mid-depth (side bars); every row the sections show is in the elevation.
void ExpectElevationRowsAsSections(const Drawing& d, double h, const SectionFindings& sections) {
  constexpr double mm = 40.0;
  const double depth = h * 1000 / mm;
  std::vector<double> seenTop, seenBottom;
  for (const Horizontal& bar : d.bars) {
    const double x = (bar.x1 + bar.x2) / 2;
    const Horizontal* top = nullptr;
    for (const Horizontal& e : d.edges) {
      if (e.x2 - e.x1 < 50 || x < e.x1 || x > e.x2 || e.y < bar.y) continue;
      if (top == nullptr || e.y < top->y) top = &e;
    }
    if (top == nullptr || (top->y - bar.y) > depth) continue;
    const double fromTop = (top->y - bar.y) * mm, fromBottom = h * 1000 - fromTop;
    if (std::abs(fromTop - h * 500) < 0.5) continue;  // side bars
    const bool upper = fromTop < fromBottom;
    const std::vector<double>& rows = upper ? sections.topDepths : sections.bottomDepths;
    const double at = upper ? fromTop : fromBottom;
    const bool known = std::any_of(rows.begin(), rows.end(), [at](double r) { return std::abs(r - at) < 0.5; });
    EXPECT_TRUE(known) << "bar line at " << at << " mm from the " << (upper ? "top" : "bottom") << ", x " << bar.x1
                       << " to " << bar.x2;
    (upper ? seenTop : seenBottom).push_back(at);
  }
  // A row at 93.5 mm is read back as 93.49999 or 93.50001: the rows are matched within half a mm.
  const auto seen = [](const std::vector<double>& at, double r) {
    return std::any_of(at.begin(), at.end(), [r](double a) { return std::abs(a - r) < 0.5; });
  };
  for (const double r : sections.topDepths) EXPECT_TRUE(seen(seenTop, r)) << "top row at " << r;
  for (const double r : sections.bottomDepths) EXPECT_TRUE(seen(seenBottom, r)) << "bottom row at " << r;

  // The stirrups: every upright line of the bars' layer reaching over most of a span's depth that
  // ends at a stirrup's top line the sections show ends at a stirrup's bottom line too (a bent leg
  // ends at the bar rows), and there are stirrups.
  int stirrups = 0;
  for (const Upright& line : d.uprights) {
    const Horizontal* top = nullptr;
    for (const Horizontal& e : d.edges) {
      if (e.x2 - e.x1 < 50 || line.x < e.x1 || line.x > e.x2 || e.y < line.y2 - 1e-6) continue;
      if (top == nullptr || e.y < top->y) top = &e;
    }
    if (top == nullptr || (line.y2 - line.y1) * mm < h * 500) continue;
    const double fromTop = (top->y - line.y2) * mm, fromBottom = h * 1000 - (top->y - line.y1) * mm;
    const auto near = [](const std::vector<double>& at, double v) {
      return std::any_of(at.begin(), at.end(), [v](double a) { return std::abs(a - v) < 0.5; });
    };
    if (!near(sections.stirrupTops, fromTop)) continue;
    ++stirrups;
    EXPECT_TRUE(near(sections.stirrupBottoms, fromBottom)) << "stirrup at x " << line.x << " ends " << fromBottom
                                                          << " mm over the bottom";
  }
  EXPECT_GT(stirrups, 10);
}

// A plane frame of two bays of 8 m, one storey of 4.2 m, columns 40 x 40, a beam of b x h with
// bars from `bars` (mm) under `q` T/m (kN/m ten times) besides its weight.
std::string BeamFrame(bool kilonewtons, double b, double h, double q, const std::string& bars) {
  const double f = kilonewtons ? 10 : 1;
  std::ostringstream section;
  section << "CN," << b << "," << h;
  return ModelFile(kilonewtons ? "KN,M" : "T,M", "PHANG",
                   {{1, 0, 0, 0}, {2, 8, 0, 0}, {3, 16, 0, 0}, {4, 0, 0, 4.2}, {5, 8, 0, 4.2}, {6, 16, 0, 4.2}},
                   {{1, 1, 4}, {2, 2, 5}, {3, 3, 6}, {4, 4, 5}, {5, 5, 6}}, {{"C40X40", "CN,0.4,0.4"}, {"DAM", section.str()}},
                   {{"C40X40", {1, 2, 3}}, {"DAM", {4, 5}}}, {4, 5}, {1, 2, 3}, {1, 2, 3}, 2.7e6 * f, 2.5 * f, q * f,
                   {{4, 1.0 * f}}, {}, bars);
}

struct Case {
  const char* name;
  double b, h, q;
  const char* bars;
  double second;  // the diameter (mm) some second row must have
  double smallest, largest;  // the bars of the range (mm)
};

}  // namespace placed

// Item: every bar stands where Arrange laid and checked it, in every section and the elevation, as
// a site reads the drawing: each face's outer row at the design cover 40 mm (1.5 diameters for
// 32 mm bars: 48 mm), a second row under it by the two rows' half diameters and the clear distance
// between rows (25 mm at the bottom, 30 on top, at least a bar), the corner bars of every row
// against the stirrup's legs at one side inset (the largest Outer(d) - d / 2 of the outer rows'
// corner bars), every row at its clear spacing. Two rows of 32 mm bars in a 30 x 80 beam (48 - 16 =
// 32 mm: four 32 mm bars 36 mm clear); 22 and 25 mm bars in a 30 x 60 beam; in T,m and in kN,m. The
// columns' outer bars stand at the cover too.
// The third case mixes the two diameters in both rows at the middle support (5 T/m on two bays of
// 8 m, 30 x 60, bars 22 to 25): the bottom's 22 mm corners ask 40 - 11 = 29 mm, more than the top's
// 25 mm corners (27.5): a top row of two 25 at the corners (centres 41.5 in) and three 22 between
// them, at (300 - 2 x 41.5) / 4 = 54.25 mm centres (30.75 mm clear beside a 25, 32.25 between
// 22s, the top rows' limit 30), and under it five 22 at 40 + 12.5 + 30 + 11 = 93.5 mm from the top,
// their corners 29 + 11 = 40 in (33 mm clear). Arrange checks each row so: the largest bar's
// diameter off the pitch would leave 29.25 mm and lay nothing there.
TEST(BarPlaces, EveryBarStandsWhereArrangeLaidItInEverySectionAndTheElevation) {
  const placed::Case cases[] = {{"D32", 0.3, 0.8, 7.5, "32,32", 32, 32, 32},
                                {"D25", 0.3, 0.6, 4.0, "22,25", 25, 22, 25},
                                {"D22", 0.3, 0.6, 5.0, "22,25", 22, 22, 25}};
  for (const placed::Case& c : cases) {
    for (const bool kn : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (kn ? " kN,m" : " T,m"));
      ::setenv("QUORVAT_BATCH", "1", 1);
      SwitchLanguage(LanguageEnglish);
      Frame frame(std::string("places") + c.name + (kn ? "kn" : "t"), placed::BeamFrame(kn, c.b, c.h, c.q, c.bars));
      ASSERT_TRUE(frame.Open()) << frame.Messages();
      frame.Detail("D1", 1, {4, 5});
      frame.Detail("C1", 0, {1});
      const std::string said = frame.AnalyseAndArrange();
      ASSERT_EQ(frame.model.DetailingMembers[1].Arranged, MemberArranged) << said;
      frame.Draw();
      const placed::Drawing beams = placed::Read(frame.model.ModelBaseName + "_dam.dxf");
      const placed::SectionFindings found = placed::ExpectSectionsByHand(beams, c.b, c.h, c.smallest, c.largest);
      EXPECT_GE(found.sections, 3);
      for (const double gap : found.leastGap) EXPECT_NEAR(gap, placed::HalfStirrup, 0.05) << "no bar touches the stirrup";
      EXPECT_TRUE(std::count(found.secondDiameters.begin(), found.secondDiameters.end(), c.second) > 0)
          << "no second row of " << c.second << " mm among " << found.secondDiameters.size() << ": " << said;
      if (c.smallest != c.largest) {
        EXPECT_GT(found.mixedRows, 0) << "no row mixes " << c.smallest << " and " << c.largest;
      }
      placed::ExpectElevationRowsAsSections(beams, c.h, found);

      // The column's section: its largest outer bars at the cover from each face, every smaller one
      // with its outer face where theirs is, against the tie.
      const placed::Drawing columns = placed::Read(frame.model.ModelBaseName + "_cot.dxf");
      std::vector<std::pair<double, double>> insets;  // (diameter, inset) mm
      for (const placed::Dot& dot : columns.dots) {
        for (const placed::Horizontal& top : columns.edges) {
          if (std::abs(top.x2 - top.x1 - 20) > 1e-3 || dot.x < top.x1 || dot.x > top.x2 || dot.y > top.y ||
              dot.y < top.y - 20)
            continue;
          insets.push_back({std::round(dot.diameter * 20), std::min({(dot.x - top.x1) * 20, (top.x2 - dot.x) * 20,
                                                                     (top.y - dot.y) * 20, (dot.y - top.y + 20) * 20})});
        }
      }
      double largest = 0;
      for (const auto& [d, inset] : insets) largest = std::max(largest, d);
      for (const auto& [d, inset] : insets) {
        EXPECT_NEAR(inset, placed::Outer(largest) - (largest - d) / 2, 0.05) << "column bar of " << d;
      }
      const int dots = static_cast<int>(insets.size());
      EXPECT_GE(dots, 4);
      // Its 6 mm tie round them, touching the largest (16 to 25 mm): 40 - d/2 - 3 mm inside the
      // faces, the same on all four.
      int ties = 0;
      for (const placed::Horizontal& top : columns.edges) {
        if (std::abs(top.x2 - top.x1 - 20) > 1e-3) continue;
        std::vector<double> insets;
        for (const placed::Horizontal& line : columns.bars) {
          if (line.x1 > top.x1 && line.x2 < top.x2 && line.y < top.y && line.y > top.y - 20) {
            insets.push_back(std::min(top.y - line.y, line.y - (top.y - 20)) * 20);
            insets.push_back((line.x1 - top.x1) * 20);
          }
        }
        if (insets.empty()) continue;
        ++ties;
        for (const double inset : insets) EXPECT_NEAR(inset, insets.front(), 1e-3) << "tie at " << top.x1;
        const double d = 2 * (placed::Cover - 3 - insets.front());
        constexpr std::array<double, 5> range{16, 18, 20, 22, 25};
        const bool table = std::any_of(range.begin(), range.end(), [d](double bar) { return std::abs(d - bar) < 0.01; });
        EXPECT_TRUE(table) << "a tie " << insets.front() << " mm in";
      }
      EXPECT_GE(ties, 1);
      ::unsetenv("QUORVAT_BATCH");
    }
  }
}

// Item: a thin cover. The frame's beam (30 x 60, bars 16 to 25, 8 mm stirrups) is designed at 25
// mm to its bars' centres, under the concrete TCVN 356-2005 asks: 20 mm and a diameter over a
// main bar (8.3.2), 15 mm over a stirrup (8.3.3). By hand a bar of d mm stands its centre at
// max(25, 15 + 8 + d / 2, max(20, d) + d / 2): 31 mm for 16 mm bars, 35.5 for 25 mm. Every bar of
// every section as ezdxf reads it keeps its concrete, every stirrup 15 mm, the job carries the
// least covers, and Arrange says where it laid the bars deeper than the setting's cover.
TEST(BarPlaces, AThinCoverIsLaidAndDrawnWithTheCodesLeastConcrete) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  SwitchLanguage(LanguageEnglish);
  std::string text = placed::BeamFrame(false, 0.3, 0.6, 4.0, "16,25");
  const std::string design = "CD=AI,2,8 ABV=0.04,0.04 MUY=0.05";
  ASSERT_NE(text.find(design), std::string::npos);
  text.replace(text.find(design), design.size(), "CD=AI,2,8 ABV=0.025,0.025 MUY=0.05");
  Frame frame("thincover", text);
  ASSERT_TRUE(frame.Open()) << frame.Messages();
  frame.Detail("D1", 1, {4, 5});
  frame.Detail("C1", 0, {1});
  const std::string said = frame.AnalyseAndArrange();
  ASSERT_EQ(frame.model.DetailingMembers[1].Arranged, MemberArranged) << said;
  EXPECT_NE(said.find("Arrange laid the bars deeper than the design setting's cover"), std::string::npos) << said;
  for (const char* face : {"D1, bottom: the setting's cover 25 mm to the bars' centres, laid at ",
                           "D1, top: the setting's cover 25 mm to the bars' centres, laid at "}) {
    EXPECT_NE(said.find(face), std::string::npos) << face << " in\n" << said;
  }
  frame.Draw();
  const std::string job = qvtest::ReadBytes(frame.model.ModelBaseName + DrawingJobExtension);
  // Then where the 40 x 40 columns' bars stand, which the beam's bars end inside: bars up to 25 mm
  // at max(40, 25 + 12.5, 15 + 6 + 12.5) = 40 mm, their inner faces 52.5 mm in, at each support.
  EXPECT_NE(job.find("LOPBV    0.0250    0.0250    0.0200    0.0230    0.0525    0.0525    0.0525\r\n"), std::string::npos);

  const placed::Drawing d = placed::Read(frame.model.ModelBaseName + "_dam.dxf");
  constexpr double mm = 20.0;  // per drawing unit of the sections
  int sections = 0, bars = 0;
  for (const placed::Horizontal& top : d.edges) {
    if (std::abs(top.x2 - top.x1 - 15) > 1e-3) continue;
    const auto bottom = std::find_if(d.edges.begin(), d.edges.end(), [&](const placed::Horizontal& e) {
      return std::abs(e.x1 - top.x1) < 1e-3 && std::abs(e.x2 - top.x2) < 1e-3 && std::abs(top.y - e.y - 30) < 1e-3;
    });
    if (bottom == d.edges.end()) continue;
    ++sections;
    SCOPED_TRACE("section at x " + std::to_string(top.x1));
    // The stirrup's lines: 15 mm of concrete and half the stirrup in from each face, or more.
    for (const placed::Horizontal& line : d.bars) {
      if (line.x1 < top.x1 - 1e-6 || line.x2 > top.x2 + 1e-6 || line.y >= top.y || line.y <= bottom->y) continue;
      EXPECT_GE(std::min(top.y - line.y, line.y - bottom->y) * mm, 15 + 4 - 0.05) << "stirrup at " << line.y;
    }
    for (const placed::Upright& line : d.uprights) {
      if (line.x <= top.x1 || line.x >= top.x2 || line.y1 < bottom->y - 1e-6 || line.y2 > top.y + 1e-6) continue;
      EXPECT_GE(std::min(line.x - top.x1, top.x2 - line.x) * mm, 15 + 4 - 0.05) << "stirrup leg at " << line.x;
    }
    for (const placed::Dot& dot : d.dots) {
      if (dot.x < top.x1 || dot.x > top.x2 || dot.y > top.y || dot.y < bottom->y) continue;
      const double diameter = std::round(dot.diameter * mm);
      const double nearest = std::min({(dot.x - top.x1) * mm, (top.x2 - dot.x) * mm, (top.y - dot.y) * mm,
                                       (dot.y - bottom->y) * mm});
      if (nearest > 150) continue;  // side bars stand in the middle of the web
      ++bars;
      const double hand = std::max({25.0, 15 + 8 + diameter / 2, std::max(20.0, diameter) + diameter / 2});
      EXPECT_GE(nearest, hand - 0.05) << diameter << " mm bar at " << dot.x << ", " << dot.y;
    }
  }
  EXPECT_GE(sections, 3);
  EXPECT_GT(bars, 12);
  ::unsetenv("QUORVAT_BATCH");
}

// Item: covers that differ. The frame's beam (30 x 60, bars 16 to 25, 8 mm stirrups, 3 T/m)
// designed at 50 mm to its top bars' centres and 30 mm to its bottom's. By hand a corner bar of d
// asks its outer face max(cover - d / 2, max(20, d), 23) in from the sides: on top 50 - d / 2 (42
// for 16 mm bars, 37.5 for 25 mm), below at most 25: the top's corners govern, and the bottom's
// stand further in from the sides than from the soffit (as laid, 25 mm top corners and 20 mm
// bottom ones: 37.5 + 10 = 47.5 in, max(30, 20 + 10, 23 + 10) = 33 up). Every row of every section as ezdxf reads it: the outer rows at their own face's cover, the
// corner bars against the stirrup's legs at the largest inset any of them asks, the clear spacing
// kept; the elevation's rows as the sections'.
TEST(BarPlaces, TopAndBottomCoversThatDifferKeepEveryCornerAgainstTheStirrup) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  SwitchLanguage(LanguageEnglish);
  std::string text = placed::BeamFrame(false, 0.3, 0.6, 3.0, "16,25");
  const std::string design = "CD=AI,2,8 ABV=0.04,0.04 MUY=0.05";
  ASSERT_NE(text.find(design), std::string::npos);
  text.replace(text.find(design), design.size(), "CD=AI,2,8 ABV=0.05,0.03 MUY=0.05");
  Frame frame("coversdiffer", text);
  ASSERT_TRUE(frame.Open()) << frame.Messages();
  frame.Detail("D1", 1, {4, 5});
  frame.Detail("C1", 0, {1});
  const std::string said = frame.AnalyseAndArrange();
  ASSERT_EQ(frame.model.DetailingMembers[1].Arranged, MemberArranged) << said;
  frame.Draw();
  const placed::Drawing beams = placed::Read(frame.model.ModelBaseName + "_dam.dxf");
  const placed::SectionFindings found = placed::ExpectSectionsByHand(beams, 0.3, 0.6, 16, 25, 50, 30);
  EXPECT_GE(found.sections, 3);
  ASSERT_FALSE(found.legs.empty());
  EXPECT_GE(found.legs.front(), 50 - 25 / 2.0 - 0.05) << "the top's corners govern";
  placed::ExpectElevationRowsAsSections(beams, 0.6, found);
  ::unsetenv("QUORVAT_BATCH");
}

// Item: a bar run on through a support stands at a place of the row that is free where it runs.
// Two spans of 5 m, 25 x 45 at 4 T/m, bars 16 to 22, cover 40 mm: Arrange lays two 16 mm bottom
// corners over both spans and one 16 mm middle bar in each span; the first span's is then run on
// by hand 1.25 m into the second (as Arrange runs on bars through a support), where the second
// span's own middle bar holds the row's middle. By hand (mm): the top's 20 mm corners ask 40 - 10
// = 30, the bottom's 16 mm ones 40 - 8 = 32, so the side inset is 32 and the bottom corners'
// centres stand 40 in, 170 apart; through the run-on the row has four places (corners, the run-on
// beside the left one, the middle bar) 56.7 apart, 40.7 clear. At the middle bar's own place the
// two were drawn touching, like a lap's pair, though the beam (10 m) has no laps. Every section as
// ezdxf reads it keeps every gap of max(25, d) and none touching, one of them cuts the run-on's
// four bars, and nothing is named too tight.
TEST(BarPlaces, ABarRunOnThroughASupportStandsAtAFreePlaceOfTheRow) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  SwitchLanguage(LanguageEnglish);
  const std::string text = ModelFile(
      "T,M", "PHANG", {{1, 0, 0, 0}, {2, 5, 0, 0}, {3, 10, 0, 0}, {4, 0, 0, 4.2}, {5, 5, 0, 4.2}, {6, 10, 0, 4.2}},
      {{1, 1, 4}, {2, 2, 5}, {3, 3, 6}, {4, 4, 5}, {5, 5, 6}}, {{"C40X40", "CN,0.4,0.4"}, {"DAM", "CN,0.25,0.45"}},
      {{"C40X40", {1, 2, 3}}, {"DAM", {4, 5}}}, {4, 5}, {1, 2, 3}, {1, 2, 3}, 2.7e6, 2.5, 4.0, {{4, 1.0}}, {}, "16,22");
  Frame frame("runonplace", text);
  ASSERT_TRUE(frame.Open()) << frame.Messages();
  frame.Detail("D1", 1, {4, 5});
  const std::string said = frame.AnalyseAndArrange();
  TDetailingMember& beam = frame.model.DetailingMembers[1];
  ASSERT_EQ(beam.Arranged, MemberArranged) << said;
  // The first span's bottom middle bar, run on into the second span.
  int runOn = 0, second = 0;
  for (int m = 1; m <= beam.MarkCount; ++m) {
    const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m - 1)];
    if (mark.Layer != 1 || MarkPlaces(mark) != std::vector<int>{0}) continue;
    (mark.StartSpan == 1 && mark.EndSpan == 1 ? runOn : mark.StartSpan == 2 ? second : runOn) = m;
  }
  ASSERT_GT(runOn, 0);
  ASSERT_GT(second, 0);
  TBarRun& mark = beam.Marks[static_cast<std::size_t>(runOn - 1)];
  mark.EndSpan = 2;
  mark.EndFraction = 0.25;
  RedecideEditedMembers(frame.model);
  ASSERT_TRUE(beam.Decisions.has_value());
  EXPECT_EQ(beam.Decisions->TightPlaces, 0);
  for (const TDecidedBeamLine& line : beam.Decisions->BeamLines) {
    if (line.Mark == runOn) {
      EXPECT_EQ(line.Places, std::vector<int>{2});
    }
  }
  frame.Draw();
  const placed::Drawing beams = placed::Read(frame.model.ModelBaseName + ".dxf");  // beams alone: one drawing
  const placed::SectionFindings found = placed::ExpectSectionsByHand(beams, 0.25, 0.45, 16, 22);
  EXPECT_GE(found.sections, 3);
  EXPECT_EQ(found.touching, 0);
  EXPECT_EQ(found.mostBottomBars, 4u) << "a section through the run-on";
  ::unsetenv("QUORVAT_BATCH");
}

// Item: side bars along the elevation. Beams 35 x 80 of four spans (7.5, 9, 8 and 7.5 m at a cover
// of 50 mm and 7 T/m; 6.5 m each at 40 mm and 9 T/m) carry two 10 mm side bars, a beam 40 x 110 of
// two 9 m spans four (two levels), over their length, lapped (as lines of one bar, and of two): they
// are drawn at their levels (mid-depth; the thirds) over every span they run, no bar line lies on
// the beam's top edge, and every section keeps them there, one at each level against each side, a
// section through a side bar's lap its two pieces a pair at that bar's place.
TEST(HeavyFrame, SideBarsAreDrawnAtTheirLevelOverEverySpan) {
  ::setenv("QUORVAT_BATCH", "1", 1);
  SwitchLanguage(LanguageEnglish);
  struct Case {
    const char* name;
    std::vector<double> xs;
    double width, depth;  // mm
    const char* cover;
    double load;
    const char* range;
    int levels;
  };
  int laps = 0;
  for (const Case& c : {Case{"sidebars", {0, 7.5, 16.5, 24.5, 32}, 350, 800, "0.05", 7.0, "16,32", 1},
                        Case{"sidebars2", {0, 6.5, 13, 19.5, 26}, 350, 800, "0.04", 9.0, "18,28", 1},
                        Case{"sidebars4", {0, 9, 18}, 400, 1100, "0.04", 12.0, "18,28", 2}}) {
    SCOPED_TRACE(c.name);
    const std::vector<double>& xs = c.xs;
    const int columns = static_cast<int>(xs.size()), spans = columns - 1;
    std::vector<Joint> joints;
    std::vector<Bar> bars;
    for (int n = 0; n < columns; ++n) {
      joints.push_back({n + 1, xs[static_cast<std::size_t>(n)], 0, 0});
      joints.push_back({n + 1 + columns, xs[static_cast<std::size_t>(n)], 0, 4.2});
      bars.push_back({n + 1, n + 1, n + 1 + columns});
    }
    for (int n = 0; n < spans; ++n) bars.push_back({columns + 1 + n, columns + 1 + n, columns + 2 + n});
    const std::string beamSection = "CN," + std::to_string(c.width / 1000) + "," + std::to_string(c.depth / 1000);
    std::string text = ModelFile("T,M", "PHANG", joints, bars, {{"C60X60", "CN,0.6,0.6"}, {"DAM", beamSection}},
                                 {{"C60X60", Range(1, columns)}, {"DAM", Range(columns + 1, columns + spans)}},
                                 Range(columns + 1, columns + spans), Range(1, columns), Range(1, columns), 2.75e6, 2.5,
                                 c.load, {{columns + 1, 2.0}}, {}, c.range);
    const std::string design = "ABV=0.04,0.04 MUY=0.05";
    text.replace(text.find(design), design.size(), std::string("ABV=") + c.cover + "," + c.cover + " MUY=0.05");
    Frame frame(c.name, text);
    ASSERT_TRUE(frame.Open()) << frame.Messages();
    frame.Detail("B1", 1, Range(columns + 1, columns + spans));
    frame.AnalyseAndArrange();
    frame.Draw();
    const drawgen::dam_l_t* beam = frame.Beam("B1");
    ASSERT_NE(beam, nullptr);
    int sides = 0;
    for (int n = 1; n <= beam->BarCount; ++n) sides += beam->Bars[n].Kind == 5 ? beam->Bars[n].Count : 0;
    EXPECT_GT(sides, 2 * c.levels) << "side bars, lapped";

    const placed::Drawing d = placed::Read(frame.model.ModelBaseName + ".dxf");  // beams alone: one drawing
    const double k = 25;  // drawing units per metre at the elevations' default 1:40
    const double x0 = beam->StartX[1] * k, x1 = beam->EndX[spans] * k;
    // The beam's top edge: the highest outline line over the first span.
    const placed::Horizontal* top = nullptr;
    for (const placed::Horizontal& e : d.edges) {
      if (e.x2 - e.x1 < 2 * k || e.x1 > x0 + 0.5 * k || e.x2 < x0 + 0.8 * (xs[1] - xs[0]) * k) continue;
      if (top == nullptr || e.y > top->y) top = &e;
    }
    ASSERT_NE(top, nullptr);
    for (int s = 1; s <= spans; ++s) {
      for (int level = 1; level <= c.levels; ++level) {
        SCOPED_TRACE("span " + std::to_string(s) + ", level " + std::to_string(level));
        const double from = beam->StartX[s] * k, to = beam->EndX[s] * k;
        double covered = 0;
        for (const placed::Horizontal& bar : d.bars) {
          if (std::abs(top->y - bar.y - c.depth / 1000 * k * level / (c.levels + 1)) > 0.05) continue;
          covered += std::max(0.0, std::min(bar.x2, to) - std::max(bar.x1, from));
        }
        EXPECT_GE(covered, 0.9 * (to - from)) << "side bars along the span";
      }
    }
    for (const placed::Horizontal& bar : d.bars) {
      EXPECT_FALSE(std::abs(bar.y - top->y) < 1e-6 && bar.x1 >= x0 - 1 && bar.x2 <= x1 + 1)
          << "a bar line on the top edge at x " << bar.x1 << " to " << bar.x2;
    }

    // The sections: the side bars (dots more than 150 mm from the top and the soffit).
    constexpr double mm = 20.0;  // per drawing unit of the sections
    int sections = 0;
    for (const placed::Horizontal& outline : d.edges) {
      if (std::abs(outline.x2 - outline.x1 - c.width / mm) > 1e-3) continue;
      const bool soffit = std::any_of(d.edges.begin(), d.edges.end(), [&](const placed::Horizontal& e) {
        return std::abs(e.x1 - outline.x1) < 1e-3 && std::abs(e.x2 - outline.x2) < 1e-3 &&
               std::abs(outline.y - e.y - c.depth / mm) < 1e-3;
      });
      if (!soffit) continue;
      ++sections;
      SCOPED_TRACE("section at x " + std::to_string(outline.x1));
      std::array<std::vector<placed::Dot>, 2> faces;
      for (const placed::Dot& dot : d.dots) {
        if (dot.x < outline.x1 || dot.x > outline.x2 || dot.y > outline.y || dot.y < outline.y - c.depth / mm) continue;
        if ((outline.y - dot.y) * mm < 150 || (dot.y - (outline.y - c.depth / mm)) * mm < 150) continue;  // the rows
        faces[dot.x < (outline.x1 + outline.x2) / 2 ? 0 : 1].push_back(dot);
      }
      for (const std::vector<placed::Dot>& face : faces) {
        int atLevels = 0;
        for (const placed::Dot& dot : face) {
          const double down = (outline.y - dot.y) * mm;
          const bool atLevel = std::any_of(face.begin(), face.end(), [&](const placed::Dot&) {
            for (int level = 1; level <= c.levels; ++level) {
              if (std::abs(down - c.depth * level / (c.levels + 1)) < 0.5) return true;
            }
            return false;
          });
          if (atLevel) {
            ++atLevels;
            continue;
          }
          // The other piece of a lap: against the stirrup's leg, touching a bar at its level above it.
          const bool paired = std::any_of(face.begin(), face.end(), [&](const placed::Dot& other) {
            return std::abs(other.x - dot.x) < 1e-6 &&
                   std::abs((other.y - dot.y) * mm - (other.diameter + dot.diameter) / 2 * mm) < 0.5;
          });
          EXPECT_TRUE(paired) << "a side bar " << down << " mm down, neither at a level nor beside one";
          laps += paired ? 1 : 0;
        }
        EXPECT_EQ(atLevels, c.levels) << "a side bar at each level";
      }
    }
    EXPECT_GE(sections, 2 * spans - 1);
  }
  EXPECT_GE(laps, 1) << "a section through a side bar's lap";
  ::unsetenv("QUORVAT_BATCH");
}
