// Adding by mouse in the main window: the relative end-point and dimension dialogs, the dimension
// and add commands, a member drawn by two clicks in a view, the right button reopening the
// waiting wind dialog after the mouse event has returned, and the mode change that abandons a
// half-drawn member.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>

#include "common/FormControls.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "loads/DialogDriving.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"
#include "view/ui/DimensionDialog.h"
#include "view/ui/RelativeEndDialog.h"
#include "view/ui/TGraph3D.h"
#include "view/ui/ViewInstall.h"

namespace {

using namespace quorvat;
using qvtest::Click;
using qvtest::Type;

// The members are built in declaration order, so the model exists before the window that is given
// it, and the window is destroyed first.
class AddByMouseUiTest : public ::testing::Test {
 protected:
  // Spacings of 4 and 4 along the first axis and 3 along the second give the grid points the tests
  // click on, such as (0, 0), (4, 0) and (8, 3).
  void SetUp() override {
    SetCurrentLanguage(LanguageEnglish);
    SetBoxRedirect(&reporter);
    model.GridCount = {2, 1, 0};
    model.GridSpacing[0][1] = 4;
    model.GridSpacing[0][2] = 4;
    model.GridSpacing[1][1] = 3;
    RebuildGridPoints(model);
    InstallViewCommands(window.program());
    window.program().SetModelOpen(true);
    window.resize(900, 700);
    window.show();
    // A fatal failure in SetUp skips the test body, so no click is sent to a window that never
    // appeared.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.Bt1CuasoClick();
    window.SetViewXY();
  }
  void TearDown() override {
    // Without this, message boxes from later tests would be recorded into a reporter that no
    // longer exists.
    SetBoxRedirect(nullptr);
    SetCurrentLanguage(LanguageVietnamese);
  }
  TGraph3D* View() { return dynamic_cast<TGraph3D*>(window.View(1)); }
  // The world point is taken at z = 0 and mapped to a pixel in view 1, so a click lands on the
  // grid point itself.
  void ClickAt(double x, double y, Qt::MouseButton button = Qt::LeftButton) {
    const ScreenPixel p = View()->WorldToScreen(x, y, 0);
    QTest::mouseClick(View(), button, Qt::NoModifier, QPoint(p.x, p.y));
  }

  qvtest::RecordingReporter reporter;
  Model model;
  MainWindow window{model};
};

// Each case types three fields and presses OK: result 0 keeps the dialog open with one message, 1
// accepts it, and Cancel gives 2.
TEST(RelativeEndDialog, ReadsThreeRealsAndRefusesTheFirstBadField) {
  qvtest::RecordingReporter reporter;
  SetBoxRedirect(&reporter);
  const struct {
    const char *x, *y, *z;
    int result;
    std::string message;
  } cases[] = {{"", "", "", 0, EmptyFieldText},
               {"0", "1,5", "3", 0, WrongDataText},
               {"0", "0", "3", 1, ""},
               {"-2.5", "0", "0", 1, ""}};
  for (const auto& c : cases) {
    reporter.messages.clear();
    TfrmNhapPT dialog;
    Type(&dialog, "Edit1", QString::fromLatin1(c.x));
    Type(&dialog, "Edit2", QString::fromLatin1(c.y));
    Type(&dialog, "Edit3", QString::fromLatin1(c.z));
    Click(&dialog, "BtnOK");
    EXPECT_EQ(dialog.result(), c.result) << c.x << " " << c.y << " " << c.z;
    EXPECT_EQ(reporter.messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    if (c.result == 1) {
      // The sum picks out the one nonzero field: 0 + 0 + 3 = 3, or -2.5 + 0 + 0 = -2.5.
      EXPECT_EQ(dialog.DeltaX + dialog.DeltaY + dialog.DeltaZ, c.x[0] == '-' ? -2.5 : 3.0);
    }
  }
  TfrmNhapPT dialog;
  Click(&dialog, "BtnCancel");
  EXPECT_EQ(dialog.result(), 2);
  SetBoxRedirect(nullptr);
}

TEST_F(AddByMouseUiTest, DimensionCommandMeasuresOrDeletesAll) {
  model.Dimensions.Add({1, 2});
  // The first lambda opens the dialog and the second acts on it while it is shown; the default
  // first choice switches the view to dimension mode and keeps the existing dimension.
  qvtest::WithModal<TfrmDim>([this] { window.RunCommand(QStringLiteral("MnDimClick")); }, [](TfrmDim& dialog) {
    EXPECT_TRUE(qvtest::Control<QRadioButton>(&dialog, "RadioButton1")->isChecked());
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(View()->MouseControl(), mcDim);
  EXPECT_EQ(model.Dimensions.Count(), 1);
  qvtest::WithModal<TfrmDim>([this] { window.RunCommand(QStringLiteral("MnDimClick")); }, [](TfrmDim& dialog) {
    // The second choice deletes every dimension instead.
    qvtest::Control<QRadioButton>(&dialog, "RadioButton2")->setChecked(true);
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(model.Dimensions.Count(), 0);
}

TEST_F(AddByMouseUiTest, TwoClicksOnGridPointsDrawAMember) {
  window.RunCommand(QStringLiteral("MnAddPTThanhClick"));
  EXPECT_EQ(View()->MouseControl(), mcAddFra);
  // Two clicks on grid points give two new joints and one member.
  ClickAt(0, 0);
  ClickAt(8, 3);
  ASSERT_EQ(model.Members.size(), 1u);
  EXPECT_EQ(model.Nodes.size(), 2u);
  EXPECT_TRUE(model.ModelModified);

  // A member half drawn when another mode is chosen leaves no joint behind.
  ClickAt(4, 0);
  EXPECT_EQ(model.Nodes.size(), 3u);
  window.RunCommand(QStringLiteral("MnAddPTTamClick"));
  EXPECT_EQ(View()->MouseControl(), mcAddShe);
  EXPECT_EQ(model.Nodes.size(), 2u);
  EXPECT_EQ(model.PickCount, 0);
}

TEST_F(AddByMouseUiTest, RightButtonReopensTheWaitingWindDialogAfterTheEvent) {
  bool waiting = true;
  int windRuns = 0;
  window.program().services().windDialogWaiting = &waiting;
  // Registering a command over "MnTTGioClick" counts runs and checks that the waiting flag is
  // still set when the command starts.
  window.program().commands().Register("MnTTGioClick", [&] {
    EXPECT_TRUE(waiting);
    ++windRuns;
  });
  ClickAt(4, 0, Qt::RightButton);
  EXPECT_EQ(windRuns, 0) << "not inside the mouse handler";
  // The reopening is queued, so it happens only once the event loop runs.
  QTest::qWait(20);
  EXPECT_EQ(windRuns, 1);
  EXPECT_FALSE(waiting);
  // The flag was cleared by the first reopening, so a second right click runs nothing.
  ClickAt(4, 0, Qt::RightButton);
  QTest::qWait(20);
  EXPECT_EQ(windRuns, 1);
}

TEST_F(AddByMouseUiTest, SecondSlabCornerRunsTheSlabCommandAfterTheEvent) {
  AddNode(model, 0, 0, 0);
  AddNode(model, 8, 3, 0);
  int slabRuns = 0;
  window.program().services().runSlabLoadTool = [&slabRuns] { ++slabRuns; };
  window.SetMouseMode(mcTaiSan);
  ClickAt(0, 0);
  ClickAt(8, 3);
  EXPECT_EQ(slabRuns, 0) << "not inside the mouse handler";
  QTest::qWait(20);
  EXPECT_EQ(slabRuns, 1);
  // Both corners are stored as x, y, x, y, in click order.
  EXPECT_EQ(model.SlabRegionPicks, (std::array<double, 4>{0, 0, 8, 3}));
  EXPECT_EQ(View()->MouseControl(), mcTaiSan);
}

}  // namespace
