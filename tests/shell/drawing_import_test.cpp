// The drawing import command end to end: a DXF drawing read by our reader becomes a new model that
// is saved beside it and read back; unreadable drawings, a cancelled New and an existing model file
// leave nothing overwritten.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/RecordingReporter.h"
#include "common/ScriptedFileHost.h"
#include "common/TestHome.h"
#include "core/Paths.h"
#include "modelfile/DxfLineReader.h"
#include "shell/DrawingImport.h"
#include "shell/FileCommands.h"

using namespace quorvat;
using qvtest::ReadBytes;
using qvtest::TestHome;
using qvtest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// A portal: two columns and a beam, the beam's ends shared with the columns' heads.
const std::string kPortal =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n0\n21\n0\n31\n3\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n3\n11\n6\n21\n0\n31\n3\n"
    "0\nLINE\n8\n0\n10\n6\n20\n0\n30\n3\n11\n6\n21\n0\n31\n0\n"
    "0\nENDSEC\n0\nEOF\n";

std::string PathIn(const std::string& relative) { return (TestHome() / relative).string(); }

class DrawingImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetModel(model);
    model.WorkFolder = ResolveWorkFolder();
    commands.emplace(program, host);
  }
  // Runs the command as the menu does, the dialog answering `path` with the vertical axis Z.
  void Import(const std::string& path) {
    commands->ImportDwg([&](Model& m) {
      DxfLineReader reader;
      return ImportDrawingLines(m, path, VerticalAxis::Z, reader, reporter);
    });
  }

  Model model;
  qvtest::RecordingReporter reporter;
  ProgramContext program{model, reporter};
  qvtest::ScriptedFileHost host;
  std::optional<FileCommands> commands;
};

TEST_F(DrawingImportTest, DrawingBecomesASavedModelReadBackAndShown) {
  const std::string drawing = PathIn("job.v2/portal.dxf");  // a dot in a folder name
  WriteBytes(drawing, kPortal);
  host.units.push_back(UnitsChoice{});
  Import(drawing);
  EXPECT_EQ(model.ModelFileName, PathIn("job.v2/portal.QVM"));
  EXPECT_TRUE(fs::exists(model.ModelFileName));
  ASSERT_EQ(model.Nodes.size(), 4u);  // read back from the saved file
  ASSERT_EQ(model.Members.size(), 3u);
  EXPECT_EQ(model.Members[1].NodeI, 2);
  EXPECT_EQ(model.Members[1].NodeJ, 3);
  EXPECT_DOUBLE_EQ(model.Nodes[2].X, 6);
  EXPECT_DOUBLE_EQ(model.Nodes[2].Z, 3);
  EXPECT_FALSE(model.ModelModified);
  EXPECT_EQ(host.events.back(), "show");  // fitted and turned to its plane by the window
}

TEST_F(DrawingImportTest, UnreadableDrawingsStopWithAMessageAndSaveNothing) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"plan.dwg", "AC1015"},
      {"binary.dxf", std::string("AutoCAD Binary DXF\r\n\x1a\0", 22)},
      {"cut.dxf", kPortal.substr(0, kPortal.size() / 2)},
      {"missing.dxf", ""},
  };
  for (const Case& c : cases) {
    const std::string drawing = PathIn(c.name);
    if (!c.bytes.empty()) WriteBytes(drawing, c.bytes);
    const std::size_t before = reporter.messages.size();
    host.units.push_back(UnitsChoice{});
    Import(drawing);
    EXPECT_EQ(reporter.messages.size(), before + 1) << c.name;
    EXPECT_TRUE(model.ModelFileName.empty()) << c.name;
    EXPECT_FALSE(fs::exists(BaseName(drawing) + ".QVM")) << c.name;
    EXPECT_TRUE(model.Nodes.empty()) << c.name;
  }
}

TEST_F(DrawingImportTest, CancelledNewLeavesTheOldModelWhole) {
  const std::string drawing = PathIn("portal.dxf");
  WriteBytes(drawing, kPortal);
  AddNode(model, 1, 1, 1);
  model.ModelFileName = PathIn("old.qvm");
  host.units.push_back(std::nullopt);
  Import(drawing);
  EXPECT_EQ(model.Nodes.size(), 1u);
  EXPECT_EQ(model.ModelFileName, PathIn("old.qvm"));
  EXPECT_FALSE(fs::exists(PathIn("portal.QVM")));
}

TEST_F(DrawingImportTest, ExistingModelFileIsReplacedOnlyAfterAsking) {
  const std::string drawing = PathIn("portal.dxf");
  WriteBytes(drawing, kPortal);
  WriteBytes(PathIn("portal.QVM"), "an earlier model");

  host.units.push_back(UnitsChoice{});
  reporter.answers.push_back(false);  // keep it
  host.files.push_back(std::nullopt);  // and cancel the Save As that offers another name
  Import(drawing);
  EXPECT_EQ(reporter.questions.size(), 1u);
  EXPECT_EQ(ReadBytes(PathIn("portal.QVM")), "an earlier model");
  EXPECT_EQ(model.Members.size(), 3u);  // the imported model stays in memory, named and modified
  EXPECT_EQ(model.ModelFileName, PathIn("portal.QVM"));
  EXPECT_TRUE(model.ModelModified);

  host.units.push_back(UnitsChoice{});
  reporter.answers.push_back(false);  // the unsaved import is not saved before New
  reporter.answers.push_back(true);   // and the new import replaces the file
  Import(drawing);
  EXPECT_NE(ReadBytes(PathIn("portal.QVM")), "an earlier model");
  EXPECT_EQ(model.Members.size(), 3u);
  EXPECT_FALSE(model.ModelModified);
}

}  // namespace
