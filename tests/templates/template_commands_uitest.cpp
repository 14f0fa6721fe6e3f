// The Library and Grids commands on the screen, run from the installed program: the chooser, the
// template dialogs with their keys and refusals, the grid dialog, and the views fitted afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>

#include "ProgramInstall.h"
#include "common/ProgramWindow.h"
#include "common/FormControls.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "shell/ui/MainWindow.h"
#include "templates/ui/GridLinesDialog.h"
#include "templates/ui/SpaceFrameDialog.h"
#include "templates/ui/TemplateChooser.h"
#include "templates/ui/TemplateDialogs.h"
#include "templates/TemplateTexts.h"

using namespace quorvat;

namespace {

using qvtest::Click;
using qvtest::Control;
using qvtest::Text;
using qvtest::Type;

class TemplateCommandsTest : public qvtest::ProgramWindowTest {
 protected:
  // Works the modal dialog of type Dialog shown next with `drive`; one still open afterwards is
  // cancelled. Answers a flag that tells whether it was driven.
  template <typename Dialog>
  std::shared_ptr<bool> Next(std::function<void(Dialog&)> drive) {
    auto driven = std::make_shared<bool>(false);
    QTimer::singleShot(0, [this, drive, driven] {
      auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      *driven = true;
      statusWhileShown = window.StatusText();
      drive(*dialog);
      if (dialog->isVisible()) dialog->done(2);
    });
    return driven;
  }

  // The Library command choosing the picture `button`, then `drive` on the template's dialog.
  template <typename Dialog>
  void RunTemplate(const char* button, std::function<void(Dialog&)> drive) {
    std::shared_ptr<bool> inner;
    const auto chooser = Next<TfrmTVKC>([&](TfrmTVKC& form) {
      inner = Next<Dialog>(drive);
      Click(&form, button);
    });
    window.RunCommand(QStringLiteral("MnThuvienKCClick"));
    EXPECT_TRUE(*chooser);
    ASSERT_TRUE(inner);
    EXPECT_TRUE(*inner) << button;
  }
};

TEST_F(TemplateCommandsTest, CancellingTheChooserLeavesItsStatusAndOpensNoView) {
  qvtest::ModelBuilder(model).Joint(1, 0, 0, 0);
  const auto driven = Next<TfrmTVKC>([](TfrmTVKC& form) { Click(&form, "BtnCancel"); });
  window.RunCommand(QStringLiteral("MnThuvienKCClick"));
  EXPECT_TRUE(*driven);
  EXPECT_EQ(statusWhileShown, UiText(1231));
  EXPECT_EQ(window.StatusText(), UiText(1231));
  EXPECT_EQ(window.ViewWindowCount(), 0);
  EXPECT_EQ(model.Nodes.size(), 1u);
}

TEST_F(TemplateCommandsTest, PortalFrameBuiltFittedAndRemembered) {
  RunTemplate<TfrmTVKI2>("BtnTV1", [](TfrmTVKI2& form) {
    EXPECT_EQ(Text(&form, "Edit1"), "0");
    EXPECT_EQ(Text(&form, "Edit4"), "1");
    Type(&form, "Edit1", "12");
    Type(&form, "Edit2", "5");
    Type(&form, "Edit3", "7");
    Type(&form, "Edit4", "2");
    Click(&form, "BtnOK");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), 1);
  });
  EXPECT_EQ(model.Nodes.size(), 8u);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(window.ViewWindowCount(), 1);  // opened to show the new frame
  // What was built stays in the status line.
  EXPECT_EQ(window.StatusText(), QStringLiteral("Template built: the model has 8 joints and %1 frames.")
                                     .arg(model.Members.size()));

  RunTemplate<TfrmTVKI2>("BtnTV1", [](TfrmTVKI2& form) {
    EXPECT_EQ(Text(&form, "Edit1"), "12");
    EXPECT_EQ(Text(&form, "Edit3"), "7");
    EXPECT_EQ(Text(&form, "Edit4"), "1");
    // Esc cancels.
    QTest::keyClick(Control<QLineEdit>(&form, "Edit2"), Qt::Key_Escape);
    EXPECT_EQ(form.result(), 2);
  });
  EXPECT_EQ(model.Nodes.size(), 8u);
}

TEST_F(TemplateCommandsTest, EnterInAFieldRunsOk) {
  RunTemplate<TfrmTVDanHT>("BtnTV6", [](TfrmTVDanHT& form) {
    EXPECT_EQ(Text(&form, "Edit4"), "3.6");
    Control<QRadioButton>(&form, "RadioButton2")->setChecked(true);
    Type(&form, "Edit2", "1");
    QTest::keyClick(Control<QLineEdit>(&form, "Edit3"), Qt::Key_Return);
    EXPECT_EQ(form.result(), 1);
  });
  EXPECT_EQ(model.Nodes.size(), 9u);
  EXPECT_EQ(model.Members.size(), 15u);
}

TEST_F(TemplateCommandsTest, RefusalsLeaveTheModel) {
  qvtest::ModelBuilder(model).Joint(1, 0, 0, 0);
  model.LoadCaseCount = 1;
  // A text that is no number keeps the dialog open.
  RunTemplate<TfrmTVDanTG>("BtnTV4", [this](TfrmTVDanTG& form) {
    Type(&form, "Edit3", "3m");
    Click(&form, "BtnOK");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(reporter.messages, (std::vector<std::string>{WrongDataText}));
  });
  // Too few panels closes it with the message.
  RunTemplate<TfrmTVDanTG>("BtnTV4", [this](TfrmTVDanTG& form) {
    EXPECT_EQ(Text(&form, "Edit3"), "3");  // the defaults again
    Type(&form, "Edit2", "1");
    Click(&form, "BtnOK");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(reporter.messages.back(), GetText(17205));
  });
  EXPECT_EQ(model.Nodes.size(), 1u);
  EXPECT_EQ(model.LoadCaseCount, 1);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(TemplateCommandsTest, SpaceFrameFromTheChooser) {
  model.LoadCaseCount = 2;
  RunTemplate<TfrmTVThanh>("BtnTV3", [](TfrmTVThanh& form) {
    Type(&form, "EdTen", "1");
    Type(&form, "EdSoluong", "2");
    Type(&form, "EdTongKc", "12");
    Click(&form, "BitBtThem");
    EXPECT_EQ(Control<QListWidget>(&form, "ListBox")->count(), 2);
    EXPECT_EQ(Text(&form, "EdTen"), "3");
    Control<QRadioButton>(&form, "RadioZ")->click();
    EXPECT_EQ(Control<QListWidget>(&form, "ListBox")->count(), 0);
    Type(&form, "EdTongKc", "3.6");
    QTest::keyClick(Control<QLineEdit>(&form, "EdTongKc"), Qt::Key_Return);  // Enter adds
    EXPECT_EQ(Control<QListWidget>(&form, "ListBox")->count(), 1);
    Click(&form, "BtnOK");
    EXPECT_EQ(form.result(), 1);
  });
  EXPECT_EQ(model.Nodes.size(), 6u);
  EXPECT_EQ(model.Members.size(), 5u);
  EXPECT_EQ(model.LoadCaseCount, 2);
  EXPECT_EQ(model.GridPoints.size(), 6u);

  // The next opening shows the template entered.
  RunTemplate<TfrmTVThanh>("BtnTV3", [](TfrmTVThanh& form) {
    EXPECT_EQ(Control<QListWidget>(&form, "ListBox")->count(), 2);
    EXPECT_EQ(form.Editor().Axes()[2].Count, 1);
  });
}

TEST_F(TemplateCommandsTest, GridLinesAppliedOnOkOnly) {
  qvtest::ModelBuilder(model).Joint(1, 0, 0, 0);
  auto addLines = [](TfrmHeluoi& form, const char* count, const char* total) {
    Type(&form, "EdSoluong", count);
    Type(&form, "EdTongKc", total);
    Click(&form, "BitBtThem");
  };
  // Cancel after switching axes leaves the tables.
  auto driven = Next<TfrmHeluoi>([&](TfrmHeluoi& form) {
    addLines(form, "2", "10");
    Control<QRadioButton>(&form, "RadioY")->click();
    Click(&form, "BtnCancel");
  });
  window.RunCommand(QStringLiteral("MnHeluoiClick"));
  EXPECT_TRUE(*driven);
  EXPECT_EQ(statusWhileShown, UiText(1232));
  EXPECT_EQ(model.GridCount, (std::array<int, 3>{0, 0, 0}));
  EXPECT_FALSE(model.ModelModified);

  driven = Next<TfrmHeluoi>([&](TfrmHeluoi& form) {
    addLines(form, "2", "10");
    Control<QRadioButton>(&form, "RadioY")->click();
    addLines(form, "1", "4");
    // Modify acts on the row clicked.
    Control<QListWidget>(&form, "ListBox")->setCurrentRow(0);
    emit Control<QListWidget>(&form, "ListBox")->itemClicked(Control<QListWidget>(&form, "ListBox")->item(0));
    EXPECT_EQ(Text(&form, "EdTongKc"), "4.00");
    Type(&form, "EdTongKc", "6");
    Click(&form, "BitBtSua");
    Click(&form, "BtnOK");
  });
  window.RunCommand(QStringLiteral("MnHeluoiClick"));
  EXPECT_EQ(model.GridCount, (std::array<int, 3>{2, 1, 0}));
  EXPECT_EQ(model.GridSpacing[1][1], 6.0);
  EXPECT_EQ(model.GridPoints.size(), 6u);
  EXPECT_EQ(model.ModelPlane, "XY");
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(window.StatusText(), QString());
}

// The grid dialog's axis-name labels are shown in the interface's language.
TEST_F(TemplateCommandsTest, GridAxisLabelsFollowTheLanguage) {
  const int language = CurrentLanguage();
  qvtest::ModelBuilder(model).Joint(1, 0, 0, 0);
  for (const auto& [lang, name, first] :
       {std::tuple{LanguageEnglish, "Axis Label", "Axis label at position 0"},
        std::tuple{LanguageVietnamese, "Tên trục", "Tên trục vị trí 0"}}) {
    SetCurrentLanguage(lang);
    QStringList shown;
    auto driven = Next<TfrmHeluoi>([&](TfrmHeluoi& form) {
      for (const char* label : {"Head4", "Label4", "Label5"}) shown << form.findChild<QLabel*>(label)->text();
      Click(&form, "BtnCancel");
    });
    window.RunCommand(QStringLiteral("MnHeluoiClick"));
    EXPECT_TRUE(*driven);
    EXPECT_EQ(shown, (QStringList{QString::fromUtf8(name), QString::fromUtf8(name), QString::fromUtf8(first)}));
  }
  SetCurrentLanguage(language);
}

// Esc in any of the template dialogs closes it as Cancel does, after something was typed or
// added in it, and the model stays as it was.
TEST_F(TemplateCommandsTest, EscCancelsEveryTemplateDialog) {
  qvtest::ModelBuilder b(model);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 4, 0, 0);
  b.Member(1, 1, 2);
  model.LoadCaseCount = 1;
  struct Case {
    const char* command;
    const char* button;  // the chooser's picture; none for the chooser itself and the grid
    const char* field;   // typed into, then Esc there; none: Esc to the dialog
    const char* add;     // clicked after typing, when the dialog has one
  };
  const Case cases[] = {
      {"MnThuvienKCClick", nullptr, nullptr, nullptr},  // the chooser
      {"MnThuvienKCClick", "BtnTV1", "Edit1", nullptr},
      {"MnThuvienKCClick", "BtnTV2", "Edit1", nullptr},
      {"MnThuvienKCClick", "BtnTV3", "EdTongKc", "BitBtThem"},
      {"MnThuvienKCClick", "BtnTV4", "Edit1", nullptr},
      {"MnThuvienKCClick", "BtnTV5", "Edit1", nullptr},
      {"MnThuvienKCClick", "BtnTV6", "Edit1", nullptr},
      {"MnHeluoiClick", nullptr, "EdTongKc", "BitBtThem"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.command) + " " + (c.button ? c.button : "");
    bool closedByEsc = false;
    const auto escape = [&](QDialog& form) {
      if (c.field) {
        Type(&form, c.field, "6");
        if (c.add) Click(&form, c.add);
        QTest::keyClick(Control<QLineEdit>(&form, c.field), Qt::Key_Escape);
      } else {
        QTest::keyClick(&form, Qt::Key_Escape);
      }
      closedByEsc = !form.isVisible() && form.result() == 2;
    };
    if (c.button) {
      RunTemplate<QDialog>(c.button, escape);
    } else {
      const auto driven = Next<QDialog>(escape);
      window.RunCommand(QString::fromLatin1(c.command));
      EXPECT_TRUE(*driven) << what;
    }
    EXPECT_TRUE(closedByEsc) << what;
    EXPECT_EQ(model.Nodes.size(), 2u) << what;
    EXPECT_EQ(model.Members.size(), 1u) << what;
    EXPECT_EQ(model.GridCount, (std::array<int, 3>{0, 0, 0})) << what;
    EXPECT_TRUE(model.GridPoints.empty()) << what;
    EXPECT_EQ(model.LoadCaseCount, 1) << what;
    EXPECT_FALSE(model.ModelModified) << what;
  }
}

TEST_F(TemplateCommandsTest, GridOnOneAxisIsClearedWithAMessage) {
  const auto driven = Next<TfrmHeluoi>([](TfrmHeluoi& form) {
    Type(&form, "EdTongKc", "5");
    Click(&form, "BitBtThem");
    Type(&form, "EdTen", "9");
    Click(&form, "BitBtXoa");  // outside the lines: refused
    Click(&form, "BtnOK");
  });
  window.RunCommand(QStringLiteral("MnHeluoiClick"));
  EXPECT_TRUE(*driven);
  EXPECT_EQ(reporter.messages, (std::vector<std::string>{FormatText(TextId::GridPositionOutside, {"1"}),
                                                         GetText(TextId::GridCleared)}));
  EXPECT_EQ(model.GridCount, (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(model.GridPoints.size(), 1u);
  EXPECT_EQ(window.ViewWindowCount(), 1);  // no joints: the views are fitted to the grid
}

}  // namespace
