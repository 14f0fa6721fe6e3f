// The four member-load dialogs on the screen: their forms (tab order, focus, lists, column heads),
// the fields read into the stored entry, the distance modes, the refusals and where the focus
// goes after them, and the commands that open them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "ProgramInstall.h"
#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "common/FormControls.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "loads/LoadTexts.h"
#include "loads/ui/FourPointLoadDialog.h"
#include "loads/ui/SelfWeightDialog.h"
#include "loads/ui/UniformLoadDialog.h"
#include "shell/ui/MainWindow.h"

using namespace quorvat;

namespace {

using qvtest::Click;
using qvtest::Control;
using qvtest::Type;
QString FocusName(QWidget* form) { return form->focusWidget() != nullptr ? form->focusWidget()->objectName() : QString(); }

// The names of the widgets the Tab key visits from `first`, `count` of them.
std::vector<QString> TabChain(QWidget* first, int count) {
  std::vector<QString> names;
  for (QWidget* w = first; static_cast<int>(names.size()) < count; w = w->nextInFocusChain())
    if (w->focusPolicy() & Qt::TabFocus) names.push_back(w->objectName());
  return names;
}

class MemberLoadDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetBoxRedirect(&reporter);
    SwitchLanguage(LanguageEnglish);
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 5, 0, 0);  // member 1: length 5
    build.Joint(3, 5, 0, 0);  // member 2: no length
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
    model.LoadCaseCount = 2;
    model.LoadCaseNames[1] = "DEAD";
    model.CurrentLoadCase = 1;
    model.Members[0].Selected = 1;
  }
  void TearDown() override {
    SetBoxRedirect(nullptr);
    SetCurrentLanguage(LanguageVietnamese);
  }

  const TMemberLoadBlock& Block(int member, int loadCase = 1) const {
    return model.Members[static_cast<std::size_t>(member)].UserLoads.Get(loadCase);
  }

  qvtest::RecordingReporter reporter;
  Model model;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
};

}  // namespace

TEST_F(MemberLoadDialogsTest, FormsOpenOnTheirFirstFieldWithTheirListsAndTabOrder) {
  const QString blanks27(27, QLatin1Char(' '));
  {
    TfrmTTTT dialog(model, edit);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Frame Static Loads (Point Loads)");
    EXPECT_EQ(FocusName(&dialog), "Edit1");
    auto* cases = Control<QComboBox>(&dialog, "ComboBox1");
    EXPECT_EQ(cases->itemText(0), " DEAD");
    EXPECT_EQ(cases->itemText(1), blanks27 + "2");
    auto* directions = Control<QComboBox>(&dialog, "ComboBox2");
    ASSERT_EQ(directions->count(), 6);
    EXPECT_EQ(directions->itemText(2), QString(14, QLatin1Char(' ')) + "3 ");
    EXPECT_EQ(directions->currentIndex(), 0);
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "RadioButton1")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(&dialog, "RadioButton3")->isChecked());
    EXPECT_EQ(Control<QLineEdit>(&dialog, "Edit4")->text(), "1");
    EXPECT_EQ(TabChain(Control<QLineEdit>(&dialog, "Edit1"), 9),
              (std::vector<QString>{"Edit1", "Edit5", "Edit2", "Edit6", "Edit3", "Edit7", "Edit4", "Edit8", "RadioButton3"}));
  }
  {
    TfrmTTHT dialog(model, edit);
    dialog.show();
    EXPECT_EQ(FocusName(&dialog), "Edit1");
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox1")->itemText(1), blanks27 + "2");
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox2")->itemText(5), blanks27 + "Z");
    EXPECT_EQ(dialog.findChild<QRadioButton*>("RadioButton1"), nullptr) << "no forces or moments";
    EXPECT_EQ(TabChain(Control<QLineEdit>(&dialog, "Edit1"), 9),
              (std::vector<QString>{"Edit1", "Edit5", "Edit2", "Edit6", "Edit3", "Edit7", "Edit4", "Edit8", "RadioButton3"}));
  }
  {
    TfrmTTPB dialog(model, edit);
    dialog.show();
    EXPECT_EQ(FocusName(&dialog), "Edit1");
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox1")->itemText(1), QString(22, QLatin1Char(' ')) + "2");
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox2")->itemText(0), "Local");
    EXPECT_EQ(Control<QLabel>(&dialog, "Label9")->text(), "3");
    EXPECT_EQ(TabChain(Control<QComboBox>(&dialog, "ComboBox2"), 9),
              (std::vector<QString>{"ComboBox2", "Edit1", "Edit2", "Edit5", "Edit6", "Edit7", "RadioButton3", "RadioButton4",
                                    "ComboBox1"}));
  }
  {
    TfrmTTBT dialog(model, edit);
    dialog.show();
    EXPECT_EQ(FocusName(&dialog), "Edit1");
    EXPECT_EQ(Control<QComboBox>(&dialog, "ComboBox1")->itemText(1), blanks27 + "2");
    EXPECT_EQ(TabChain(Control<QLineEdit>(&dialog, "Edit1"), 4), (std::vector<QString>{"Edit1", "Edit2", "Edit3", "ComboBox1"}));
  }
}

TEST_F(MemberLoadDialogsTest, TheUniformDirectionSetsTheColumnHeadsAndFollowsTheLanguage) {
  TfrmTTPB dialog(model, edit);
  dialog.show();
  auto* direction = Control<QComboBox>(&dialog, "ComboBox2");
  const auto heads = [&] {
    return Control<QLabel>(&dialog, "Label3")->text() + Control<QLabel>(&dialog, "Label4")->text() +
           Control<QLabel>(&dialog, "Label9")->text();
  };
  EXPECT_EQ(heads(), "123");
  direction->setCurrentIndex(1);
  dialog.ComboBox2Change();
  EXPECT_EQ(heads(), "XYZ");
  SwitchLanguage(LanguageVietnamese);
  EXPECT_EQ(direction->itemText(0), QStringLiteral("Địa phương"));
  EXPECT_EQ(direction->itemText(1), QStringLiteral("Tổng thể"));
  EXPECT_EQ(heads(), "XYZ");
  SwitchLanguage(LanguageEnglish);
  EXPECT_EQ(direction->itemText(1), "Global");
}

TEST_F(MemberLoadDialogsTest, TheDistanceModesRefillWhateverWasTyped) {
  TfrmTTTT points(model, edit);
  points.show();
  for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4"}) Type(&points, field, "7");
  Control<QRadioButton>(&points, "RadioButton4")->click();
  for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4"}) EXPECT_EQ(Control<QLineEdit>(&points, field)->text(), "0");
  Type(&points, "Edit2", "3");
  Control<QRadioButton>(&points, "RadioButton3")->click();
  EXPECT_EQ(Control<QLineEdit>(&points, "Edit1")->text(), "0.00");
  EXPECT_EQ(Control<QLineEdit>(&points, "Edit2")->text(), "0.25");
  EXPECT_EQ(Control<QLineEdit>(&points, "Edit3")->text(), "0.75");
  EXPECT_EQ(Control<QLineEdit>(&points, "Edit4")->text(), "1.00");
  EXPECT_EQ(FocusName(&points), "Edit1");

  TfrmTTPB uniform(model, edit);
  uniform.show();
  Type(&uniform, "Edit2", "0.4");
  Control<QRadioButton>(&uniform, "RadioButton4")->click();
  EXPECT_EQ(Control<QLineEdit>(&uniform, "Edit1")->text() + Control<QLineEdit>(&uniform, "Edit2")->text(), "00");
  Control<QRadioButton>(&uniform, "RadioButton3")->click();
  EXPECT_EQ(Control<QLineEdit>(&uniform, "Edit1")->text() + Control<QLineEdit>(&uniform, "Edit2")->text(), "01");
}

TEST_F(MemberLoadDialogsTest, TheFieldsAreReadIntoTheStoredEntry) {
  struct Case {
    const char* what;
    std::function<QDialog*()> open;
    std::function<void(QDialog&)> fill;
    int type;
    std::array<double, 8> stored;
  };
  const auto fields = [](QDialog& d, std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [field, text] : texts) Type(&d, field, QString::fromUtf8(text));
  };
  const auto choose = [](QDialog& d, const char* list, int index) { Control<QComboBox>(&d, list)->setCurrentIndex(index); };
  const Case cases[] = {
      {"forces along Z", [&] { return new TfrmTTTT(model, edit); },
       [&](QDialog& d) {
         choose(d, "ComboBox2", 5);
         fields(d, {{"Edit1", "0.5"}, {"Edit2", "0.25"}, {"Edit3", "0.75"}, {"Edit4", "1"}, {"Edit5", "10"}});
       },
       9, {0.5, 10, 0.25, 0, 0.75, 0, 1, 0}},
      {"moments about 2", [&] { return new TfrmTTTT(model, edit); },
       [&](QDialog& d) {
         Control<QRadioButton>(&d, "RadioButton2")->setChecked(true);
         choose(d, "ComboBox2", 1);
         fields(d, {{"Edit6", "4"}});
       },
       5, {0, 0, 0.25, 4, 0.75, 0, 1, 0}},
      {"trapezoid along Y", [&] { return new TfrmTTHT(model, edit); },
       [&](QDialog& d) {
         choose(d, "ComboBox2", 4);
         fields(d, {{"Edit6", "-3"}, {"Edit7", "-3"}});
       },
       19, {0, 0, 0.25, -3, 0.75, -3, 1, 0}},
      {"uniform local", [&] { return new TfrmTTPB(model, edit); }, [&](QDialog& d) { fields(d, {{"Edit6", "-2"}}); },
       13, {0, 0, 1, -2, 0, 0, 0, 0}},
      {"uniform global by lengths", [&] { return new TfrmTTPB(model, edit); },
       [&](QDialog& d) {
         choose(d, "ComboBox2", 1);
         Control<QRadioButton>(&d, "RadioButton4")->click();
         fields(d, {{"Edit1", "1"}, {"Edit2", "4"}, {"Edit7", "-1.5"}});
       },
       14, {0.2, 0, 0.8, 0, 0, -1.5, 0, 0}},
      {"self weight", [&] { return new TfrmTTBT(model, edit); }, [&](QDialog& d) { fields(d, {{"Edit3", "-1"}}); },
       25, {0, 0, 0, 0, 0, -1, 0, 0}},
  };
  for (const Case& c : cases) {
    model.Members[0].UserLoads.Clear(1);
    model.Members[0].Selected = 1;
    std::unique_ptr<QDialog> dialog(c.open());
    dialog->show();
    c.fill(*dialog);
    // Enter adds.
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), 1) << c.what;
    ASSERT_EQ(Block(0).Count(), 1) << c.what;
    EXPECT_EQ(Block(0).Loads[0].Type, c.type) << c.what;
    for (std::size_t k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(Block(0).Loads[0].Values[k], c.stored[k]) << c.what << " r" << k + 1;
    EXPECT_EQ(model.Members[0].Selected, 0) << c.what;
  }
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(MemberLoadDialogsTest, RefusalsKeepTheDialogOpenAndFocusTheFieldToCorrect) {
  struct Case {
    const char* what;
    std::function<QDialog*()> open;
    std::vector<std::pair<const char*, const char*>> texts;
    bool lengths;
    bool selectSecond;  // the member without length instead of the first one
    std::string message;
    const char* focus;
  };
  const Case cases[] = {
      {"relative 1.2 before the empty value", [&] { return new TfrmTTTT(model, edit); }, {{"Edit2", "1.2"}, {"Edit5", ""}},
       false, false, WrongDataText, "Edit2"},
      {"all four values 0", [&] { return new TfrmTTHT(model, edit); }, {}, false, false, "Load can not be zero or empty", "Edit5"},
      {"uniform end beyond the member", [&] { return new TfrmTTPB(model, edit); }, {{"Edit1", "1"}, {"Edit2", "6"}, {"Edit5", "2"}},
       true, false, LoadText::LengthBeyondMember, "Edit2"},
      {"lengths on a member without length", [&] { return new TfrmTTTT(model, edit); }, {{"Edit5", "2"}}, true, true,
       LoadText::LengthBeyondMember, "Edit1"},
      {"self-weight multipliers 0", [&] { return new TfrmTTBT(model, edit); }, {}, false, false,
       "Multiplier can not be zero or empty", "Edit1"},
  };
  for (const Case& c : cases) {
    model.Members[0].Selected = c.selectSecond ? 0 : 1;
    model.Members[1].Selected = c.selectSecond ? 1 : 0;
    reporter.messages.clear();
    std::unique_ptr<QDialog> dialog(c.open());
    dialog->show();
    if (c.lengths) Control<QRadioButton>(dialog.get(), "RadioButton4")->click();
    for (const auto& [field, text] : c.texts) Type(dialog.get(), field, QString::fromUtf8(text));
    Control<QPushButton>(dialog.get(), "BtnCancel")->setFocus();
    Click(dialog.get(), "BitBtThem");
    EXPECT_TRUE(dialog->isVisible()) << c.what;
    EXPECT_EQ(reporter.messages, std::vector<std::string>{c.message}) << c.what;
    EXPECT_EQ(FocusName(dialog.get()), c.focus) << c.what;
    EXPECT_EQ(Block(0).Count() + Block(1).Count(), 0) << c.what;
  }
  // The member without length takes relative distances.
  model.Members[0].Selected = 0;
  model.Members[1].Selected = 1;
  TfrmTTTT dialog(model, edit);
  dialog.show();
  Type(&dialog, "Edit5", "2");
  Click(&dialog, "BitBtChen");
  EXPECT_EQ(Block(1).Count(), 1);
}

TEST_F(MemberLoadDialogsTest, TheCommandsOpenTheirDialogsOnASelectedMemberOnly) {
  MainWindow window{model};
  InstallProgram(window);
  window.EnableModelCommands();
  SwitchLanguage(LanguageEnglish);
  qvtest::ModelBuilder build(model);
  build.Joint(1, 0, 0, 0);
  build.Joint(2, 4, 0, 0);
  build.Member(1, 1, 2);
  model.LoadCaseCount = 2;
  model.CurrentLoadCase = 2;
  CommandRegistry& commands = window.program().commands();
  const char* const handlers[] = {"MnTTTTClick", "MnTTPBDClick", "MnTTHTClick", "MnTTTLBTClick"};
  for (const char* handler : handlers) EXPECT_FALSE(commands.IsEnabled(handler, window.program().State())) << handler;
  model.Members[0].Selected = 1;
  for (const char* handler : handlers) EXPECT_TRUE(commands.IsEnabled(handler, window.program().State())) << handler;

  const char* const statuses[] = {"Assign Frame Concentrate Load", "Assign Frame Uniform Load",
                                  "Assign Frame Trapezoidal Load", "Assign Frame Gravity"};
  for (std::size_t k = 0; k < std::size(handlers); ++k) {
    model.Members[0].Selected = 1;
    QString shownStatus;
    QTimer::singleShot(0, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      ASSERT_NE(dialog, nullptr);
      shownStatus = window.StatusText();
      Click(dialog, "BitBtXoa");
    });
    window.RunCommand(QString::fromLatin1(handlers[k]));
    EXPECT_EQ(shownStatus, statuses[k]);
    EXPECT_EQ(window.StatusText(), "");
    EXPECT_EQ(model.Members[0].Selected, 0) << "Erase deselects";
  }
  EXPECT_TRUE(model.ModelModified);
}
