// A column's block of the drawing job as it stands in its frame: the size in the drawing's plane
// from the member's local axes (a column turned by BETA = 90), the faces' bars put where they
// stand, the laps of the larger bar, the bars at the head bent into the roof beam, the axis from
// the beams meeting the column, and the members the drawings leave out.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DrawingJobFixture.h"
#include "core/Bien.h"
#include "core/MaterialLibrary.h"
#include "core/Language.h"
#include "reinforcement/ColumnBarLines.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/DrawingJob.h"

using namespace quorvat;
using qvtest::AddMark;
using qvtest::BarRunOf;
using qvtest::JobLines;

namespace {

// A portal in the XZ plane, 6 m wide and 3.6 m high: columns 30 x 50 ("CN", b 0.3, h 0.5), the
// left one (member 1) turned by BETA = 90 so that its 30 lies in the frame's plane; the roof beam
// (member 2) 0.5 deep.
class PortalColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    const double joints[4][3] = {{0, 0, 0}, {0, 0, 3.6}, {6, 0, 3.6}, {6, 0, 0}};
    for (int n = 0; n < 4; ++n) {
      TGraphNode node;
      node.Number = static_cast<std::uint16_t>(n + 1);
      node.X = joints[n][0];
      node.Y = joints[n][1];
      node.Z = joints[n][2];
      model.Nodes.push_back(node);
    }
    const int ends[3][2] = {{1, 2}, {2, 3}, {4, 3}};
    for (int m = 0; m < 3; ++m) {
      TGraphLine line;
      line.Number = static_cast<std::uint16_t>(m + 1);
      line.NodeI = static_cast<std::uint16_t>(ends[m][0]);
      line.NodeJ = static_cast<std::uint16_t>(ends[m][1]);
      line.SectionName = m == 1 ? "D22X50" : "C30X50";
      model.Members.push_back(line);
    }
    model.Members[0].AxisData[0] = 90.0;  // BETA = 90
    TTDThanh column;
    column.Name = "C30X50";
    column.Values[0] = 0.3;
    column.Values[1] = 0.5;
    model.Sections.Add(column);
    TTDThanh beam = column;
    beam.Name = "D22X50";
    beam.Values[0] = 0.22;
    model.Sections.Add(beam);
  }

  // A one-segment column over `member` from `foot` to `head`: 2 x 18 mm corners on faces 1 and 2,
  // four 14 mm middle bars on faces 3 and 4 (two each), 8 mm ties.
  TDetailingMember Column(const std::string& name, int member, int foot, int head) {
    TDetailingMember c;
    c.Arranged = MemberArranged;
    c.Name = name;
    c.Kind = 0;
    c.SupportCount = 2;
    c.SpanCount = 1;
    c.Supports[0].Node = static_cast<std::uint16_t>(foot);
    c.Supports[1].Node = static_cast<std::uint16_t>(head);
    c.Supports[1].Position = 3.6;
    c.Supports[1].Width = 0.5;  // the roof beam's depth
    TDetailingSpan& span = c.Spans[0];
    span.MemberCount = 1;
    span.SpanMembers[0] = static_cast<std::uint16_t>(member);
    span.SectionB = 0.3;
    span.SectionH = 0.5;
    span.Length = 3.6;
    span.TypeH = 1;
    for (int t = 0; t < 3; ++t) span.Stirrups[t] = {8, 15.0};
    AddMark(c, BarRunOf(1, 1, 7, 1, 0.0, 1, 1.0));
    AddMark(c, BarRunOf(3, 1, 7, 1, 0.0, 1, 1.0));
    TBarRun side = BarRunOf(5, 4, 5, 1, 0.0, 1, 1.0);
    side.BarCount = 4;
    AddMark(c, side);
    return c;
  }

  // What the job writer says of the members' bars.
  static std::vector<std::string> HeadNotes(const Model& model) {
    std::ostringstream job;
    std::vector<std::string> notes;
    WriteDrawingJob(qvtest::Decided(model), job, DefaultStockLength, &notes);
    return notes;
  }

  // The lines of column `name`'s block.
  std::vector<std::string> Block(const std::string& name) {
    const std::vector<std::string> lines = JobLines(model);
    std::vector<std::string> block;
    bool in = false;
    for (const std::string& line : lines) {
      if (line == name) in = true;
      else if (in && line.rfind("C", 0) == 0 && line.size() <= 3) break;
      if (in) block.push_back(line);
    }
    return block;
  }

  Model model;
};

TEST_F(PortalColumns, ATurnedColumnIsDrawnWithItsThirtyInThePlaneAndItsSecondAxisFacesAtTheSides) {
  model.DetailingMembers.Add(Column("C1", 1, 1, 2));
  model.DetailingMembers.Add(Column("C2", 3, 4, 3));
  // Worked by hand: no materials named, so the laps and the anchorage are 50 d: 18 mm laps
  // 900 mm with the starter bars at the foot. At the head the 0.22 m roof beam holds no bar: its
  // bars may stand 0.11 - 0.05 = 0.06 m off its line, the columns' corners stand 0.20 (turned,
  // 0.5 across) and 0.10 m off it. So they stop 50 mm under the top, 0.45 m above the soffit, and
  // are bent inwards in the column's head with a leg that makes up the 0.90 m anchorage: 0.45 m.
  const std::vector<std::string> turned = Block("C1");
  ASSERT_GE(turned.size(), 6u);
  // Width (across the plane) 0.5, depth (in the plane) 0.3; at its top the beam comes in from
  // the right only: no beam on the left (0), 0.5 deep on the right.
  EXPECT_EQ(turned[2], "0     0.000         0     3.600     0.000     0.500         0     0.500     0.300");
  // At its sides stand faces 3 and 4: two 18 mm corners and two 14 mm bars each, each at its own
  // diameter: the corners' line (4 bars) and the middle bars' (kind 4, 4 bars of 14: 700 mm laps,
  // a 0.25 m leg); faces 1 and 2 have no middle bars, so nothing goes across the plane.
  ASSERT_GE(turned.size(), 7u);
  EXPECT_EQ(turned[3], "TCL  2");
  EXPECT_EQ(turned[4], "1        18    1    4     0.000         1     3.600         1     0.900     0.000     0.050     0.450    0");
  EXPECT_EQ(turned[5], "1        14    4    4     0.000         1     3.600         1     0.700     0.000     0.050     0.250    0");

  const std::vector<std::string> upright = Block("C2");
  ASSERT_GE(upright.size(), 6u);
  EXPECT_EQ(upright[2], "0     0.000         0     3.600     0.500     0.000         0     0.300     0.500");
  // Faces 1 and 2 at the sides (corners only), faces 3 and 4 across the plane (form 2, 4 bars of
  // 14 mm, 700 mm laps, a 0.25 m leg), all in the column's head.
  EXPECT_EQ(upright[3], "TCL  2");
  EXPECT_EQ(upright[4], "1        18    1    4     0.000         1     3.600         1     0.900     0.000     0.050     0.450    0");
  EXPECT_EQ(upright[5], "2        14    4     0.000         1     3.600         1     0.700     0.000     0.050     0.250    0");
  // The export names them.
  const std::vector<std::string> notes = HeadNotes(model);
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[1], FormatText(DrawingText::HeadHeldByNoBeam,
                                 {"C1", "4", "14", FormatText(DrawingText::HeadBentInwards, {"250"})}));
  EXPECT_EQ(notes[2], FormatText(DrawingText::HeadHeldByNoBeam,
                                 {"C2", "4", "18", FormatText(DrawingText::HeadBentInwards, {"450"})}));
}

TEST_F(PortalColumns, BarsGoIntoTheBeamThatHoldsThem) {
  // Beams 0.30 wide at the right column's head: the roof beam (the drawing's plane) and one
  // across it (member 4, along Y). The upright column's side faces stand 0.10 m off the roof
  // beam's line (0.30 across the plane): 0.15 - 0.05 = 0.10, held; their legs turn left, into it.
  // The turned column's corners stand 0.20 m off it (0.5 across): not held; they stand 0.10 m
  // off the line of the beam across (0.3 in the plane), which holds them: legs across the plane.
  // Anchorage 50 d = 0.90 m from the soffit of the beam each goes into: 0.45 m legs under 0.5 m
  // beams; 0.60 m of leg under the 0.35 m beam across.
  for (TTDThanh& section : model.Sections) {
    if (section.Name == "D22X50") section.Values[0] = 0.3;
  }
  TGraphNode far;
  far.Number = 5;
  far.Y = 5.0;
  far.Z = 3.6;
  TGraphNode farRight = far;
  farRight.Number = 6;
  farRight.X = 6.0;
  model.Nodes.push_back(far);
  model.Nodes.push_back(farRight);
  TTDThanh across;
  across.Name = "D30X35";
  across.Values[0] = 0.3;
  across.Values[1] = 0.35;
  model.Sections.Add(across);
  for (const auto& [number, from, to] : {std::tuple{4, 2, 5}, std::tuple{5, 3, 6}}) {
    TGraphLine line;
    line.Number = static_cast<std::uint16_t>(number);
    line.NodeI = static_cast<std::uint16_t>(from);
    line.NodeJ = static_cast<std::uint16_t>(to);
    line.SectionName = "D30X35";
    model.Members.push_back(line);
  }
  model.DetailingMembers.Add(Column("C1", 1, 1, 2));
  model.DetailingMembers.Add(Column("C2", 3, 4, 3));
  const std::vector<std::string> turned = Block("C1");
  ASSERT_GE(turned.size(), 5u);
  EXPECT_EQ(turned[4], "1        18    1    4     0.000         1     3.600         1     0.900     0.000     0.050     0.600    2");
  EXPECT_EQ(turned[5], "1        14    4    4     0.000         1     3.600         1     0.700     0.000     0.050     0.400    2");
  const std::vector<std::string> upright = Block("C2");
  ASSERT_GE(upright.size(), 6u);
  EXPECT_EQ(upright[4], "1        18    1    4     0.000         1     3.600         1     0.900     0.000     0.050     0.450   -1");
  EXPECT_EQ(upright[5], "2        14    4     0.000         1     3.600         1     0.700     0.000     0.050     0.250   -1");
  EXPECT_TRUE(HeadNotes(model).empty());
}

TEST_F(PortalColumns, LapsTakeTheLargerBarAndTheMaterialsOfTheColumn) {
  // Two segments: 20 mm corners below, 16 mm above, in B20 with AII bars (Rs 2800, Rb 115 kG/cm2).
  // Worked by hand: (0.9 x 2800 / 115 + 11) = 32.91 d; the lap at the storey takes 20 mm:
  // 658.3 mm, up to 660; the first segment's starter lap 660 too; the second's own bars 16 mm
  // lap below with the 20 mm ones (660). At the head: anchorage (0.7 x 2800 / 115 + 11) x 16 =
  // 448.7, up to 450 mm; 0.45 m straight in the 0.5 m beam, the leg 10 d = 160 mm.
  TDetailingMember c = Column("C2", 3, 4, 3);
  c.MarkCount = 0;
  c.SupportCount = 3;
  c.SpanCount = 2;
  c.Supports[1].Position = 3.6;
  c.Supports[2].Node = 3;
  c.Supports[2].Position = 7.2;
  c.Supports[2].Width = 0.5;
  c.Supports[1].Node = 0;
  c.Spans[1] = c.Spans[0];
  AddMark(c, BarRunOf(1, 1, 8, 1, 0.0, 1, 1.0));
  AddMark(c, BarRunOf(3, 1, 8, 1, 0.0, 1, 1.0));
  AddMark(c, BarRunOf(1, 1, 6, 2, 0.0, 2, 1.0));
  AddMark(c, BarRunOf(3, 1, 6, 2, 0.0, 2, 1.0));
  TTKeBT design;
  design.Name = "BT20";
  design.Grade = "B20";
  design.MainBarGroup = "AII";
  model.ConcreteDesigns.Add(design);
  model.Members[2].DesignName = "BT20";
  model.ConcreteCode = 3;
  model.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
  model.SteelLibrary = BuiltInSteelLibrary();
  model.DetailingMembers.Add(c);
  const std::vector<std::string> block = Block("C2");
  ASSERT_GE(block.size(), 7u);
  EXPECT_EQ(block[4], "TCL  2");
  EXPECT_EQ(block[5], "1        20    1    4     0.000         1     3.600         1     0.660     0.660     0.000     0.000    0");
  // The 0.22 m beam holds no bar of the 0.30 m column: 0.45 m straight in the head reach the
  // anchorage, with no leg.
  EXPECT_EQ(block[6], "1        16    1    4     0.000         2     3.600         2     0.660     0.000     0.050     0.000    0");
}

// Whether the roof beam holds the upright column's bars at its head, each member's bars placed by
// the cover of its own design (to the bars' centres, never less than 1.5 bars). Worked by hand for
// the 0.30 wide column: its bars stand 0.15 - max(cover, 27 mm) off the beam's line; the beam may
// hold a bar up to w / 2 - max(its cover, 1.5 d) off it. The fixed 50 mm for both would hold the
// first (0.10 <= 0.10) and not the second (0.10 > 0.06): each covers' rule says the opposite.
// Held, the bars turn left into the beam (-1); else inwards in the column's head (0). The legs
// stay those of a 0.5 m deep head: 0.45 m (18 mm), 0.25 m (14 mm).
TEST_F(PortalColumns, ABeamHoldsAColumnsBarsWhereEachMembersCoverPlacesThem) {
  const struct {
    const char* what;
    double columnCover, beamCover, beamWidth;
    const char* bend;
  } cases[] = {
      {"bars 0.12 off, the 0.30 beam holds 0.11: in the head", 0.03, 0.04, 0.30, "    0"},
      {"bars 0.08 off, the 0.22 beam holds 0.08: into the beam", 0.07, 0.03, 0.22, "   -1"},
  };
  const Model portal = model;
  for (const auto& c : cases) {
    model = portal;
    for (const auto& [name, cover] : {std::pair{"DC", c.columnCover}, std::pair{"DB", c.beamCover}}) {
      TTKeBT design;
      design.Name = name;
      design.Cover1 = design.Cover2 = cover;
      model.ConcreteDesigns.Add(design);
    }
    model.Members[2].DesignName = "DC";
    model.Members[1].DesignName = "DB";
    for (TTDThanh& section : model.Sections) {
      if (section.Name == "D22X50") section.Values[0] = c.beamWidth;
    }
    model.DetailingMembers.Add(Column("C2", 3, 4, 3));
    const std::vector<std::string> block = Block("C2");
    ASSERT_GE(block.size(), 6u) << c.what;
    EXPECT_EQ(block[4], std::string("1        18    1    4     0.000         1     3.600         1     0.900     0.000     "
                                    "0.050     0.450") + c.bend) << c.what;
    EXPECT_EQ(block[5], std::string("2        14    4     0.000         1     3.600         1     0.700     0.000     "
                                    "0.050     0.250") + c.bend) << c.what;
  }
}

// A face that one tie cannot hold gets links at every tie, between the ties and the axis. Both
// columns are 30 x 50 with 18 mm corners and two 14 mm bars on each of faces 3 and 4, 500 mm long:
// four bars 133 mm apart on a face wider than 400 mm, so bar 3 (two bars between the corners
// would go unheld) takes a link. Upright, faces 3 and 4 lie across the drawing's plane (faces 2
// of the job); turned, they are the elevation's sides (faces 1). Faces 1 and 2 hold two corners.
TEST_F(PortalColumns, FacesOneTieCannotHoldGetLinks) {
  model.DetailingMembers.Add(Column("C1", 1, 1, 2));
  model.DetailingMembers.Add(Column("C2", 3, 4, 3));
  for (const auto& [name, faces] : {std::pair{"C1", "    1    1    4    3"}, std::pair{"C2", "    1    2    4    3"}}) {
    const std::vector<std::string> block = Block(name);
    const auto at = std::find(block.begin(), block.end(), "DAIPHU 1");
    ASSERT_NE(at, block.end()) << name;
    ASSERT_LT(at + 2, block.end());
    EXPECT_EQ(*(at + 1), faces) << name;
    EXPECT_EQ((at + 2)->rfind("TRUCKT", 0), 0u) << name;
    EXPECT_EQ((at - 1)->substr(0, 5), "    8") << name << ": after the last tie line";
  }
  // Faces of 300 with four bars need nothing: no links, and the job reads as before.
  model.Sections[1].Values[1] = 0.3;
  for (TDetailingMember& c : model.DetailingMembers) c.Spans[0].SectionH = 0.3;
  for (const char* name : {"C1", "C2"}) {
    const std::vector<std::string> block = Block(name);
    EXPECT_EQ(std::find(block.begin(), block.end(), "DAIPHU 1"), block.end()) << name;
  }
}

TEST_F(PortalColumns, AColumnCarriesTheDefinedAxesItStandsOnWhateverWasDetailed) {
  // Axis 1 on the left column's own line; axis A along the roof beam (in the drawing's plane) and
  // axis 2 on a member across the plane at the right column's head (member 4, along Y). No beam is
  // detailed, and the axes were entered with offsets: the bubbles stand on the columns' lines.
  TGraphNode far;
  far.Number = 5;
  far.X = 6.0;
  far.Y = 5.0;
  far.Z = 3.6;
  model.Nodes.push_back(far);
  TGraphLine across;
  across.Number = 4;
  across.NodeI = 3;
  across.NodeJ = 5;
  model.Members.push_back(across);
  model.ArchAxes.Add(TTrucKT{"1", "1", 0.25});
  model.ArchAxes.Add(TTrucKT{"2", "A", 0.1});
  model.ArchAxes.Add(TTrucKT{"4", "2", 0.3});
  model.DetailingMembers.Add(Column("C1", 1, 1, 2));
  model.DetailingMembers.Add(Column("C2", 3, 4, 3));
  const std::vector<std::string> left = Block("C1");
  ASSERT_GE(left.size(), 2u);
  EXPECT_EQ(left[left.size() - 2], "TRUCKT    1");
  EXPECT_EQ(left.back(), "1      0.000");
  const std::vector<std::string> right = Block("C2");
  ASSERT_GE(right.size(), 2u);
  EXPECT_EQ(right[right.size() - 2], "TRUCKT    1");
  EXPECT_EQ(right.back(), "2/A      0.000");
}

TEST_F(PortalColumns, AxesStandOnTheColumnsWithinWhatTheModelFileKeeps) {
  // Axes typed or saved to three decimals stand a fraction of a millimetre off the columns: an
  // upright axis 0.3 mm beside the right column's line is its line; an axis across the plane 0.1 to
  // 0.4 mm off the left column in plan labels it, and one 5 mm off, listed first, does not.
  const auto add = [&](int number, double x1, double y1, double z1, double x2, double y2, double z2) {
    for (const int k : {0, 1}) {
      TGraphNode joint;
      joint.Number = static_cast<std::uint16_t>(2 * number + k);
      joint.X = k == 0 ? x1 : x2;
      joint.Y = k == 0 ? y1 : y2;
      joint.Z = k == 0 ? z1 : z2;
      model.Nodes.push_back(joint);
    }
    TGraphLine line;
    line.Number = static_cast<std::uint16_t>(number);
    line.NodeI = static_cast<std::uint16_t>(2 * number);
    line.NodeJ = static_cast<std::uint16_t>(2 * number + 1);
    model.Members.push_back(line);
  };
  add(4, 6.0003, 0, -1, 6.0003, 0, 7);
  add(5, 0.005, -5, 3.6, 0.005, 5, 3.6);
  add(6, -0.0004, -5, 3.6, 0.0002, 5, 3.6);
  model.ArchAxes.Add(TTrucKT{"5", "X", 0.1});
  model.ArchAxes.Add(TTrucKT{"6", "B", 0.1});
  model.ArchAxes.Add(TTrucKT{"4", "3", 0.1});
  model.DetailingMembers.Add(Column("C1", 1, 1, 2));
  model.DetailingMembers.Add(Column("C2", 3, 4, 3));
  const std::vector<std::string> left = Block("C1");
  ASSERT_GE(left.size(), 2u);
  EXPECT_EQ(left.back(), "B      0.000");
  const std::vector<std::string> right = Block("C2");
  ASSERT_GE(right.size(), 2u);
  EXPECT_EQ(right.back(), "3      0.000");
}

// Two storeys of a 30 x 40 column, upright in the drawing's plane: below, 20 mm corners with a
// 16 mm bar in the middle of faces 1 and 2; above, three 18 mm bars a face. By hand, without
// materials (laps 50 d of the larger bar lapped): below, the corners' line (4 x 20) and the middle
// bars' (2 x 16) each at its own diameter, above one line of 6 x 18. The corners and the middle
// bars are one row: the lap above the 20s is 1.00 m (20 the larger), above the 16s 0.90 (with the
// 18s above, the largest of the row there); the 18s lap 1.00 below (with the 20s under them). At
// the foot the starter bars lap each line at its own diameter (1.00, 0.80). The links of faces 1
// and 2 count the corners and the middle bar together: three bars, which the ties hold alone.
TEST(ColumnBarLines, TheMiddleBarsLineLapsWithTheLargestBarOfItsRow) {
  TDetailingMember column = qvtest::TwoSegmentColumn("C1");
  column.MarkCount = 0;
  for (const int layer : {1, 3}) {
    AddMark(column, BarRunOf(layer, 1, 8, 1, 0.0, 1, 1.0));
    AddMark(column, BarRunOf(layer, 2, 6, 1, 0.0, 1, 1.0));
    AddMark(column, BarRunOf(layer, 1, 7, 2, 0.0, 2, 1.0));
    AddMark(column, BarRunOf(layer, 2, 7, 2, 0.0, 2, 1.0));
  }
  ColumnStance stance;
  stance.depth = {0.4, 0.4};
  stance.width = {0.3, 0.3};
  stance.turned = {false, false};
  stance.skew = {0.0, 0.0};
  const std::vector<TDecidedColumnLine> lines = DecideColumnLines(column, stance, nullptr, std::nullopt, 1.0);
  std::vector<std::tuple<int, int, int, double, int, double, double>> got;
  for (const TDecidedColumnLine& l : lines) {
    got.emplace_back(l.Form, l.Kind, l.Count, l.Diameter, l.StartSpan, l.LapBelow, l.LapAbove);
  }
  const std::vector<std::tuple<int, int, int, double, int, double, double>> expected{
      {ColumnFaceRows, ColumnOuterRows, 4, 20.0, 1, 1.0, 1.0},
      {ColumnFaceRows, ColumnSideMiddles, 2, 16.0, 1, 0.8, 0.9},
      {ColumnFaceRows, ColumnOuterRows, 6, 18.0, 2, 1.0, 0.0}};
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t n = 0; n < got.size(); ++n) {
    EXPECT_EQ(std::get<0>(got[n]), std::get<0>(expected[n])) << n;
    EXPECT_EQ(std::get<1>(got[n]), std::get<1>(expected[n])) << n;
    EXPECT_EQ(std::get<2>(got[n]), std::get<2>(expected[n])) << n;
    EXPECT_DOUBLE_EQ(std::get<3>(got[n]), std::get<3>(expected[n])) << n;
    EXPECT_EQ(std::get<4>(got[n]), std::get<4>(expected[n])) << n;
    EXPECT_NEAR(std::get<5>(got[n]), std::get<5>(expected[n]), 1e-9) << n;
    EXPECT_NEAR(std::get<6>(got[n]), std::get<6>(expected[n]), 1e-9) << n;
  }
  EXPECT_TRUE(ColumnTieLinks(column, stance, std::nullopt, 1.0).empty());
}

TEST(DrawableMembers, OnlyMembersWhoseSteelCoversTheirDesignAreDrawn) {
  Model model;
  TDetailingMember arranged = qvtest::OneSpanBeam("B1");
  TDetailingMember shortOfSteel = qvtest::OneSpanBeam("B2");
  shortOfSteel.Arranged = MemberSteelShort;
  TDetailingMember never = qvtest::TwoSegmentColumn("C1");
  never.Arranged = MemberNotArranged;
  TDetailingMember noTies = qvtest::TwoSegmentColumn("C2");
  noTies.Spans[1].Stirrups[2].StirrupSpacing = 0.0;
  for (const TDetailingMember& m : {arranged, shortOfSteel, never, noTies}) model.DetailingMembers.Add(m);
  qvtest::DecideDrawings(model);
  EXPECT_EQ(WhyLeftOut(model.DetailingMembers[1]), LeftOut::No);
  EXPECT_EQ(WhyLeftOut(model.DetailingMembers[2]), LeftOut::SteelShort);
  EXPECT_EQ(WhyLeftOut(model.DetailingMembers[3]), LeftOut::NotArranged);
  EXPECT_EQ(WhyLeftOut(model.DetailingMembers[4]), LeftOut::NotArranged);
  const std::vector<std::string> lines = JobLines(model);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[1], "1  0  0");  // one beam, no column
  EXPECT_EQ(lines[2], "B1");
  const std::vector<std::string> leftOut = LeftOutLines(model);
  ASSERT_EQ(leftOut.size(), 3u);
  EXPECT_NE(leftOut[0].find("B2"), std::string::npos);
  EXPECT_NE(leftOut[1].find("C1"), std::string::npos);
  EXPECT_NE(leftOut[2].find("C2"), std::string::npos);
  EXPECT_NE(leftOut[0], leftOut[1]);  // short steel and never arranged say different things
}

}  // namespace
