// Filling a detailing member from a line of model members: supports, axis labels, ordering,
// embedment of columns, spans and widths, on small frames.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <filesystem>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "detailing/DetailingAssignment.h"
#include "detailing/DetailingMemberFilling.h"
#include "modelfile/ModelFile.h"

using namespace quorvat;
namespace fs = std::filesystem;

namespace {

TTDThanh Rectangle(const char* name, double b, double h) {
  TTDThanh section;
  section.Name = name;
  section.Shape = 0;
  section.Values = {b, h, 0, 0, 0, 0, 0, 0};
  return section;
}

// A beam along X at z 3 over joints 1..4 (x 0, 4, 8, 12), drawn from right to left (members 1, 2,
// 3), on columns 11..14 from feet 11..14 at z 0. Columns 0.3 x 0.4, beams 0.2 x 0.5.
class BeamOnColumns : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Sections.Add(Rectangle("COT", 0.3, 0.4));
    model.Sections.Add(Rectangle("DAM", 0.2, 0.5));
    for (int k = 0; k < 4; ++k) {
      build.Joint(1 + k, 4.0 * k, 0, 3);
      build.Joint(11 + k, 4.0 * k, 0, 0);
    }
    for (int k = 0; k < 3; ++k) Section(build.Member(1 + k, 4 - k, 3 - k), "DAM");
    for (int k = 0; k < 4; ++k) Section(build.Member(11 + k, 11 + k, 1 + k), "COT");
    model.MemberTypes.Add(TCKien{"DAM", "DAM", 1, 1.2, 0.05, 0.1, 0.08, 0.12});
    model.MemberTypes.Add(TCKien{"COT", "COT", 0, 1.1, 0, 1, 0, 0});
  }
  void Section(int index, const char* name) { model.Members[static_cast<std::size_t>(index)].SectionName = name; }
  TDetailingMember Fill(const std::vector<int>& members, const char* type, FillOutcome expected = FillOutcome::Filled) {
    TDetailingMember entry;
    EXPECT_EQ(FillDetailingMember(model, entry, members, type), expected);
    return entry;
  }
  std::vector<int> SupportJoints(const TDetailingMember& entry) {
    std::vector<int> joints;
    for (int k = 0; k < entry.SupportCount; ++k) joints.push_back(entry.Supports[static_cast<std::size_t>(k)].Node);
    return joints;
  }

  Model model;
  qvtest::ModelBuilder build{model};
};

}  // namespace

TEST_F(BeamOnColumns, ContinuousBeamOnFourColumns) {
  const TDetailingMember entry = Fill({1, 2, 3}, "DAM");
  EXPECT_EQ(entry.Kind, 1);
  EXPECT_EQ(SupportJoints(entry), (std::vector<int>{1, 2, 3, 4}));  // from the smaller x + y + z
  for (int k = 0; k < 4; ++k) {
    const TDetailingSupport& support = entry.Supports[static_cast<std::size_t>(k)];
    EXPECT_EQ(support.SupportKind, 1);
    // A vertical column's local axis 2 is global X, and its section's h lies along axis 2.
    EXPECT_DOUBLE_EQ(support.Width, 0.4);
    EXPECT_DOUBLE_EQ(support.AxisPosition, 0.2);
    EXPECT_DOUBLE_EQ(support.Position, 4.0 * k);
    EXPECT_EQ(support.AxisLabel.str(), "");
  }
  ASSERT_EQ(entry.SpanCount, 3);
  for (int k = 0; k < 3; ++k) {
    const TDetailingSpan& span = entry.Spans[static_cast<std::size_t>(k)];
    ASSERT_EQ(span.MemberCount, 1);
    EXPECT_EQ(span.SpanMembers[0], 3 - k);
    EXPECT_DOUBLE_EQ(span.Length, 4.0);
    EXPECT_DOUBLE_EQ(span.Elevation, 3.0);
    EXPECT_DOUBLE_EQ(span.SectionB, 0.2);
    EXPECT_DOUBLE_EQ(span.SectionH, 0.5);
    EXPECT_EQ(span.TypeHS, 1.2);
    EXPECT_EQ(span.TypeH1, 0.05);
    EXPECT_EQ(span.TypeH, 0.1);
    EXPECT_EQ(span.TypeAP, 0.08);
    EXPECT_EQ(span.TypeAT, 0.12);
  }
  EXPECT_EQ(entry.StartPoint, (std::array<double, 3>{0, 0, 3}));
  EXPECT_EQ(entry.EndPoint, (std::array<double, 3>{12, 0, 3}));
}

TEST_F(BeamOnColumns, ALineAlongYTakesTheColumnsOtherSide) {
  for (TGraphNode& node : model.Nodes) std::swap(node.X, node.Y);
  const TDetailingMember entry = Fill({1, 2, 3}, "DAM");
  EXPECT_DOUBLE_EQ(entry.Supports[0].Width, 0.3);
}

// The columns' own local axes decide which side faces the beam: turned by 90 degrees about their
// axis, the 0.3 side lies along X; turned by 30 degrees, the beam's line leaves the 0.3 x 0.4
// rectangle through its 0.4 sides after 0.4 / cos 30 = 0.4619 (through the others only after
// 0.3 / sin 30 = 0.6).
TEST_F(BeamOnColumns, TheColumnsLocalAxesTurnTheWidth) {
  const struct {
    double angle, width;
  } cases[] = {{90, 0.3}, {30, 0.4 / std::cos(M_PI / 6)}, {-30, 0.4 / std::cos(M_PI / 6)}};
  for (const auto& c : cases) {
    for (int column = 11; column <= 14; ++column)
      model.Members[static_cast<std::size_t>(FindMemberIndex(model, column))].AxisData = {c.angle, 0, 0};
    const TDetailingMember entry = Fill({1, 2, 3}, "DAM");
    EXPECT_NEAR(entry.Supports[1].Width, c.width, 1e-12) << c.angle;
  }
}

TEST_F(BeamOnColumns, FreeEndIsKindZeroUnlessRestrained) {
  build.Joint(5, 16, 0, 3);
  Section(build.Member(5, 4, 5), "DAM");
  for (const std::uint8_t restraint : {std::uint8_t{0}, std::uint8_t{1}}) {
    model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, 5))].Restraint = restraint;
    const TDetailingMember entry = Fill({5, 3}, "DAM");
    ASSERT_EQ(entry.SupportCount, 4);  // joints 1, 2 (crossing), 4, 5; joint 3 continues
    const TDetailingSupport& end = entry.Supports[3];
    EXPECT_EQ(end.Node, 5);
    EXPECT_EQ(end.SupportKind, restraint);
    EXPECT_EQ(end.Width, 0.0);
    EXPECT_EQ(end.AxisPosition, 0.0);
  }
}

TEST_F(BeamOnColumns, JointWithOnlyTheNextMemberIsNoSupport) {
  model.Members.erase(model.Members.begin() + FindMemberIndex(model, 12));  // the column under joint 2
  const TDetailingMember entry = Fill({1, 2, 3}, "DAM");
  EXPECT_EQ(SupportJoints(entry), (std::vector<int>{1, 3, 4}));
  ASSERT_EQ(entry.SpanCount, 2);
  EXPECT_EQ(entry.Spans[0].MemberCount, 2);
  EXPECT_DOUBLE_EQ(entry.Spans[0].Length, 8.0);
}

TEST_F(BeamOnColumns, CrossingAxesLabelSupportsAndOthersAreSkipped) {
  build.Joint(21, 4, -5, 3);
  build.Joint(22, 4, 5, 3);
  build.Member(30, 21, 22);                       // an axis line along Y through joint 2
  model.ArchAxes.Add(TTrucKT{"1", "X", 0.5});     // along the beam: never a crossing
  model.ArchAxes.Add(TTrucKT{"99", "GONE", 0.7}); // names no member
  model.ArchAxes.Add(TTrucKT{"30", "BLONGER", 0.12});
  model.ArchAxes.Add(TTrucKT{"30", "C", 0.9});    // later than the first that qualifies
  const TDetailingMember entry = Fill({1, 2, 3}, "DAM");
  EXPECT_EQ(entry.Supports[1].Node, 2);
  EXPECT_EQ(entry.Supports[1].AxisLabel.str(), "BLONG");
  // The axis crosses the beam at the joint: at the support's centre whatever offset it was
  // entered with, so that the bays between axes are the model's spans.
  EXPECT_DOUBLE_EQ(entry.Supports[1].AxisPosition, entry.Supports[1].Width / 2);
  EXPECT_EQ(entry.Supports[0].AxisLabel.str(), "");
  EXPECT_DOUBLE_EQ(entry.Supports[0].AxisPosition, 0.2);  // half the column's 0.4 along the beam
}

// An axis is a line of the plan: it labels the supports that stand on it in plan at every floor,
// whichever floor's member defines it; one crossing at the joint itself comes first. The beam
// stands at z 3 with supports at x 0, 4, 8, 12.
TEST_F(BeamOnColumns, AxesLabelTheSupportsThatStandOnThemInPlan) {
  struct Axis {
    const char* label;
    double x1, y1, z1, x2, y2, z2;
  };
  struct Case {
    const char* what;
    std::vector<Axis> axes;
    std::vector<std::string> labels;  // of supports 1 to 4
  } const cases[] = {
      {"along Y a floor below", {{"P", 4, -5, 0, 4, 5, 0}}, {"", "P", "", ""}},
      {"along Y two floors above", {{"P", 8, -5, 9, 8, 5, 9}}, {"", "", "P", ""}},
      {"slanting in plan, defined above", {{"S", 10, -2, 6, 14, 2, 6}}, {"", "", "", "S"}},
      {"upright, its foot off this floor", {{"U", 0, 0, 6, 0, 0, 9}}, {"U", "", "", ""}},
      {"the beam's own line a floor up", {{"X", 0, 0, 6, 12, 0, 6}}, {"", "", "", ""}},
      {"beside the joint in plan", {{"N", 4.5, -5, 0, 4.5, 5, 0}}, {"", "", "", ""}},
      {"at the joint before one in plan only", {{"P", 4, -5, 0, 4, 5, 0}, {"Q", 4, -5, 3, 4, 5, 3}}, {"", "Q", "", ""}},
  };
  int number = 40;  // the axes' members and joints, none of them at the beam's joints
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model.ArchAxes.Clear();
    for (const Axis& a : c.axes) {
      build.Joint(number, a.x1, a.y1, a.z1);
      build.Joint(number + 1, a.x2, a.y2, a.z2);
      build.Member(number, number, number + 1);
      model.ArchAxes.Add(TTrucKT{std::to_string(number), a.label, 0.1});
      number += 2;
    }
    const TDetailingMember entry = Fill({1, 2, 3}, "DAM");
    ASSERT_EQ(entry.SupportCount, 4);
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(entry.Supports[k].AxisLabel.str(), c.labels[k]) << k + 1;
  }
}

TEST_F(BeamOnColumns, SectionWithoutRowGivesWidthZero) {
  TTDThanh rolled;
  rolled.Name = "I20";
  rolled.Shape = 6;
  rolled.Values = {3, 0, 0, 0, 0, 0, 0, 0};
  model.Sections.Add(rolled);
  Section(FindMemberIndex(model, 11), "I20");
  Section(FindMemberIndex(model, 12), "NONE");
  const TDetailingMember entry = Fill({1, 2, 3}, "DAM");
  EXPECT_EQ(entry.Supports[0].Width, 0.0);
  EXPECT_EQ(entry.Supports[0].AxisPosition, 0.0);
  EXPECT_EQ(entry.Supports[1].Width, 0.0);
  EXPECT_DOUBLE_EQ(entry.Supports[2].Width, 0.4);
}

TEST_F(BeamOnColumns, ColumnLineCountsFromTheEmbedmentDepth) {
  model.EmbedDepth = 1.5;
  build.Joint(31, 0, 0, 6);
  Section(build.Member(31, 1, 31), "COT");
  build.Joint(32, 4, 0, 6);
  Section(build.Member(32, 31, 32), "DAM");  // a beam at the top
  model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, 11))].Restraint = 1;
  const TDetailingMember entry = Fill({11, 31}, "COT");
  EXPECT_EQ(entry.Kind, 0);
  EXPECT_EQ(SupportJoints(entry), (std::vector<int>{11, 1, 31}));
  EXPECT_EQ(entry.Supports[0].SupportKind, 1);
  EXPECT_EQ(entry.StartPoint, (std::array<double, 3>{0, 0, 1.5}));
  EXPECT_DOUBLE_EQ(entry.Supports[1].Position, 1.5);
  EXPECT_DOUBLE_EQ(entry.Supports[2].Position, 4.5);
  // Along the column's line a crossing beam is as wide as its depth (h along its axis 2, upwards).
  EXPECT_DOUBLE_EQ(entry.Supports[1].Width, 0.5);
  ASSERT_EQ(entry.SpanCount, 2);
  EXPECT_DOUBLE_EQ(entry.Spans[0].Length, 1.5);
  EXPECT_DOUBLE_EQ(entry.Spans[1].Length, 3.0);
  EXPECT_DOUBLE_EQ(entry.Spans[0].Elevation, -1.5);
  EXPECT_DOUBLE_EQ(entry.Spans[0].SectionB, 0.3);
  EXPECT_EQ(entry.Spans[0].TypeH, 1.0);

  model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, 11))].Z = -1;  // a foot below ground
  const TDetailingMember deeper = Fill({11, 31}, "COT");
  EXPECT_DOUBLE_EQ(deeper.Spans[0].Length, 4.0 - 2.5);
  EXPECT_DOUBLE_EQ(deeper.Supports[1].Position, 1.5);
}

// A line along which x + y + z does not change starts at the smaller z, then y, then x.
TEST_F(BeamOnColumns, LineAlongOneMinusOneStartsAtTheSmallerY) {
  for (int k = 0; k < 4; ++k) {
    TGraphNode& top = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, 1 + k))];
    TGraphNode& foot = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, 11 + k))];
    top.Y = foot.Y = -top.X;
  }
  const TDetailingMember entry = Fill({3, 2, 1}, "DAM");
  EXPECT_EQ(SupportJoints(entry), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_DOUBLE_EQ(entry.Supports[3].Position, 12.0 * std::sqrt(2.0));
  EXPECT_EQ(entry.Spans[0].SpanMembers[0], 1);
}

TEST_F(BeamOnColumns, CapacitiesAndMissingSpansAreReported) {
  // A member whose two ends only continue into unselected collinear members has no support.
  for (int k = 0; k < 4; ++k) build.Joint(60 + k, k, 10, 0);
  for (int k = 0; k < 3; ++k) build.Member(60 + k, 60 + k, 61 + k);
  EXPECT_EQ(Fill({61}, "DAM", FillOutcome::NoSpan).SupportCount, 0);
  Fill({1}, "NOTYPE", FillOutcome::NoSuchType);
}

TEST(DetailingCapacities, FiftyOneSupportsAndFiftyMembersInASpan) {
  Model model;
  qvtest::ModelBuilder build(model);
  model.MemberTypes.Add(TCKien{"D", "D", 1, 1, 0, 0, 0.1, 0.1});
  std::vector<int> beams;
  for (int k = 1; k <= 52; ++k) {
    build.Joint(k, k, 0, 3);
    build.Joint(100 + k, k, 0, 0);
    build.Member(100 + k, 100 + k, k);  // a column under every joint
  }
  for (int k = 1; k <= 51; ++k) {
    build.Member(k, k, k + 1);
    beams.push_back(k);
  }
  TDetailingMember entry;
  EXPECT_EQ(FillDetailingMember(model, entry, beams, "D"), FillOutcome::TooManySupports);  // 52 joints
  EXPECT_EQ(entry.SupportCount, 0);
  std::erase_if(model.Members, [](const TGraphLine& m) { return m.Number >= 102 && m.Number <= 151; });
  EXPECT_EQ(FillDetailingMember(model, entry, beams, "D"), FillOutcome::TooManySpanMembers);  // 51 in one span
  std::erase_if(model.Members, [](const TGraphLine& m) { return m.Number == 51; });
  build.Member(151, 151, 51);
  beams.pop_back();
  ASSERT_EQ(FillDetailingMember(model, entry, beams, "D"), FillOutcome::Filled);
  EXPECT_EQ(entry.SupportCount, 2);
  EXPECT_EQ(entry.Spans[0].MemberCount, 50);
}

TEST(SupportWidth, BySectionShapeAndDirection) {
  // Local axes 2 and 3 along global X and Y; the line runs along axis 2, along axis 3, at 45
  // degrees between them (the sides it meets first: min(size2, size3) * sqrt 2), and along axis 1.
  const MemberLocalAxes axes{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  const double r = std::sqrt(0.5);
  struct Case {
    std::uint8_t shape;
    double along2, along3, diagonal, along1;
  };
  const Case cases[] = {
      {0, 2, 1, 1 / r, 0},  // CN b=1 h=2
      {1, 1, 1, 1, 1},      // TR: the diameter every way
      {2, 4, 1, 1 / r, 0},  // CT: flange 1, height 4
      {3, 2, 3, 2 / r, 0},  // CI: height 2, flange 3
      {4, 4, 1, 1 / r, 0},  // HP: width 1, height 4
      {5, 0, 0, 0, 0},      {6, 0, 0, 0, 0}, {9, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TTDThanh section;
    section.Shape = c.shape;
    section.Values = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_DOUBLE_EQ(SupportWidth(section, axes, {1, 0, 0}), c.along2) << int(c.shape);
    EXPECT_DOUBLE_EQ(SupportWidth(section, axes, {0, -1, 0}), c.along3) << int(c.shape);
    EXPECT_NEAR(SupportWidth(section, axes, {r, r, 0}), c.diagonal, 1e-12) << int(c.shape);
    EXPECT_DOUBLE_EQ(SupportWidth(section, axes, {0, 0, 1}), c.along1) << int(c.shape);
  }
}

// The frame of the report: a plane frame in XZ, inner columns CN,0.3,0.4 (40 cm in the frame's
// plane, as the solver designs them), outer ones 0.3 x 0.3, beams 25 x 50.
TEST(SupportWidth, InnerColumnsOfAPlaneFrameGiveTheirDepthAlongTheBeam) {
  Model model;
  ResetModel(model);
  model.ModelFileName = (fs::path(QUORVAT_TEST_DATA_DIR) / "fixtures" / "KHUNG.QVM").string();
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ReadModelFile(model, reporter)) << (reporter.messages.empty() ? "" : reporter.messages[0]);
  model.MemberTypes.Add(TCKien{"DAM", "DAM", 1, 1, 0, 0, 0, 0});
  TDetailingMember beam;
  ASSERT_EQ(FillDetailingMember(model, beam, {13, 14, 15}, "DAM"), FillOutcome::Filled);
  ASSERT_EQ(beam.SupportCount, 4);
  const double widths[] = {0.3, 0.4, 0.4, 0.3};
  for (int k = 0; k < 4; ++k) {
    EXPECT_NEAR(beam.Supports[static_cast<std::size_t>(k)].Width, widths[k], 1e-12) << "support " << k + 1;
    EXPECT_NEAR(beam.Supports[static_cast<std::size_t>(k)].AxisPosition, widths[k] / 2, 1e-12) << "support " << k + 1;
  }
}

// A grid line skewed 20 degrees in plan (x = 16.5 + y tan 20, in metres) carries a beam over three
// columns at y 0, 4.5 and 9 (members 1 and 2, joints 1 to 3 at z 3); X beams meet it at its ends
// and its middle (members 3 to 5 from x 12), and axis "4" is the line of the skewed beam's upper
// half, axes "A" to "C" the X beams. Typed to 0.1 mm, its middle joint stands 0.3 mm off the line
// of its ends; saved, every coordinate is kept to 1 mm. The skewed beam is one detailing member of
// two spans whose middle support carries "B", never its own axis; each X beam ends on axis "4"; a
// joint 5 mm off the line is a real bend and splits it.
TEST(SkewedGridLine, StaysOneLineTypedAndSaved) {
  struct Case {
    const char* what;
    double middleOffset;  // of the middle joint along X, m
    bool typedToTenthMillimetre;
    bool saved;
    bool oneLine;
  } const cases[] = {
      {"exact", 0.0, false, false, true},
      {"exact, saved", 0.0, false, true, true},
      {"typed to 0.1 mm, 0.3 mm off", 0.00029, true, false, true},
      {"typed to 0.1 mm, 0.3 mm off, saved", 0.00029, true, true, true},
      {"5 mm off: a bend", 0.0053, true, true, false},
  };
  const double t20 = std::tan(20.0 * std::numbers::pi / 180.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model model;
    ResetModel(model);
    qvtest::ModelBuilder build{model};
    model.Sections.Add(Rectangle("COT", 0.3, 0.5));
    model.Sections.Add(Rectangle("DAM", 0.25, 0.45));
    const double ys[3] = {0.0, 4.5, 9.0};
    for (int k = 0; k < 3; ++k) {
      double x = 16.5 + ys[k] * t20 + (k == 1 ? c.middleOffset : 0.0);
      if (c.typedToTenthMillimetre) x = std::round(x * 1e4) / 1e4;
      build.Joint(1 + k, x, ys[k], 3);
      build.Joint(11 + k, x, ys[k], 0);
      build.Joint(21 + k, 12, ys[k], 3);
      build.Member(11 + k, 11 + k, 1 + k);
      build.Member(3 + k, 21 + k, 1 + k);
    }
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
    for (TGraphLine& m : model.Members) m.SectionName = m.Number > 10 ? "COT" : "DAM";
    if (c.saved) {
      const std::string path = (qvtest::TestHome() / "SKEWED.QVM").string();
      qvtest::RecordingReporter reporter;
      ASSERT_TRUE(WriteModelFile(model, path, reporter));
      ResetModel(model);
      model.ModelFileName = path;
      ASSERT_TRUE(ReadModelFile(model, reporter));
    }
    model.MemberTypes.Add(TCKien{"DAM", "DAM", 1, 1.2, 0.05, 0.1, 0.08, 0.12});
    model.ArchAxes.Add(TTrucKT{"2", "4", 0.1});
    for (const char* axis : {"3A", "4B", "5C"}) model.ArchAxes.Add(TTrucKT{std::string(1, axis[0]), axis + 1, 0.1});
    for (TGraphLine& m : model.Members) m.Selected = m.Number <= 2 ? 1 : 0;
    const std::vector<std::vector<int>> groups = GroupSelectedMembers(model);
    const std::vector<std::vector<int>> expected =
        c.oneLine ? std::vector<std::vector<int>>{{1, 2}} : std::vector<std::vector<int>>{{1}, {2}};
    EXPECT_EQ(groups, expected);
    TDetailingMember skewed;
    ASSERT_EQ(FillDetailingMember(model, skewed, groups.front(), "DAM"), FillOutcome::Filled);
    if (c.oneLine) {
      ASSERT_EQ(skewed.SupportCount, 3);
      EXPECT_EQ(skewed.Supports[1].Node, 2);
      EXPECT_EQ(skewed.Supports[1].AxisLabel.str(), "B");
    }
    for (int k = 0; k < 3; ++k) {
      TDetailingMember crossing;
      ASSERT_EQ(FillDetailingMember(model, crossing, {3 + k}, "DAM"), FillOutcome::Filled);
      ASSERT_EQ(crossing.SupportCount, 2);
      const TDetailingSupport& end = crossing.Supports[crossing.Supports[0].Node == 1 + k ? 0 : 1];
      EXPECT_EQ(end.Node, 1 + k);
      // Off the bent line's upper half, the X beam at y 0 stands on no axis.
      EXPECT_EQ(end.AxisLabel.str(), c.oneLine || k > 0 ? "4" : "") << "X beam " << 3 + k;
    }
  }
}
