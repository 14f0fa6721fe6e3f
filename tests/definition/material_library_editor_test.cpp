// The material library editor's logic: the library of the concrete code shown, the steel
// strength stored twice, rows kept across kind switches, Cancel and refused stores changing
// nothing, Erase, and Accept's files in the work folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "definition/MaterialEditorLogic.h"
#include "definition/MaterialLibraryEditor.h"

namespace quorvat {
namespace {

namespace fs = std::filesystem;

class MaterialLibraryEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetCurrentLanguage(LanguageEnglish);
    model.ConcreteCode = 1;
    model.ConcreteLibrary = BuiltInConcreteLibrary();
    model.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
    model.SteelLibrary = BuiltInSteelLibrary();
  }

  fs::path Home(const char* name) const { return qvtest::TestHome() / name; }
  // The model's libraries are what they were at the start.
  void ExpectLibrariesUntouched() const {
    EXPECT_EQ(model.ConcreteLibrary.size(), BuiltInConcreteLibrary().size());
    EXPECT_EQ(model.ConcreteLibrary356.size(), BuiltInConcreteClassLibrary().size());
    ASSERT_EQ(model.SteelLibrary.size(), BuiltInSteelLibrary().size());
    EXPECT_EQ(model.SteelLibrary[0].CompressiveStrength, BuiltInSteelLibrary()[0].CompressiveStrength);
    EXPECT_EQ(model.ConcreteLibrary.back().Name, BuiltInConcreteLibrary().back().Name);
  }

  qvtest::RecordingReporter reporter;
  Model model;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
  MaterialLibraryEditor editor{edit};
};

TEST_F(MaterialLibraryEditorTest, ClassCodeShowsAndWritesTheClassLibraryAndSteelOnly) {
  model.ConcreteCode = 3;
  editor.Show();
  EXPECT_EQ(editor.Kind(), MaterialLibraryKind::Concrete);
  EXPECT_FALSE(editor.Editing());
  ASSERT_EQ(editor.Rows().size(), BuiltInConcreteClassLibrary().size());
  const MaterialLibraryRow first{"BTB3.5", "21", "2.6", "95000", "29.2"};
  EXPECT_EQ(editor.Rows()[0], first);

  editor.Modify();
  editor.SetCell(1, 2, "3.75");
  ASSERT_TRUE(editor.Accept(reporter));
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_TRUE(fs::exists(Home(ConcreteClassLibraryFileName)));
  EXPECT_TRUE(fs::exists(Home(SteelLibraryFileName)));
  EXPECT_FALSE(fs::exists(Home(ConcreteLibraryFileName)));
  EXPECT_EQ(model.ConcreteLibrary356[1].TensileStrength, 3.75);

  // The files read back by the library readers are the libraries in memory.
  std::vector<KVatLieuBT> classes;
  std::vector<KVatLieuThep> steel;
  EXPECT_EQ(ReadConcreteClassLibrary(Home(ConcreteClassLibraryFileName).string(), classes, reporter),
            LibraryReadResult::FromFile);
  EXPECT_EQ(ReadSteelLibrary(Home(SteelLibraryFileName).string(), steel, reporter), LibraryReadResult::FromFile);
  ASSERT_EQ(classes.size(), model.ConcreteLibrary356.size());
  for (std::size_t i = 0; i < classes.size(); ++i) {
    EXPECT_EQ(classes[i].Name, model.ConcreteLibrary356[i].Name);
    EXPECT_EQ(classes[i].TensileStrength, model.ConcreteLibrary356[i].TensileStrength);
    EXPECT_EQ(classes[i].CompressiveStrengthBS, model.ConcreteLibrary356[i].CompressiveStrengthBS);
  }
  ASSERT_EQ(steel.size(), model.SteelLibrary.size());
  EXPECT_EQ(steel.back().YieldLimit, model.SteelLibrary.back().YieldLimit);
}

TEST_F(MaterialLibraryEditorTest, SteelCompressiveStrengthIsStoredAsFirstAndSecondNumber) {
  editor.Show();
  ASSERT_TRUE(editor.ChooseKind(MaterialLibraryKind::Steel, reporter));
  const MaterialLibraryRow first{"AI", "2300", "1700", "2100000", "2200"};
  EXPECT_EQ(editor.Rows()[0], first);
  editor.Modify();
  editor.SetCell(0, 1, "2100");
  ASSERT_TRUE(editor.Accept(reporter));
  const std::string file = qvtest::ReadBytes(Home(SteelLibraryFileName));
  EXPECT_EQ(file.substr(0, file.find("\r\n")), "AI 2100 2100 1700 2100000 2200");
  EXPECT_EQ(model.SteelLibrary[0].TensileStrength, 2100);
  // The Mác code writes the grade file, not the class file.
  EXPECT_TRUE(fs::exists(Home(ConcreteLibraryFileName)));
  EXPECT_FALSE(fs::exists(Home(ConcreteClassLibraryFileName)));
}

TEST_F(MaterialLibraryEditorTest, ALockedModelTakesTheLibrariesWithoutCountingAsChanged) {
  // The libraries are the program's own files: the lock does not guard them and a save does not
  // write them.
  model.ResultsLocked = true;
  editor.Show();
  editor.Modify();
  editor.SetCell(0, 1, "99");
  ASSERT_TRUE(editor.Accept(reporter));
  EXPECT_TRUE(reporter.messages.empty());
  EXPECT_EQ(model.ConcreteLibrary[0].CompressiveStrength, 99);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(MaterialLibraryEditorTest, SwitchesKeepRowsAndCancelDiscardsThem) {
  const std::vector<std::string> presets = MaterialTypeList(model.ConcreteLibrary);
  editor.Show();
  const int added = editor.Add();
  EXPECT_TRUE(editor.Editing());
  const MaterialLibraryRow grade{"700#", "280", "15", "400000", "700"};
  for (int c = 0; c < MaterialLibraryColumns; ++c) editor.SetCell(added, c, grade[static_cast<std::size_t>(c)]);
  ASSERT_TRUE(editor.ChooseKind(MaterialLibraryKind::Steel, reporter));
  EXPECT_EQ(editor.Rows().size(), BuiltInSteelLibrary().size());
  EXPECT_TRUE(editor.ChooseKind(MaterialLibraryKind::Steel, reporter));  // the kind shown: nothing
  ASSERT_TRUE(editor.ChooseKind(MaterialLibraryKind::Concrete, reporter));
  ASSERT_EQ(editor.Rows().size(), BuiltInConcreteLibrary().size() + 1);
  EXPECT_EQ(editor.Rows().back(), grade);

  // Cancel is a showing that never reached Accept: the libraries and the presets stay, and the
  // next showing starts from them again, with the kind last shown.
  ExpectLibrariesUntouched();
  EXPECT_EQ(MaterialTypeList(model.ConcreteLibrary), presets);
  editor.Show();
  EXPECT_EQ(editor.Kind(), MaterialLibraryKind::Concrete);
  EXPECT_EQ(editor.Rows().size(), BuiltInConcreteLibrary().size());
  EXPECT_FALSE(fs::exists(Home(ConcreteLibraryFileName)));
}

TEST_F(MaterialLibraryEditorTest, ABadCellRefusesTheWholeStore) {
  struct Case {
    const char* what;
    int row, column;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"non-numeric strength", 2, 3, "2,5e5", "Sai kiểu dữ liệu"},
      {"empty number", 4, 4, "", "Sai kiểu dữ liệu"},
      {"empty name", 3, 0, "", "The name \"\" cannot be kept"},
      {"name with a blank", 5, 0, "B 20", "The name \"B 20\" cannot be kept"},
      {"name TCVN3 cannot hold", 1, 0, "Ω20", "The name \"Ω20\" cannot be kept"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    reporter.messages.clear();
    editor.Show();
    editor.Modify();
    // A good change before the bad cell must not be stored either.
    editor.SetCell(0, 1, "99");
    editor.SetCell(k.row, k.column, k.text);
    EXPECT_FALSE(editor.ChooseKind(MaterialLibraryKind::Steel, reporter));
    EXPECT_EQ(editor.Kind(), MaterialLibraryKind::Concrete);
    EXPECT_EQ(editor.Rows()[static_cast<std::size_t>(k.row)][static_cast<std::size_t>(k.column)], k.text);
    ASSERT_TRUE(editor.RefusedCell().has_value());
    EXPECT_EQ(editor.RefusedCell()->Row, k.row);
    EXPECT_EQ(editor.RefusedCell()->Column, k.column);
    EXPECT_FALSE(editor.Accept(reporter));
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(reporter.messages[0].rfind(k.message, 0), 0u) << reporter.messages[0];
    ExpectLibrariesUntouched();
    EXPECT_EQ(model.ConcreteLibrary[0].CompressiveStrength, 65);
    EXPECT_FALSE(fs::exists(Home(SteelLibraryFileName)));
  }
  // Fixed, the same rows store.
  editor.SetCell(1, 0, "B20");
  EXPECT_TRUE(editor.Accept(reporter));
  EXPECT_EQ(model.ConcreteLibrary[1].Name, "B20");
  EXPECT_EQ(model.ConcreteLibrary[0].CompressiveStrength, 99);
}

TEST_F(MaterialLibraryEditorTest, EraseRemovesTheRowOfTheLastSelectedCell) {
  editor.Show();
  const std::size_t rows = editor.Rows().size();
  EXPECT_FALSE(editor.Erase());  // nothing selected yet
  EXPECT_EQ(editor.Rows().size(), rows);
  editor.SelectCell(2);
  EXPECT_TRUE(editor.Erase());
  ASSERT_EQ(editor.Rows().size(), rows - 1);
  EXPECT_EQ(editor.Rows()[2][0], BuiltInConcreteLibrary()[3].Name);
  // A row past the end removes nothing.
  editor.SelectCell(static_cast<int>(rows) + 5);
  EXPECT_FALSE(editor.Erase());
  ExpectLibrariesUntouched();
}

// Erase removes only a row the user picked: the row that moved into an erased row's place, the
// rows of the other kind and the rows of a new showing are not picked.
TEST_F(MaterialLibraryEditorTest, EraseNeverRemovesARowThatWasNotPicked) {
  qvtest::RecordingReporter reporter;
  editor.Show();
  const std::size_t rows = editor.Rows().size();
  editor.SelectCell(1);
  ASSERT_TRUE(editor.Erase());
  EXPECT_FALSE(editor.Erase());  // the pick was spent
  EXPECT_EQ(editor.Rows().size(), rows - 1);

  editor.SelectCell(0);
  ASSERT_TRUE(editor.ChooseKind(MaterialLibraryKind::Steel, reporter));
  const std::size_t steelRows = editor.Rows().size();
  EXPECT_FALSE(editor.Erase());
  EXPECT_EQ(editor.Rows().size(), steelRows);

  editor.SelectCell(0);
  editor.Show();
  EXPECT_FALSE(editor.Erase());
  EXPECT_EQ(editor.LastSelectedRow(), -1);
}

TEST_F(MaterialLibraryEditorTest, AFileThatCannotBeWrittenIsReportedAndTheOldFilesStay) {
  // A folder in place of a library file: nothing can be renamed over it.
  struct Case {
    const char* blocked;
    const char* other;
    bool concreteReachesModel;
  };
  const Case cases[] = {{ConcreteLibraryFileName, SteelLibraryFileName, false},
                        {SteelLibraryFileName, ConcreteLibraryFileName, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.blocked);
    fs::remove_all(Home(ConcreteLibraryFileName));
    fs::remove_all(Home(SteelLibraryFileName));
    reporter.messages.clear();
    model.ConcreteLibrary = BuiltInConcreteLibrary();
    fs::create_directories(Home(k.blocked));
    qvtest::WriteBytes(Home(k.other), "old file\r\n");

    editor.Show();
    editor.Modify();
    editor.SetCell(0, 1, "66");
    EXPECT_FALSE(editor.Accept(reporter));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].find(k.blocked), std::string::npos) << reporter.messages[0];
    EXPECT_TRUE(fs::is_directory(Home(k.blocked)));
    EXPECT_EQ(model.SteelLibrary[0].Name, "AI");
    EXPECT_EQ(model.SteelLibrary.size(), BuiltInSteelLibrary().size());
    // The concrete file comes first: when it fails nothing else is written; when the steel file
    // fails the concrete file and its library are already the new ones.
    EXPECT_EQ(model.ConcreteLibrary[0].CompressiveStrength, k.concreteReachesModel ? 66 : 65);
    if (!k.concreteReachesModel) {
      EXPECT_EQ(qvtest::ReadBytes(Home(k.other)), "old file\r\n");
    }
    // The editor's rows are still there to try again.
    EXPECT_EQ(editor.Rows()[0][1], "66");
  }
}

}  // namespace
}  // namespace quorvat
