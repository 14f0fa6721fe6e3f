// The model tables: record defaults, numbering, lookups, grid points, short texts and ResetModel.
#include <gtest/gtest.h>

#include "core/Bien.h"

using namespace quorvat;

// InitMemberRecord resets a member in place. The number and both end nodes stay, and both
// visibility flags go back to 1. Selection, axis data, output stations and rigid zones go to 0,
// both end codes become "111111", and the names and the member's own loads are cleared.
TEST(ModelTables, InitMemberRecordSetsDefaultsAndKeepsSlabLoadsAndOffsets) {
  Model model;
  TGraphLine member;
  member.Number = 7;
  member.NodeI = 1;
  member.NodeJ = 2;
  member.Visible = {0, 0};
  member.Selected = 1;
  member.AxisMode = 1;
  member.AxisData = {1, 2, 3};
  member.MaterialName = "BT";
  member.SectionName = "D30";
  member.DesignName = "TK1";
  member.EndCodeI = "2";
  member.EndCodeJ = "110111";
  member.OutputStations = 5;
  member.RigidZoneI = 0.3;
  member.RigidZoneFactor = 0.5;
  member.EndOffsets = {1, 0, 0, 0, 0, 1};
  // Loads are held in blocks per load case, and Edit(3) gives the block for case 3 so one load can
  // be added to it.
  member.UserLoads.Edit(3).Add(TMemberLoad{13, {1}});
  member.SlabLoads.Edit(2).Add(TMemberLoad{15, {0, 1}});
  model.Members.push_back(member);

  InitMemberRecord(model, 0);
  const TGraphLine& m = model.Members[0];
  EXPECT_EQ(m.Number, 7);
  EXPECT_EQ(m.NodeI, 1);
  EXPECT_EQ(m.NodeJ, 2);
  EXPECT_EQ(m.Visible[0], 1);
  EXPECT_EQ(m.Visible[1], 1);
  EXPECT_EQ(m.Selected, 0);
  EXPECT_EQ(m.AxisMode, 0);
  EXPECT_EQ(m.AxisData[0], 0.0);
  EXPECT_EQ(m.EndCodeI, "111111");
  EXPECT_EQ(m.EndCodeJ, "111111");
  EXPECT_EQ(m.OutputStations, 0);
  EXPECT_EQ(m.RigidZoneI, 0.0);
  EXPECT_EQ(m.RigidZoneFactor, 0.0);
  EXPECT_TRUE(m.MaterialName.empty() && m.SectionName.empty() && m.DesignName.empty());
  EXPECT_EQ(m.UserLoads.Get(3).Count(), 0);
  // What comes from elsewhere stays.
  EXPECT_EQ(m.SlabLoads.Get(2).Count(), 1);
  EXPECT_EQ(m.EndOffsets[5], 1.0);
}

// InitNodeRecord clears restraint, springs, joint loads and imposed displacements and sets
// visibility back to 1. The number and the coordinates stay.
TEST(ModelTables, InitNodeRecordClearsEverythingButNumberAndCoordinates) {
  Model model;
  TGraphNode node = MakeNode(1.5, 2.5, 3.5);
  node.Number = 4;
  node.Restraint = 2;
  node.Springs[1] = 10;
  node.JointLoads.Edit(1)[2] = -5;
  node.ImposedDisplacements.Edit(20)[0] = 0.01;
  node.Visible = {0, 1};
  model.Nodes.push_back(node);
  InitNodeRecord(model, 0);
  const TGraphNode& n = model.Nodes[0];
  EXPECT_EQ(n.Number, 4);
  EXPECT_EQ(n.X, 1.5);
  EXPECT_EQ(n.Z, 3.5);
  EXPECT_EQ(n.Restraint, 0);
  EXPECT_EQ(n.Springs[1], 0.0);
  EXPECT_TRUE(n.JointLoads.IsEmpty());
  EXPECT_TRUE(n.ImposedDisplacements.IsEmpty());
  EXPECT_EQ(n.Visible[0], 1);
}

// A new number follows LastMemberNo, not the highest number still in the table. With member 3
// present and the counter at 9, the new member gets 10 and the counter moves to 10. AddMember
// returns the table index, and the new member starts with end codes "111111".
TEST(ModelTables, NewElementsTakeTheNumberAfterTheHighestEvenWithGaps) {
  Model model;
  model.Members.push_back(TGraphLine{});
  model.Members.back().Number = 3;
  model.LastMemberNo = 9;  // as after a read of members 3 and 9 with member 9 since deleted
  int index = AddMember(model, 1, 2);
  ASSERT_EQ(index, 1);
  EXPECT_EQ(model.Members[1].Number, 10);
  EXPECT_EQ(model.LastMemberNo, 10);
  EXPECT_EQ(model.Members[1].EndCodeI, "111111");

  // On an empty table the first node takes index 0 and number 1.
  EXPECT_EQ(AddNode(model, 0, 0, 0), 0);
  EXPECT_EQ(model.Nodes[0].Number, 1);
  EXPECT_EQ(AddShell(model, {1, 2, 3, 4}), 0);
  EXPECT_EQ(model.Shells[0].Corners[3], 4);

  model.LastNodeNo = MaxElementNumber;  // numbers are words: nothing above 65535
  // With the counter already at the largest number, the next number would not fit, so AddNode
  // returns -1 and adds nothing.
  EXPECT_EQ(AddNode(model, 1, 1, 1), -1);
  EXPECT_EQ(model.Nodes.size(), 1u);
}

// The lookups search a table in order and return the first index whose number matches, or -1.
TEST(ModelTables, LookupsFindTheFirstInTableOrderAndAnswerMinusOneWhenMissing) {
  Model model;
  for (int number : {5, 2, 9, 2}) {
    model.Nodes.push_back(MakeNode(number, 0, 0));
    model.Nodes.back().Number = static_cast<std::uint16_t>(number);
    model.Members.push_back(TGraphLine{});
    model.Members.back().Number = static_cast<std::uint16_t>(number);
  }
  EXPECT_EQ(FindNodeIndex(model, 5), 0);
  EXPECT_EQ(FindNodeIndex(model, 2), 1);  // the duplicate at index 3 is never found
  EXPECT_EQ(FindMemberIndex(model, 9), 2);
  EXPECT_EQ(FindNodeIndex(model, 7), -1);
  // 70000 is beyond any word-sized number, so no element can have it.
  EXPECT_EQ(FindMemberIndex(model, 70000), -1);
  EXPECT_EQ(FindMemberIndex(Model{}, 1), -1);

  // The built index must agree with the linear search for present, duplicate and absent numbers,
  // including 0, 65535 and -1.
  ElementIndex index = ElementIndex::Build(model.Nodes);
  for (int number : {0, 2, 5, 7, 9, 10, 65535, -1}) EXPECT_EQ(index.Find(number), FindNodeIndex(model, number)) << number;
}

// Spacings add up into grid lines on each axis. The X spacings 6 and 4 give lines at 0, 6 and 10,
// the Z spacing 3.6 gives 0 and 3.6, and Y with no spacing keeps its single line at 0. Points run
// with Z outermost and X innermost, so 3 by 1 by 2 lines give 6 points.
TEST(ModelTables, GridPointsRunZThenYThenXWithRunningSums) {
  Model model;
  ASSERT_TRUE(AddGridSpacing(model, Axis::X, 6, "B"));
  ASSERT_TRUE(AddGridSpacing(model, Axis::X, 4, "C"));
  ASSERT_TRUE(AddGridSpacing(model, Axis::Z, 3.6, "1"));
  RebuildGridPoints(model);
  ASSERT_EQ(model.GridPoints.size(), 6u);  // 3 X lines, 1 Y line, 2 Z lines
  const double expected[6][3] = {{0, 0, 0}, {6, 0, 0}, {10, 0, 0}, {0, 0, 3.6}, {6, 0, 3.6}, {10, 0, 3.6}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(model.GridPoints[i].X, expected[i][0]) << i;
    EXPECT_DOUBLE_EQ(model.GridPoints[i].Y, expected[i][1]) << i;
    EXPECT_DOUBLE_EQ(model.GridPoints[i].Z, expected[i][2]) << i;
  }

  Model empty;
  RebuildGridPoints(empty);  // no spacing anywhere: the origin alone
  ASSERT_EQ(empty.GridPoints.size(), 1u);

  // Each axis takes at most MaxGridSpacings spacings. The next one is refused and the count stays
  // at the cap.
  for (int i = 0; i < MaxGridSpacings; ++i) ASSERT_TRUE(AddGridSpacing(empty, Axis::Y, 1, ""));
  EXPECT_FALSE(AddGridSpacing(empty, Axis::Y, 1, ""));
  EXPECT_EQ(empty.GridCount[1], MaxGridSpacings);
}

// A ShortText keeps at most its capacity in bytes, whether it is built or assigned, so "1111110"
// keeps its first 6 bytes. The load case title holds 20 bytes and the design's end fixity 4, so
// "1.2345" becomes "1.23".
TEST(ModelTables, ShortTextsAreCutToTheirCapacityWhereverTheyAreSet) {
  ShortText<6> code("1111110");
  EXPECT_EQ(code.str(), "111111");
  code = std::string("2");
  EXPECT_EQ(code.str(), "2");
  LoadCaseTitle title = "TINHTAI_VA_HOATTAI_TOAN_BO";
  EXPECT_EQ(title.size(), 20u);
  // TCVN3 bytes count one each: a title of 21 Vietnamese letters keeps 20 bytes.
  title = std::string(21, '\xb8');
  EXPECT_EQ(title.size(), 20u);
  TTKeBT design;
  design.Kind = "COTX";
  design.EndFixity = "1.2345";
  EXPECT_EQ(design.EndFixity, "1.23");
  EXPECT_EQ(CutShortText("abcdef", 5), "abcde");
}

// Tables with a fixed capacity report a refused add as false and keep their contents. A load block
// holds 20 loads.
TEST(ModelTables, CapacitiesAreRulesWhereDataEnters) {
  TMemberLoadBlock block;
  for (int i = 0; i < MaxLoadsPerBlock; ++i) ASSERT_TRUE(block.Add(TMemberLoad{13, {}}));
  EXPECT_FALSE(block.Add(TMemberLoad{13, {}}));
  EXPECT_EQ(block.Count(), 20);

  Model model;
  for (int i = 0; i < MaxMaterials; ++i) ASSERT_TRUE(model.Materials.Add(TVlThanh{}));
  EXPECT_FALSE(model.Materials.Add(TVlThanh{}));

  // FindOrAddRestraintPattern returns the index of an equal pattern already stored, counting from
  // 0, or appends the new pattern. It returns -1 when the table is full and the pattern is new.
  EXPECT_EQ(FindOrAddRestraintPattern(model, "000000"), 0);
  EXPECT_EQ(FindOrAddRestraintPattern(model, "111111"), 1);
  EXPECT_EQ(FindOrAddRestraintPattern(model, "111000"), 2);
  EXPECT_EQ(FindOrAddRestraintPattern(model, "111111"), 1);  // stored once
  // Fill the table (the texts need only be distinct for this).
  for (int i = 3; i <= MaxRestraintPatterns; ++i) model.RestraintPatterns.Add(ShortText<6>(std::to_string(100000 + i)));
  EXPECT_EQ(model.RestraintPatterns.Count(), MaxRestraintPatterns);
  EXPECT_EQ(FindOrAddRestraintPattern(model, "010101"), -1);
}

// CountedTable never reserves more than its capacity, so AddNew builds entries in place and
// earlier entries keep their addresses. Entries are indexed from 1, so table[1] is the first one
// added.
TEST(ModelTables, ATableWithRoomAddsEntriesInPlaceWithoutMovingThoseBefore) {
  CountedTable<TVlThanh, 4> table;
  table.Reserve(100);  // never more room than the capacity
  EXPECT_EQ(table.Items().capacity(), 4u);
  TVlThanh* first = table.AddNew();
  ASSERT_NE(first, nullptr);
  first->Name = "BT";
  for (int i = 2; i <= 4; ++i) ASSERT_NE(table.AddNew(), nullptr);
  EXPECT_EQ(&table[1], first);  // not moved by the later entries
  EXPECT_EQ(table[1].Name, "BT");
  EXPECT_EQ(table[4].Name, TVlThanh{}.Name);  // a new entry is as a default one
  // A full table returns nullptr and leaves the count at 4.
  EXPECT_EQ(table.AddNew(), nullptr);  // full: nothing changed
  EXPECT_EQ(table.Count(), 4);
}

// Get on a case with no loads gives an empty block without making one, since Has stays false
// afterwards. Edit adds a block only for its own case, and Clear removes only its own case.
TEST(ModelTables, SparseLoadsKeepCasesApart) {
  TGraphLine member;
  EXPECT_EQ(member.UserLoads.Get(5).Count(), 0);
  EXPECT_FALSE(member.UserLoads.Has(5));
  member.UserLoads.Edit(5).Add(TMemberLoad{14, {0, 0, -2}});
  member.UserLoads.Edit(1).Add(TMemberLoad{25, {}});
  EXPECT_EQ(member.UserLoads.Get(5).Loads[0].Values[2], -2.0);
  EXPECT_EQ(member.UserLoads.Get(1).Loads[0].Type, 25);
  EXPECT_EQ(member.UserLoads.Get(2).Count(), 0);
  member.UserLoads.Clear(5);
  EXPECT_FALSE(member.UserLoads.Has(5));
  EXPECT_TRUE(member.UserLoads.Has(1));
}

namespace {
// A model with something in every table that ResetModel empties.
Model FilledModel() {
  Model m;
  AddNode(m, 0, 0, 0);
  AddMember(m, 1, 1);
  AddShell(m, {1, 1, 1, 1});
  m.ModelPlane = "XZ";
  m.DisplayFlags.ShowJoints = false;
  m.DisplayFlags.ShowLocalAxes = true;
  m.ShowLoadDiagram = false;
  m.TrackState = 3;
  m.Dimensions.Add(TDimension{1, 2});
  AddGridSpacing(m, Axis::X, 5, "B");
  m.GridNames[0][0] = "A";
  RebuildGridPoints(m);
  m.PickCount = 2;
  m.ViewPlane = 2;
  m.SelectionList = {1, 2};
  m.SelectionKind = 2;
  TVlThanh material;
  material.Name = "BT";
  m.Materials.Add(material);
  TTDThanh section;
  section.Name = "D";
  m.Sections.Add(section);
  TTDTam plateSection;
  plateSection.Name = "S";
  m.ShellSections.Add(plateSection);
  m.RestraintPatterns.Add(ShortText<6>("111111"));
  m.LoadCaseCount = 2;
  m.CurrentLoadCase = 1;
  m.LoadCaseNames[1] = "TT";
  m.LoadCaseNames[5] = "OLD";
  m.CombinationKind = 2;
  m.LoadCaseFactors[1].Kind = 1;
  m.LoadCaseFactorCount = 2;
  m.LoadGroups.Group(1).Add(TLoadGroupEntry{1, {1, 1, 1, 1}});
  m.LoadGroups.SpecialCombination = 1;
  m.LoadGroups.ExclusiveSets.Add(TExclusiveGroupSet{2, {2, 3}});
  m.Combinations.Add(Knhomtai{});
  m.LongTermLoadCase = 1;
  m.SrssWindGroups.Add(TSrssGroup{});
  m.SrssQuakeGroups.Add(TSrssGroup{});
  m.WindZone = "II,B";
  m.WindTerrain = 2;
  m.WindFactor = 1.2;
  m.EmbedDepth = 1.5;
  m.SlabRegions[3].Add(SlabLoadRegion{});
  m.ConcreteDesigns.Add(TTKeBT{});
  m.SteelDesigns.Add(TTKeThep{});
  m.ArchAxes.Add(TTrucKT{});
  m.MemberTypes.Add(TCKien{});
  m.DetailingMembers.Add(TDetailingMember{});
  m.EditedDetailingMembers.Add(TDetailingMember{});
  m.BarsArranged = true;
  m.ResultsLocked = true;
  m.ModelModified = true;
  m.OutputSwitches = {true, true, true, true, true, true};
  m.ProjectTitle = "NHA A";
  // What the reset keeps:
  m.LengthFactor = 100;
  m.ForceFactor = 10;
  m.StructureType = 1;
  m.StructureTypeText = "PHANG";
  m.ConcreteCode = 3;
  m.SteelCode = 2;
  m.DrawScales = TDrawScales{20, 50, 2.5};
  m.DrawLayers[0].LayerName = "0";
  m.ModelFileName = "/m/a.QVM";
  m.ModelBaseName = "/m/a";
  m.ProgramFolder = "/p/";
  m.SteelLibrary.push_back(KVatLieuThep{"AI"});
  return m;
}
}  // namespace

// ResetModel empties the element tables and zeroes their counters. It restores the display
// defaults, showing joints, toolbar, full detail and load diagram and hiding local axes. It also
// clears grids, selection, property tables, load cases with all their titles, combinations, wind
// data, slab regions, designs, detailing members and status flags. Units, structure type, design
// codes, drawing settings, file names and the steel library stay.
TEST(ModelTables, ResetModelEmptiesTheModelAndWhatBelongsToIt) {
  Model m = FilledModel();
  ResetModel(m);
  EXPECT_TRUE(m.Nodes.empty() && m.Members.empty() && m.Shells.empty());
  EXPECT_EQ(m.LastNodeNo + m.LastMemberNo + m.LastShellNo, 0);
  EXPECT_EQ(m.ModelPlane, "");
  EXPECT_TRUE(m.DisplayFlags.ShowJoints);
  EXPECT_FALSE(m.DisplayFlags.ShowLocalAxes);
  EXPECT_TRUE(m.DisplayFlags.ShowToolbar && m.DisplayFlags.FullDetail);
  EXPECT_TRUE(m.ShowLoadDiagram);
  EXPECT_EQ(m.TrackState, 0);
  EXPECT_EQ(m.Dimensions.Count(), 0);
  EXPECT_EQ(m.GridCount, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(m.GridNames[0][0], "");
  EXPECT_TRUE(m.GridPoints.empty());
  EXPECT_EQ(m.PickCount, 0);
  EXPECT_EQ(m.ViewPlane, 0);
  EXPECT_TRUE(m.SelectionList.empty());
  EXPECT_EQ(m.SelectionKind, 0);
  EXPECT_EQ(m.Materials.Count() + m.Sections.Count() + m.ShellSections.Count() + m.RestraintPatterns.Count(), 0);
  EXPECT_EQ(m.LoadCaseCount, 0);
  EXPECT_EQ(m.CurrentLoadCase, 0);
  EXPECT_EQ(m.LoadCaseNames[1], "");
  EXPECT_EQ(m.LoadCaseNames[5], "");  // titles beyond the count too
  EXPECT_EQ(m.CombinationKind, 0);
  EXPECT_EQ(m.LoadCaseFactors[1].Kind, 0);
  EXPECT_EQ(m.LoadCaseFactorCount, 0);
  EXPECT_EQ(m.LoadGroups.Group(1).Count(), 0);
  EXPECT_EQ(m.LoadGroups.SpecialCombination, 0);
  EXPECT_EQ(m.LoadGroups.ExclusiveSets.Count(), 0);
  EXPECT_EQ(m.Combinations.Count(), 0);
  EXPECT_EQ(m.LongTermLoadCase, 0);
  EXPECT_EQ(m.SrssWindGroups.Count() + m.SrssQuakeGroups.Count(), 0);
  EXPECT_EQ(m.WindZone, "");
  EXPECT_EQ(m.WindTerrain, 0);
  EXPECT_EQ(m.WindFactor, 0.0);
  EXPECT_EQ(m.EmbedDepth, 0.0);
  EXPECT_EQ(m.SlabRegions[3].Count(), 0);
  EXPECT_EQ(m.ConcreteDesigns.Count() + m.SteelDesigns.Count() + m.ArchAxes.Count() + m.MemberTypes.Count(), 0);
  EXPECT_EQ(m.DetailingMembers.Count() + m.EditedDetailingMembers.Count(), 0);
  EXPECT_FALSE(m.BarsArranged);
  EXPECT_FALSE(m.ResultsLocked);
  EXPECT_FALSE(m.ModelModified);
  for (bool on : m.OutputSwitches) EXPECT_FALSE(on);
  EXPECT_EQ(m.ProjectTitle, "");

  // Kept: units, type, codes, drawing options, files, libraries.
  EXPECT_EQ(m.LengthFactor, 100);
  EXPECT_EQ(m.ForceFactor, 10);
  EXPECT_EQ(m.StructureType, 1);
  EXPECT_EQ(m.StructureTypeText, "PHANG");
  EXPECT_EQ(m.ConcreteCode, 3);
  EXPECT_EQ(m.SteelCode, 2);
  EXPECT_EQ(m.DrawScales.DetailScale, 20);
  EXPECT_EQ(m.DrawLayers[0].LayerName, "0");
  EXPECT_EQ(m.ModelFileName, "/m/a.QVM");
  EXPECT_EQ(m.ProgramFolder, "/p/");
  EXPECT_EQ(m.SteelLibrary.size(), 1u);
}

// The model has 10000 nodes on a 100 by 100 grid, numbered 1 to 10000. There are 20000 members,
// each joining node 1 + i % 10000 to the next node, and loads sit only on the first 200 members
// and nodes. The bound is 16 × 1024 × 1024 = 16777216 bytes.
TEST(ModelTables, ALargeModelWithAFewLoadsStaysSmall) {
  Model model;
  for (int i = 0; i < 10000; ++i) AddNode(model, i % 100, i / 100, 0);
  for (int i = 0; i < 20000; ++i) AddMember(model, 1 + i % 10000, 1 + (i + 1) % 10000);
  for (int i = 0; i < 200; ++i) {
    model.Members[static_cast<std::size_t>(i)].UserLoads.Edit(1).Add(TMemberLoad{14, {0, 0, -1}});
    model.Nodes[static_cast<std::size_t>(i)].JointLoads.Edit(2)[0] = 1;
  }
  // Every member holding 40 blocks of 20 loads would take over a gigabyte; held sparsely the
  // whole model takes a few megabytes.
  EXPECT_LT(ApproximateModelBytes(model), 16u * 1024 * 1024);
}
