// The database export: a model file (and, after a line "@TKT", the bytes of its design results)
// that reads is exported without harm. What is exported reads back from the database as it is in
// the model: a row per joint and per member with their numbers, in table order.
// A failed export says why and leaves no database behind.
#include <sqlite3.h>

#include <filesystem>
#include <vector>

#include "FuzzSupport.h"
#include "modelfile/DatabaseExport.h"
#include "modelfile/ModelFile.h"

using namespace quorvat;

namespace {

// The rows of a query, each as its columns' texts joined by "|".
std::vector<std::string> Rows(const std::string& database, const char* sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  QUORVAT_FUZZ_CHECK(sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  QUORVAT_FUZZ_CHECK(sqlite3_prepare_v2(db, sql, -1, &query, nullptr) == SQLITE_OK);
  while (sqlite3_step(query) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < sqlite3_column_count(query); ++c) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query, c));
      row += (c ? "|" : "") + std::string(text != nullptr ? text : "");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(query);
  sqlite3_close(db);
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t marker = input.find("\n@TKT\n");
  const std::string path = fuzz::ScratchPath("in.QVM");
  const std::string base = fuzz::ScratchPath("in");
  fuzz::PlaceBytes(path, input.substr(0, marker));
  std::error_code ignored;
  std::filesystem::remove(base + ".tkt", ignored);
  if (marker != std::string_view::npos)
    fuzz::PlaceBytes(base + ".tkt", input.substr(marker + 6));

  fuzz::QuietReporter reporter;
  Model model;
  ResetModel(model);
  model.ModelFileName = path;
  if (!ReadModelFile(model, reporter)) return 0;
  model.ModelBaseName = base;
  model.ProgramFolder = QUORVAT_DATA_DIR;
  const std::string target = DatabaseExportPath(model);
  std::filesystem::remove(target, ignored);

  fuzz::QuietReporter exporting;
  const DatabaseExportResult result = ExportToAccess(model, exporting);
  if (result != DatabaseExportResult::Exported) {
    QUORVAT_FUZZ_CHECK(exporting.messages > 0);
    QUORVAT_FUZZ_CHECK(!std::filesystem::exists(target));
    return 0;
  }
  // Coordinates go over in millimetres; the numbers as they are, in table order.
  std::vector<std::string> joints;
  for (const TGraphNode& node : model.Nodes) joints.push_back(std::to_string(node.Number));
  QUORVAT_FUZZ_CHECK(Rows(target, "SELECT JointNumber FROM Joints ORDER BY rowid") == joints);
  std::vector<std::string> frames;
  for (const TGraphLine& member : model.Members)
    frames.push_back(std::to_string(member.Number) + "|" + std::to_string(member.NodeI) + "|" +
                     std::to_string(member.NodeJ));
  QUORVAT_FUZZ_CHECK(Rows(target, "SELECT FrameNumber, JointI, JointJ FROM Frames ORDER BY rowid") == frames);
  return 0;
}
