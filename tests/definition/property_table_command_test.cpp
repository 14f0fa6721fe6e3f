// Define, assign and erase of the property tables through scripted list dialogs: renames carried
// to members and plates as one map, assignment, erasure, Cancel, the lock, and the design codes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/ModelBuilder.h"
#include "ScriptedListDialog.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "definition/DefinitionTexts.h"
#include "definition/PropertyTableCommand.h"
#include "definition/ui/PropertyCommandsInstall.h"
#include "shell/ProgramContext.h"

using namespace quorvat;

namespace {

using qvtest::ScriptedDialog;

TVlThanh Material(const std::string& name) {
  TVlThanh material;
  material.Name = material.OldName = name;
  material.E = 1;
  return material;
}

class PropertyCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 1, 0, 0);
    for (int k = 1; k <= 3; ++k) build.Member(k, 1, 2);
    build.Plate(1, {1, 2, 2, 1});
    for (const char* name : {"A", "B", "C"}) model.Materials.Add(Material(name));
    model.Members[0].MaterialName = "A";
    model.Members[1].MaterialName = "B";
    model.Members[2].MaterialName = "C";
    model.Shells[0].MaterialName = "A";
  }

  // Runs a material command whose dialog makes `edits` to the working copy.
  void Run(bool assign, std::function<void()> edits, bool ok = true, int chosen = -1) {
    const PropertyListCommand command{PropertyTable::Materials, assign, 1241, 1243};
    const PropertyListDialogFactory dialogs = [&](PropertyTable, PropertyTableCopy& copy) {
      work = &copy;
      return std::make_unique<ScriptedDialog>(edits, ok, chosen, &caption);
    };
    DefineOrAssignThroughListDialog(program, dialogs, command);
  }
  void Rename(int k, const std::string& name) { work->Materials[k].Name = name; }
  std::string MemberMaterial(int i) const { return model.Members[static_cast<std::size_t>(i)].MaterialName; }

  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  ModelEdit& edit = program.edit();
  // The working copy the command's list dialog edits.
  PropertyTableCopy* work = nullptr;
  std::string caption;
  // What the edit door told the views: they repaint on each announcement, never otherwise.
  int announcements = 0;
  int listening = program.changes().Listen([this](ModelChanges) { ++announcements; });
};

TEST_F(PropertyCommandTest, RenameReachesMembersAndPlates) {
  Run(false, [this] { Rename(1, "A2"); });
  EXPECT_EQ(MemberMaterial(0), "A2");
  EXPECT_EQ(model.Shells[0].MaterialName, "A2");
  EXPECT_EQ(model.Materials[1].OldName, "A2");
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(reporter.statusTexts.front(), GetText(1241));
  EXPECT_EQ(reporter.statusTexts.back(), "");
  EXPECT_TRUE(caption.empty());  // define keeps the dialog's own caption
}

TEST_F(PropertyCommandTest, SwapAndChainEndWhereTheUserPutEachEntry) {
  // A and B swap (through a third name while typing); C moves on to D.
  Run(false, [this] {
    Rename(1, "B");
    Rename(2, "A");
    Rename(3, "D");
  });
  EXPECT_EQ(MemberMaterial(0), "B");
  EXPECT_EQ(MemberMaterial(1), "A");
  EXPECT_EQ(MemberMaterial(2), "D");
  EXPECT_EQ(model.Shells[0].MaterialName, "B");
}

TEST_F(PropertyCommandTest, ChainOfRenamesDoesNotMergeEntries) {
  Run(false, [this] {
    Rename(3, "D");
    Rename(2, "C");
    Rename(1, "B");
  });
  EXPECT_EQ(MemberMaterial(0), "B");
  EXPECT_EQ(MemberMaterial(1), "C");
  EXPECT_EQ(MemberMaterial(2), "D");
}

TEST_F(PropertyCommandTest, CancelDiscardsEverything) {
  Run(false, [this] {
    Rename(1, "Z");
    work->Materials.Erase(3);
    work->Materials.Add(Material("NEW"));
  }, false);
  ASSERT_EQ(model.Materials.Count(), 3);
  EXPECT_EQ(model.Materials[1].Name, "A");
  EXPECT_EQ(model.Materials[3].Name, "C");
  EXPECT_EQ(MemberMaterial(0), "A");
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(announcements, 0);
}

TEST_F(PropertyCommandTest, AssignGivesTheChosenEntryToSelectedMembers) {
  model.Members[0].Selected = 1;
  model.Members[2].Selected = 1;
  Run(true, {}, true, 1);
  EXPECT_EQ(MemberMaterial(0), "B");
  EXPECT_EQ(MemberMaterial(1), "B");
  EXPECT_EQ(MemberMaterial(2), "B");
  EXPECT_EQ(model.LastAssignedMaterial, "B") << "members added by mouse take it next";
  EXPECT_EQ(model.Members[0].Selected, 0);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(caption, GetText(1243));
  EXPECT_EQ(announcements, 1);
}

TEST_F(PropertyCommandTest, MaterialGoesToSelectedPlatesAndMembersAlike) {
  // Which elements are selected, the texts the list shows, and what each element ends with.
  struct Case {
    const char* name;
    bool member;
    bool plate;
    int status;
    int caption;
    const char* memberMaterial;
    const char* plateMaterial;
  };
  const Case cases[] = {
      {"plate alone", false, true, 1244, 1245, "A", "C"},
      {"member and plate", true, true, 1242, 1243, "C", "C"},
      {"member alone", true, false, 1242, 1243, "C", "A"},
  };
  for (const Case& c : cases) {
    model = Model{};
    SetUp();
    reporter.statusTexts.clear();
    model.Members[0].Selected = c.member ? 1 : 0;
    model.Shells[0].Selected = c.plate ? 1 : 0;
    const PropertyListCommand command{PropertyTable::Materials, true, 1242, 1243, 1244, 1245};
    DefineOrAssignThroughListDialog(
        program, [&](PropertyTable, PropertyTableCopy&) { return std::make_unique<ScriptedDialog>(nullptr, true, 2, &caption); },
        command);
    EXPECT_EQ(MemberMaterial(0), c.memberMaterial) << c.name;
    EXPECT_EQ(model.Shells[0].MaterialName, c.plateMaterial) << c.name;
    EXPECT_EQ(model.Shells[0].Selected, 0) << c.name;
    EXPECT_EQ(model.Shells[0].SectionName, "") << c.name << ": a material leaves the plate section alone";
    ASSERT_FALSE(reporter.statusTexts.empty()) << c.name;
    EXPECT_EQ(reporter.statusTexts.front(), GetText(c.status)) << c.name;
    // What got the material stays in the status line.
    EXPECT_EQ(reporter.statusTexts.back(), FormatText(TextId::AssignedStatus, {"C", c.member ? "1" : "0", c.plate ? "1" : "0"}))
        << c.name;
    EXPECT_EQ(caption, GetText(c.caption)) << c.name;
  }

  // Erasing the material empties a selected plate's too.
  model.Shells[0].Selected = 1;
  RunEraseAssignment(edit, reporter, AssignedField::Material);
  EXPECT_EQ(model.Shells[0].MaterialName, "");
  EXPECT_EQ(MemberMaterial(0), "C");
}

TEST_F(PropertyCommandTest, AssignWithoutChoiceOrSelection) {
  struct Case {
    bool select;
    int chosen;
    bool rename;
    bool modified;
  };
  const Case cases[] = {
      {true, -1, true, true},    // renames still carried, nothing assigned
      {true, -1, false, false},
      {false, 0, false, false},  // nothing selected: nothing changes
      {false, 0, true, true},
  };
  for (const Case& c : cases) {
    model = Model{};
    SetUp();
    model.Members[1].Selected = c.select ? 1 : 0;
    model.ModelModified = false;
    Run(true, [&] { if (c.rename) Rename(1, "A9"); }, true, c.chosen);
    EXPECT_EQ(model.ModelModified, c.modified);
    EXPECT_EQ(MemberMaterial(1), "B");
    EXPECT_EQ(model.Members[1].Selected, c.select ? 1 : 0);
    EXPECT_EQ(MemberMaterial(0), c.rename ? "A9" : "A");
  }
}

TEST_F(PropertyCommandTest, AssignCancelAnnouncesNothingAndLockedModelOpensNoDialog) {
  model.Members[0].Selected = 1;
  Run(true, {}, false, 1);
  EXPECT_EQ(model.Members[0].Selected, 1);
  EXPECT_EQ(announcements, 0);

  model.ResultsLocked = true;
  bool opened = false;
  DefineOrAssignThroughListDialog(program,
                         [&](PropertyTable, PropertyTableCopy&) {
                           opened = true;
                           return std::unique_ptr<PropertyListDialog>();
                         },
                         {PropertyTable::Materials, false, 1241, 0});
  EXPECT_FALSE(opened);
  EXPECT_EQ(reporter.messages.size(), 1u);
}

TEST_F(PropertyCommandTest, EraseEmptiesSelectedMembersOnlyWhenTheTableHasEntries) {
  model.Members[1].Selected = 1;
  RunEraseAssignment(edit, reporter, AssignedField::Material);
  EXPECT_EQ(MemberMaterial(1), "");
  EXPECT_EQ(MemberMaterial(0), "A");
  EXPECT_EQ(model.Members[1].Selected, 0);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(announcements, 1);

  // Designs: with none defined nothing at all; with definitions but nothing selected nothing
  // changes, so nothing is announced either.
  model.ModelModified = false;
  RunEraseAssignment(edit, reporter, AssignedField::Design);
  EXPECT_EQ(announcements, 1);
  TTKeThep steel;
  steel.Name = steel.OldName = "S";
  model.SteelDesigns.Add(steel);
  RunEraseAssignment(edit, reporter, AssignedField::Design);
  EXPECT_EQ(announcements, 1);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(PropertyCommandTest, DesignRenameLeavesMembersOfTheOtherKindAlone) {
  TTKeBT concrete;
  concrete.Name = concrete.OldName = "K1";
  model.ConcreteDesigns.Add(concrete);
  TTKeThep steel;
  steel.Name = steel.OldName = "S1";
  model.SteelDesigns.Add(steel);
  model.Members[0].DesignName = "K1";
  model.Members[1].DesignName = "S1";
  PropertyTableCopy copy = CopyPropertyTable(model, PropertyTable::ConcreteDesigns);
  copy.ConcreteDesigns[1].Name = "S1X";
  copy.ConcreteDesigns.Add(concrete);
  copy.ConcreteDesigns[2].Name = copy.ConcreteDesigns[2].OldName = "S1";
  copy.ConcreteDesigns[1].OldName = "K1";
  ASSERT_TRUE(CommitPropertyTable(model, PropertyTable::ConcreteDesigns, copy));
  EXPECT_EQ(model.Members[0].DesignName, "S1X");
  EXPECT_EQ(model.Members[1].DesignName, "S1");
}

TEST(DesignCodes, ConcreteCodeConvertsGradesAndTheSameCodeChangesNothing) {
  Model model;
  qvtest::RecordingReporter reporter;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
  model.ConcreteCode = 1;
  TTKeBT design;
  design.Name = design.OldName = "D";
  design.Grade = "250";
  model.ConcreteDesigns.Add(design);

  EXPECT_FALSE(ChooseConcreteCode(edit, 1));
  EXPECT_FALSE(model.ModelModified);
  EXPECT_TRUE(ChooseConcreteCode(edit, 3));
  EXPECT_EQ(model.ConcreteDesigns[1].Grade, "B20");
  EXPECT_TRUE(model.ModelModified);
  EXPECT_TRUE(ChooseConcreteCode(edit, 1));
  EXPECT_EQ(model.ConcreteDesigns[1].Grade, "250");

  model.ModelModified = false;
  model.SteelCode = 4;
  EXPECT_FALSE(ChooseSteelCode(edit, 4));
  EXPECT_FALSE(model.ModelModified);
  EXPECT_TRUE(ChooseSteelCode(edit, 1));
  EXPECT_EQ(model.SteelCode, 1);
  EXPECT_TRUE(model.ModelModified);
}

TEST(PropertyMenus, AssignAndEraseNeedASelectedMember) {
  Model model;
  EXPECT_FALSE(PropertyMenuOpening(model).AssignAndErase);
  qvtest::ModelBuilder build(model);
  build.Joint(1, 0, 0, 0);
  build.Joint(2, 1, 0, 0);
  build.Member(1, 1, 2);
  EXPECT_FALSE(PropertyMenuOpening(model).AssignAndErase);
  model.Members[0].Selected = 1;
  EXPECT_TRUE(PropertyMenuOpening(model).AssignAndErase);

  // A selected plate alone opens the plate-section items and the material's, not the members'.
  model.Members[0].Selected = 0;
  build.Plate(1, {1, 2, 2, 1});
  model.Shells[0].Selected = 1;
  const PropertyMenuEnabling plate = PropertyMenuOpening(model);
  EXPECT_FALSE(plate.AssignAndErase);
  EXPECT_TRUE(plate.PlateAssignAndErase);
  EXPECT_TRUE(plate.MaterialAssignAndErase());
}

}  // namespace
