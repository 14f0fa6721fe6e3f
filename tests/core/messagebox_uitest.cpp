// The message box, the question box, the drawing generator's message and the Qt reporter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/DxLabel.h"
#include "core/ui/MessageBox.h"

namespace {

using namespace quorvat;

// Runs `action` on the modal box as soon as it is shown.
void OnNextModal(std::function<void(TfmCDBox*)> action) {
  // The zero-delay timer fires only once the event loop runs, and that happens inside the box's
  // own modal loop. So a test must call this before the call that opens the box, and the action
  // then works on whichever modal widget is active at that moment.
  QTimer::singleShot(0, [action] {
    // The cast yields null when the active modal widget is not a TfmCDBox, and the assertion then
    // fails the test instead of acting on it.
    auto* box = qobject_cast<TfmCDBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    action(box);
  });
}

// Sets QUORVAT_BATCH for one test and restores what was there.
class BatchSetting {
 public:
  // Both had_ and saved_ are needed because qgetenv gives an empty array both for an unset
  // variable and for one set to empty. A null value unsets the variable for the test.
  explicit BatchSetting(const char* value) : had_(qEnvironmentVariableIsSet("QUORVAT_BATCH")) {
    saved_ = qgetenv("QUORVAT_BATCH");
    if (value != nullptr) qputenv("QUORVAT_BATCH", value);
    else qunsetenv("QUORVAT_BATCH");
  }
  // Writes the saved value back only if the variable existed before, and otherwise unsets it, so a
  // variable absent before the test is absent after it.
  ~BatchSetting() {
    if (had_) qputenv("QUORVAT_BATCH", saved_);
    else qunsetenv("QUORVAT_BATCH");
  }

 private:
  bool had_;
  QByteArray saved_;
};

// Each test in this fixture runs with QUORVAT_BATCH unset, so the boxes really open windows.
// TearDown puts the language back to Vietnamese, so a test that switches to English does not leave
// it for the next one.
class Boxes : public ::testing::Test {
 protected:
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }
  BatchSetting windows_{nullptr};  // the boxes show windows: not in batch mode
};

TEST_F(Boxes, CaptionsAndButtonsInBothLanguages) {
  SetCurrentLanguage(LanguageEnglish);
  {
    TfmCDMessage message;
    EXPECT_EQ(message.windowTitle(), QStringLiteral("Message"));
    // The "&" in the English texts marks the keyboard accelerator letter of a Qt button.
    EXPECT_EQ(message.BtnOK->text(), QStringLiteral("&Accept"));
    TfmCDQuery query;
    EXPECT_EQ(query.windowTitle(), QStringLiteral("Query"));
    EXPECT_EQ(query.BtnOK->text(), QStringLiteral("&Accept"));
    EXPECT_EQ(query.BtnCancel->text(), QStringLiteral("&No"));
    // BtnBack is read only after SetCancelResult, because a plain question has no such button, as
    // the yes/no/cancel test further on checks.
    query.SetCancelResult();
    EXPECT_EQ(query.BtnBack->text(), QStringLiteral("&Cancel"));
  }
  SetCurrentLanguage(LanguageVietnamese);
  {
    TfmCDMessage message;
    EXPECT_EQ(message.windowTitle(), QStringLiteral("Thông báo"));
    EXPECT_EQ(message.BtnOK->text(), QStringLiteral("Đồng ý"));
    TfmCDQuery query;
    EXPECT_EQ(query.windowTitle(), QStringLiteral("Thông báo"));
    EXPECT_EQ(query.BtnOK->text(), QStringLiteral("Đồng ý"));
    EXPECT_EQ(query.BtnCancel->text(), QStringLiteral("Không"));
    query.SetCancelResult();
    EXPECT_EQ(query.BtnBack->text(), QStringLiteral("Huỷ bỏ"));
  }
}

// The label's top of 5 plus its height of 38 ends at 43, and a 5-pixel gap puts the buttons at 48;
// 48 + 25 gives the box height of 73. Two buttons of 80 with 30 between leave 51 on each side of
// 292, and a single button sits at (292 - 80) / 2 = 106.
TEST_F(Boxes, DesignedSizeForAShortMessage) {
  TfmCDQuery query;
  query.SetMessage(QStringLiteral("Lưu lại?"));
  EXPECT_EQ(query.size(), QSize(292, 73));
  EXPECT_EQ(query._Message->geometry(), QRect(3, 5, 285, 38));
  EXPECT_EQ(query.BtnOK->geometry(), QRect(51, 48, 80, 25));
  EXPECT_EQ(query.BtnCancel->geometry(), QRect(161, 48, 80, 25));
  TfmCDMessage message;
  message.SetMessage(QStringLiteral("Xong"));
  EXPECT_EQ(message.BtnOK->geometry(), QRect(106, 48, 80, 25));
}

// The cases are a long path after a blank, a path with no blank to wrap at, six explicit lines,
// and 2000 characters. For each, the label must be big enough for the text, the box never smaller
// than 292 by 73, and the button 5 pixels under the label and flush with the box bottom.
TEST_F(Boxes, GrowsToShowTheWholeMessage) {
  const QString cases[] = {
      QStringLiteral("Không đọc được tệp /home/engineer/projects/2026/tower-block-a/models/"
                     "TowerBlockA_final_revision_12.QVM"),
      QStringLiteral("/a/very/long/path/without/any/blank/at/all/in/it/that/goes/on/and/on/"
                     "and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/"
                     "and/on/and/on/and/on/and/on/and/on/and/on/and/on/and/on/end.QVM"),
      QStringLiteral("Line one\nLine two\nLine three\nLine four\nLine five\nLine six"),
      QString(2000, QLatin1Char('x')),
  };
  for (const QString& text : cases) {
    TfmCDMessage box;
    box.SetMessage(text);
    const QRect label = box._Message->geometry();
    // The text is measured in the label's width less one pixel on each side, starting at x 1. So
    // needed.right() within label.width() - 1 means no character spills past the label's last
    // column.
    const QRect needed = box._Message->MeasureText(QRect(1, 0, label.width() - 2, label.height()));
    EXPECT_LE(needed.right(), label.width() - 1) << text.toStdString();
    EXPECT_LE(needed.height(), label.height()) << text.toStdString();
    EXPECT_GE(box.width(), 292);
    EXPECT_GE(box.height(), 73);
    // QRect::bottom() is top + height - 1, so label.bottom() + 1 is the first row under the label
    // and the + 5 is the gap.
    EXPECT_EQ(box.BtnOK->geometry().top(), label.bottom() + 1 + 5);
    EXPECT_EQ(box.BtnOK->geometry().bottom(), box.height() - 1);
  }
}

// Each way of answering is tried on a fresh box. Accepting gives result 1, and every way of
// refusing, including closing the window, gives 2.
TEST_F(Boxes, QuestionBoxKeysAndCloseBox) {
  struct Case {
    std::function<void(TfmCDQuery&)> act;
    int result;
  };
  const Case cases[] = {
      {[](TfmCDQuery& b) { QTest::keyClick(&b, Qt::Key_Return); }, 1},
      {[](TfmCDQuery& b) { QTest::keyClick(&b, Qt::Key_Enter); }, 1},
      {[](TfmCDQuery& b) { QTest::keyClick(&b, Qt::Key_Escape); }, 2},
      {[](TfmCDQuery& b) { b.close(); }, 2},
      {[](TfmCDQuery& b) { b.BtnOK->click(); }, 1},
      {[](TfmCDQuery& b) { b.BtnCancel->click(); }, 2},
  };
  for (const Case& c : cases) {
    TfmCDQuery box;
    box.show();
    c.act(box);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), c.result);
  }
}

// Unlike the question box, the message box ignores Escape and stays shown. Only Return or closing
// ends it, with results 1 and 2.
TEST_F(Boxes, MessageBoxIgnoresEscape) {
  TfmCDMessage box;
  box.show();
  QTest::keyClick(&box, Qt::Key_Escape);
  EXPECT_TRUE(box.isVisible());
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), 1);

  TfmCDMessage closed;
  closed.show();
  closed.close();
  EXPECT_FALSE(closed.isVisible());
  EXPECT_EQ(closed.result(), 2);
}

// AskYesNo answers true only for the accepting key; Escape and closing the box both count as no.
TEST_F(Boxes, AskYesNoAnswers) {
  OnNextModal([](TfmCDBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  EXPECT_TRUE(AskYesNo(QStringLiteral("Ghi lại?")));
  OnNextModal([](TfmCDBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_FALSE(AskYesNo(QStringLiteral("Ghi lại?")));
  OnNextModal([](TfmCDBox* box) { box->close(); });
  EXPECT_FALSE(AskYesNo(QStringLiteral("Ghi lại?")));
}

// Here BtnCancel carries the No answer. Escape, closing and the extra BtnBack all mean backing out
// and give Cancel.
TEST_F(Boxes, AskYesNoCancelTellsBackingOutFromNo) {
  using Answer = Reporter::Answer;
  const QString text = QStringLiteral("Ghi lại?");
  OnNextModal([](TfmCDBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  EXPECT_EQ(AskYesNoCancel(text), Answer::Yes);
  OnNextModal([](TfmCDBox* box) { box->BtnCancel->click(); });
  EXPECT_EQ(AskYesNoCancel(text), Answer::No);
  OnNextModal([](TfmCDBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_EQ(AskYesNoCancel(text), Answer::Cancel);
  OnNextModal([](TfmCDBox* box) { box->close(); });
  EXPECT_EQ(AskYesNoCancel(text), Answer::Cancel);
  // Backing out has its own button, beside the other two on the button row.
  QRect ok, no, back;
  // The geometries are copied out inside the action because the box is gone once AskYesNoCancel
  // returns. The captured references stay valid because the locals outlive the call.
  OnNextModal([&](TfmCDBox* box) {
    ASSERT_NE(box->BtnBack, nullptr);
    ok = box->BtnOK->geometry();
    no = box->BtnCancel->geometry();
    back = box->BtnBack->geometry();
    EXPECT_TRUE(box->rect().contains(back));
    box->BtnBack->click();
  });
  EXPECT_EQ(AskYesNoCancel(text), Answer::Cancel);
  // The three buttons must lie left to right as yes, no, back, all on one row.
  EXPECT_LT(ok.right(), no.left());
  EXPECT_LT(no.right(), back.left());
  EXPECT_EQ(back.top(), ok.top());
  // A plain yes/no question has no third button.
  bool third = true;
  OnNextModal([&](TfmCDBox* box) {
    third = box->BtnBack != nullptr;
    box->BtnOK->click();
  });
  EXPECT_TRUE(AskYesNo(text));
  EXPECT_FALSE(third);
}

// The caption follows the current language, here English.
TEST_F(Boxes, ShowMessageBoxShowsTheText) {
  SetCurrentLanguage(LanguageEnglish);
  QString shown, caption;
  OnNextModal([&](TfmCDBox* box) {
    shown = box->_Message->Caption();
    caption = box->windowTitle();
    box->BtnOK->click();
  });
  ShowMessageBox(QStringLiteral("Invalid joint data at line 12"));
  EXPECT_EQ(shown, QStringLiteral("Invalid joint data at line 12"));
  EXPECT_EQ(caption, QStringLiteral("Message"));
}

// Though the language is English, the fatal message keeps the Vietnamese caption and its own exit
// button text.
TEST_F(Boxes, FatalMessageKeepsItsOwnTexts) {
  SetCurrentLanguage(LanguageEnglish);
  QString caption, button;
  OnNextModal([&](TfmCDBox* box) {
    caption = box->windowTitle();
    button = box->BtnOK->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  ShowFatalMessage(QStringLiteral("Không tìm thấy tệp"));
  EXPECT_EQ(caption, QStringLiteral("Thông báo"));
  EXPECT_EQ(button, QStringLiteral("&Thoát"));
}

// BeepCount counts beeps made on activation. The assertion stops the test if the window is never
// activated, since no beep can then be expected.
TEST_F(Boxes, BeepsWhenActivated) {
  TfmCDMessage box;
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  EXPECT_EQ(box.BeepCount(), 1);
}

// This test is not in the fixture, and its setting of "1" turns batch mode on. No call opens a
// window, the question answers false, and the status text and progress reach the sinks set on the
// reporter.
TEST(BoxesInBatchMode, NoWindowAndQuestionsAnswerNo) {
  BatchSetting batch("1");
  QtReporter reporter;
  reporter.ShowMessageBox("Lỗi");  // would block forever if a window were shown
  EXPECT_FALSE(reporter.AskYesNo("Ghi lại?"));
  ShowFatalMessage(QStringLiteral("Lỗi"));

  std::string status;
  int progress = -1;
  reporter.SetStatusSink([&status](const std::string& text) { status = text; });
  reporter.SetProgressSink([&progress](int percent) { progress = percent; });
  reporter.SetStatusText("Đang tính");
  reporter.SetProgress(40);
  EXPECT_EQ(status, "Đang tính");
  EXPECT_EQ(progress, 40);
}

// While a redirect is set, both the reporter's calls and the free ShowFatalMessage go to the
// recording reporter. Its answers list supplies true for the one question, and the redirect is
// cleared again before the checks so it does not reach later tests.
TEST(BoxesRedirected, GoToTheRecordingReporter) {
  qvtest::RecordingReporter recording;
  recording.answers = {true};
  SetBoxRedirect(&recording);
  QtReporter reporter;
  reporter.ShowMessageBox("Một");
  EXPECT_TRUE(reporter.AskYesNo("Hai?"));
  ShowFatalMessage(QStringLiteral("Ba"));
  SetBoxRedirect(nullptr);
  EXPECT_EQ(recording.messages, (std::vector<std::string>{"Một", "Ba"}));
  EXPECT_EQ(recording.questions, (std::vector<std::string>{"Hai?"}));
}

}  // namespace
