// Member sections and plate sections: define, assign and erase through the shared routine with
// scripted list dialogs, the lists' in-use test and capacity, and what the plate-section editor
// checks and stores.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/ModelBuilder.h"
#include "ScriptedListDialog.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "definition/NameListLogic.h"
#include "definition/PlateSectionEditorLogic.h"
#include "definition/PropertyTableCommand.h"
#include "definition/SectionListPolicies.h"
#include "definition/ui/PropertyCommandsInstall.h"
#include "shell/ProgramContext.h"

using namespace quorvat;

// The model with the dialog's working copy beside it: the dialog logic edits the copy, and the
// test puts it into the model where the dialog's OK would.
struct ModelWithWorkingCopy : Model {
  CountedTable<TTDTam, MaxShellSections> WorkShellSections;
};

namespace {

TTDThanh MemberSection(const std::string& name) {
  TTDThanh section;
  section.Name = section.OldName = name;
  section.Values = {0.3, 0.5};
  return section;
}

TTDTam PlateSection(const std::string& name) {
  TTDTam section;
  section.Name = section.OldName = name;
  section.BendingThickness = section.MembraneThickness = 0.1;
  return section;
}

// Members 1..3 use D30, D40, D30; plates 1 and 2 use S1 and S2. Member 1 and plate 1 are selected.
class SectionTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = Model();
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 1, 0, 0);
    build.Joint(3, 1, 1, 0);
    for (int k = 1; k <= 3; ++k) build.Member(k, 1, 2);
    build.Plate(1, {1, 2, 3, 1});
    build.Plate(2, {1, 2, 3, 1});
    for (const char* name : {"D30", "D40", "X"}) model.Sections.Add(MemberSection(name));
    for (const char* name : {"S1", "S2"}) model.ShellSections.Add(PlateSection(name));
    model.Members[0].SectionName = model.Members[2].SectionName = "D30";
    model.Members[1].SectionName = "D40";
    model.Shells[0].SectionName = "S1";
    model.Shells[1].SectionName = "S2";
    model.Members[0].Selected = 1;
    model.Shells[0].Selected = 1;
  }

  void Run(PropertyTable table, bool assign, std::function<void()> edits, bool ok = true, int chosen = -1) {
    const PropertyListCommand command{table, assign, 1248, 1248};
    const PropertyListDialogFactory dialogs = [&](PropertyTable, PropertyTableCopy& copy) {
      work = &copy;
      return std::make_unique<qvtest::ScriptedDialog>(edits, ok, chosen);
    };
    DefineOrAssignThroughListDialog(program, dialogs, command);
  }
  std::string MemberSectionOf(int i) const { return model.Members[static_cast<std::size_t>(i)].SectionName; }
  std::string PlateSectionOf(int i) const { return model.Shells[static_cast<std::size_t>(i)].SectionName; }

  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  ModelEdit& edit = program.edit();
  // The working copy the command's list dialog edits.
  PropertyTableCopy* work = nullptr;
  // What the edit door told the views: they repaint on each announcement, never otherwise.
  int announcements = 0;
  int listening = program.changes().Listen([this](ModelChanges) { ++announcements; });
};

TEST_F(SectionTablesTest, RenamesReachOnlyTheElementsOfTheirOwnTable) {
  Run(PropertyTable::Sections, false, [this] { work->Sections[1].Name = "D35"; });
  EXPECT_EQ(MemberSectionOf(0), "D35");
  EXPECT_EQ(MemberSectionOf(1), "D40");
  EXPECT_EQ(MemberSectionOf(2), "D35");
  EXPECT_EQ(model.Sections[1].OldName, "D35");
  EXPECT_EQ(PlateSectionOf(0), "S1");
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(announcements, 1);

  model.ModelModified = false;
  Run(PropertyTable::ShellSections, false, [this] { work->ShellSections[1].Name = "S3"; });
  EXPECT_EQ(PlateSectionOf(0), "S3");
  EXPECT_EQ(PlateSectionOf(1), "S2");
  EXPECT_EQ(model.ShellSections[1].OldName, "S3");
  EXPECT_EQ(MemberSectionOf(0), "D35");
  EXPECT_TRUE(model.ModelModified);

  // Define marks the model changed on every OK, even with nothing renamed.
  model.ModelModified = false;
  Run(PropertyTable::ShellSections, false, nullptr);
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(SectionTablesTest, TwoSectionsExchangingNamesKeepTheirMembersApart) {
  // D30 -> T -> D40 and D40 -> D30, as a user types it in one visit of the list.
  Run(PropertyTable::Sections, false, [this] {
    work->Sections[1].Name = "T";
    work->Sections[2].Name = "D30";
    work->Sections[1].Name = "D40";
  });
  EXPECT_EQ(MemberSectionOf(0), "D40");
  EXPECT_EQ(MemberSectionOf(1), "D30");
  EXPECT_EQ(MemberSectionOf(2), "D40");
}

TEST_F(SectionTablesTest, CancelLeavesTablesAndElementsAsTheyWere) {
  const Model before = model;
  for (PropertyTable table : {PropertyTable::Sections, PropertyTable::ShellSections}) {
    for (bool assign : {false, true}) {
      const auto edits = [this, table] {
        if (table == PropertyTable::Sections) {
          work->Sections[1].Name = "Z";
          work->Sections.Erase(3);
        } else {
          work->ShellSections[1].Name = "Z";
          work->ShellSections.Add(PlateSection("S9"));
        }
      };
      Run(table, assign, edits, false, 0);
    }
  }
  EXPECT_EQ(model.Sections.Items().size(), before.Sections.Items().size());
  EXPECT_EQ(model.Sections[1].Name, "D30");
  EXPECT_EQ(model.ShellSections.Count(), 2);
  EXPECT_EQ(model.ShellSections[1].Name, "S1");
  for (int i = 0; i < 3; ++i) EXPECT_EQ(MemberSectionOf(i), before.Members[static_cast<std::size_t>(i)].SectionName);
  EXPECT_EQ(PlateSectionOf(0), "S1");
  EXPECT_EQ(model.Members[0].Selected, 1);
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(announcements, 0);
}

TEST_F(SectionTablesTest, AssignGivesTheChosenEntryToTheSelectedElementsOnly) {
  // No entry chosen: nothing is assigned and nothing marked changed.
  Run(PropertyTable::Sections, true, nullptr, true, -1);
  EXPECT_EQ(MemberSectionOf(0), "D30");
  EXPECT_EQ(model.Members[0].Selected, 1);
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(announcements, 0);

  Run(PropertyTable::Sections, true, nullptr, true, 2);
  EXPECT_EQ(MemberSectionOf(0), "X");
  EXPECT_EQ(model.Members[0].Selected, 0);
  EXPECT_EQ(MemberSectionOf(2), "D30");
  EXPECT_EQ(PlateSectionOf(0), "S1");  // a member section never reaches a plate
  EXPECT_EQ(model.Shells[0].Selected, 1);
  EXPECT_TRUE(model.ModelModified);

  Run(PropertyTable::ShellSections, true, nullptr, true, 1);
  EXPECT_EQ(PlateSectionOf(0), "S2");
  EXPECT_EQ(model.Shells[0].Selected, 0);
  EXPECT_EQ(PlateSectionOf(1), "S2");
  EXPECT_EQ(MemberSectionOf(0), "X");
}

TEST_F(SectionTablesTest, EraseEmptiesTheSelectedElementsUnlessTheTableIsEmpty) {
  struct Case {
    AssignedField field;
    bool emptyTable;
    const char* member;  // member 1's section afterwards
    const char* plate;   // plate 1's section afterwards
    int announcements;
  };
  const Case cases[] = {
      {AssignedField::Section, true, "D30", "S1", 0},
      {AssignedField::ShellSection, true, "D30", "S1", 0},
      {AssignedField::Section, false, "", "S1", 1},
      {AssignedField::ShellSection, false, "D30", "", 1},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.emptyTable) (c.field == AssignedField::Section ? model.Sections.Clear() : model.ShellSections.Clear());
    model.ModelModified = false;
    announcements = 0;
    RunEraseAssignment(edit, reporter, c.field);
    EXPECT_EQ(MemberSectionOf(0), c.member);
    EXPECT_EQ(PlateSectionOf(0), c.plate);
    EXPECT_EQ(announcements, c.announcements);
    EXPECT_EQ(model.ModelModified, !c.emptyTable);
    EXPECT_EQ(MemberSectionOf(2), "D30");
    EXPECT_EQ(PlateSectionOf(1), "S2");
  }
}

TEST_F(SectionTablesTest, TheSectionsMenuEnablesEachKindByItsOwnSelection) {
  EXPECT_TRUE(PropertyMenuOpening(model).AssignAndErase);
  EXPECT_TRUE(PropertyMenuOpening(model).PlateAssignAndErase);
  model.Members[0].Selected = 0;
  EXPECT_FALSE(PropertyMenuOpening(model).AssignAndErase);
  EXPECT_TRUE(PropertyMenuOpening(model).PlateAssignAndErase);
  model.Shells[0].Selected = 0;
  EXPECT_FALSE(PropertyMenuOpening(model).PlateAssignAndErase);
}

TEST_F(SectionTablesTest, ListsKeepAnEntryInUseUnderEitherNameAndEraseTheRest) {
  PropertyTableCopy copy = CopyPropertyTable(model, PropertyTable::Sections);
  MemberSectionListPolicy members = MemberSectionList(model, copy);
  NameListLogic list(members);
  list.Activate();
  EXPECT_FALSE(list.EraseEnabled());  // D30
  copy.Sections[1].Name = "D35";  // renamed in the list: members still say D30
  list.Click(0);
  EXPECT_FALSE(list.EraseEnabled());
  list.Erase();
  EXPECT_EQ(copy.Sections.Count(), 3);
  list.Click(2);  // X: no member uses it
  EXPECT_TRUE(list.EraseEnabled());
  list.Erase();
  EXPECT_EQ(list.Names(), (std::vector<std::string>{"D35", "D40"}));
  EXPECT_EQ(list.Highlighted(), 1);  // the new last line

  // Plates are consulted for plate sections only.
  model.Shells[0].SectionName = "D40";
  copy.ShellSections = CopyPropertyTable(model, PropertyTable::ShellSections).ShellSections;
  PlateSectionListPolicy plates = PlateSectionList(model, copy);
  EXPECT_TRUE(plates.InUse(1) == false && plates.InUse(2));
  copy.ShellSections.Erase(2);
  NameListLogic plateList(plates);
  plateList.Activate();
  plateList.Erase();
  EXPECT_TRUE(plateList.Names().empty());
  EXPECT_EQ(plateList.Highlighted(), -1);
}

TEST_F(SectionTablesTest, ATwentyFirstEntryIsRefusedBeforeItsEditorOpens) {
  PropertyTableCopy copy = CopyPropertyTable(model, PropertyTable::Sections);
  copy.ShellSections = CopyPropertyTable(model, PropertyTable::ShellSections).ShellSections;
  while (!copy.Sections.Full()) copy.Sections.Add(MemberSection("M" + std::to_string(copy.Sections.Count())));
  while (!copy.ShellSections.Full())
    copy.ShellSections.Add(PlateSection("P" + std::to_string(copy.ShellSections.Count())));
  MemberSectionListPolicy members = MemberSectionList(model, copy);
  PlateSectionListPolicy plates = PlateSectionList(model, copy);
  for (NameListPolicy* policy : {static_cast<NameListPolicy*>(&members), static_cast<NameListPolicy*>(&plates)}) {
    NameListLogic list(*policy);
    list.Activate();
    std::string refusal;
    EXPECT_EQ(list.BeginAdd(refusal), NameListLogic::Step::Refused);
    EXPECT_NE(refusal.find("20"), std::string::npos) << refusal;
  }
  // The plate editor refuses it too, should it be opened some other way.
  PlateSectionEditorLogic editor(copy.ShellSections, model.Sections, true, 0);
  const auto refusal = editor.Accept({"NEW", MembraneBehaviour, "", "0.1"});
  ASSERT_TRUE(refusal.has_value());
  EXPECT_EQ(refusal->Field, SectionEditorRefusal::NameField);
  EXPECT_EQ(copy.ShellSections.Count(), MaxShellSections);
}

class PlateSectionEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Sections.Add(MemberSection("D30"));
    model.WorkShellSections.Add(PlateSection("S1"));
    model.WorkShellSections.Add(PlateSection("S2"));
  }
  ModelWithWorkingCopy model;
};

TEST_F(PlateSectionEditorTest, OkStoresTheThicknessesTheBehaviourUses) {
  using Reason = SectionEditorRefusal::Reason;
  struct Case {
    int behaviour;
    const char* bending;
    const char* membrane;
    bool stored;
    double storedBending, storedMembrane;
    int field;  // refused field
    Reason why;
  };
  const Case cases[] = {
      {MembraneBehaviour, "", "0.12", true, 0, 0.12, 0, Reason::Message},
      {MembraneBehaviour, "-1", "0.12", true, 0, 0.12, 0, Reason::Message},  // a field it does not use
      {BendingBehaviour, "0.2", "x", true, 0.2, 0, 0, Reason::Message},
      {ShellBehaviour, "0.2", "0.05", true, 0.2, 0.05, 0, Reason::Message},
      {ShellBehaviour, "0", "0.1", false, 0, 0, BendingThicknessField, Reason::WrongData},
      {ShellBehaviour, "abc", "0.1", false, 0, 0, BendingThicknessField, Reason::WrongData},
      {ShellBehaviour, "0.2", "", false, 0, 0, MembraneThicknessField, Reason::EmptyField},
      {MembraneBehaviour, "", "-0.1", false, 0, 0, MembraneThicknessField, Reason::WrongData},
  };
  for (const Case& c : cases) {
    ModelWithWorkingCopy work = model;
    PlateSectionEditorLogic editor(work.WorkShellSections, work.Sections, true, 0);
    const auto refusal = editor.Accept({"NEW", c.behaviour, c.bending, c.membrane});
    if (!c.stored) {
      ASSERT_TRUE(refusal.has_value()) << c.bending << " " << c.membrane;
      EXPECT_EQ(refusal->Field, c.field);
      EXPECT_EQ(refusal->Why, c.why);
      EXPECT_EQ(work.WorkShellSections.Count(), 2);
      continue;
    }
    ASSERT_FALSE(refusal.has_value()) << c.bending << " " << c.membrane;
    ASSERT_EQ(work.WorkShellSections.Count(), 3);
    const TTDTam& entry = work.WorkShellSections[3];
    EXPECT_EQ(entry.Name, "NEW");
    EXPECT_EQ(entry.OldName, "NEW");
    EXPECT_EQ(entry.Behaviour, c.behaviour);
    EXPECT_EQ(entry.BendingThickness, c.storedBending);
    EXPECT_EQ(entry.MembraneThickness, c.storedMembrane);
  }
}

TEST_F(PlateSectionEditorTest, NamesAreCheckedAgainstBothSectionTables) {
  struct Case {
    bool addMode;
    const char* name;
    int text;  // 0: accepted
  };
  const Case cases[] = {
      {true, "", 7408}, {true, "S2", 7409}, {true, "D30", 7410}, {false, "S2", 7409},
      {false, "D30", 7410}, {false, "S1", 0}, {true, "S3", 0},
  };
  for (const Case& c : cases) {
    ModelWithWorkingCopy work = model;
    PlateSectionEditorLogic editor(work.WorkShellSections, work.Sections, c.addMode, 1);
    const auto refusal = editor.Accept({c.name, ShellBehaviour, "0.1", "0.1"});
    if (c.text == 0) {
      EXPECT_FALSE(refusal.has_value()) << c.name;
      continue;
    }
    ASSERT_TRUE(refusal.has_value()) << c.name;
    EXPECT_EQ(refusal->Field, SectionEditorRefusal::NameField);
    EXPECT_EQ(refusal->Message, GetText(c.text));
  }
}

TEST_F(PlateSectionEditorTest, ModifyShowsTheEntryAndAFailedOkChangesNothing) {
  model.WorkShellSections[1].Behaviour = BendingBehaviour;
  model.WorkShellSections[1].BendingThickness = 0.25;
  model.WorkShellSections[1].MembraneThickness = 0;
  PlateSectionEditorLogic editor(model.WorkShellSections, model.Sections, false, 1);
  const PlateSectionEditorState shown = editor.InitialState();
  EXPECT_EQ(shown.Name, "S1");
  EXPECT_EQ(shown.Behaviour, BendingBehaviour);
  EXPECT_EQ(shown.Bending, "0.25");
  EXPECT_EQ(shown.Membrane, "0");

  const TTDTam before = model.WorkShellSections[1];
  ASSERT_TRUE(editor.Accept({"S9", ShellBehaviour, "0.3", "0"}).has_value());
  const TTDTam& after = model.WorkShellSections[1];
  EXPECT_EQ(after.Name, before.Name);
  EXPECT_EQ(after.Behaviour, before.Behaviour);
  EXPECT_EQ(after.BendingThickness, before.BendingThickness);

  ASSERT_FALSE(editor.Accept({"S9", ShellBehaviour, "0.3", "0.02"}).has_value());
  EXPECT_EQ(after.Name, "S9");
  EXPECT_EQ(after.OldName, "S1");  // the command carries the rename to the plates
  EXPECT_EQ(after.Behaviour, ShellBehaviour);
  EXPECT_EQ(after.MembraneThickness, 0.02);
  EXPECT_EQ(model.WorkShellSections.Count(), 2);
}

}  // namespace
