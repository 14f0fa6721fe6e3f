// Selection through the main window: a pick-mode command and a click in the view, and a double
// click reaching the form opener with the member under the mouse.
#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "shell/ui/MainWindow.h"
#include "view/ui/TGraph3D.h"
#include "view/ui/ViewInstall.h"

namespace {

using namespace quorvat;

class SelectionUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBoxRedirect(&reporter);
    InstallViewCommands(window.program());
    // The window starts on an empty model, in the language of the settings.
    ResetModel(model);
    for (double z : {0.0, 3.0}) {
      AddNode(model, 0, 0, z);
      AddNode(model, 4, 0, z);
    }
    AddMember(model, 1, 3);
    AddMember(model, 2, 4);
    AddMember(model, 3, 4);
    AddShell(model, {1, 2, 4, 3});
    SetCurrentLanguage(LanguageEnglish);
    window.resize(800, 600);
    window.show();
    window.Bt1CuasoClick();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    view = dynamic_cast<TGraph3D*>(window.View(1));
    ASSERT_NE(view, nullptr);
    model.ModelModified = false;
  }
  void TearDown() override {
    SetQueryFormOpener({});
    SetBoxRedirect(nullptr);
  }
  QPoint BeamMiddle() const {
    const ScreenPixel p = view->WorldToScreen(2, 0, 3);
    return {p.x, p.y};
  }

  Model model;
  qvtest::RecordingReporter reporter;
  MainWindow window{model};
  TGraph3D* view = nullptr;
};

TEST_F(SelectionUiTest, PickModeClearsOtherKindsAndAClickSelectsTheBeam) {
  model.Nodes[0].Selected = 1;
  model.Shells[0].Selected = 1;
  window.RunCommand("MnChonPTThanhDiemClick");
  EXPECT_EQ(view->MouseControl(), mcSelectFra);
  EXPECT_EQ(window.StatusText(), "Select frame element");
  EXPECT_EQ(model.Nodes[0].Selected, 0);
  EXPECT_EQ(model.Shells[0].Selected, 0);
  QTest::mouseClick(view, Qt::LeftButton, {}, BeamMiddle());
  EXPECT_EQ(model.Members[2].Selected, 1);
  EXPECT_EQ(model.SelectionKind, 2);
  EXPECT_EQ(model.SelectionList, std::vector<std::uint16_t>{3});
  EXPECT_FALSE(model.ModelModified) << "a selection is no change of the model";
}

TEST_F(SelectionUiTest, DoubleClickOnAMemberOpensItsSummaryWithNoModeOn) {
  std::vector<QueryForm> opened;
  SetQueryFormOpener([&](QueryForm form) { opened.push_back(form); });
  QTest::mouseDClick(view, Qt::LeftButton, {}, BeamMiddle());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QueryForm::MemberInformation);
  EXPECT_EQ(model.QueriedElement, 3);
}

}  // namespace
