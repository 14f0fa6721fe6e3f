// Member wind loads on frames without a window: the exposed face's columns or beams, the members
// nearer the wind that hide others, the exposure widths of the worked example, the refusals that
// change nothing, and the wind parameters as the dialog opens and stores them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "loads/LoadTexts.h"
#include "loads/WindLoads.h"
#include "loads/WindParameters.h"

namespace quorvat {
namespace {

// A frame model with an edit that announces changes, used by the wind tests; two load cases, and
// English texts while it lives.
struct Frame {
  Model model;
  qvtest::RecordingReporter reporter;
  ChangeChannel changes;
  // Declared after the members it binds, because members are built in declaration order.
  ModelEdit edit{model, reporter, changes};

  Frame() {
    model.LoadCaseCount = 2;
    SetCurrentLanguage(LanguageEnglish);
  }
  ~Frame() { SetCurrentLanguage(LanguageVietnamese); }

  // Reuses a node at exactly the same coordinates, so that members meeting at a point share a
  // joint; otherwise it adds a node and returns the new node's number.
  int Joint(double x, double y, double z) {
    for (const TGraphNode& n : model.Nodes)
      if (n.X == x && n.Y == y && n.Z == z) return n.Number;
    // AddNode returns an index into Nodes, not a node number.
    return model.Nodes[static_cast<std::size_t>(AddNode(model, x, y, z))].Number;
  }
  int Member(TPoint3 a, TPoint3 b) {
    const int i = Joint(a.X, a.Y, a.Z), j = Joint(b.X, b.Y, b.Z);
    return model.Members[static_cast<std::size_t>(AddMember(model, i, j))].Number;
  }
  // Columns at each x of a line y = `y`, storey by storey up to the levels, and beams between
  // neighbouring columns at every level above 0.
  void Line(const std::vector<double>& xs, double y, const std::vector<double>& levels) {
    // Columns first: for xs {0,4,10} and levels {0,3.5,7}, that is 3 x 2 = 6 columns.
    for (double x : xs)
      for (std::size_t k = 0; k + 1 < levels.size(); ++k) Member({x, y, levels[k]}, {x, y, levels[k + 1]});
    // Starts at level index 1, so the ground gets no beams: with the same input this adds 2 x 2 =
    // 4 beams.
    for (std::size_t k = 1; k < levels.size(); ++k)
      for (std::size_t i = 0; i + 1 < xs.size(); ++i) Member({xs[i], y, levels[k]}, {xs[i + 1], y, levels[k]});
  }
  std::set<int> Selected() const {
    std::set<int> numbers;
    for (const TGraphLine& m : model.Members)
      if (m.Selected) numbers.insert(m.Number);
    return numbers;
  }
  // The members standing at x with their foot on line y (columns), or lying at z (beams).
  std::set<int> ColumnsOn(double y) const { return Where([&](const TPoint3& a, const TPoint3& b) { return a.Y == y && b.Y == y && a.X == b.X; }); }
  // Gives the numbers of the members whose end points pass the test; both ends are looked up
  // through their node numbers.
  template <typename Test>
  std::set<int> Where(Test test) const {
    std::set<int> numbers;
    for (const TGraphLine& m : model.Members) {
      const TGraphNode& a = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, m.NodeI))];
      const TGraphNode& b = model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, m.NodeJ))];
      if (test(TPoint3{a.X, a.Y, a.Z}, TPoint3{b.X, b.Y, b.Z})) numbers.insert(m.Number);
    }
    return numbers;
  }
  // The user-load block of a member for one load case, case 1 unless given.
  const TMemberLoadBlock& Loads(int number, int loadCase = 1) const {
    return model.Members[static_cast<std::size_t>(FindMemberIndex(model, number))].UserLoads.Get(loadCase);
  }
  // Values[3] holds the exposure width, as the expected value arrays below show.
  double WidthOf(int number) const { return Loads(number).Loads.at(0).Values[3]; }
  double ZOf(int number) const {
    const TGraphLine& m = model.Members[static_cast<std::size_t>(FindMemberIndex(model, number))];
    return model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, m.NodeI))].Z;
  }
  double XOf(int number) const {
    const TGraphLine& m = model.Members[static_cast<std::size_t>(FindMemberIndex(model, number))];
    return model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, m.NodeI))].X;
  }
};

// Bays of 4 and 6 m: the column at x 0 gets half of 4 = 2, at x 4 gets 2 + 3 = 5, and at x 10 gets
// half of 6 = 3.
TEST(WindLoads, WorkedExampleColumnsGetHalfTheBaysOnEachSide) {
  Frame f;
  f.Line({0, 4, 10}, 0, {0, 3.5, 7});
  SelectExposedFace(f.model, XzMin, false);
  const std::set<int> columns = f.ColumnsOn(0);
  ASSERT_EQ(columns.size(), 6u);
  EXPECT_EQ(f.Selected(), columns);

  // The face's columns, a value of 2.0 and case 1, without replacing; each column gets one load of
  // type 30 with the value at index 1 and the width at index 3.
  const AutoWindResult result = AddAutoWindLoads(f.edit, XzMin, false, 2.0, 1, false);
  EXPECT_EQ(result.Outcome, AutoWindOutcome::Loaded);
  EXPECT_EQ(result.Loaded, 6);
  const std::map<double, double> widthAt{{0, 2}, {4, 5}, {10, 3}};
  for (int c : columns) {
    ASSERT_EQ(f.Loads(c).Count(), 1);
    const TMemberLoad& load = f.Loads(c).Loads[0];
    EXPECT_EQ(load.Type, 30);
    EXPECT_EQ(load.Values, (std::array<double, 8>{0, 2.0, 0, widthAt.at(f.XOf(c)), 0, 0, 0, 0}));
  }
  // Loading clears the selection.
  EXPECT_TRUE(f.Selected().empty());
  EXPECT_TRUE(f.model.ModelModified);
}

TEST(WindLoads, WorkedExampleBeamsGetHalfTheStoreysReachingDownToTheGround) {
  Frame f;
  f.Line({0, 4, 10}, 0, {0, 3.5, 7, 10});
  SelectExposedFace(f.model, XzMin, true);
  const std::set<int> beams = f.Where([](const TPoint3& a, const TPoint3& b) { return a.Z == b.Z; });
  ASSERT_EQ(beams.size(), 6u);
  EXPECT_EQ(f.Selected(), beams);
  ASSERT_EQ(AddAutoWindLoads(f.edit, XzMin, true, 1.4, 2, false).Loaded, 6);
  const std::map<double, double> widthAt{{3.5, 3.5}, {7, 3.25}, {10, 1.5}};
  for (int b : beams) {
    EXPECT_EQ(f.Loads(b, 2).Loads.at(0).Type, 30);
    EXPECT_DOUBLE_EQ(f.Loads(b, 2).Loads[0].Values[3], widthAt.at(f.ZOf(b))) << "beam at z " << f.ZOf(b);
    // The loads go into case 2 only; case 1 stays empty.
    EXPECT_EQ(f.Loads(b, 1).Count(), 0);
  }
}

// Two frame lines at y 0 and y 6: the XZ faces take the columns of one line, and the YZ faces take
// the columns at the outermost x of both lines.
TEST(WindLoads, EachFaceTakesItsOwnOutermostLine) {
  Frame f;
  f.Line({0, 4, 10}, 0, {0, 3.5, 7});
  f.Line({0, 4, 10}, 6, {0, 3.5, 7});
  const struct {
    int face;
    std::set<int> expected;
  } cases[] = {{XzMin, f.ColumnsOn(0)},
               {XzMax, f.ColumnsOn(6)},
               {YzMin, f.Where([](const TPoint3& a, const TPoint3& b) { return a.X == 0 && b.X == 0 && a.Y == b.Y; })},
               {YzMax, f.Where([](const TPoint3& a, const TPoint3& b) { return a.X == 10 && b.X == 10 && a.Y == b.Y; })}};
  for (const auto& c : cases) {
    SelectExposedFace(f.model, c.face, false);
    EXPECT_EQ(f.Selected(), c.expected) << "face " << c.face;
  }
  // Along the YZ faces the loads go along X, with the widths of the y levels 0 and 6.
  SelectExposedFace(f.model, YzMax, false);
  // On a YZ face the load type is 29, and each column's width is half of the 6 m between the two
  // lines, which is 3.
  AddAutoWindLoads(f.edit, YzMax, false, 0.6, 1, false);
  for (int c : cases[3].expected) {
    EXPECT_EQ(f.Loads(c).Loads.at(0).Type, 29);
    EXPECT_DOUBLE_EQ(f.WidthOf(c), 3.0);
  }
}

// From XzMin the inner column at y 2 lies behind the facade beam at y 0, whose x span 0 to 10
// covers x 4, even though the beam is higher; without the beams option only the two outer columns
// are selected.
TEST(WindLoads, MembersNearerTheWindHideWhatLiesBehind) {
  {
    // An inner column behind a facade beam that straddles it, at another height.
    Frame f;
    f.Member({0, 0, 0}, {0, 0, 5});
    f.Member({10, 0, 0}, {10, 0, 5});
    const int facade = f.Member({0, 0, 5}, {10, 0, 5});
    const int inner = f.Member({4, 2, 0}, {4, 2, 3});
    SelectExposedFace(f.model, XzMin, false);
    EXPECT_EQ(f.Selected().count(inner), 0u);
    EXPECT_EQ(f.Selected().size(), 2u);
    EXPECT_EQ(f.Selected().count(facade), 0u);
    // Seen from the other side nothing lies in front of it.
    SelectExposedFace(f.model, XzMax, false);
    // From XzMax the inner column is nearest the wind, and the outer columns do not overlap it in
    // x, so all three are selected.
    EXPECT_EQ(f.Selected().count(inner), 1u);
    EXPECT_EQ(f.Selected().size(), 3u);
  }
  {
    // With the beams option a facade beam in three segments: only the outer two meet columns.
    Frame f;
    f.Member({0, 0, 0}, {0, 0, 3});
    f.Member({9, 0, 0}, {9, 0, 3});
    const int left = f.Member({0, 0, 3}, {3, 0, 3});
    f.Member({3, 0, 3}, {6, 0, 3});
    const int right = f.Member({6, 0, 3}, {9, 0, 3});
    // The middle segment joins no column and is not selected.
    SelectExposedFace(f.model, XzMin, true);
    EXPECT_EQ(f.Selected(), (std::set<int>{left, right}));
  }
}

// A refused entry leaves the selection, the loads and the modified flag as they were; the third
// case is two columns stacked on a single x.
TEST(WindLoads, RefusedAutomaticEntriesChangeNothing) {
  const struct {
    const char* name;
    int selected;  // how many of the face's columns stay selected
    bool oneLine;  // the columns of one x only
    AutoWindOutcome outcome;
    int text;
  } cases[] = {{"none selected", 0, false, AutoWindOutcome::TooFewMembers, TextId::WindTooFewMembers},
               {"one selected", 1, false, AutoWindOutcome::TooFewMembers, TextId::WindTooFewMembers},
               {"one column line", 2, true, AutoWindOutcome::SingleLevel, TextId::WindSingleLevel}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    f.Line(c.oneLine ? std::vector<double>{0} : std::vector<double>{0, 4}, 0, {0, 3, 6});
    SelectExposedFace(f.model, XzMin, false);
    int kept = 0;
    // kept++ runs only for members that are already selected, because && short-circuits; this
    // keeps the first c.selected of them and clears the rest.
    for (TGraphLine& m : f.model.Members) m.Selected = m.Selected && kept++ < c.selected;
    const AutoWindResult result = AddAutoWindLoads(f.edit, XzMin, false, 0.8, 1, false);
    EXPECT_EQ(result.Outcome, c.outcome);
    EXPECT_EQ(AutoWindMessage(result), GetText(c.text));
    EXPECT_FALSE(f.model.ModelModified);
    EXPECT_EQ(static_cast<int>(f.Selected().size()), c.selected);
    for (const TGraphLine& m : f.model.Members) EXPECT_EQ(m.UserLoads.Get(1).Count(), 0);
  }
  Frame f;
  f.model.LoadCaseCount = 0;
  f.Line({0, 4}, 0, {0, 3});
  SelectExposedFace(f.model, XzMin, false);
  // With no load cases the outcome is NoLoadCase.
  EXPECT_EQ(AddAutoWindLoads(f.edit, XzMin, false, 0.8, 1, false).Outcome, AutoWindOutcome::NoLoadCase);
}

// Fills each column's case-1 block to MaxLoadsPerBlock, so an Add has no room.
TEST(WindLoads, ReplaceLeavesTheWindLoadAloneAndAFullBlockRefusesAdd) {
  Frame f;
  f.Line({0, 4}, 0, {0, 3});
  const std::set<int> columns = f.ColumnsOn(0);
  for (int c : columns) {
    TMemberLoad other;
    other.Type = MemberLoadType::UniformGlobal;
    for (int k = 0; k < MaxLoadsPerBlock; ++k)
      f.model.Members[static_cast<std::size_t>(FindMemberIndex(f.model, c))].UserLoads.Edit(1).Add(other);
  }
  SelectExposedFace(f.model, XzMin, false);
  // A full block refuses the whole entry: the selection stays and the model is not marked
  // modified.
  const AutoWindResult full = AddAutoWindLoads(f.edit, XzMin, false, 0.8, 1, false);
  EXPECT_EQ(full.Outcome, AutoWindOutcome::BlockFull);
  EXPECT_EQ(f.Selected(), columns);
  EXPECT_FALSE(f.model.ModelModified);

  // With replace set, the full block is replaced by the wind load alone; the width is half of the
  // 4 m bay, which is 2.
  EXPECT_EQ(AddAutoWindLoads(f.edit, XzMin, false, 0.8, 1, true).Loaded, 2);
  for (int c : columns) {
    ASSERT_EQ(f.Loads(c).Count(), 1);
    EXPECT_EQ(f.Loads(c).Loads[0].Type, 30);
    EXPECT_DOUBLE_EQ(f.WidthOf(c), 2.0);
  }
}

// Two columns and one beam, all selected: each member gets one load of type 27 that carries the
// value 0.8 and the width 2.5 typed by hand.
TEST(WindLoads, HandEnteredWidthGoesOnEverySelectedMember) {
  Frame f;
  f.Line({0, 4}, 0, {0, 3});
  for (TGraphLine& m : f.model.Members) m.Selected = 1;
  const LoadEntryOutcome outcome = AddWindLoadsByHand(f.edit, 1, LoadOperation::Add, 1, 0.8, 2.5);
  EXPECT_EQ(outcome.Changed, 3);
  for (const TGraphLine& m : f.model.Members) {
    ASSERT_EQ(m.UserLoads.Get(1).Count(), 1);
    EXPECT_EQ(m.UserLoads.Get(1).Loads[0].Type, 27);
    EXPECT_EQ(m.UserLoads.Get(1).Loads[0].Values, (std::array<double, 8>{0, 0.8, 0, 2.5, 0, 0, 0, 0}));
  }
}

// A fresh model opens with zone index 1, sub-zone 1 and terrain index 2, and is stored as "II,B"
// with terrain 3, one more than the index.
TEST(WindParameters, OpenAndStore) {
  Frame f;
  WindParameterChoice choice = OpenWindParameters(f.model);
  EXPECT_EQ(choice.Zone, 1);
  EXPECT_EQ(choice.SubZone, 1);
  EXPECT_EQ(choice.Terrain, 2);
  EXPECT_EQ(choice.FactorText, "1.2");
  ApplyWindParameters(f.edit, choice, 1.2);
  EXPECT_EQ(f.model.WindZone, "II,B");
  EXPECT_EQ(f.model.WindTerrain, 3);
  EXPECT_EQ(f.model.WindFactor, 1.2);
  EXPECT_TRUE(f.model.ModelModified);

  const struct {
    const char* zone;
    int terrain;
    int expectZone, expectSub;
  } stored[] = {{"IV,A", 2, 3, 0}, {"V, B", 1, 4, 1}, {"VI,C", 3, -1, -1}, {"II", 3, 1, -1}};
  // Reading back: "IV,A" gives 3 and 0, and "V, B" gives 4 and 1 despite the space; "VI,C" gives
  // no zone, and "II" gives no sub-zone. The choice is complete only when a sub-zone was found.
  for (const auto& s : stored) {
    Frame g;
    g.model.WindZone = s.zone;
    g.model.WindTerrain = s.terrain;
    g.model.WindFactor = 1.25;
    const WindParameterChoice c = OpenWindParameters(g.model);
    EXPECT_EQ(c.Zone, s.expectZone) << s.zone;
    EXPECT_EQ(c.SubZone, s.expectSub) << s.zone;
    EXPECT_EQ(c.Terrain, s.terrain - 1);
    EXPECT_EQ(c.FactorText, "1.25");
    EXPECT_EQ(WindChoiceComplete(c), s.expectSub >= 0);
  }
  // OK without changes leaves the model unmodified.
  Frame g;
  g.model.WindZone = "IV,A";
  g.model.WindTerrain = 2;
  g.model.WindFactor = 1.3;
  ApplyWindParameters(g.edit, OpenWindParameters(g.model), 1.3);
  EXPECT_EQ(g.model.WindZone, "IV,A");
  EXPECT_FALSE(g.model.ModelModified);
}

}  // namespace
}  // namespace quorvat
