// The database export, read back through SQLite: rows, units, missing tables and refused rows,
// the overwrite question, and the temporary build that never leaves a half-made database.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Bien.h"
#include "core/ResultFiles.h"
#include "core/TextFile.h"
#include "modelfile/DatabaseExport.h"

namespace {

using namespace quorvat;
namespace fs = std::filesystem;

// Two levels above the test data folder is the shipped data folder: SetUp points ProgramFolder
// here, and StandardSchema reads the standard template from it.
const std::string SourceDataFolder = std::string(QUORVAT_TEST_DATA_DIR) + "/../../data";

// Every row of a query as text ("NULL" for null), columns joined by "|"; integer and real values
// are told apart by typeof() where a test asks for it.
std::vector<std::string> Rows(const std::string& database, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  // The database is opened read-only, so reading a result never changes what a later check sees.
  // Failures are EXPECTs, not ASSERTs: if prepare fails, query stays null, the loop is skipped,
  // and an empty vector comes back.
  EXPECT_EQ(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  while (query != nullptr && sqlite3_step(query) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(query); ++c) {
      // sqlite3_column_text gives null for SQL NULL, shown as "NULL". SQLite's own text form keeps
      // reals and integers apart, so an integer zero reads "0" and a real zero reads "0.0".
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, c));
      row += (c > 0 ? "|" : "") + std::string(text != nullptr ? text : "NULL");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return rows;
}

// Values is a std::array of eight, so a shorter brace list leaves the rest zero: {0.3, 0.3} gives
// two dimensions and six zeros.
TTDThanh Section(const std::string& name, int shape, std::array<double, 8> values) {
  TTDThanh section;
  section.Name = name;
  section.Shape = static_cast<std::uint8_t>(shape);
  section.Values = values;
  return section;
}

TTKeBT Design(const std::string& name, const std::string& kind, const std::string& grade,
              const std::string& arrangement = "DX") {
  TTKeBT design;
  design.Name = name;
  design.Kind = kind;
  design.Grade = grade;
  design.MainBarGroup = "AII";
  design.StirrupGroup = "AI";
  design.StirrupDiameter = 8;
  design.StirrupLegs = 2;
  design.BarArrangement = arrangement;
  return design;
}

// Station s sits at s*1.5 and needs areas 1+s, 2+s, 3+s, 4+s and spacing 15. With 3 stations the
// positions are 0, 1.5 and 3.0, and the last station's areas are 3, 4, 5 and 6.
TFrameDesignRecord DesignRecord(int member, int position, int kind, int stations, int shape = 0) {
  TFrameDesignRecord record;
  record.MemberNumber = member;
  record.MemberPosition = position;
  record.MemberDesignKind = kind;
  record.StationCount = stations;
  record.ReportedStationCount = stations;
  record.DesignSettingIndex = 1;
  record.SectionShape = shape;
  for (int s = 0; s < stations; ++s) {
    record.StationPositions[s] = s * 1.5;
    record.Stations[s].RequiredArea1 = 1.0 + s;
    record.Stations[s].RequiredArea2 = 2.0 + s;
    record.Stations[s].RequiredArea1Axis2 = 3.0 + s;
    record.Stations[s].RequiredArea2Axis2 = 4.0 + s;
    record.Stations[s].RequiredStirrupSpacing = 15.0;
  }
  return record;
}

class DatabaseExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = qvtest::TestHome() / "export";
    fs::create_directories(folder);
    model.ProgramFolder = SourceDataFolder;
    // The database path and the .tkt design file are both derived from this base name, so every
    // file the export makes lands in the test's folder.
    model.ModelBaseName = (folder / "frame").string();
    model.LengthFactor = 1;  // metres
    model.ConcreteCode = 1;
    // A portal: two columns and a beam, plus a member whose section and design are not defined.
    AddNode(model, 0, 0, 0);
    AddNode(model, 0, 0, 3.5);
    AddNode(model, 6, 0, 3.5);
    AddNode(model, 6, 0, 0);
    // Node numbers are 1-based: Members[0] is 1-2 (column), [1] is 2-3 (beam), [2] is 4-3 (column)
    // and [3] is 1-3, the member left without section or design.
    for (auto [i, j] : {std::pair{1, 2}, {2, 3}, {4, 3}, {1, 3}}) AddMember(model, i, j);
    model.Sections.Add(Section("C30", 0, {0.3, 0.3}));
    model.Sections.Add(Section("D22", 2, {0.22, 0.5, 0.1, 0.2, 0, 0.05}));
    model.Sections.Add(Section("TRON", 1, {0.4}));
    model.ConcreteDesigns.Add(Design("COT1", "COT", "B20"));
    model.ConcreteDesigns.Add(Design("DAM1", "DAM", "B25"));
    // The comma expression sets both names inside the one-statement loop body.
    for (int m : {0, 2}) model.Members[m].SectionName = "C30", model.Members[m].DesignName = "COT1";
    model.Members[1].SectionName = "D22";
    model.Members[1].DesignName = "DAM1";
    model.Members[3].SectionName = "NOSUCH";
    model.Members[3].DesignName = "NODESIGN";
  }

  std::string Database() const { return DatabaseExportPath(model); }

  void WriteDesignResults(const std::vector<TFrameDesignRecord>& records) {
    std::string error;
    // Even an empty record list writes a .tkt file, so the export finds design results and raises
    // no missing-file message.
    ASSERT_TRUE(WriteFrameDesignFile(model.ModelBaseName + ".tkt", records, &error)) << error;
  }

  // A template of the test's own, in a program folder of its own.
  void UseTemplate(const std::string& schema) {
    const fs::path program = folder / "program";
    fs::create_directories(program / "template");
    // The ofstream is a temporary, so the schema is flushed and closed before the export reads it.
    std::ofstream(program / DatabaseTemplateFile) << schema;
    model.ProgramFolder = program.string();
  }

  std::string StandardSchema() const {
    std::string schema;
    EXPECT_TRUE(ReadFileBytes(SourceDataFolder + "/" + DatabaseTemplateFile, schema));
    return schema;
  }

  fs::path folder;
  Model model;
  qvtest::RecordingReporter reporter;
};

TEST_F(DatabaseExportTest, JointsAreWrittenInMillimetresWhateverTheModelUnit) {
  struct Case { int lengthFactor; const char* secondJointZ; };
  // The second joint's Z is 3.5 model units, written as 3.5 * 1000 / LengthFactor mm: factor 1
  // gives 3500.0, 100 gives 35.0 and 1000 gives 3.5.
  for (const Case& c : {Case{1, "3500.0"}, Case{100, "35.0"}, Case{1000, "3.5"}}) {
    model.LengthFactor = c.lengthFactor;
    // Removing the previous pass's database keeps the export from asking about overwriting; the
    // reporter has no answers queued.
    fs::remove(Database());
    WriteDesignResults({});
    ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
    EXPECT_EQ(Rows(Database(), "SELECT JointNumber, X, Z FROM Joints WHERE rowid = 2"),
              std::vector<std::string>{std::string("2|0.0|") + c.secondJointZ})
        << "LengthFactor " << c.lengthFactor;
    EXPECT_EQ(Rows(Database(), "SELECT COUNT(*) FROM Joints"), std::vector<std::string>{"4"});
  }
}

TEST_F(DatabaseExportTest, GridLinesSkipUnnamedLinesButCountTheirSpacing) {
  // The unnamed 3.0 spacing gets no row but still moves line B to 3.0 + 2.5 = 5.5 m, i.e. 5500.0.
  // The lines at zero come out as integer 0, and the Z line T1 produces no row.
  AddGridSpacing(model, Axis::X, 3.0, "");
  AddGridSpacing(model, Axis::X, 2.5, "B");
  AddGridSpacing(model, Axis::Y, 4.0, "2");
  AddGridSpacing(model, Axis::Z, 3.5, "T1");
  model.GridNames[0][0] = "A";
  model.GridNames[1][0] = "1";
  WriteDesignResults({});
  ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
  EXPECT_EQ(Rows(Database(), "SELECT LineName, Position, typeof(Position), AxisLetter FROM GridLines ORDER BY rowid"),
            (std::vector<std::string>{"A|0|integer|X", "B|5500.0|real|X", "1|0|integer|Y", "2|4000.0|real|Y"}));
  EXPECT_NE(std::find(reporter.statusTexts.begin(), reporter.statusTexts.end(), "Chuyển lưới: B vị trí 5500"),
            reporter.statusTexts.end());
}

TEST_F(DatabaseExportTest, FramesCarryShapeKindDimensionsAndDesignAndNothingOfTheirNeighbour) {
  WriteDesignResults({});
  ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
  // Dimensions go from metres to millimetres: D22's 0.22, 0.5, 0.1, 0.2, 0, 0.05 become 220, 500,
  // 100, 200, 0, 50. Each row's last number repeats its first dimension.
  EXPECT_EQ(Rows(Database(), "SELECT * FROM Frames ORDER BY rowid"),
            (std::vector<std::string>{
                "1|1|2|1|0.0|0.0|0|300.0|300.0|0.0|0.0|0.0|0.0|300.0|B20|AII|AI",
                "2|2|3|2|0.0|0.0|1|220.0|500.0|100.0|200.0|0.0|50.0|220.0|B25|AII|AI",
                "3|4|3|1|0.0|0.0|0|300.0|300.0|0.0|0.0|0.0|0.0|300.0|B20|AII|AI",
                // Neither its section nor its design is defined: zeros and empty texts.
                "4|1|3|1|0.0|0.0|0|0.0|0.0|0.0|0.0|0.0|0.0|0.0|||"}));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(DatabaseExportTest, BeamAndColumnSteelComeFromTheDesignRecords) {
  model.Sections.Add(Section("HOP", 4, {0.3, 0.3}));
  model.Members[3].SectionName = "HOP";  // a shape the column table has no row form for
  model.Members[3].DesignName = "COT1";
  // Members 1, 3 and 4 are columns (kind 1) and member 2 is the beam (kind 2). Member 3 has only
  // two stations, so its last station is at 1.5 with areas 2 to 5.
  WriteDesignResults({DesignRecord(1, 1, 1, 3), DesignRecord(2, 2, 2, 3), DesignRecord(3, 3, 1, 2),
                      DesignRecord(4, 4, 1, 3)});
  ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
  // The beam: one row per station; areas cm2 -> mm2, spacing cm -> mm, level of its joint I.
  EXPECT_EQ(Rows(Database(), "SELECT * FROM BeamSteels ORDER BY rowid"),
            (std::vector<std::string>{"2|0.0|3500.0|100.0|200.0|8.0|150.0", "2|1500.0|3500.0|200.0|300.0|8.0|150.0",
                                      "2|3000.0|3500.0|300.0|400.0|8.0|150.0"}));
  // Columns: the first and the last station, four areas under code 1; member 4's box section
  // has no row form.
  EXPECT_EQ(Rows(Database(), "SELECT * FROM ColumnSteels ORDER BY rowid"),
            (std::vector<std::string>{"1|0.0|100.0|200.0|300.0|400.0|1|8.0|150.0",
                                      "1|3000.0|300.0|400.0|500.0|600.0|1|8.0|150.0",
                                      "3|0.0|100.0|200.0|300.0|400.0|1|8.0|150.0",
                                      "3|1500.0|200.0|300.0|400.0|500.0|1|8.0|150.0"}));
}

TEST_F(DatabaseExportTest, CircularColumnsAndCodesWithBs8110GiveOneAreaAndIntegerZeros) {
  struct Case { int code; const char* section; const char* layout; };
  // Code 1 with the circular TRON gives layout 2; codes 2 and 4 with the rectangular C30 give
  // layout 1. In every case only Area1 (station 0's 1.0 cm2, as 100.0) is filled, and the other
  // areas are integer zeros.
  for (const Case& c : {Case{1, "TRON", "2"}, Case{2, "C30", "1"}, Case{4, "C30", "1"}}) {
    model.ConcreteCode = c.code;
    model.Members[0].SectionName = c.section;
    WriteDesignResults({DesignRecord(1, 1, 1, 2)});
    fs::remove(Database());
    ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
    EXPECT_EQ(Rows(Database(), "SELECT Area1, Area2, typeof(Area2), Area3, Area4, LayoutKind FROM ColumnSteels WHERE rowid = 1"),
              std::vector<std::string>{std::string("100.0|0|integer|0|0|") + c.layout})
        << "code " << c.code << " section " << c.section;
  }
}

TEST_F(DatabaseExportTest, WithoutDesignResultsTheSteelTablesStayEmptyAndTheRestIsKept) {
  // No .tkt was written, so the export still succeeds but reports exactly one message naming
  // frame.tkt.
  ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("frame.tkt"), std::string::npos);
  EXPECT_EQ(Rows(Database(), "SELECT COUNT(*) FROM Frames"), std::vector<std::string>{"4"});
  EXPECT_EQ(Rows(Database(), "SELECT COUNT(*) FROM BeamSteels UNION ALL SELECT COUNT(*) FROM ColumnSteels"),
            (std::vector<std::string>{"0", "0"}));
}

TEST_F(DatabaseExportTest, AMissingTableIsReportedAndTheOtherStepsRun) {
  std::string schema = StandardSchema();
  const std::size_t frames = schema.find("CREATE TABLE Frames");
  // Cuts from "CREATE TABLE Frames" through its closing ");" (hence + 2), so the built database
  // has no Frames table.
  schema.replace(frames, schema.find(");", frames) + 2 - frames, "");
  UseTemplate(schema);
  WriteDesignResults({DesignRecord(2, 2, 2, 3)});
  ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
  EXPECT_EQ(reporter.messages, std::vector<std::string>{"Sai cấu trúc dữ liệu Frame."});
  // Joints (4 rows) and the beam's three station rows are still written after the Frames step
  // fails.
  EXPECT_EQ(Rows(Database(), "SELECT COUNT(*) FROM Joints UNION ALL SELECT COUNT(*) FROM BeamSteels"),
            (std::vector<std::string>{"4", "3"}));
}

TEST_F(DatabaseExportTest, RefusedRowsAreCountedAndNamedAndModelTextNeverBecomesSql) {
  std::string schema = StandardSchema();
  // A database of the test's own that refuses joint 3.
  const std::string joints = "JointNumber   INTEGER,";
  // The CHECK makes SQLite refuse only the insert of joint 3. The message names the table and the
  // one refused row, and joints 1, 2 and 4 remain.
  schema.replace(schema.find(joints), joints.size(), "JointNumber INTEGER CHECK (JointNumber <> 3),");
  UseTemplate(schema);
  // A grade holding a quote and SQL must come back verbatim in frame 1's row, with Joints still
  // intact.
  model.ConcreteDesigns[1].Grade = "A'; DROP TABLE Joints;--";
  WriteDesignResults({});
  ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("Joints"), std::string::npos);
  EXPECT_NE(reporter.messages[0].find("1"), std::string::npos);
  EXPECT_EQ(Rows(Database(), "SELECT JointNumber FROM Joints ORDER BY rowid"), (std::vector<std::string>{"1", "2", "4"}));
  EXPECT_EQ(Rows(Database(), "SELECT ConcreteGrade FROM Frames WHERE FrameNumber = 1"),
            std::vector<std::string>{"A'; DROP TABLE Joints;--"});
}

TEST_F(DatabaseExportTest, AnExistingDatabaseIsReplacedOnlyWhenTheUserAgrees) {
  WriteDesignResults({});
  ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
  // The permissions of any new file (the temporary file it was built in was private).
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(static_cast<unsigned>(fs::status(Database()).permissions()), 0666u & ~static_cast<unsigned>(mask));
  // Each answer in the queue answers one overwrite question; true lets the second export replace
  // the first database.
  reporter.answers = {true};
  ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
  EXPECT_EQ(Rows(Database(), "SELECT COUNT(*) FROM Joints"), std::vector<std::string>{"4"});  // fresh, not doubled

  std::string before, after;
  ASSERT_TRUE(ReadFileBytes(Database(), before));
  // The model is changed so that a rebuild would differ; refusing must then return Cancelled and
  // leave the file byte for byte as it was.
  model.Nodes[0].X = 99;
  reporter.answers = {false};
  EXPECT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Cancelled);
  ASSERT_TRUE(ReadFileBytes(Database(), after));
  EXPECT_EQ(before, after);
  // One question came from each export that found a database already there.
  EXPECT_EQ(reporter.questions.size(), 2u);
}

TEST_F(DatabaseExportTest, AFailedBuildLeavesTheOldDatabaseAndNoTemporaryFile) {
  WriteDesignResults({});
  ASSERT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Exported);
  std::string before;
  ASSERT_TRUE(ReadFileBytes(Database(), before));
  // Two failing builds: a template with a broken CREATE statement, and, for the empty string, no
  // template at all because ProgramFolder points at a missing folder.
  for (const std::string& schema : {std::string("CREATE TABLE broken ("), std::string()}) {
    if (schema.empty()) model.ProgramFolder = (folder / "nowhere").string();  // no template at all
    else UseTemplate(schema);
    // The overwrite is agreed to, so the Failed result comes from the build itself, not from a
    // refusal.
    reporter.answers = {true};
    reporter.messages.clear();
    EXPECT_EQ(ExportToAccess(model, reporter), DatabaseExportResult::Failed);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_NE(reporter.messages[0].find("xulSteel.sql"), std::string::npos);
    std::string after;
    ASSERT_TRUE(ReadFileBytes(Database(), after));
    EXPECT_EQ(before, after);
    // No file whose name contains frame_slv.db. may be left in the folder after a failed build.
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().string().find("frame_slv.db."), std::string::npos) << entry.path();
  }
}

}  // namespace
