// Capture of id-prefixed texts on Qt forms and their translation.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

#include "core/Language.h"
#include "core/ui/FormTranslation.h"

namespace {

using namespace quorvat;

// A small form as a .ui file would make it: prefixed captions on the form and its controls.
class SampleForm : public QDialog {
 public:
  explicit SampleForm(const QString& name, QWidget* parent = nullptr) : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(QStringLiteral("#1600:Thông báo"));
    ok = new QPushButton(QStringLiteral("#21:&Đồng ý"), this);
    ok->setObjectName(QStringLiteral("BtnOK"));
    ok->setToolTip(QStringLiteral("#2:Bỏ"));
    cancel = new QPushButton(QStringLiteral("#7:&Không"), this);
    cancel->setObjectName(QStringLiteral("BtnCancel"));
    combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("Combo"));
    combo->addItems({QStringLiteral("#1:Nhận"), QStringLiteral("plain")});
    missing = new QLabel(QStringLiteral("#7200:Định nghĩa các loại tiết diện tấm"), this);
    empty = new QLabel(QStringLiteral("#15407:Thiết kế"), this);
  }
  bool event(QEvent* e) override {
    if (e->type() == LanguageNotifyEvent::EventType()) ++notifications;
    return QDialog::event(e);
  }
  QPushButton* ok;
  QPushButton* cancel;
  QComboBox* combo;
  QLabel* missing;
  QLabel* empty;
  int notifications = 0;
};

class LanguageForms : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentLanguage(LanguageEnglish); }
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }
};

struct CaptureCase {
  const char* value;
  bool captured;
  int id;
  const char* after;
};

TEST_F(LanguageForms, CapturePropertyRules) {
  const CaptureCase cases[] = {
      {"#21:&Đồng ý", true, 21, "&Đồng ý"},
      {"#12:", true, 12, ""},
      {"#1:", false, 0, "#1:"},
      {"#:abc", false, 0, "#:abc"},
      {"x#12:abc", false, 0, "x#12:abc"},
      {"#ab:further", true, 0, "further"},
      {"#1200:Quorvat", true, 1200, "Quorvat"},
      {"#3:a:b", true, 3, "a:b"},
  };
  for (const CaptureCase& c : cases) {
    QLabel label(QString::fromUtf8(c.value));
    TXXComponent capture;
    EXPECT_EQ(CaptureProperty(&label, capture, QStringLiteral("text"), label.text()), c.captured) << c.value;
    EXPECT_EQ(label.text(), QString::fromUtf8(c.after)) << c.value;
    if (c.captured) {
      ASSERT_EQ(capture.Count(), 1);
      EXPECT_EQ(capture.Items(0).TextId, c.id);
      EXPECT_EQ(capture.Items(0).PropName, QStringLiteral("text"));
      // Id 0 has no text and id 1200 is never applied: the label keeps its text.
      LoadLanguageTable(EnglishTable);
      ApplyComponentTexts(&label, &capture);
      if (c.id == 0 || c.id == 1200) {
        EXPECT_EQ(label.text(), QString::fromUtf8(c.after));
      }
    } else {
      EXPECT_EQ(capture.Count(), 0);
    }
  }
}

TEST_F(LanguageForms, SetStringPropertySkipsUnknownNames) {
  QLabel label(QStringLiteral("x"));
  EXPECT_FALSE(SetStringProperty(&label, QStringLiteral("title"), QStringLiteral("y")));
  EXPECT_FALSE(SetStringProperty(nullptr, QStringLiteral("text"), QStringLiteral("y")));
  EXPECT_FALSE(SetStringProperty(&label, QStringLiteral("item:0"), QStringLiteral("y")));
  EXPECT_TRUE(SetStringProperty(&label, QStringLiteral("text"), QStringLiteral("y")));
  EXPECT_EQ(label.text(), QStringLiteral("y"));
}

TEST_F(LanguageForms, CreationTranslatesTheNewForm) {
  SampleForm form(QStringLiteral("fmSample"));
  PrepareForm(&form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Message"));
  EXPECT_EQ(form.ok->text(), QStringLiteral("&Accept"));
  EXPECT_EQ(form.ok->toolTip(), QStringLiteral("&Cancel"));
  EXPECT_EQ(form.cancel->text(), QStringLiteral("&No"));
  EXPECT_EQ(form.combo->itemText(0), QStringLiteral("&OK"));
  EXPECT_EQ(form.combo->itemText(1), QStringLiteral("plain"));
  // No English text: the Vietnamese text stands; no text in either table: the design text stays.
  EXPECT_EQ(form.missing->text(), QStringLiteral("Định nghĩa các loại tiết diện tấm"));
  EXPECT_EQ(form.empty->text(), QStringLiteral("Thiết kế"));
  EXPECT_EQ(form.notifications, 1);
}

TEST_F(LanguageForms, NoLanguageLeavesTheDesignTextsWithoutPrefixes) {
  SetCurrentLanguage(0);
  SampleForm form(QStringLiteral("fmSample"));
  PrepareForm(&form);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Thông báo"));
  EXPECT_EQ(form.ok->text(), QStringLiteral("&Đồng ý"));
  EXPECT_EQ(form.notifications, 0);
}

TEST_F(LanguageForms, CodeSetCaptionSurvivesAnotherFormOpening) {
  SampleForm first(QStringLiteral("fmOpen"));
  PrepareForm(&first);
  first.ok->setText(QStringLiteral("&Save"));
  first.setWindowTitle(QStringLiteral("Save as"));
  {
    SampleForm second(QStringLiteral("fmCDMessage"), &first);
    PrepareForm(&second);
    EXPECT_EQ(second.ok->text(), QStringLiteral("&Accept"));
  }
  EXPECT_EQ(first.ok->text(), QStringLiteral("&Save"));
  EXPECT_EQ(first.windowTitle(), QStringLiteral("Save as"));
  EXPECT_EQ(first.notifications, 1);
}

TEST_F(LanguageForms, LanguageSwitchReappliesToAllOpenForms) {
  SampleForm a(QStringLiteral("fmA"));
  SampleForm b(QStringLiteral("fmB"));
  PrepareForm(&a);
  PrepareForm(&b);
  a.ok->setText(QStringLiteral("&Save"));

  SwitchLanguage(LanguageVietnamese);
  for (SampleForm* f : {&a, &b}) {
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Thông báo"));
    EXPECT_EQ(f->ok->text(), QStringLiteral("Đồng ý"));
    EXPECT_EQ(f->cancel->text(), QStringLiteral("Không"));
    EXPECT_EQ(f->combo->itemText(0), QStringLiteral("Nhận"));
    EXPECT_EQ(f->notifications, 2);
  }
  SwitchLanguage(LanguageEnglish);
  EXPECT_EQ(a.ok->text(), QStringLiteral("&Accept"));
  EXPECT_EQ(b.windowTitle(), QStringLiteral("Message"));
}

TEST_F(LanguageForms, SecondCaptureKeepsTheFirstRecord) {
  SampleForm form(QStringLiteral("fmSample"));
  PrepareForm(&form);
  TXXForm* record = CapturedForms()->FindByForm(&form);
  ASSERT_NE(record, nullptr);
  TXXComponent* ok = record->FindByName(QStringLiteral("BtnOK"));
  ASSERT_NE(ok, nullptr);
  const int properties = ok->Count();
  const int forms = CapturedForms()->Count();

  CaptureForm(&form);
  EXPECT_EQ(CapturedForms()->Count(), forms);
  EXPECT_EQ(record->FindByName(QStringLiteral("BtnOK"))->Count(), properties);

  form.ok->setText(QStringLiteral("changed"));
  SwitchLanguage(LanguageEnglish);
  EXPECT_EQ(form.ok->text(), QStringLiteral("&Accept"));
}

TEST_F(LanguageForms, MainWindowTitleIsNeverTranslated) {
  QMainWindow window;
  window.setObjectName(QStringLiteral("fmMain"));
  window.setWindowTitle(QStringLiteral("#1200:Quorvat"));
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("#6:Có"));
  QAction* action = menu->addAction(QStringLiteral("#9:Thêm"));
  action->setStatusTip(QStringLiteral("#10:Sửa"));
  PrepareForm(&window);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorvat"));
  EXPECT_EQ(menu->title(), QStringLiteral("&Yes"));
  EXPECT_EQ(action->text(), QStringLiteral("Ad&d"));
  EXPECT_EQ(action->statusTip(), QStringLiteral("&Modify"));
  window.setWindowTitle(QStringLiteral("Quorvat [File - a.QVM]"));
  SwitchLanguage(LanguageVietnamese);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorvat [File - a.QVM]"));
  EXPECT_EQ(action->text(), QStringLiteral("Thêm"));
}

TEST_F(LanguageForms, DialogOwnedByAFormIsItsOwnForm) {
  QMainWindow window;
  window.setObjectName(QStringLiteral("fmMain"));
  PrepareForm(&window);
  auto* dialog = new SampleForm(QStringLiteral("fmChild"), &window);
  PrepareForm(dialog);
  TXXForm* mainRecord = CapturedForms()->FindByForm(&window);
  ASSERT_NE(mainRecord, nullptr);
  CaptureForm(&window);
  EXPECT_EQ(mainRecord->FindByObject(dialog->ok), nullptr);

  const int before = CapturedForms()->Count();
  delete dialog;
  EXPECT_EQ(CapturedForms()->Count(), before - 1);
  SwitchLanguage(LanguageVietnamese);  // nothing dangles
}

TEST_F(LanguageForms, TabTextsAreTranslated) {
  QDialog form;
  form.setObjectName(QStringLiteral("fmTabs"));
  auto* tabs = new QTabWidget(&form);
  tabs->addTab(new QWidget, QStringLiteral("#3:Trợ giúp"));
  tabs->setTabToolTip(0, QStringLiteral("#4:Dừng"));
  PrepareForm(&form);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("&Help"));
  EXPECT_EQ(tabs->tabToolTip(0), QStringLiteral("&Stop"));
}

}  // namespace
