// The file commands through their screen side: the file dialog and units dialog behind them, the
// main window's hooks, the language commands and the help of the dialogs.
#include <gtest/gtest.h>

#include <QWidget>

#include <filesystem>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/TextIds.h"
#include "core/ui/FileDialog.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "modelfile/ModelFile.h"
#include "shell/Settings.h"
#include "shell/ShellTexts.h"
#include "shell/ui/FileCommandsUi.h"

using namespace quorvat;
using qvtest::TestHome;

namespace {

class FileCommandsUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedLanguage = CurrentLanguage();
    SetBoxRedirect(&reporter);
    ResetModel(model);
    model.WorkFolder = ResolveWorkFolder();
    hooks.setCaption = [this](const QString& caption) { captions << caption; };
    hooks.enableModelCommands = [this] { ++enabled; };
    hooks.showModel = [this] { ++shown; };
    hooks.showNewModel = [this] { ++shownNew; };
    hooks.setRecentFiles = [this](const std::vector<std::string>& files) { recent = files; };
    ui = std::make_unique<FileCommandsUi>(&window, program, hooks);
  }
  void TearDown() override {
    SetFileDialogRedirect({});
    SetBoxRedirect(nullptr);
    // Back to the language and its table, so that the next test reads the texts it started with.
    SetCurrentLanguage(savedLanguage);
    ReloadCurrentLanguageTable();
  }

  QWidget window;
  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  FileCommandsWindow hooks;
  std::unique_ptr<FileCommandsUi> ui;
  QStringList captions;
  int enabled = 0, shown = 0, shownNew = 0;
  std::vector<std::string> recent;
  int savedLanguage = 1;
};

}  // namespace

TEST_F(FileCommandsUiTest, OpenAndSaveAsGoThroughTheFileDialogWithTheCommandsTexts) {
  SetCurrentLanguage(LanguageEnglish);
  Model sample;
  ResetModel(sample);
  AddNode(sample, 0, 0, 0);
  const std::string path = (TestHome() / "dự án" / "nhà.QVM").string();
  std::filesystem::create_directories(TestHome() / "dự án");
  ASSERT_TRUE(WriteModelFile(sample, path, reporter));

  std::vector<FileDialogOptions> asked;
  SetFileDialogRedirect([&](const FileDialogOptions& options) -> std::optional<QString> {
    asked.push_back(options);
    return asked.size() == 1 ? PathText(path) : PathText((TestHome() / "copy").string());
  });
  ui->FileOpenItemClick();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Title, QStringLiteral("Open"));
  EXPECT_EQ(asked[0].OkText, QStringLiteral("&Open"));
  EXPECT_EQ(asked[0].CancelText, QStringLiteral("&Cancel"));
  EXPECT_EQ(asked[0].Filter, QStringLiteral("Quorvat files (*.QVM)|*.QVM| All files (*.*) |*.*"));
  EXPECT_EQ(model.ModelFileName, path);
  EXPECT_EQ(model.Nodes.size(), 1u);
  EXPECT_EQ(captions.back(), QStringLiteral("Quorvat [File - ") + PathText(path) + QStringLiteral("]"));
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(recent, std::vector<std::string>{path});
  // Nothing was opened before: the dialog shows the last folder it showed.
  EXPECT_TRUE(asked[0].Folder.isEmpty());
  // What was opened stays in the status line.
  EXPECT_EQ(reporter.statusTexts.back(), "Opened " + path + ": 1 joints, 0 frames, 0 load cases.");

  // The next Open starts in the model's folder.
  asked.clear();
  SetFileDialogRedirect([&](const FileDialogOptions& options) -> std::optional<QString> {
    asked.push_back(options);
    return std::nullopt;
  });
  ui->FileOpenItemClick();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(PathBytes(asked[0].Folder), (TestHome() / "dự án").string());
  EXPECT_EQ(reporter.statusTexts.back(), "");
  SetFileDialogRedirect([&](const FileDialogOptions& options) -> std::optional<QString> {
    asked.push_back(options);
    return PathText((TestHome() / "copy").string());
  });

  EXPECT_TRUE(ui->FileSaveAsItemClick());
  EXPECT_EQ(asked[1].Title, QStringLiteral("Save"));
  EXPECT_EQ(asked[1].OkText, QStringLiteral("&Save"));
  EXPECT_EQ(asked[1].FileName, QStringLiteral("nhà.QVM"));
  // Save As proposes the model's own folder, whatever folder a dialog showed last.
  EXPECT_EQ(PathBytes(asked[1].Folder), (TestHome() / "dự án").string());
  EXPECT_TRUE(std::filesystem::exists(TestHome() / "copy.qvm"));
  EXPECT_EQ(recent.front(), (TestHome() / "copy.qvm").string());
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(FileCommandsUiTest, NewTakesTheUnitsDialogsChoice) {
  ui->SetUnitsChooser([] {
    UnitsChoice choice;
    choice.ForceIndex = 3;
    return std::optional<UnitsChoice>(choice);
  });
  ui->FileNewItemClick();
  EXPECT_EQ(model.ForceFactor, 10);
  EXPECT_EQ(model.UnitsPanelText, "KN / Mét");
  EXPECT_EQ(shownNew, 1);
  EXPECT_EQ(captions.back(), UiText(TextId::NewModelCaption));

  ui->SetUnitsChooser({});
  FileCommandsUi batch(&window, program, hooks);  // the real dialog shows nothing in batch mode
  model.ForceFactor = 1;
  batch.FileNewItemClick();
  EXPECT_EQ(model.ForceFactor, 1);
  EXPECT_EQ(shownNew, 1);
}

TEST_F(FileCommandsUiTest, LanguageCommandsSwitchTextsKeepTheChoiceAndRecaption) {
  ui->MnAnhClick();
  EXPECT_EQ(CurrentLanguage(), LanguageEnglish);
  EXPECT_EQ(GetText(TextId::OpenTitle), "Open");
  EXPECT_EQ(captions.back(), QStringLiteral("Quorvat - Analysis and Design Structure Program"));
  IniFile ini;
  ASSERT_TRUE(ini.Load(JoinPath(model.WorkFolder, QuorvatIniName)));
  EXPECT_EQ(ini.Value("MAUSAC", "NGONNGU"), "ANH");
  EXPECT_EQ(ini.Lines().size(), 17u);

  ui->MnVietNamClick();
  EXPECT_EQ(CurrentLanguage(), LanguageVietnamese);
  EXPECT_EQ(GetText(TextId::OpenTitle), "Mở tệp tin");
  ASSERT_TRUE(ini.Load(JoinPath(model.WorkFolder, QuorvatIniName)));
  EXPECT_EQ(ini.Lines()[8], "NGONNGU=VIET");
}

TEST_F(FileCommandsUiTest, ModifyWaitsForTheTextEditorAndRereadsOnItsClose) {
  EXPECT_FALSE(ui->CanModify());
  ui->MnSuatepClick();  // nothing to open it in yet: nothing happens
  EXPECT_TRUE(reporter.messages.empty());

  AddNode(model, 1, 2, 3);
  std::string opened;
  std::function<void(bool)> reload;
  ui->SetTextEditorOpener([&](const std::string& path, std::function<void(bool)> onClose) {
    opened = path;
    reload = std::move(onClose);
  });
  ui->MnSuatepClick();
  EXPECT_EQ(opened, JoinPath(model.WorkFolder, "Noname_sua.qvm"));
  ASSERT_TRUE(reload);
  reload(true);  // saved from the editor
  EXPECT_EQ(model.Nodes.size(), 1u);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_FALSE(std::filesystem::exists(opened));
  EXPECT_EQ(captions.back(), UiText(TextId::NewModelCaption));  // still the unnamed new model
}

TEST_F(FileCommandsUiTest, ModifyAndImportsAreEnabledOnceTheirWorkIsThere) {
  CommandRegistry& commands = program.commands();
  RegisterFileCommands(commands, *ui);
  const CommandState state{model, ShellMode::Model, true};
  for (const char* handler : {"FileNewItemClick", "BtNewClick", "FileOpenItemClick", "FileSaveItemClick",
                              "FileSaveAsItemClick", "MnVietNamClick", "MnAnhClick"})
    EXPECT_TRUE(commands.Has(handler) && commands.IsEnabled(handler, state)) << handler;
  for (const char* handler : {"MnSuatepClick", "mnNSLGRDBClick", "mnNSLGRTTClick", "GRX981Click", "mnNSLDXFClick"})
    EXPECT_TRUE(commands.Has(handler) && !commands.IsEnabled(handler, state)) << handler;
  // The analysis options belong to the analysis commands.
  EXPECT_FALSE(commands.Has("MnLuachonRunClick"));

  ui->GRX981Click();  // no reader installed: no dialog, nothing changes
  EXPECT_TRUE(model.ModelFileName.empty());
  ui->SetImporter(ImportKind::Grx, [](Model&, const std::string&, Reporter&) { return true; });
  ui->SetTextEditorOpener([](const std::string&, std::function<void(bool)>) {});
  EXPECT_TRUE(ui->HasImporter(ImportKind::Grx));
  EXPECT_TRUE(commands.IsEnabled("GRX981Click", state));
  EXPECT_TRUE(commands.IsEnabled("MnSuatepClick", state));
  EXPECT_FALSE(commands.IsEnabled("mnNSLGRDBClick", state));

  model.ModelModified = true;  // the registered Save runs the real command
  SetFileDialogRedirect([](const FileDialogOptions&) { return std::optional<QString>(); });
  EXPECT_TRUE(commands.Run("FileSaveItemClick"));
  EXPECT_TRUE(model.ModelModified);
}

TEST_F(FileCommandsUiTest, HelpGoesToTheInstalledHandler) {
  std::vector<int> contexts;
  SetDialogHelpHandler([&](int context) { contexts.push_back(context); });
  OpenDialogHelp(78);
  TfmOpen dialog;
  dialog.bbHelpClick();
  SetDialogHelpHandler({});
  OpenDialogHelp(6);
  EXPECT_EQ(contexts, (std::vector<int>{78, 8}));
}
