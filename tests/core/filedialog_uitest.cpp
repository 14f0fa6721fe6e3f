// The program's file dialog: filters, names typed and double-clicked, folders, the up button, new
// folders, the language of its labels, and the process's current folder left alone.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <deque>
#include <filesystem>
#include <optional>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/ui/FileDialog.h"
#include "core/ui/MessageBox.h"

using namespace quorvat;
using qvtest::TestHome;
using qvtest::WriteBytes;

namespace {

QString Home(const std::string& relative = {}) {
  const auto path = relative.empty() ? TestHome() : TestHome() / relative;
  return QString::fromStdString(path.string());
}

// The names the dialog's list shows now.
QStringList ShownNames(TfmOpen& dialog) {
  QStringList names;
  QFileSystemModel* files = dialog.FileModel();
  const QModelIndex root = files->index(dialog.Folder());
  for (int row = 0; row < files->rowCount(root); ++row) names << files->index(row, 0, root).data().toString();
  names.sort();
  return names;
}

bool WaitForNames(TfmOpen& dialog, const QStringList& expected) {
  return QTest::qWaitFor([&] { return ShownNames(dialog) == expected; }, 5000);
}

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startFolder = QDir::currentPath();
    savedLanguage = CurrentLanguage();
    WriteBytes(TestHome() / "models" / "a.QVM", "a");
    WriteBytes(TestHome() / "models" / "b.qvm", "b");
    WriteBytes(TestHome() / "models" / "notes.txt", "n");
    std::filesystem::create_directories(TestHome() / "models" / "sub.v2");
  }
  void TearDown() override {
    SetCurrentLanguage(savedLanguage);
    EXPECT_EQ(QDir::currentPath(), startFolder);  // browsing never moves the process
  }
  QString startFolder;
  int savedLanguage = 1;
};

}  // namespace

TEST(FileFilter, DescriptionAndPatternPairs) {
  const auto entries = ParseFileFilter(QStringLiteral("Quorvat files (*.QVM)|*.QVM| All files (*.*) |*.*"));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Description, QStringLiteral("Quorvat files (*.QVM)"));
  EXPECT_EQ(entries[0].Patterns, QStringList{QStringLiteral("*.QVM")});
  EXPECT_EQ(entries[1].Description, QStringLiteral("All files (*.*)"));
  EXPECT_EQ(entries[1].Patterns, QStringList{QStringLiteral("*")});

  const auto several = ParseFileFilter(QStringLiteral("Pictures|*.bmp; *.DXF|dangling"));
  ASSERT_EQ(several.size(), 1u);
  EXPECT_EQ(several[0].Patterns, (QStringList{QStringLiteral("*.bmp"), QStringLiteral("*.DXF")}));
  EXPECT_TRUE(ParseFileFilter(QString()).empty());
  EXPECT_TRUE(ParseFileFilter(QStringLiteral("no pattern|")).empty());

  const auto design = ParseFileFilter(QString::fromUtf8(TfmOpen::DesignFilter));
  ASSERT_EQ(design.size(), 4u);
  EXPECT_EQ(design[0].Patterns, QStringList{QStringLiteral("*.zkm")});
}

TEST_F(FileDialogTest, FiltersMatchBothCasesAndFoldersAlwaysShow) {
  TfmOpen dialog;
  EXPECT_EQ(dialog.cbFileType->itemText(0), QStringLiteral("Tệp tin số liệu (*.ZKM)"));  // no filter set
  dialog.SetFilter(QStringLiteral("Quorvat files (*.QVM)|*.QVM| All files (*.*) |*.*"));
  dialog.SetFolder(Home("models"));
  EXPECT_TRUE(WaitForNames(dialog, {"a.QVM", "b.qvm", "sub.v2"}));
  dialog.cbFileType->setCurrentIndex(1);
  EXPECT_TRUE(WaitForNames(dialog, {"a.QVM", "b.qvm", "notes.txt", "sub.v2"}));
  dialog.SetMask(QStringLiteral("*.TXT"));
  EXPECT_TRUE(WaitForNames(dialog, {"notes.txt", "sub.v2"}));
}

TEST_F(FileDialogTest, OkWithAnEmptyNameStaysOpenAndCancelEscCloseGiveTwo) {
  TfmOpen dialog;
  dialog.show();
  dialog.bbOKClick();
  EXPECT_TRUE(dialog.isVisible());
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  dialog.bbCancelClick();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 2);

  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 2);

  dialog.show();
  dialog.close();
  EXPECT_EQ(dialog.result(), 2);
  EXPECT_TRUE(dialog.SelectedPath.isEmpty());
}

TEST_F(FileDialogTest, TypedNamesAreTakenInTheShownFolderAndFullPathsUnchanged) {
  struct Row {
    QString typed;
    QString selected;
  };
  const Row rows[] = {
      {QStringLiteral("new.QVM"), Home("models/new.QVM")},
      {QStringLiteral("house"), Home("models/house")},
      {QStringLiteral("sub.v2/x.QVM"), Home("models/sub.v2/x.QVM")},
      {QStringLiteral("/elsewhere/plan.QVM"), QStringLiteral("/elsewhere/plan.QVM")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed.toStdString());
    TfmOpen dialog;
    dialog.SetFolder(Home("models"));
    dialog.show();
    dialog.edFileName->setText(row.typed);
    QTest::keyClick(dialog.edFileName, Qt::Key_Return);  // Enter chooses
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.SelectedPath, row.selected);
  }

  TfmOpen dialog;  // a folder's name opens that folder instead of choosing it
  dialog.SetFolder(Home("models"));
  dialog.show();
  dialog.edFileName->setText(QStringLiteral("sub.v2"));
  dialog.bbOKClick();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Folder(), Home("models/sub.v2"));
  EXPECT_TRUE(dialog.edFileName->text().isEmpty());
}

TEST_F(FileDialogTest, ClicksAndDoubleClicksOnFilesAndFolders) {
  TfmOpen dialog;
  dialog.SetFilter(QStringLiteral("All|*.*"));
  dialog.SetFolder(Home("models"));
  dialog.show();
  ASSERT_TRUE(WaitForNames(dialog, {"a.QVM", "b.qvm", "notes.txt", "sub.v2"}));

  dialog.flFileListClick(dialog.IndexOf(Home("models/a.QVM")));
  EXPECT_EQ(dialog.edFileName->text(), QStringLiteral("a.QVM"));
  dialog.flFileListClick(dialog.IndexOf(Home("models/sub.v2")));
  EXPECT_TRUE(dialog.edFileName->text().isEmpty());

  dialog.flFileListDblClick(dialog.IndexOf(Home("models/sub.v2")));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.Folder(), Home("models/sub.v2"));

  dialog.sbUpDirClick();
  EXPECT_EQ(dialog.Folder(), Home("models"));
  ASSERT_TRUE(WaitForNames(dialog, {"a.QVM", "b.qvm", "notes.txt", "sub.v2"}));
  dialog.flFileListDblClick(dialog.IndexOf(Home("models/b.qvm")));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 1);
  EXPECT_EQ(dialog.SelectedPath, Home("models/b.qvm"));
  EXPECT_EQ(TfmOpen::LastFolder(), Home("models"));  // the next dialog opens here

  TfmOpen next;
  EXPECT_EQ(next.Folder(), Home("models"));
}

TEST_F(FileDialogTest, TheUpButtonStopsAtTheRootAndTheFolderBoxFollows) {
  TfmOpen dialog;
  dialog.SetFolder(Home("models/sub.v2"));
  EXPECT_TRUE(dialog.sbUpDir->isEnabled());
  EXPECT_EQ(dialog.cbDir->currentText().trimmed(), QStringLiteral("sub.v2"));
  EXPECT_EQ(dialog.cbDir->currentData().toString(), Home("models/sub.v2"));
  dialog.cbDirClick(dialog.cbDir->currentIndex() - 1);
  EXPECT_EQ(dialog.Folder(), Home("models"));

  dialog.SetFolder(QStringLiteral("/"));
  EXPECT_FALSE(dialog.sbUpDir->isEnabled());
  dialog.sbUpDirClick();
  EXPECT_EQ(dialog.Folder(), QStringLiteral("/"));

  dialog.SetFolder(Home("gone/deeper"));  // a folder that is not there: its nearest parent
  EXPECT_EQ(dialog.Folder(), Home());
}

TEST_F(FileDialogTest, NewFoldersAreNumberedWhenTheNameIsTaken) {
  TfmOpen dialog;
  dialog.SetFolder(Home("models"));
  dialog.show();
  dialog.BtnNewFoldClick();
  dialog.BtnNewFoldClick();
  EXPECT_TRUE(std::filesystem::is_directory(TestHome() / "models" / "New Folder"));
  EXPECT_TRUE(std::filesystem::is_directory(TestHome() / "models" / "New Folder 2"));
  EXPECT_EQ(dialog.CurrentView()->currentIndex(), dialog.IndexOf(Home("models/New Folder 2")));

  dialog.BtnReportClick();
  EXPECT_EQ(dialog.CurrentView(), static_cast<QAbstractItemView*>(dialog.flFileDetails));
  EXPECT_TRUE(dialog.BtnReport->isChecked());
  EXPECT_FALSE(dialog.BtnList->isChecked());
  dialog.BtnListClick();
  EXPECT_EQ(dialog.CurrentView(), static_cast<QAbstractItemView*>(dialog.flFileList));
}

TEST_F(FileDialogTest, LabelsAndHintsFollowTheLanguage) {
  SetCurrentLanguage(LanguageEnglish);
  TfmOpen english;
  EXPECT_EQ(english.Label2->text(), QStringLiteral("Folder"));
  EXPECT_EQ(english.Label3->text(), QStringLiteral("File name"));
  EXPECT_EQ(english.Label4->text(), QStringLiteral("File type"));
  EXPECT_EQ(english.bbOK->text(), QStringLiteral("&Open"));
  EXPECT_EQ(english.bbCancel->text(), QStringLiteral("&Cancel"));
  EXPECT_EQ(english.bbHelp->text(), QStringLiteral("&Help"));
  EXPECT_EQ(english.sbUpDir->toolTip(), QStringLiteral("Up one folder"));
  EXPECT_EQ(english.cbFileType->toolTip(), QStringLiteral("Choose the file type"));
  EXPECT_EQ(english.windowTitle(), QStringLiteral("Open"));

  SetCurrentLanguage(LanguageVietnamese);
  TfmOpen vietnamese;
  EXPECT_EQ(vietnamese.Label2->text(), QStringLiteral("Thư mục"));
  EXPECT_EQ(vietnamese.bbOK->text(), QStringLiteral("Mở"));
  EXPECT_EQ(vietnamese.sbUpDir->toolTip(), QStringLiteral("Trở lại thư mục trước"));

  int context = -1;
  TfmOpen::SetHelpHandler([&](int c) { context = c; });
  vietnamese.bbHelpClick();
  TfmOpen::SetHelpHandler({});
  EXPECT_EQ(context, 8);
}

TEST_F(FileDialogTest, ChoosingIsScriptedInTestsAndShowsNothingInBatchMode) {
  EXPECT_FALSE(ChooseFileName(nullptr, {}));  // batch mode: no window, nothing chosen
  FileDialogOptions seen;
  SetFileDialogRedirect([&](const FileDialogOptions& options) -> std::optional<QString> {
    seen = options;
    return QStringLiteral("/x/y.QVM");
  });
  EXPECT_EQ(ChooseFileName(nullptr, {QStringLiteral("Open"), {}, {}, {}, QStringLiteral("y.QVM"), {}}),
            QStringLiteral("/x/y.QVM"));
  SetFileDialogRedirect({});
  EXPECT_EQ(seen.Title, QStringLiteral("Open"));
  EXPECT_EQ(seen.FileName, QStringLiteral("y.QVM"));
}

// A file an output writes gets the filter's ending when the name typed has none of its own.
TEST(FileDialogEnding, TypedNameGetsTheFiltersEnding) {
  const QString bitmaps = QStringLiteral("Bitmap files (*.BMP)|*.BMP| All files (*.*) |*.*");
  const QString pdf = QStringLiteral("PDF (*.pdf)|*.pdf");
  const struct {
    QString path;
    QString filter;
    QString written;
  } cases[] = {
      {QStringLiteral("/t/view3d"), bitmaps, QStringLiteral("/t/view3d.bmp")},
      {QStringLiteral("/t/view3d.BMP"), bitmaps, QStringLiteral("/t/view3d.BMP")},
      {QStringLiteral("/t/view3d.bmp"), bitmaps, QStringLiteral("/t/view3d.bmp")},
      {QStringLiteral("/t/plan.v2"), bitmaps, QStringLiteral("/t/plan.v2")},
      {QStringLiteral("/t/view3d."), bitmaps, QStringLiteral("/t/view3d.bmp")},
      {QStringLiteral("/t.d/view3d"), bitmaps, QStringLiteral("/t.d/view3d.bmp")},
      {QStringLiteral("/t/popup35"), pdf, QStringLiteral("/t/popup35.pdf")},
      {QStringLiteral("/t/notes"), QStringLiteral("All (*.*)|*.*"), QStringLiteral("/t/notes")},
      {QStringLiteral("/t/notes"), QStringLiteral("Some (a*.t?t)|a*.t?t"), QStringLiteral("/t/notes")},
      {QStringLiteral("/t/notes"), QString(), QStringLiteral("/t/notes")},
  };
  for (const auto& c : cases) EXPECT_EQ(WithFilterEnding(c.path, c.filter), c.written) << c.path.toStdString();
}

// Replacing a file asks first; no goes back to the dialog with the name, yes writes it, and a
// cancelled dialog writes nothing.
TEST(FileDialogEnding, NoToReplacingGoesBackToTheDialog) {
  const std::filesystem::path folder = TestHome() / "written";
  WriteBytes(folder / "view3d.bmp", "old");
  const QString existing = QString::fromStdString((folder / "view3d").string());
  const QString fresh = QString::fromStdString((folder / "other").string());
  qvtest::RecordingReporter reporter;
  SetBoxRedirect(&reporter);
  std::vector<QString> shown;
  std::deque<std::optional<QString>> typed;
  SetFileDialogRedirect([&](const FileDialogOptions& options) -> std::optional<QString> {
    shown.push_back(options.FileName);
    const std::optional<QString> next = typed.front();
    typed.pop_front();
    return next;
  });
  const FileDialogOptions options{{}, {}, {}, QStringLiteral("Bitmap files (*.BMP)|*.BMP"), {}, {}};

  typed = {existing, fresh};
  reporter.answers = {false};
  EXPECT_EQ(ChooseFileNameToWrite(nullptr, options), fresh + QStringLiteral(".bmp"));
  ASSERT_EQ(shown.size(), 2u) << "no: the dialog again";
  EXPECT_EQ(shown[1], existing + QStringLiteral(".bmp"));
  ASSERT_EQ(reporter.questions.size(), 1u);
  EXPECT_NE(reporter.questions[0].find("view3d.bmp"), std::string::npos);

  typed = {existing};
  reporter.answers = {true};
  EXPECT_EQ(ChooseFileNameToWrite(nullptr, options), existing + QStringLiteral(".bmp"));

  typed = {existing, std::nullopt};
  reporter.answers = {false};
  EXPECT_FALSE(ChooseFileNameToWrite(nullptr, options)) << "no, then cancel: nothing written";
  SetFileDialogRedirect({});
  SetBoxRedirect(nullptr);
  EXPECT_TRUE(reporter.answers.empty());
}
