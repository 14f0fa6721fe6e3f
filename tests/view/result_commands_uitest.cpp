// The results-mode commands on the screen, run from the installed program: the chooser's rows and
// component list, Accept and Cancel of the diagram commands with their title and hint lines, the
// animate button on the main window's timer, the detail commands' conditions and the reports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QTimer>

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <functional>

#include "ProgramInstall.h"
#include "common/FormControls.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "shell/ui/MainWindow.h"
#include "textedit/ui/EditTextWindow.h"
#include "view/RenderView.h"
#include "view/ui/ResultChooserDialog.h"

using namespace quorvat;

namespace {

using qvtest::Click;
using qvtest::Control;

class ResultCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBoxRedirect(&reporter);
    InstallProgram(window);
    window.EnableModelCommands();
    SwitchLanguage(LanguageEnglish);
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 0, 0, 3);
    build.Member(1, 1, 2);
    model.LoadCaseCount = 2;
    model.CurrentLoadCase = 1;
    model.ShowLoadDiagram = true;
    model.ModelBaseName = (qvtest::TestHome() / "frame").string();
    window.SetResultsTitle(QStringLiteral("before"));
  }
  void TearDown() override {
    SetBoxRedirect(nullptr);
    SetCurrentLanguage(LanguageVietnamese);
  }
  // Runs a command; `drive` works its chooser while it is shown. False when no chooser came.
  bool RunWithChooser(const char* handler, const std::function<void(TfrmPATai&)>& drive) {
    bool shown = false;
    QTimer::singleShot(0, [&] {
      auto* chooser = qobject_cast<TfrmPATai*>(QApplication::activeModalWidget());
      if (chooser == nullptr) return;
      shown = true;
      drive(*chooser);
      if (chooser->isVisible()) chooser->done(2);
    });
    window.RunCommand(QString::fromLatin1(handler));
    QApplication::processEvents();
    return shown;
  }

  qvtest::RecordingReporter reporter;
  Model model;
  MainWindow window{model};
};

int Rows(TfrmPATai& chooser) { return Control<QListWidget>(&chooser, "ListBox1")->count(); }

TEST_F(ResultCommandsTest, ChooserOffersTheEnvelopeAndComponentOnlyForForces) {
  for (const bool forces : {false, true}) {
    model.ShowForceDiagram = forces;
    TfrmPATai chooser(model);
    EXPECT_EQ(Rows(chooser), forces ? 3 : 2);
    EXPECT_EQ(Control<QComboBox>(&chooser, "ComboBox1")->isEnabled(), forces);
    EXPECT_EQ(Control<QComboBox>(&chooser, "ComboBox1")->currentText(), "N");
    EXPECT_EQ(chooser.windowTitle(), "Diagram Option");
  }
}

TEST_F(ResultCommandsTest, CancellingTheChooserLeavesFlagsTitleAndCase) {
  EXPECT_TRUE(RunWithChooser("btBdNLThanhClick", [&](TfrmPATai& chooser) {
    EXPECT_TRUE(model.ShowForceDiagram) << "set while the chooser asks";
    EXPECT_EQ(chooser.windowTitle(), "Detail Option");
    Control<QListWidget>(&chooser, "ListBox1")->setCurrentRow(1);
    Click(&chooser, "SpeedButton2");
  }));
  EXPECT_TRUE(model.ShowLoadDiagram);
  EXPECT_FALSE(model.ShowForceDiagram);
  EXPECT_EQ(model.CurrentLoadCase, 1);
  EXPECT_EQ(window.ResultsTitle(), "before");
}

TEST_F(ResultCommandsTest, AcceptingTheForceDiagramChoosesTheEnvelopeAndSetsTitleAndHint) {
  EXPECT_TRUE(RunWithChooser("btBdNLThanhClick", [&](TfrmPATai& chooser) {
    EXPECT_EQ(Rows(chooser), 3);
    Control<QListWidget>(&chooser, "ListBox1")->setCurrentRow(2);
    Control<QComboBox>(&chooser, "ComboBox1")->setCurrentIndex(5);
    Click(&chooser, "btDongy");
  }));
  EXPECT_TRUE(model.ShowForceDiagram);
  EXPECT_FALSE(model.ShowLoadDiagram);
  EXPECT_EQ(model.CurrentLoadCase, 3);
  EXPECT_EQ(model.ForceComponent, 6);
  // The title names the unit of the diagram's values (the model's tonnes and metres).
  EXPECT_EQ(window.ResultsTitle(), QString::fromUtf8("        QUORVAT - Force Diagram (T.m)"));
  EXPECT_EQ(window.StatusText(), "Double Click to Display Frame Forces");

  // The reaction diagram: shown only once accepted, with the values switch of the chooser.
  EXPECT_TRUE(RunWithChooser("btbdPhanLucClick", [&](TfrmPATai& chooser) {
    EXPECT_FALSE(model.ShowReactions || model.ShowForceDiagram);
    Control<QAbstractButton>(&chooser, "chGtbd")->setChecked(true);
    Click(&chooser, "btDongy");
  }));
  EXPECT_TRUE(model.ShowReactions);
  EXPECT_TRUE(model.ShowLoadValues);
}

TEST_F(ResultCommandsTest, AnimateButtonRunsTheTimerOnlyWithTheDisplacedShape) {
  QTimer* timer = window.AnimationTimer();
  window.RunCommand(QStringLiteral("BtAnimateClick"));
  EXPECT_FALSE(model.Animate);
  EXPECT_FALSE(timer->isActive());

  model.ShowLoadDiagram = false;
  model.ShowDisplacement = true;
  model.AnimationPeriod = 300;
  window.Bt1CuasoClick();
  window.RunCommand(QStringLiteral("BtAnimateClick"));
  EXPECT_TRUE(model.Animate);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 43);
  EXPECT_EQ(model.AnimationStep, 7) << "the first frame, shown at once, is the full displacement";
  window.RunCommand(QStringLiteral("Timer1Timer"));
  window.RunCommand(QStringLiteral("Timer1Timer"));
  EXPECT_EQ(model.AnimationStep, 5) << "one frame a tick";
  EXPECT_EQ(window.ResultsTitle(), QString::fromUtf8("          QUORVAT - Animation"));

  window.RunCommand(QStringLiteral("BtAnimateClick"));
  EXPECT_FALSE(model.Animate);
  EXPECT_FALSE(timer->isActive());
  EXPECT_TRUE(model.ShowDisplacement);
  EXPECT_EQ(window.ResultsTitle(), QString::fromUtf8("      QUORVAT - Displacement Diagram"));
}

TEST_F(ResultCommandsTest, DetailCommandsNeedAVisibleSelectionAndAskForTheCaseFirst) {
  EXPECT_FALSE(RunWithChooser("ctNoilucClick", [](TfrmPATai&) {})) << "nothing selected";
  model.Members[0].Selected = 1;
  EXPECT_TRUE(RunWithChooser("ctNoilucClick", [&](TfrmPATai& chooser) {
    EXPECT_EQ(Rows(chooser), 2) << "only the load cases";
    Click(&chooser, "SpeedButton2");
  }));
  EXPECT_TRUE(reporter.messages.empty()) << "cancelled: no popup";
  EXPECT_TRUE(model.ShowLoadDiagram) << "the flags are back";
  model.ShowForceDiagram = true;
  QString opened;
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      opened = modal->objectName();
      modal->close();
    }
  });
  window.RunCommand(QStringLiteral("ctNoilucClick"));
  EXPECT_EQ(opened, QStringLiteral("TfrmQueryThanh_NL")) << "the case already chosen: the report at once";
  EXPECT_EQ(reporter.messages.size(), 1u) << "its force file is missing";
}

// Details over the case shown leaves the view's picture behind the report as it is; another case
// chosen in its chooser is shown, so the view is drawn again.
TEST_F(ResultCommandsTest, DetailsDrawTheViewAgainOnlyWhenTheChooserChangedTheCase) {
  model.Members[0].Selected = 1;
  window.show();
  window.Bt1CuasoClick();
  QApplication::processEvents();
  const std::uint64_t shown = PicturesComposed();
  ASSERT_GT(shown, 0u) << "the view has its picture";
  for (const auto& [row, drawn] : {std::pair{0, false}, std::pair{1, true}}) {
    SCOPED_TRACE(row);
    const std::uint64_t before = PicturesComposed();
    // The report opens once the chooser is accepted, and is closed.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal->objectName() == QStringLiteral("TfrmQueryThanh_NL")) modal->close();
    });
    closer.start(5);
    EXPECT_TRUE(RunWithChooser("ctNoilucClick", [row = row](TfrmPATai& chooser) {
      Control<QListWidget>(&chooser, "ListBox1")->setCurrentRow(row);
      Click(&chooser, "btDongy");
    }));
    closer.stop();
    QApplication::processEvents();
    EXPECT_EQ(model.CurrentLoadCase, row + 1);
    EXPECT_EQ(PicturesComposed() != before, drawn);
    EXPECT_TRUE(model.ShowLoadDiagram) << "the layers shown before";
  }
}

// A diagram chosen again as it is shown leaves the view's picture as it is; another case, the
// values switched or another diagram is drawn.
TEST_F(ResultCommandsTest, DiagramsDrawTheViewAgainOnlyWhenTheChooserChangedWhatIsShown) {
  window.show();
  window.Bt1CuasoClick();
  QApplication::processEvents();
  ASSERT_GT(PicturesComposed(), 0u) << "the view has its picture";
  struct Case {
    const char* handler;
    int row;
    bool values;
    int component;  // the component list's row, or -1 to leave it
    bool drawn;
  };
  const Case cases[] = {
      {"btBdTaiClick", 0, false, -1, false},     // the load diagram of case 1, as shown
      {"btBdTaiClick", 1, false, -1, true},      // another case
      {"btBdTaiClick", 1, false, -1, false},     // that case again
      {"btBdTaiClick", 1, true, -1, true},       // the values switched on
      {"btBdTaiClick", 1, true, -1, false},      // and again
      {"btBdNLThanhClick", 1, true, 5, true},    // the force diagram instead
      {"btBdTaiClick", 1, true, -1, true},       // the load diagram again
      {"btBdTaiClick", 1, true, -1, false},      // as it is shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.handler) + " row " + std::to_string(c.row));
    const std::uint64_t before = PicturesComposed();
    EXPECT_TRUE(RunWithChooser(c.handler, [&c](TfrmPATai& chooser) {
      Control<QListWidget>(&chooser, "ListBox1")->setCurrentRow(c.row);
      if (c.component >= 0) Control<QComboBox>(&chooser, "ComboBox1")->setCurrentIndex(c.component);
      Control<QAbstractButton>(&chooser, "chGtbd")->setChecked(c.values);
      Click(&chooser, "btDongy");
    }));
    QApplication::processEvents();
    EXPECT_EQ(model.CurrentLoadCase, c.row + 1);
    EXPECT_EQ(model.ShowLoadValues, c.values);
    EXPECT_EQ(PicturesComposed() != before, c.drawn);
  }
}

TEST_F(ResultCommandsTest, ReportOpensTheSolverTextInTheEditor) {
  qvtest::WriteBytes(qvtest::TestHome() / "frame.nlt", "forces\r\n");
  window.RunCommand(QStringLiteral("bcNoilucClick"));
  int editors = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* editor = qobject_cast<TFrmEditText*>(top)) {
      ++editors;
      EXPECT_TRUE(editor->windowTitle().endsWith(QString::fromStdString(model.ModelBaseName) + ".nlt")) << "the name as on disk";
      editor->close();
    }
  }
  EXPECT_EQ(editors, 1);
}

}  // namespace
