// The selection commands on a small model: pick modes clearing the other kinds, members parallel
// to an axis, everything of a kind, the previous selection and the Select menu's enabling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "shell/MenuTables.h"
#include "shell/ShellModes.h"
#include "view/SelectionCommands.h"

namespace quorvat {
namespace {

std::vector<int> Listed(const Model& model) { return {model.SelectionList.begin(), model.SelectionList.end()}; }

template <typename Table>
std::vector<int> Selected(const Table& table) {
  std::vector<int> numbers;
  for (const auto& element : table) {
    if (element.Selected == 1) numbers.push_back(element.Number);
  }
  return numbers;
}

// Members 1 along X, 2 along Y, 3 along Z, 4 diagonal, 5 along X hidden in view 1, 6 naming a
// missing joint, 7 along X short of the tolerance in Y; one plate.
struct Frame {
  Model model;
  Frame() {
    qvtest::ModelBuilder b(model);
    b.Joint(1, 0, 0, 0);
    b.Joint(2, 4, 0, 0);
    b.Joint(3, 0, 3, 0);
    b.Joint(4, 0, 0, 3);
    b.Joint(5, 4, 3, 3);
    b.Joint(6, 4, 0.00002, 0);
    b.Joint(7, 4, 3, 0);
    b.Member(1, 1, 2);
    b.Member(2, 1, 3);
    b.Member(3, 1, 4);
    b.Member(4, 1, 5);
    b.Member(5, 3, 7);
    b.Member(6, 1, 99);
    b.Member(7, 1, 6);
    b.Plate(1, {1, 2, 5, 3});
    model.Members[4].Visible[0] = 0;
    model.Members[4].Visible[1] = 1;
  }
};

TEST(SelectionCommands, ParallelMembersTakeTheirVisibilityAndEndInTheList) {
  struct Case {
    Axis axis;
    int view;
    std::vector<int> members;
  };
  const Case cases[] = {{Axis::X, 1, {1}}, {Axis::X, 2, {1, 5}}, {Axis::Y, 1, {2}}, {Axis::Z, 1, {3}}};
  for (const Case& c : cases) {
    Frame f;
    f.model.ActiveView = c.view;
    for (auto& member : f.model.Members) member.Selected = 1;
    f.model.Nodes[0].Selected = 1;
    SelectParallelMembers(f.model, c.axis);
    EXPECT_EQ(Selected(f.model.Members), c.members) << int(c.axis) << " view " << c.view;
    EXPECT_EQ(Listed(f.model), c.members);
    EXPECT_EQ(f.model.SelectionKind, 2);
    EXPECT_EQ(f.model.Nodes[0].Selected, 1) << "joints are left as they are";
  }
  Model empty;
  SelectParallelMembers(empty, Axis::Z);
  EXPECT_EQ(empty.SelectionKind, 2);
  EXPECT_TRUE(empty.SelectionList.empty());
}

TEST(SelectionCommands, PickModesClearTheKindsTheyDoNotPick) {
  struct Case {
    TMouseControl mode;
    bool joints, members, plates;  // still selected afterwards
  };
  const Case cases[] = {{mcSelectPoi, true, false, false},
                        {mcSelectFra, false, true, false},
                        {mcSelectCKien, false, true, true},
                        {mcSelectShe, false, false, true}};
  for (const Case& c : cases) {
    Frame f;
    f.model.Nodes[1].Selected = 1;
    f.model.Members[1].Selected = 1;
    f.model.Shells[0].Selected = 1;
    ClearForPickMode(f.model, c.mode);
    EXPECT_EQ(f.model.Nodes[1].Selected == 1, c.joints) << c.mode;
    EXPECT_EQ(f.model.Members[1].Selected == 1, c.members) << c.mode;
    EXPECT_EQ(f.model.Shells[0].Selected == 1, c.plates) << c.mode;
  }
}

TEST(SelectionCommands, PreviousSelectionComesBackAfterUnselectAndAfterAllJoints) {
  Frame f;
  f.model.Members[1].Selected = 1;
  f.model.Members[3].Selected = 1;
  f.model.SelectionKind = 2;
  f.model.SelectionList = {2, 4};
  ClearSelectionFlags(f.model);
  f.model.Members[0].Selected = 1;
  RestorePreviousSelection(f.model);
  EXPECT_EQ(Selected(f.model.Members), (std::vector<int>{1, 2, 4})) << "sets, never clears";
  EXPECT_EQ(Listed(f.model), (std::vector<int>{2, 4}));

  SelectAllJoints(f.model);
  EXPECT_EQ(Selected(f.model.Members), std::vector<int>{});
  EXPECT_EQ(f.model.SelectionKind, 1);
  EXPECT_EQ(Listed(f.model), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  ClearSelectionFlags(f.model);
  RestorePreviousSelection(f.model);
  EXPECT_EQ(Selected(f.model.Nodes), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(Selected(f.model.Members).empty());

  f.model.Shells[0].Selected = 1;
  SelectAllMembers(f.model);
  EXPECT_EQ(Listed(f.model), (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "hidden ones too";
  EXPECT_TRUE(Selected(f.model.Nodes).empty());
  EXPECT_TRUE(Selected(f.model.Shells).empty());
  EXPECT_FALSE(f.model.ModelModified);
}

TEST(SelectionCommands, SelectMenuEnablesByWhatExists) {
  struct Case {
    int joints, members, plates;
    bool jointItems, memberItems, plateItems, previous;
  };
  // A plate on its own (its corner joints present but no member) still offers the plate pick.
  const Case cases[] = {{0, 0, 0, false, false, false, false}, {2, 0, 0, true, false, false, false},
                        {0, 1, 0, false, true, false, false},  {2, 1, 0, true, true, false, true},
                        {4, 0, 1, true, false, true, false},   {4, 1, 1, true, true, true, true}};
  for (const Case& c : cases) {
    Model model;
    qvtest::ModelBuilder b(model);
    for (int k = 1; k <= c.joints; ++k) b.Joint(k, k, 0, 0);
    for (int k = 1; k <= c.members; ++k) b.Member(k, 1, 2);
    for (int k = 1; k <= c.plates; ++k) b.Plate(k, {1, 2, 3, 4});
    const SelectMenuEnabling e = SelectMenuOpening(model);
    EXPECT_EQ(e.Joints, c.jointItems);
    EXPECT_EQ(e.Members, c.memberItems);
    EXPECT_EQ(e.Plates, c.plateItems);
    EXPECT_EQ(e.Previous, c.previous);
  }
}

// The model-mode Select menu offers the plate pick, so plates can be selected for their section,
// material and deletion without the results mode.
TEST(SelectionCommands, ModelSelectMenuOffersThePlatePick) {
  bool inSelectMenu = false, offered = false;
  for (const MenuItemSpec& item : ModelMenuBarSpec()) {
    if (item.depth == 0) inSelectMenu = item.name != nullptr && std::string(item.name) == "MnChon";
    if (inSelectMenu && item.handler != nullptr && std::string(item.handler) == "MnChonPTTamDiemClick") offered = true;
  }
  EXPECT_TRUE(offered);
}

}  // namespace
}  // namespace quorvat
