// The member information dialog on the screen: opened by a double click on a member in the view
// with no mouse mode, and its detail buttons showing the section and the material read only
// without touching the model.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ProgramInstall.h"
#include "common/ProgramWindow.h"
#include "common/FormControls.h"
#include "common/RecordingReporter.h"
#include "loads/DialogDriving.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "definition/ui/MaterialItemDialog.h"
#include "definition/ui/MemberInformationDialog.h"
#include "definition/ui/SectionCalculatorDialog.h"
#include "definition/ui/SectionEditorDialog.h"
#include "shell/ui/MainWindow.h"
#include "view/ui/TGraph3D.h"

using namespace quorvat;
using qvtest::Click;
using qvtest::Control;
using qvtest::WithModal;

namespace {

class MemberInformationUiTest : public qvtest::ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    ResetModel(model);
    AddNode(model, 0, 0, 0);
    AddNode(model, 3, 0, 4);
    AddMember(model, 1, 2);
    TTDThanh section;
    section.Name = section.OldName = "I20";
    section.Shape = 6;  // rolled I-beam, row 5
    section.Values[0] = 5;
    model.Sections.Add(section);
    TVlThanh material;
    material.Name = material.OldName = "THEP";
    material.E = 2.1e7;
    material.Poisson = 0.3;
    model.Materials.Add(material);
    model.Members[0].SectionName = "I20";
    model.Members[0].MaterialName = "THEP";
    model.QueriedElement = 1;
  }
};

}  // namespace

TEST_F(MemberInformationUiTest, ADoubleClickOnAMemberOpensItsSummary) {
  window.resize(800, 600);
  window.show();
  window.Bt1CuasoClick();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* view = dynamic_cast<TGraph3D*>(window.View(1));
  ASSERT_NE(view, nullptr);
  model.QueriedElement = 0;
  const ScreenPixel middle = view->WorldToScreen(1.5, 0, 2);
  QString caption, length, endX;
  WithModal<TfrmInformation>(
      [&] { QTest::mouseDClick(view, Qt::LeftButton, {}, QPoint(middle.x, middle.y)); },
      [&](TfrmInformation& dialog) {
        caption = dialog.windowTitle();
        length = Control<QLabel>(&dialog, "LabelLength")->text();
        endX = Control<QLabel>(&dialog, "LabelXJ")->text();
        EXPECT_EQ(qvtest::Text(&dialog, "Edit1"), QStringLiteral("I20"));
        EXPECT_EQ(qvtest::Text(&dialog, "Edit2"), QStringLiteral("THEP"));
        Click(&dialog, "SpeedButton2");
        EXPECT_EQ(dialog.result(), 1);
      });
  EXPECT_EQ(model.QueriedElement, 1);
  EXPECT_EQ(caption, QStringLiteral("Frame information 1"));
  EXPECT_EQ(length, QStringLiteral(" 5.000"));
  EXPECT_EQ(endX, QStringLiteral("   3.000"));
}

TEST_F(MemberInformationUiTest, TheSectionIsShownReadOnlyAndTheTableStaysAsItWas) {
  TfrmInformation dialog(model, &window);
  const TTDThanh before = model.Sections[1];
  WithModal<TfrmDnTD1>([&] { dialog.SpeedButton1Click(); }, [&](TfrmDnTD1& editor) {
    EXPECT_TRUE(Control<QLineEdit>(&editor, "Edit9")->isReadOnly());
    EXPECT_FALSE(Control<QComboBox>(&editor, "ComboBox1")->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(&editor, "BtDongy")->isEnabled());
    EXPECT_EQ(Control<QPushButton>(&editor, "BtHuybo")->text(), QStringLiteral("Clos&e"));
    EXPECT_TRUE(Control<QRadioButton>(&editor, "RadioButton1")->isChecked());
    EXPECT_EQ(Control<QListWidget>(&editor, "ListBox1")->currentRow(), 4);
    // The rolled-steel panel and Properties stay usable; none of it reaches the table.
    QTest::keyClicks(Control<QLineEdit>(&editor, "Edit9"), "X");
    Click(&editor, "RadioButton2");
    WithModal<TFrmTDHH>([&] { Click(&editor, "BtXem"); }, [](TFrmTDHH&) {});
    editor.BtDongyClick();  // as if OK could be pressed: nothing is stored anyway
  });
  ASSERT_EQ(model.Sections.Count(), 1);
  EXPECT_EQ(model.Sections[1].Name, before.Name);
  EXPECT_EQ(model.Sections[1].Shape, before.Shape);
  EXPECT_EQ(model.Sections[1].Values, before.Values);
  EXPECT_EQ(model.Members[0].SectionName, "I20");
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(MemberInformationUiTest, TheMaterialIsShownReadOnly) {
  TfrmInformation dialog(model, &window);
  WithModal<TfrmDnVL1>([&] { dialog.SpeedButton3Click(); }, [&](TfrmDnVL1& editor) {
    EXPECT_EQ(qvtest::Text(&editor, "Edit6"), QStringLiteral("THEP"));
    EXPECT_FALSE(Control<QComboBox>(&editor, "ComboBox")->isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(&editor, "Edit1")->isReadOnly());
    EXPECT_FALSE(Control<QPushButton>(&editor, "BtDongy")->isEnabled());
    EXPECT_EQ(Control<QPushButton>(&editor, "BtHuybo")->text(), QStringLiteral("Clos&e"));
  });
  EXPECT_EQ(model.Materials.Count(), 1);
  EXPECT_EQ(model.Materials[1].E, 2.1e7);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(MemberInformationUiTest, ButtonsWithoutAnEntryToShow) {
  struct Case {
    const char* section;
    bool enabled;
  };
  for (const Case c : {Case{"", true}, Case{"NONE", false}}) {
    model.Members[0].SectionName = c.section;
    model.Members[0].MaterialName = c.section;
    TfrmInformation dialog(model, &window);
    EXPECT_EQ(Control<QPushButton>(&dialog, "SpeedButton1")->isEnabled(), c.enabled) << c.section;
    EXPECT_EQ(Control<QPushButton>(&dialog, "SpeedButton3")->isEnabled(), c.enabled) << c.section;
    // Nothing opens either way: a dialog that did would be closed and counted.
    int opened = 0;
    QTimer::singleShot(0, [&opened] {
      if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++opened;
        modal->done(2);
      }
    });
    dialog.SpeedButton1Click();
    dialog.SpeedButton3Click();
    QApplication::processEvents();
    EXPECT_EQ(opened, 0) << c.section;
  }
}
