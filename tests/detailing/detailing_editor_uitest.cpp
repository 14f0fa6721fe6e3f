// The detailing editor from its command in the installed program: the copy in and back, the
// dialog's layout, exit handlers on focus-out, OK staying open on a bad field, and the painted
// strip and sketch probed at a few pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTest>

#include "DetailingMembers.h"
#include "DrawingModeFixture.h"
#include "common/ProgramWindow.h"
#include "detailing/ui/DetailingEditorDialog.h"
#include "detailing/ui/DetailingEditorWidgets.h"
#include "detailing/ui/SpanSketchPainting.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "core/ui/MessageBox.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/ReinforcementTexts.h"

using namespace quorvat;
using qvtest::AddMark;
using qvtest::Click;
using qvtest::Control;
using qvtest::Text;
using qvtest::Type;

namespace {

class DetailingEditorCommandTest : public qvtest::DrawingModeTest {
 protected:
  void SetUp() override {
    DrawingModeTest::SetUp();
    model.BarsArranged = true;
    TDetailingMember beam = qvtest::Member("D1", 2);
    AddMark(beam, 4, 1, 4, 1, 1);
    model.DetailingMembers.Add(beam);
    model.DetailingMembers.Add(qvtest::Member("D2", 1, false));
  }
  QString Run(std::function<void(TfrmSuaBV&)> drive) {
    return qvtest::RunWithDialog<TfrmSuaBV>(window, "MnSuaBVClick", std::move(drive));
  }
};

TEST_F(DetailingEditorCommandTest, WithoutMembersTheCommandOnlySaysSo) {
  model.DetailingMembers.Clear();
  window.RunCommand(QStringLiteral("MnSuaBVClick"));
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"No Member Define or Select"});
}

TEST_F(DetailingEditorCommandTest, OkBringsTheChangesBackAndMarksTheModel) {
  const QString status = Run([](TfrmSuaBV& dialog) {
    // The Part's 545 x 451 grown by the required areas' line below the buttons, which is seen.
    EXPECT_EQ(dialog.size(), QSize(545, 472));
    const QLabel* areas = Control<QLabel>(&dialog, "RequiredAreas");
    EXPECT_TRUE(areas->isVisible());
    EXPECT_TRUE(dialog.rect().contains(areas->geometry())) << areas->geometry().y();
    EXPECT_FALSE(areas->text().isEmpty());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Member before creating drawing"));
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBox")->count(), 2);
    EXPECT_EQ(Control<QWidget>(&dialog, "PaintBox")->size(), QSize(532, 40));
    EXPECT_EQ(Control<QWidget>(&dialog, "Image")->size(), QSize(532, 204));
    EXPECT_TRUE(Control<QWidget>(&dialog, "Image1")->isVisible());
    QLineEdit* spacing = Control<QLineEdit>(&dialog, "EdKC1");
    EXPECT_EQ(spacing->pos(), QPoint(149, 157));
    EXPECT_EQ(spacing->text(), QStringLiteral("150"));
    // The exit handler runs when the focus leaves the field.
    spacing->setFocus();
    spacing->setText(QStringLiteral("100"));
    Control<QLineEdit>(&dialog, "EdKC2")->setFocus();
    EXPECT_EQ(dialog.Editor().StripSpans().size(), 2u);
    Click(&dialog, "BtnOK");
  });
  EXPECT_EQ(status, QStringLiteral("Edit Member before "));
  EXPECT_EQ(window.StatusText(), QString());
  EXPECT_TRUE(model.ModelModified);
  EXPECT_DOUBLE_EQ(model.DetailingMembers[1].Spans[0].Stirrups[0].StirrupSpacing, 10.0);
}

TEST_F(DetailingEditorCommandTest, OkWithoutChangeLeavesTheModelUnmarked) {
  Run([](TfrmSuaBV& dialog) { Click(&dialog, "BtnOK"); });
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(model.DetailingMembers.Count(), 2);
}

TEST_F(DetailingEditorCommandTest, OkStaysOpenOnABadFieldAndCancelUndoesEverything) {
  Run([this](TfrmSuaBV& dialog) {
    ASSERT_TRUE(Control<QLineEdit>(&dialog, "EdDK2")->isVisibleTo(&dialog));
    Type(&dialog, "EdDK2", "ab");
    Click(&dialog, "BtnOK");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reporter.messages, std::vector<std::string>{"Invalid data"});
    EXPECT_EQ(dialog.focusWidget(), Control<QLineEdit>(&dialog, "EdDK2"));
    Type(&dialog, "EdDK2", "16");
    // Deleting both members keeps the dialog open, so Cancel can still undo it.
    Click(&dialog, "BtnXoa");
    Click(&dialog, "BtnXoa");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Control<QListWidget>(&dialog, "ListBox")->count(), 0);
    Click(&dialog, "BtnCancel");
  });
  EXPECT_EQ(model.DetailingMembers.Count(), 2);
  EXPECT_EQ(model.DetailingMembers[1].Marks[0].DiameterIndex, 4);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(DetailingEditorCommandTest, NotArrangedMessageShowsOnceWhateverActivatesTheDialog) {
  model.DetailingMembers[1].Arranged = 0;
  Run([this](TfrmSuaBV& dialog) {
    EXPECT_EQ(reporter.messages.size(), 1u);
    // Shown and activated again, as when a message box over it closes.
    QShowEvent show;
    QApplication::sendEvent(&dialog, &show);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&dialog, &activate);
    QApplication::processEvents();
    EXPECT_EQ(reporter.messages.size(), 1u);
    // A strip click on a blank member changes nothing.
    QTest::mouseClick(Control<QWidget>(&dialog, "PaintBox"), Qt::LeftButton, {}, QPoint(100, 25));
    EXPECT_EQ(dialog.Editor().SelectedSpan(), 0);
    Control<QListWidget>(&dialog, "ListBox")->setCurrentRow(1);
    EXPECT_TRUE(dialog.Editor().ShownArranged());
    EXPECT_TRUE(Control<QWidget>(&dialog, "Image3")->isVisible());
    EXPECT_FALSE(Control<QLineEdit>(&dialog, "Edit7")->isEnabled());
  });
}

TEST_F(DetailingEditorCommandTest, StripClickPicksTheSpan) {
  Run([](TfrmSuaBV& dialog) {
    QTest::mouseClick(Control<QWidget>(&dialog, "PaintBox"), Qt::LeftButton, {}, QPoint(400, 25));
    EXPECT_EQ(dialog.Editor().SelectedSpan(), 2);
    EXPECT_EQ(dialog.Editor().Sketch()->Layout, SketchLayout::LastSupported);
  });
}

// On OK the bars edited by hand are checked as Arrange checks them, both ways, and the dialog
// closes as ever: a beam whose bottom corners 2 x 22 mm (7.60 cm2) are made 16 mm (4.02 cm2), where
// its thirds keep 6.09, 6.57 and 6.09 cm2 asked, is left out and each place named with what it asks
// and lays; given 22 mm again it is drawn again. The dialog shows its required areas' line. In both
// languages; with QUORVAT_SCREENSHOTS set to a folder, pictures of the dialog and the message.
TEST_F(DetailingEditorCommandTest, OkChecksTheEditedBarsBothWaysAndNamesThePlacesShort) {
  model.DetailingMembers.Clear();
  TDetailingMember beam = qvtest::Member("D1", 1);
  AddMark(beam, 1, 1, 9, 1, 1);  // 2 x 22 mm at the bottom
  AddMark(beam, 3, 1, 6, 1, 1);  // 2 x 16 mm on top
  const double asked[3] = {6.09, 6.57, 6.09};
  for (std::size_t t = 0; t < 3; ++t) {
    beam.Spans[0].Face1[t].RequiredArea = asked[t];
    beam.Spans[0].Face2[t].RequiredArea = 2.0;
  }
  model.DetailingMembers.Add(beam);
  model.DetailingMembers[1].Decisions = DecideDrawing(model, model.DetailingMembers[1], StanceIndex(model));
  const QByteArray folder = qgetenv("QUORVAT_SCREENSHOTS");
  for (const int language : {LanguageVietnamese, LanguageEnglish}) {
    SwitchLanguage(language);
    const QString tag = language == LanguageEnglish ? QStringLiteral("en") : QStringLiteral("vi");
    for (const char* diameter : {"16", "22"}) {
      reporter.messages.clear();
      Run([&](TfrmSuaBV& dialog) {
        const QLabel* areas = Control<QLabel>(&dialog, "RequiredAreas");
        EXPECT_TRUE(areas->isVisible());
        EXPECT_NE(areas->text().indexOf(QStringLiteral("6.57")), -1) << areas->text().toStdString();
        Type(&dialog, "EdDK6", diameter);
        if (!folder.isEmpty()) dialog.grab().save(QString::fromUtf8(folder) + "/editor_" + tag + "_" + diameter + ".png");
        Click(&dialog, "BtnOK");
        EXPECT_FALSE(dialog.isVisible());
      });
      ASSERT_EQ(reporter.messages.size(), 1u) << diameter;
      const std::string& said = reporter.messages[0];
      if (!folder.isEmpty()) {
        TfmCDMessage box;
        box.SetMessage(QString::fromStdString(said));
        box.show();
        box.grab().save(QString::fromUtf8(folder) + "/edited_" + tag + "_" + diameter + ".png");
      }
      EXPECT_EQ(said.rfind(GetText(ReinforcementText::EditedHeading), 0), 0u) << said;
      const TDetailingMember& edited = model.DetailingMembers[1];
      if (std::string(diameter) == "16") {
        EXPECT_EQ(edited.Arranged, MemberSteelShort);
        EXPECT_NE(said.find(FormatText(ReinforcementText::EditedLeftOut, {"D1"})), std::string::npos) << said;
        for (int t = 1; t <= 3; ++t) {
          const std::string line = FormatText(ReinforcementText::ShortThird,
                                              {"D1", "1", std::to_string(t), GetText(ReinforcementText::FaceBottom),
                                               FixedText(asked[t - 1], 2), "4.02"});
          EXPECT_NE(said.find(line), std::string::npos) << line << "\nin\n" << said;
        }
      } else {
        EXPECT_EQ(edited.Arranged, MemberArranged);
        EXPECT_NE(said.find(FormatText(ReinforcementText::EditedDrawnAgain, {"D1"})), std::string::npos) << said;
      }
    }
  }
  SwitchLanguage(LanguageEnglish);
}

// A few pixels of the painted sketch and strip.
TEST(DetailingEditorPainting, SketchAndStripPixels) {
  TDetailingMember beam = qvtest::Member("B", 2);
  const SketchPlan plan = PlanSketch(beam, 1, 1);
  QImage image(SketchWidth, SketchHeight, QImage::Format_RGB32);
  {
    QPainter painter(&image);
    PaintSpanSketch(painter, &plan);
  }
  const struct {
    int x, y;
    QColor colour;
  } probes[] = {
      {250, 55, Qt::red},                  // top bar
      {250, 95, Qt::red},                  // bottom bar
      {20, 80, QColor(0, 255, 255)},       // supported left end's outer face
      {250, 50, QColor(0, 255, 255)},      // beam top edge
      {250, 130, Qt::black},               // nothing below the beam there
      {300, 5, Qt::black},
  };
  for (const auto& p : probes) EXPECT_EQ(image.pixelColor(p.x, p.y), p.colour) << p.x << "," << p.y;

  // The strip: the selected first span lime, the second red, a support triangle aqua.
  DetailingEditor::Members members;
  members.Add(beam);
  qvtest::RecordingReporter reporter;
  DetailingEditor editor(members, 1, reporter);
  editor.Open();
  QImage strip(532, 40, QImage::Format_RGB32);
  {
    QPainter painter(&strip);
    PaintSpanStrip(painter, editor);
  }
  EXPECT_EQ(strip.pixelColor(100, 25), QColor(0, 255, 0));
  EXPECT_EQ(strip.pixelColor(400, 25), QColor(255, 0, 0));
  EXPECT_EQ(strip.pixelColor(265, 33), QColor(0, 255, 255));
  EXPECT_EQ(strip.pixelColor(400, 5), QColor(0, 0, 0));
}

}  // namespace
