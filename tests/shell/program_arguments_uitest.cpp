// The main program's command line: `quorvat MODEL.QVM` opens the model, as a file manager starts
// the program on the file chosen.
#include <gtest/gtest.h>

#include <QDir>

#include <filesystem>
#include <string>

#include "ProgramInstall.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/ui/MessageBox.h"
#include "modelfile/ModelFile.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/MainWindow.h"

using namespace quorvat;
using qvtest::TestHome;

namespace {

// Writes a small model file under TestHome()/models and makes TestHome() the working folder, so
// arguments can name it either relatively or absolutely. Message boxes go to `reporter`, so each
// test can check what would have been shown.
class ProgramArgumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallProgram(window);
    SetBoxRedirect(&reporter);
    // Saved before any change, so TearDown can put the process's working folder back for the tests
    // that follow.
    savedFolder = QDir::currentPath();
    // Two joints and a member: enough to tell the model read from an empty one.
    Model sample;
    ResetModel(sample);
    AddNode(sample, 0, 0, 0);
    AddNode(sample, 0, 0, 3);
    AddMember(sample, 1, 2);
    std::filesystem::create_directories(TestHome() / "models");
    ASSERT_TRUE(WriteModelFile(sample, (TestHome() / "models" / "frame.QVM").string(), reporter));
    // Done after the file is written, so that "models/frame.QVM" resolves to it.
    QDir::setCurrent(QString::fromStdString(TestHome().string()));
  }
  void TearDown() override {
    QDir::setCurrent(savedFolder);
    SetBoxRedirect(nullptr);
    // Restores the language to Vietnamese, so a language change made during a test does not leak
    // into the next one.
    SetCurrentLanguage(LanguageVietnamese);
  }

  qvtest::RecordingReporter reporter;
  QString savedFolder;
  Model model;
  // Declared after `model`, which it is built on. Members are destroyed in reverse order, so the
  // window goes before the model.
  MainWindow window{model};
};

TEST_F(ProgramArgumentsTest, TheModelNamedAfterTheProgramIsOpened) {
  const std::string path = (TestHome() / "models" / "frame.QVM").string();
  struct Case {
    const char* what;
    QStringList arguments;
  };
  const Case cases[] = {
      {"relative to the current folder", {QStringLiteral("quorvat"), QStringLiteral("models/frame.QVM")}},
      {"absolute, with an argument after it",
       {QStringLiteral("quorvat"), QString::fromStdString(path), QStringLiteral("extra")}},
  };
  for (const Case& c : cases) {
    // The model is reset before each case, so the node and member counts can only come from this
    // case's read.
    ResetModel(model);
    OpenModelOfArguments(window.program(), c.arguments);
    // Compared as paths, so the relative argument passes only if it ends up naming the same
    // absolute file.
    EXPECT_EQ(std::filesystem::path(model.ModelFileName), std::filesystem::path(path)) << c.what;
    EXPECT_EQ(model.Nodes.size(), 2u) << c.what;
    EXPECT_EQ(model.Members.size(), 1u) << c.what;
    EXPECT_FALSE(model.ModelModified) << c.what;
    // The window caption must show the full path even when the argument was relative.
    EXPECT_TRUE(window.KeptCaption().contains(QString::fromStdString(path))) << c.what;
  }
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(ProgramArgumentsTest, AnOpenedModelShowsItsCurrentLoadCase) {
  // The reader makes case 1 current, so the toolbar's label names it; a model without load cases
  // shows none.
  Model loaded;
  ResetModel(loaded);
  AddNode(loaded, 0, 0, 0);
  AddNode(loaded, 0, 0, 3);
  AddMember(loaded, 1, 2);
  loaded.LoadCaseCount = 2;
  loaded.LoadCaseNames[1] = "TT";
  loaded.LoadCaseNames[2] = "HT";
  const std::string path = (TestHome() / "models" / "cases.QVM").string();
  ASSERT_TRUE(WriteModelFile(loaded, path, reporter));
  OpenModelOfArguments(window.program(), {QStringLiteral("quorvat"), QString::fromStdString(path)});
  EXPECT_EQ(model.CurrentLoadCase, 1);
  EXPECT_EQ(window.CurrentLoadCaseText(), QStringLiteral(" Trường hợp tải : 1"));
  OpenModelOfArguments(window.program(), {QStringLiteral("quorvat"), QStringLiteral("models/frame.QVM")});
  EXPECT_EQ(window.CurrentLoadCaseText(), QString());
}

TEST_F(ProgramArgumentsTest, NoArgumentOpensNothingAndAMissingFileIsReported) {
  OpenModelOfArguments(window.program(), {QStringLiteral("quorvat")});
  // An empty argument behaves like no argument: nothing is opened and nothing is reported.
  OpenModelOfArguments(window.program(), {QStringLiteral("quorvat"), QString()});
  EXPECT_TRUE(model.ModelFileName.empty());
  EXPECT_TRUE(reporter.messages.empty());

  // A single message is reported, and the model stays empty and unnamed.
  OpenModelOfArguments(window.program(), {QStringLiteral("quorvat"), QStringLiteral("models/absent.QVM")});
  EXPECT_EQ(reporter.messages.size(), 1u) << "a model that cannot be read says so";
  EXPECT_TRUE(model.ModelFileName.empty()) << "and nothing is named after it";
  EXPECT_TRUE(model.Nodes.empty());
}

}  // namespace
