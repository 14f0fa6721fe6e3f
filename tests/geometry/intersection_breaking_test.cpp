// Breaking members where the selected members meet: the cases of crossings, junctions and lines
// that do not meet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GeometryChecks.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "geometry/GeometryTexts.h"
#include "geometry/IntersectionBreaking.h"

namespace quorvat {
namespace {

struct Line {
  double x1, y1, x2, y2;
  bool selected;
};

// A member as "number:(x,y)-(x,y)" with the number of its end joints, so that sharing shows.
std::vector<std::string> Pieces(const Model& model) {
  std::vector<std::string> pieces;
  for (const TGraphLine& m : model.Members) {
    const TGraphNode& a = qvtest::JointOf(model, m.NodeI);
    const TGraphNode& b = qvtest::JointOf(model, m.NodeJ);
    char text[128];
    std::snprintf(text, sizeof text, "%d:%d(%g,%g)-%d(%g,%g)", m.Number, m.NodeI, a.X, a.Y, m.NodeJ, b.X, b.Y);
    pieces.push_back(text);
  }
  return pieces;
}

// Each line gets two joints of its own unless an earlier line already has a joint at that end.
Model Build(const std::vector<Line>& lines) {
  Model model;
  qvtest::ModelBuilder b(model);
  const auto joint = [&](double x, double y) {
    for (const TGraphNode& n : model.Nodes)
      if (n.X == x && n.Y == y) return static_cast<int>(n.Number);
    const int number = model.LastNodeNo + 1;
    b.Joint(number, x, y, 0);
    return number;
  };
  for (const Line& l : lines) {
    const int i = joint(l.x1, l.y1);
    const int j = joint(l.x2, l.y2);
    b.Member(model.LastMemberNo + 1, i, j);
    model.Members.back().Selected = l.selected ? 1 : 0;
  }
  return model;
}

TEST(IntersectionBreaking, Cases) {
  struct Case {
    const char* name;
    std::vector<Line> lines;
    bool changed;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"X crossing: one shared joint, four pieces",
       {{0, 0, 4, 4, true}, {0, 4, 4, 0, true}},
       true,
       {"1:1(0,0)-5(2,2)", "2:3(0,4)-5(2,2)", "3:5(2,2)-2(4,4)", "4:5(2,2)-4(4,0)"}},
      {"T junction reuses B's end",
       {{0, 0, 4, 0, true}, {2, 0, 2, 3, true}},
       true,
       {"1:1(0,0)-3(2,0)", "2:3(2,0)-4(2,3)", "3:3(2,0)-2(4,0)"}},
      // The lines meet at (2,0), but B ends a whole unit short of A: nothing meets A there.
      {"B stopping short of A cuts nothing",
       {{0, 0, 4, 0, true}, {2, 1, 2, 3, true}},
       false,
       {"1:1(0,0)-2(4,0)", "2:3(2,1)-4(2,3)"}},
      // Four columns along Y and a beam between the inner two at y = 7.5: the inner columns are
      // cut where the beam arrives; the outer ones, which the beam never reaches, stay whole.
      {"a beam between two of four columns cuts only those two",
       {{0, 0, 0, 10, true}, {6, 0, 6, 10, true}, {12, 0, 12, 10, true}, {18, 0, 18, 10, true},
        {6, 7.5, 12, 7.5, true}},
       true,
       {"1:1(0,0)-2(0,10)", "2:3(6,0)-9(6,7.5)", "3:5(12,0)-10(12,7.5)", "4:7(18,0)-8(18,10)",
        "5:9(6,7.5)-10(12,7.5)", "6:9(6,7.5)-4(6,10)", "7:10(12,7.5)-6(12,10)"}},
      {"members touching within the tolerance meet",
       {{0, 0, 4, 0, true}, {2, 4e-6, 2, 3, true}},
       true,
       {"1:1(0,0)-3(2,4e-06)", "2:3(2,4e-06)-4(2,3)", "3:3(2,4e-06)-2(4,0)"}},
      {"an unselected member through the point is cut too",
       {{0, 0, 4, 4, true}, {0, 4, 4, 0, true}, {2, 0, 2, 4, false}},
       true,
       {"1:1(0,0)-7(2,2)", "2:3(0,4)-7(2,2)", "3:5(2,0)-7(2,2)", "4:7(2,2)-2(4,4)", "5:7(2,2)-4(4,0)",
        "6:7(2,2)-6(2,4)"}},
      {"a member cut twice keeps both points on the right pieces",
       {{0, 0, 6, 0, true}, {4, -1, 4, 1, true}, {2, -1, 2, 1, true}},
       true,
       {"1:1(0,0)-8(2,0)", "2:3(4,-1)-7(4,0)", "3:5(2,-1)-8(2,0)", "4:7(4,0)-2(6,0)", "5:7(4,0)-4(4,1)",
        "6:8(2,0)-7(4,0)", "7:8(2,0)-6(2,1)"}},
      {"parallel and collinear members give no point",
       {{0, 0, 2, 0, true}, {0, 1, 2, 1, true}, {3, 0, 5, 0, true}},
       false,
       {"1:1(0,0)-2(2,0)", "2:3(0,1)-4(2,1)", "3:5(3,0)-6(5,0)"}},
      {"one selected member", {{0, 0, 4, 4, true}, {0, 4, 4, 0, false}}, false, {"1:1(0,0)-2(4,4)", "2:3(0,4)-4(4,0)"}},
  };
  for (const Case& c : cases) {
    Model model = Build(c.lines);
    model.Members[0].SectionName = "S1";
    model.Members[0].EndCodeJ = "111110";
    qvtest::RecordingReporter reporter;
    EXPECT_EQ(BreakAtIntersections(model, reporter), c.changed) << c.name;
    EXPECT_EQ(Pieces(model), c.pieces) << c.name;
    for (const TGraphLine& m : model.Members) EXPECT_EQ(m.Selected, 0) << c.name;
    EXPECT_TRUE(reporter.messages.empty()) << c.name;
    // The cut member's section covers its pieces, and its end-J release stays at its old end J.
    const int oldJ = c.pieces.size() == c.lines.size() ? model.Members[0].NodeJ : 2;
    for (const TGraphLine& m : model.Members) {
      if (m.SectionName != "S1") continue;
      EXPECT_EQ(m.EndCodeJ.str(), m.NodeJ == oldJ ? "111110" : "111111") << c.name << " " << m.Number;
    }
  }
}

TEST(IntersectionBreaking, NoNumbersLeftChangesNothing) {
  Model model = Build({{0, 0, 4, 4, true}, {0, 4, 4, 0, true}});
  model.LastMemberNo = MaxElementNumber - 1;
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(BreakAtIntersections(model, reporter));
  EXPECT_EQ(model.Members.size(), 2u);
  EXPECT_EQ(model.Nodes.size(), 4u);
  EXPECT_EQ(model.Members[0].Selected, 1);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{GetText(TextId::GeometryTooManyElements)});
}

}  // namespace
}  // namespace quorvat
