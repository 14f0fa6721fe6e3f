// Selecting joints and members by number lists, planes and bands, and members by section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "geometry/DialogSelections.h"
#include "geometry/GeometryTexts.h"

namespace quorvat {
namespace {

template <typename Table>
std::vector<int> Selected(const Table& table) {
  std::vector<int> numbers;
  for (const auto& element : table)
    if (element.Selected == 1) numbers.push_back(element.Number);
  return numbers;
}

std::vector<int> Listed(const Model& model) { return {model.SelectionList.begin(), model.SelectionList.end()}; }

// Joints 1..10 along X at x = number; joint 11 at (0, 0, 3); members k from joint k to k + 1
// (1..9), member 10 the column from joint 1 up to joint 11. The table holds joint 9 twice
// (the second at x 90), so that "the first with the number" shows.
struct Row {
  Model model;
  qvtest::RecordingReporter reporter;
  Row() {
    qvtest::ModelBuilder b(model);
    for (int k = 1; k <= 10; ++k) b.Joint(k, k, 0, 0);
    b.Joint(11, 0, 0, 3);
    b.Joint(9, 90, 0, 0);
    for (int k = 1; k <= 9; ++k) b.Member(k, k, k + 1);
    b.Member(10, 1, 11);
  }
};

TEST(NumberListSelection, FieldsAsWholeNumbers) {
  struct Case {
    const char* list;
    std::vector<int> joints;
    int messages;
  };
  const Case cases[] = {
      {"3,7,,9", {3, 7, 9}, 1},        // the empty field gets one message
      {"3,3", {3}, 0},                 // a number twice selects once
      {"3 7", {}, 1},                  // a blank is no separator: not a whole number
      {"12a", {}, 1},
      {"1-5", {}, 1},
      {"x,2", {2}, 1},                 // the other fields still select
      {"65537", {}, 0},                // no such joint, in silence
      {"99,+4, 5 ,", {4, 5}, 0},       // an unknown number is ignored; the trailing comma adds no field
      {"-3,0", {}, 0},
      {"99999999999999999999", {}, 0}, // whole, but no joint bears it
  };
  for (const Case& c : cases) {
    Row row;
    row.model.Nodes[0].Selected = 1;  // cleared by any list
    row.model.Members[0].Selected = 1;
    SelectByNumberList(row.model, SelectionTarget::Joints, c.list, row.reporter);
    EXPECT_EQ(Selected(row.model.Nodes), c.joints) << c.list;
    EXPECT_EQ(Listed(row.model), c.joints) << c.list;
    EXPECT_EQ(row.model.SelectionKind, 1);
    EXPECT_EQ(static_cast<int>(row.reporter.messages.size()), c.messages) << c.list;
    for (const std::string& m : row.reporter.messages) EXPECT_EQ(m, GetText(GeometryText::JointListInvalid));
    EXPECT_EQ(Selected(row.model.Members), std::vector<int>{1}) << "members untouched";
  }
}

TEST(NumberListSelection, MembersCompareWholeNumbersAndReadLongLists) {
  Row row;
  SelectByNumberList(row.model, SelectionTarget::Members, "65537,2,z", row.reporter);
  EXPECT_EQ(Selected(row.model.Members), (std::vector<int>{2}));  // 65537 is not member 1
  ASSERT_EQ(row.reporter.messages.size(), 1u);
  EXPECT_EQ(row.reporter.messages[0], GetText(GeometryText::MemberListInvalid));
  EXPECT_EQ(row.model.SelectionKind, 2);

  // Sixty numbers, the last of them the only ones the table has: every field is read.
  std::string list;
  for (int k = 100; k < 150; ++k) list += std::to_string(k) + ",";
  list += "1,2,3,4,5,6,7,8,9,10";
  SelectByNumberList(row.model, SelectionTarget::Members, list, row.reporter);
  EXPECT_EQ(Selected(row.model.Members).size(), 10u);
}

TEST(NumberListSelection, FirstOfEqualNumbersAndHiddenElements) {
  Row row;
  row.model.Nodes[8].Visible = {0, 0};
  SelectByNumberList(row.model, SelectionTarget::Joints, "9", row.reporter);
  EXPECT_EQ(row.model.Nodes[8].Selected, 1);   // hidden, selected all the same
  EXPECT_EQ(row.model.Nodes[11].Selected, 0);  // the second joint 9
  EXPECT_FALSE(row.model.ModelModified);
}

TEST(NumberListSelection, EmptyTablesSelectNothing) {
  Model model;
  qvtest::RecordingReporter reporter;
  SelectByNumberList(model, SelectionTarget::Joints, "1,2", reporter);
  SelectByNumberList(model, SelectionTarget::Members, "1", reporter);
  EXPECT_TRUE(model.SelectionList.empty());
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(PlaneSelection, PlanesAndBands) {
  // Joints at z 0, 3, 6.000005, 6.00002 and at x 0 / y 0 to tell the planes apart.
  struct Case {
    SelectionTarget target;
    PlaneChoice plane;
    int joint;
    double from, to;
    std::vector<int> selected;
  };
  const Case cases[] = {
      {SelectionTarget::Joints, PlaneChoice::XY, 0, 0, 0, {1, 2}},         // "Joint #" 0: the plane z = 0
      {SelectionTarget::Joints, PlaneChoice::XY, 3, 0, 0, {3, 4}},         // through joint 3 (z 3)
      {SelectionTarget::Joints, PlaneChoice::XY, 0, 6, 3, {3, 4, 5}},      // band 3..6: 6.000005 inside
      {SelectionTarget::Joints, PlaneChoice::XY, 0, 3, 6, {3, 4, 5}},      // the same band given upwards
      {SelectionTarget::Joints, PlaneChoice::YZ, 0, 2, 2, {2, 4}},         // YZ fixes x
      {SelectionTarget::Joints, PlaneChoice::XZ, 0, 0, 0, {1, 2, 3, 4, 5, 6}},  // XZ fixes y
      {SelectionTarget::Members, PlaneChoice::XY, 3, 0, 0, {2}},           // the column 1-3 is not in z = 3
      {SelectionTarget::Members, PlaneChoice::XY, 0, 0, 3, {1, 2, 3}},     // but lies in the band 0..3
      {SelectionTarget::Members, PlaneChoice::XY, 0, 0, 6, {1, 2, 3}},     // member 4 ends at 6.00002
  };
  for (const Case& c : cases) {
    Model model;
    qvtest::RecordingReporter reporter;
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 2, 0, 0);
    b.Joint(3, 0, 0, 3);
    b.Joint(4, 2, 0, 3);
    b.Joint(5, 0, 0, 6.000005);
    b.Joint(6, 0, 0, 6.00002);
    b.Member(1, 1, 2);
    b.Member(2, 3, 4);
    b.Member(3, 1, 3);
    b.Member(4, 3, 6);
    model.Nodes[5].Visible = {0, 0};
    model.Members[0].Visible = {0, 0};
    // The other kind keeps its bytes.
    if (c.target == SelectionTarget::Joints) model.Members[3].Selected = 1;
    else model.Nodes[5].Selected = 1;
    ASSERT_TRUE(SelectByPlane(model, c.target, c.plane, c.joint, c.from, c.to, reporter));
    const std::vector<int> got = c.target == SelectionTarget::Joints ? Selected(model.Nodes) : Selected(model.Members);
    EXPECT_EQ(got, c.selected) << static_cast<int>(c.plane) << " " << c.joint << " " << c.from << ".." << c.to;
    EXPECT_EQ(Listed(model), c.selected);
    EXPECT_EQ(model.SelectionKind, static_cast<int>(c.target));
    if (c.target == SelectionTarget::Joints) {
      EXPECT_EQ(Selected(model.Members), std::vector<int>{4});
    } else {
      EXPECT_EQ(Selected(model.Nodes), std::vector<int>{6});
    }
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_FALSE(model.ModelModified);
  }
}

TEST(PlaneSelection, MissingJointKeepsEveryByte) {
  for (SelectionTarget target : {SelectionTarget::Joints, SelectionTarget::Members}) {
    Row row;
    row.model.Nodes[2].Selected = 1;
    row.model.Members[4].Selected = 1;
    row.model.SelectionList = {77};
    row.model.SelectionKind = 3;
    EXPECT_FALSE(SelectByPlane(row.model, target, PlaneChoice::XY, 40, 0, 0, row.reporter));
    EXPECT_EQ(Selected(row.model.Nodes), std::vector<int>{3});
    EXPECT_EQ(Selected(row.model.Members), std::vector<int>{5});
    EXPECT_EQ(Listed(row.model), std::vector<int>{77});
    ASSERT_EQ(row.reporter.messages.size(), 1u);
    const bool joints = target == SelectionTarget::Joints;
    EXPECT_EQ(row.reporter.messages[0],
              GetText(joints ? GeometryText::JointPlaneMissingBefore : GeometryText::MemberPlaneMissingBefore) + "40" +
                  GetText(joints ? GeometryText::JointPlaneMissingAfter : GeometryText::MemberPlaneMissingAfter));
  }
  // An empty table: the plane through a joint finds none.
  Model empty;
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(SelectByPlane(empty, SelectionTarget::Joints, PlaneChoice::XY, 1, 0, 0, reporter));
  EXPECT_EQ(reporter.messages.size(), 1u);
}

TEST(SectionSelection, ExactNameOnly) {
  Model model;
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 1, 0, 0);
  for (int k = 1; k <= 4; ++k) b.Member(k, 1, 2);
  model.Sections.Add({"D30X60", "", 0, {}});
  model.Sections.Add({"d30x60", "", 0, {}});
  model.Members[0].SectionName = "D30X60";
  model.Members[1].SectionName = "d30x60";
  model.Members[2].SectionName = "D30X60 ";
  model.Members[3].SectionName = "D30X60";
  model.Members[3].Visible = {0, 0};
  model.Nodes[0].Selected = 1;
  EXPECT_EQ(SectionChoices(model), (std::vector<std::string>{"D30X60", "d30x60"}));

  model.Members[1].Selected = 1;
  EXPECT_FALSE(SelectBySection(model, -1));  // confirmed without an entry
  EXPECT_EQ(Selected(model.Members), std::vector<int>{2});

  EXPECT_TRUE(SelectBySection(model, 0));
  EXPECT_EQ(Selected(model.Members), (std::vector<int>{1, 4}));
  EXPECT_EQ(Listed(model), (std::vector<int>{1, 4}));
  EXPECT_EQ(model.SelectionKind, 2);
  EXPECT_EQ(Selected(model.Nodes), std::vector<int>{1});

  Model empty;
  EXPECT_FALSE(SelectBySection(empty, 0));
  EXPECT_TRUE(SectionChoices(empty).empty());
}

}  // namespace
}  // namespace quorvat
