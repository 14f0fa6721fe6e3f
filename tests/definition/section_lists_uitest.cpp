// The member-section and plate-section lists and the plate-section editor on the screen, run by the
// Sections menu's commands of the installed program: Add through the editors, assign to the
// selected elements, the menu's enabling, and the plate editor's behaviour switch and refusals.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "common/ProgramWindow.h"
#include "ProgramInstall.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "loads/DialogDriving.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "definition/ui/NameListDialog.h"
#include "definition/ui/PlateSectionEditorDialog.h"
#include "definition/ui/SectionEditorDialog.h"
#include "definition/ui/SectionListDialogs.h"
#include "shell/MenuTables.h"
#include "shell/ui/MainWindow.h"
#include "definition/DefinitionTexts.h"
#include "shell/ShellTexts.h"

using namespace quorvat;
using qvtest::Click;
using qvtest::Control;
using qvtest::Type;
using qvtest::WithModal;

namespace {

class SectionListsTest : public qvtest::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 5, 0, 0);
    build.Joint(3, 5, 5, 0);
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
    build.Plate(1, {1, 2, 3, 1});
    model.Members[0].Selected = 1;
  }
  QListWidget* List(QWidget* dialog) { return Control<QListWidget>(dialog, "ListBox"); }
  // The working copy the plate editor edits when a test opens it alone.
  PropertyTableCopy work;
};

}  // namespace

TEST_F(SectionListsTest, DefineAddsAMemberSectionThroughTheSectionEditor) {
  const QString status = qvtest::RunWithDialog<TfrmDnTD>(window, "MnDNTDienThanhClick", [this](TfrmDnTD& list) {
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Frame Section Define"));  // the caption follows the language
    EXPECT_EQ(Control<QLabel>(&list, "Label1")->text(), QStringLiteral("Name Name"));
    WithModal<TfrmDnTD1>([&] { Click(&list, "BtnThem"); },
                         [&](TfrmDnTD1& editor) {
                           EXPECT_TRUE(list.AddMode());
                           Type(&editor, "Edit9", "D30");
                           Type(&editor, "Edit1", "0.3");
                           Type(&editor, "Edit2", "0.5");
                           Click(&editor, "BtDongy");
                         });
    ASSERT_EQ(List(&list)->count(), 1);
    EXPECT_EQ(List(&list)->currentRow(), 0);
    EXPECT_TRUE(Control<QPushButton>(&list, "BtnXoa")->isEnabled());
    // Modify opens the same entry; Cancel there keeps it.
    WithModal<TfrmDnTD1>([&] { Click(&list, "BtnXem"); },
                         [&](TfrmDnTD1& editor) {
                           EXPECT_FALSE(list.AddMode());
                           EXPECT_EQ(list.EditIndex(), 1);
                           EXPECT_EQ(qvtest::Text(&editor, "Edit9"), QStringLiteral("D30"));
                         });
    Click(&list, "SpeedButton1");
  });
  EXPECT_EQ(status, QStringLiteral("Frame section define"));
  ASSERT_EQ(model.Sections.Count(), 1);
  EXPECT_EQ(model.Sections[1].Name, "D30");
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(model.Members[0].SectionName, "");  // define assigns nothing
}

TEST_F(SectionListsTest, AssignGivesTheChosenSectionToTheSelectedMembers) {
  for (const char* name : {"D30", "D40"}) {
    TTDThanh section;
    section.Name = section.OldName = name;
    model.Sections.Add(section);
  }
  const QString status = qvtest::RunWithDialog<TfrmDnTD>(window, "MnTDThanhClick", [this](TfrmDnTD& list) {
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Assign frame section"));
    List(&list)->setCurrentRow(1);
    Click(&list, "SpeedButton1");
  });
  EXPECT_EQ(status, QStringLiteral("Assign frame section"));
  EXPECT_EQ(model.Members[0].SectionName, "D40");
  EXPECT_EQ(model.Members[0].Selected, 0);
  EXPECT_EQ(model.Members[1].SectionName, "");
  // The toolbar button runs the same command.
  EXPECT_EQ(std::string(EditToolbarSpec()[5].name), "SBt6");
  EXPECT_EQ(std::string(EditToolbarSpec()[5].handler), "MnTDThanhClick");
}

// The design menu's assign commands reach the design-setting lists through the same routine.
TEST_F(SectionListsTest, DesignAssignGivesTheChosenSettingToTheSelectedMembers) {
  TTKeBT concrete;
  concrete.Name = concrete.OldName = "BT1";
  model.ConcreteDesigns.Add(concrete);
  TTKeThep steel;
  steel.Name = steel.OldName = "TH1";
  model.SteelDesigns.Add(steel);
  struct Case {
    const char* handler;
    const char* name;
  };
  for (const Case c : {Case{"MnTKThanhClick", "BT1"}, Case{"MnTKThanh1Click", "TH1"}}) {
    model.Members[0].Selected = 1;
    bool shown = false;
    qvtest::RunWithDialog<TfrmNameList>(window, c.handler, [&](TfrmNameList& list) {
      shown = true;
      ASSERT_EQ(List(&list)->count(), 1);
      List(&list)->setCurrentRow(0);
      Click(&list, "SpeedButton1");
    });
    EXPECT_TRUE(shown) << c.handler;
    EXPECT_EQ(model.Members[0].DesignName, c.name) << c.handler;
    EXPECT_EQ(model.Members[1].DesignName, "");
  }
}

TEST_F(SectionListsTest, TheSectionsMenuEnablesMemberAndPlateItemsByTheirSelections) {
  const auto enabled = [this](const char* name) {
    QAction* action = window.Action(QString::fromLatin1(name));
    EXPECT_NE(action, nullptr) << name;
    return action != nullptr && action->isEnabled();
  };
  struct Case {
    bool member, plate;
  };
  for (const Case c : {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
    model.Members[0].Selected = c.member ? 1 : 0;
    model.Shells[0].Selected = c.plate ? 1 : 0;
    OpenMenu("MnTietdien");
    EXPECT_EQ(enabled("MnTDThanh"), c.member);
    EXPECT_EQ(enabled("MnXoaTDThanh"), c.member);
    EXPECT_EQ(enabled("MnTDTam"), c.plate);
    EXPECT_EQ(enabled("MnXoaTDTam"), c.plate);
    EXPECT_TRUE(enabled("MnDNTDienTam"));
  }
}

TEST_F(SectionListsTest, PlateSectionsAreDefinedAndAssignedThroughTheirOwnList) {
  model.Shells[0].Selected = 1;
  qvtest::RunWithDialog<TfrmDnTDT>(window, "MnTDTamClick", [this](TfrmDnTDT& list) {
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Assign plate section"));
    EXPECT_EQ(Control<QLabel>(&list, "Label1")->text(), QStringLiteral("Section name"));
    WithModal<TfrmDnTDT1>([&] { Click(&list, "BtnThem"); },
                          [&](TfrmDnTDT1& editor) {
                            EXPECT_TRUE(Control<QRadioButton>(&editor, "RadioButton1")->isChecked());
                            QTest::keyClicks(Control<QLineEdit>(&editor, "Edit9"), "m 1");
                            EXPECT_EQ(qvtest::Text(&editor, "Edit9"), QStringLiteral("M1"));
                            Click(&editor, "RadioButton3");
                            EXPECT_FALSE(qvtest::Enabled(&editor, "Edit1"));
                            EXPECT_TRUE(qvtest::Enabled(&editor, "Edit2"));
                            Type(&editor, "Edit2", "0.12");
                            Click(&editor, "BtDongy");
                            EXPECT_EQ(editor.result(), 1);
                          });
    EXPECT_EQ(List(&list)->currentRow(), 0);
    Click(&list, "SpeedButton1");
  });
  ASSERT_EQ(model.ShellSections.Count(), 1);
  const TTDTam& entry = model.ShellSections[1];
  EXPECT_EQ(entry.Behaviour, 2);
  EXPECT_EQ(entry.BendingThickness, 0.0);
  EXPECT_EQ(entry.MembraneThickness, 0.12);
  EXPECT_EQ(model.Shells[0].SectionName, "M1");
  EXPECT_EQ(model.Shells[0].Selected, 0);
  EXPECT_EQ(model.Members[0].Selected, 1);  // members are not touched
}

TEST_F(SectionListsTest, PlateEditorSwitchesItsFieldsAndRefusesOnTheField) {
  TTDThanh memberSection;
  memberSection.Name = memberSection.OldName = "D30";
  model.Sections.Add(memberSection);
  TfrmDnTDT1 editor(model, work, true, 0);
  editor.show();
  EXPECT_EQ(editor.windowTitle(), QStringLiteral("Plate section parameters"));
  EXPECT_EQ(Control<QGroupBox>(&editor, "RadioGroup1")->title(), QStringLiteral(" Behaviour "));
  struct Switch {
    const char* button;
    bool bending, membrane;
  };
  for (const Switch s : {Switch{"RadioButton2", true, false}, Switch{"RadioButton3", false, true},
                         Switch{"RadioButton1", true, true}}) {
    Click(&editor, s.button);
    EXPECT_EQ(qvtest::Enabled(&editor, "Edit1"), s.bending) << s.button;
    EXPECT_EQ(Control<QLabel>(&editor, "Label1")->isEnabled(), s.bending) << s.button;
    EXPECT_EQ(qvtest::Enabled(&editor, "Edit2"), s.membrane) << s.button;
  }
  Type(&editor, "Edit9", "D30");
  Type(&editor, "Edit1", "0.2");
  Type(&editor, "Edit2", "0.1");
  editor.BtDongyClick();
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], GetText(7410));
  EXPECT_EQ(editor.focusWidget(), Control<QLineEdit>(&editor, "Edit9"));

  Type(&editor, "Edit9", "S1");
  Type(&editor, "Edit1", "0");
  editor.BtDongyClick();
  ASSERT_EQ(reporter.messages.size(), 2u);
  EXPECT_EQ(reporter.messages[1], WrongDataText);
  EXPECT_EQ(editor.focusWidget(), Control<QLineEdit>(&editor, "Edit1"));
  EXPECT_NE(editor.result(), 1);
  EXPECT_EQ(work.ShellSections.Count(), 0);
}

TEST_F(SectionListsTest, EveryTextTheSectionDialogsShowHasAnEnglishText) {
  LoadLanguageTable(EnglishTable);
  std::vector<int> ids = {6801, 7201, 1246, 1247, 1248, 1249, 26, 27, TextId::PlateSectionTableFull,
                          TextId::PlateSectionsDefineMenu, TextId::PlateSectionsAssignMenu,
                          TextId::PlateSectionsEraseMenu};
  for (int id = 7400; id <= 7410; ++id) ids.push_back(id);
  for (int id = 9200; id <= 9207; ++id) ids.push_back(id);
  for (int id : ids) EXPECT_FALSE(GetTableText(id).empty()) << id;
  SwitchLanguage(LanguageEnglish);
}
