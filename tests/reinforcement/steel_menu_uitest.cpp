// The Steel menu in the installed program: Arrange from the menu and the Modify item's enabling.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "ArrangementFixture.h"
#include "ProgramInstall.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "reinforcement/ReinforcementTexts.h"
#include "shell/ui/MainWindow.h"

using namespace quorvat;

namespace {

TEST(SteelMenu, ArrangeEnablesModify) {
  qvtest::RecordingReporter reporter;
  SetBoxRedirect(&reporter);
  qvtest::ArrangementModel f;
  MainWindow window{f.model};
  InstallProgram(window);
  window.EnableModelCommands();
  // The window's creation resets the model: the fixture's model is built after it.
  f.model.ModelBaseName = (qvtest::TestHome() / "frame").string();
  f.AddSetting("BT1", 12, 25, 8, "KDX");
  QAction* modify = window.Action(QStringLiteral("MnSuaBV"));
  ASSERT_NE(modify, nullptr);

  window.RunCommand(QStringLiteral("MnBotriClick"));
  EXPECT_EQ(reporter.messages, (std::vector<std::string>{GetText(ReinforcementText::NoDetailingMember)}));
  emit window.Menu(QStringLiteral("MnThep"))->aboutToShow();
  EXPECT_FALSE(modify->isEnabled());

  f.Joints({0.0, 6.0});
  f.Member(1, 1, 2);
  f.Record(1, 1, qvtest::EvenStations(6.0, 4, 2.0, 2.0));
  f.WriteResults();
  f.Detailing("A", 1, {1, 2}, {{1}});
  window.RunCommand(QStringLiteral("MnBotriClick"));
  EXPECT_EQ(f.model.DetailingMembers[1].Arranged, 1);
  emit window.Menu(QStringLiteral("MnThep"))->aboutToShow();
  EXPECT_TRUE(modify->isEnabled());
  SetBoxRedirect(nullptr);
}

}  // namespace
