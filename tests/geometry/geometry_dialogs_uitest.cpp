// The selection and geometry dialogs on the screen, run by their commands from the installed
// program: status texts, mode boxes and length fields, dialogs kept open by refusals, the
// selection cleared after OK, the Geometry menu's opening, joining and renumbering.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include "ProgramInstall.h"
#include "GeometryChecks.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "common/ProgramWindow.h"
#include "geometry/GeometryTexts.h"
#include "geometry/ui/GeometryDialogs.h"
#include "geometry/ui/SelectionDialogs.h"
#include "shell/ui/MainWindow.h"

using namespace quorvat;
using qvtest::Click;
using qvtest::Control;
using qvtest::Enabled;
using qvtest::Type;

namespace {

// Fixture around the program's main window: each test starts from the same small model, runs a
// menu handler by name and then checks the model, the reporter's messages and the status texts it
// leaves.
class GeometryDialogsTest : public qvtest::ProgramWindowTest {
 protected:
  void SetUp() override {
    // The base fixture's setup comes first; the builder then fills the fixture's model, which
    // every handler below acts on.
    ProgramWindowTest::SetUp();
    // Three joints on a line and two members between them.
    qvtest::ModelBuilder build(model);
    // Joints at x 0, 6 and 12 on the X axis, so member 1 spans 0..6 and member 2 spans 6..12 and
    // both share joint 2 in the middle.
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 6, 0, 0);
    build.Joint(3, 12, 0, 0);
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
  }

  // The handler name picks the command; drive receives the dialog that command shows and types and
  // clicks in it, and the test reads the model only after Run returns.
  template <typename Dialog>
  void Run(const char* handler, std::function<void(Dialog&)> drive) {
    RunWithDialog<Dialog>(handler, std::move(drive));
  }

  // A Geometry item may be a submenu or a plain action: a submenu's enabling is read from its menu
  // action, anything else from the action of that name.
  bool ItemEnabled(const char* name) {
    if (QMenu* menu = window.Menu(QString::fromLatin1(name))) return menu->menuAction()->isEnabled();
    return window.Action(QString::fromLatin1(name))->isEnabled();
  }
};

// "3,x" selects joint 3 and reports the one bad field, the same number-list rules as the non-UI
// tests; selecting never marks the model modified.
TEST_F(GeometryDialogsTest, NumberListSelectsAndKeepsItsStatusText) {
  Run<TfrmChonN>("MnChonnutTenClick", [](TfrmChonN& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Select joints");
    Type(&dialog, "Edit1", "3,x");
    // Return in the list field must accept the dialog, so its result is 1 without a click on OK.
    QTest::keyClick(Control<QLineEdit>(&dialog, "Edit1"), Qt::Key_Return);  // Enter clicks OK
    EXPECT_EQ(dialog.result(), 1);
  });
  // statusWhileShown holds the text seen while the dialog was up; after a selection dialog that
  // text stays in the status bar, unlike Divide below, which clears it.
  EXPECT_EQ(statusWhileShown, "Select joint");
  EXPECT_EQ(window.StatusText(), "Select joint");
  EXPECT_EQ(model.Nodes[2].Selected, 1);
  EXPECT_EQ(model.SelectionList, (std::vector<std::uint16_t>{3}));
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"Invalid type"});
  EXPECT_FALSE(model.ModelModified);

  Run<TfrmChonT>("MnChonPTThanhTenClick", [](TfrmChonT& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Select Frame by name");
    Type(&dialog, "Edit1", "2");
    Click(&dialog, "SpeedButton1");
  });
  EXPECT_EQ(statusWhileShown, "Select frame element");
  EXPECT_EQ(model.Members[1].Selected, 1);
  // The member run leaves joint 3's selection from the first run as it was.
  EXPECT_EQ(model.Nodes[2].Selected, 1) << "the joints keep their bytes";
}

// The two mode boxes act as a pair, exactly one ticked, and each enables only its own fields.
TEST_F(GeometryDialogsTest, PlaneDialogKeepsOneModeAndStaysOpenForAMissingJoint) {
  Run<TfrmChonNxy>("MnChonnutMPClick", [this](TfrmChonNxy& dialog) {
    auto* byJoint = Control<QCheckBox>(&dialog, "CheckBox1");
    auto* band = Control<QCheckBox>(&dialog, "CheckBox2");
    EXPECT_TRUE(byJoint->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "RadioButton1")->isChecked());
    EXPECT_TRUE(Enabled(&dialog, "Edit1"));
    EXPECT_FALSE(Enabled(&dialog, "Edit2"));
    // Ticking the band box clears the joint box, disables the joint field Edit1 and enables the
    // band field Edit3.
    band->click();
    EXPECT_FALSE(byJoint->isChecked());
    EXPECT_FALSE(Enabled(&dialog, "Edit1"));
    EXPECT_TRUE(Enabled(&dialog, "Edit3"));
    band->click();  // clearing one box ticks the other
    EXPECT_TRUE(byJoint->isChecked());
    EXPECT_FALSE(Enabled(&dialog, "Edit2"));

    // The model has no joint 9, so the refusal reports once and the dialog stays visible, letting
    // the same dialog take a second try.
    Type(&dialog, "Edit1", "9");
    Click(&dialog, "SpeedButton1");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"Joint 9 not exist! Select again"});

    // YZ fixes x: joint 2 is the only joint at x 6, so the list holds just 2.
    Click(&dialog, "RadioButton3");  // YZ: the x of joint 2
    Type(&dialog, "Edit1", "2");
    Click(&dialog, "SpeedButton1");
    EXPECT_EQ(dialog.result(), 1);
  });
  EXPECT_EQ(model.Nodes[1].Selected, 1);
  EXPECT_EQ(model.SelectionList, (std::vector<std::uint16_t>{2}));
}

// Two sections in the list; confirming with no row chosen (entry -1) selects nothing, choosing row
// 1 ("D40") selects only member 2 and sets the selection kind to 2, members.
TEST_F(GeometryDialogsTest, SectionChooserSelectsOnlyWithAnEntry) {
  model.Sections.Add({"D30", "", 0, {}});
  model.Sections.Add({"D40", "", 0, {}});
  model.Members[1].SectionName = "D40";
  Run<TfrmChonTtd>("MnChonPTThanhTietdienClick", [](TfrmChonTtd& dialog) {
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBox")->count(), 2);
    EXPECT_EQ(dialog.ChosenEntry(), -1);
    Click(&dialog, "SpeedButton1");
  });
  EXPECT_EQ(model.Members[1].Selected, 0);
  Run<TfrmChonTtd>("MnChonPTThanhTietdienClick", [](TfrmChonTtd& dialog) {
    Control<QListWidget>(&dialog, "ListBox")->setCurrentRow(1);
    Click(&dialog, "SpeedButton1");
  });
  EXPECT_EQ(model.Members[1].Selected, 1);
  EXPECT_EQ(model.Members[0].Selected, 0);
  EXPECT_EQ(model.SelectionKind, 2);
}

// Mode 2 enables one length field fewer than the count: 3 segments enable Edit2 and Edit3 only; 6
// exceeds the limit of 5, is reported at once, disables the fields and is refused again on OK; an
// empty length is refused too.
TEST_F(GeometryDialogsTest, DivideEnablesLengthFieldsByModeAndCount) {
  model.Members[0].Selected = 1;
  Run<TFrmChiaPT>("MnChiaThanhClick", [this](TFrmChiaPT& dialog) {
    for (const char* field : {"Edit2", "Edit3", "Edit4", "Edit5"}) EXPECT_FALSE(Enabled(&dialog, field)) << field;
    Click(&dialog, "RadioButton2");
    Type(&dialog, "Edit1", "3");
    EXPECT_TRUE(Enabled(&dialog, "Edit2"));
    EXPECT_TRUE(Enabled(&dialog, "Edit3"));
    EXPECT_FALSE(Enabled(&dialog, "Edit4"));
    Type(&dialog, "Edit1", "6");
    EXPECT_EQ(reporter.messages.back(), "Allow to input 5 segments!");
    EXPECT_FALSE(Enabled(&dialog, "Edit2"));
    Click(&dialog, "BtnOK");  // refused on OK too
    EXPECT_TRUE(dialog.isVisible());
    Type(&dialog, "Edit1", "3");
    Type(&dialog, "Edit2", "");
    Click(&dialog, "BtnOK");
    EXPECT_EQ(reporter.messages.back(), "Data not inpute");
    Type(&dialog, "Edit2", "2");
    Type(&dialog, "Edit3", "3");
    Click(&dialog, "BtnOK");
    EXPECT_EQ(dialog.result(), 1);
  });
  EXPECT_EQ(statusWhileShown, "Divide frame element");
  EXPECT_EQ(window.StatusText(), "");
  // Member 1 (6 m) cut into pieces of 2, 3 and the rest gives three members besides member 2, so
  // four in all.
  EXPECT_EQ(model.Members.size(), 4u);
  EXPECT_TRUE(model.ModelModified);
  for (const TGraphLine& m : model.Members) EXPECT_EQ(m.Selected, 0);
}

// The copy count starts at 1; with 0 nothing is added, yet the confirmed dialog still clears the
// selection.
TEST_F(GeometryDialogsTest, CopyConfirmedOnAModifiedModelClearsTheSelection) {
  model.Members[0].Selected = 1;
  model.ModelModified = true;  // an earlier edit
  Run<TfrmCopyPT>("MnCopyThanhClick", [](TfrmCopyPT& dialog) {
    EXPECT_EQ(qvtest::Text(&dialog, "Edit4"), "1");
    Type(&dialog, "Edit4", "0");
    for (const char* field : {"Edit1", "Edit2", "Edit3"}) Type(&dialog, field, "1");
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(statusWhileShown, "Copy frame element");
  EXPECT_EQ(model.Members.size(), 2u);
  EXPECT_EQ(model.Members[0].Selected, 0);
}

// Blank X and Z count as 0, so the copy's first joint differs from the source's only by 3 in Y.
TEST_F(GeometryDialogsTest, CopyTakesABlankDisplacementAsZero) {
  model.Members[0].Selected = 1;
  const std::size_t members = model.Members.size();
  Run<TfrmCopyPT>("MnCopyThanhClick", [](TfrmCopyPT& dialog) {
    Type(&dialog, "Edit2", "3");  // X and Z left empty
    Click(&dialog, "BtnOK");
    EXPECT_FALSE(dialog.isVisible());
  });
  ASSERT_EQ(model.Members.size(), members + 1);
  const TGraphLine& copy = model.Members.back();
  const TGraphLine& source = model.Members[0];
  EXPECT_EQ(qvtest::JointOf(model, copy.NodeI).X, qvtest::JointOf(model, source.NodeI).X);
  EXPECT_EQ(qvtest::JointOf(model, copy.NodeI).Y, qvtest::JointOf(model, source.NodeI).Y + 3);
  EXPECT_EQ(qvtest::JointOf(model, copy.NodeI).Z, qvtest::JointOf(model, source.NodeI).Z);
}

// The first OK has Edit2 and Edit3 empty and is refused; then displacements 1, 0, 2 move joint 3
// from (12, 0, 0) to (13, 0, 2) and clear its selection.
TEST_F(GeometryDialogsTest, MoveShowsItsCaptionInTheLanguageAndMovesTheJoints) {
  model.Nodes[2].Selected = 1;
  Run<TfrmMoveNut>("MnMoveNutClick", [](TfrmMoveNut& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Move Joint"));
    Type(&dialog, "Edit1", "1");
    Click(&dialog, "BtnOK");
    EXPECT_TRUE(dialog.isVisible()) << "an empty field keeps the dialog open";
    Type(&dialog, "Edit2", "0");
    Type(&dialog, "Edit3", "2");
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(statusWhileShown, "Move joint");
  EXPECT_EQ(model.Nodes[2].X, 13);
  EXPECT_EQ(model.Nodes[2].Z, 2);
  EXPECT_EQ(model.Nodes[2].Selected, 0);
  EXPECT_TRUE(model.ModelModified);
}

// With results locked each of the two commands reports once and opens nothing, so neither the
// members nor the modified flag change.
TEST_F(GeometryDialogsTest, LockedModelOpensNoGeometryDialog) {
  model.ResultsLocked = true;
  model.Members[0].Selected = 1;
  window.RunCommand("MnCopyThanhClick");
  window.RunCommand("MnChiaThanh2Click");
  EXPECT_EQ(reporter.messages.size(), 2u);
  EXPECT_EQ(model.Members.size(), 2u);
  EXPECT_FALSE(model.ModelModified);
}

// With nothing selected every listed item is off; a selected member enables delete, copy, divide
// and join, while Move joint waits for a selected joint.
TEST_F(GeometryDialogsTest, GeometryMenuJoinBreakAndRenumber) {
  OpenMenu("MnSodo");
  for (const char* item : {"MnXoaPTThanh", "MnCopyThanh", "MnChiaThanh", "MnGopPT", "MnMoveNut"})
    EXPECT_FALSE(ItemEnabled(item)) << item;
  model.Members[1].Selected = 1;
  OpenMenu("MnSodo");
  for (const char* item : {"MnXoaPTThanh", "MnCopyThanh", "MnChiaThanh", "MnGopPT"}) EXPECT_TRUE(ItemEnabled(item)) << item;
  EXPECT_FALSE(ItemEnabled("MnMoveNut"));
  model.Nodes[0].Selected = 1;
  OpenMenu("MnSodo");
  EXPECT_TRUE(ItemEnabled("MnMoveNut"));

  // One member selected: joining does nothing.
  window.RunCommand("MnGopPTClick");
  EXPECT_EQ(model.Members.size(), 2u);
  EXPECT_FALSE(model.ModelModified);
  // Both collinear members selected: the join leaves one member, numbered 3, over the whole line.
  model.Members[0].Selected = 1;
  window.RunCommand("MnGopPTClick");
  ASSERT_EQ(model.Members.size(), 1u);
  EXPECT_EQ(model.Members[0].Number, 3);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(window.StatusText(), "");

  // Renumbering gives the joined member number 1 and its far joint number 2 (the middle joint went
  // with the members), marking the model; a second time changes nothing.
  model.ModelModified = false;
  // Renumbering members turns 3 into 1 and marks the model; joints follow, and a second pass over
  // both finds nothing to change, so the flag stays clear.
  window.RunCommand("MnSapXepThanhClick");
  EXPECT_EQ(model.Members[0].Number, 1);
  EXPECT_TRUE(model.ModelModified);
  window.RunCommand("MnSapXepNutClick");
  EXPECT_EQ(model.Members[0].NodeJ, 2);
  model.ModelModified = false;
  window.RunCommand("MnSapXepThanhClick");
  window.RunCommand("MnSapXepNutClick");
  EXPECT_FALSE(model.ModelModified);

  // A crossing member, both selected: broken into four pieces, the selection cleared.
  qvtest::ModelBuilder build(model);
  // Joints at (6, -3, 0) and (6, 3, 0) give a member crossing the joined one at x 6; number 2 is
  // free again after renumbering, and breaking both at the crossing leaves four pieces with no
  // selection.
  build.Joint(4, 6, -3, 0);
  build.Joint(5, 6, 3, 0);
  build.Member(2, 4, 5);
  for (TGraphLine& m : model.Members) m.Selected = 1;
  window.RunCommand("MnChiaThanh2Click");
  EXPECT_EQ(model.Members.size(), 4u);
  for (const TGraphLine& m : model.Members) EXPECT_EQ(m.Selected, 0);
  EXPECT_TRUE(model.ModelModified);
}

}  // namespace
