// Rows appended by position to one table of an SQLite database.
#include "modelfile/DatabaseTableSink.h"

#include <sqlite3.h>

#include <cassert>

namespace quorvat {

namespace {

std::string LastError(sqlite3* db) { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

// Quotes an identifier for the statements the sink builds itself from the table's own field
// names (a double quote inside is doubled).
std::string QuotedIdentifier(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

bool TableExists(sqlite3* db, const std::string& tableName) {
  sqlite3_stmt* query = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &query, nullptr) != SQLITE_OK)
    return false;
  bool found = false;
  while (!found && sqlite3_step(query) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    found = name != nullptr && tableName == name;  // exact, as the table list is searched
  }
  sqlite3_finalize(query);
  return found;
}

std::vector<std::string> FieldNames(sqlite3* db, const std::string& tableName) {
  std::vector<std::string> names;
  sqlite3_stmt* query = nullptr;
  const std::string sql = "PRAGMA table_info(" + QuotedIdentifier(tableName) + ")";
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr) != SQLITE_OK) return names;
  while (sqlite3_step(query) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query, 1));
    names.emplace_back(name != nullptr ? name : "");
  }
  sqlite3_finalize(query);
  return names;
}

}  // namespace

DatabaseTableSink::~DatabaseTableSink() { Release(); }

void DatabaseTableSink::Release() {
  if (insert_ != nullptr) sqlite3_finalize(insert_);
  insert_ = nullptr;
  if (db_ != nullptr) sqlite3_close(db_);
  db_ = nullptr;
}

DatabaseTableSink::OpenResult DatabaseTableSink::Open(const std::string& databasePath,
                                                      const std::string& tableName, int fieldCount,
                                                      std::string* error) {
  assert(fieldCount > 0);
  Release();
  appended_ = refused_ = 0;
  fieldCount_ = fieldCount;
  if (sqlite3_open_v2(databasePath.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    if (error != nullptr) *error = LastError(db_);
    Release();
    return OpenResult::NoDatabase;
  }
  if (!TableExists(db_, tableName)) {
    Release();
    return OpenResult::NoTable;
  }
  const std::vector<std::string> fields = FieldNames(db_, tableName);
  if (static_cast<int>(fields.size()) < fieldCount) {
    Release();
    return OpenResult::NoTable;
  }
  std::string sql = "INSERT INTO " + QuotedIdentifier(tableName) + " (";
  std::string parameters;
  for (int i = 0; i < fieldCount; ++i) {
    sql += (i > 0 ? ", " : "") + QuotedIdentifier(fields[static_cast<std::size_t>(i)]);
    parameters += i > 0 ? ", ?" : "?";
  }
  sql += ") VALUES (" + parameters + ")";
  if (sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, sql.c_str(), -1, &insert_, nullptr) != SQLITE_OK) {
    if (error != nullptr) *error = LastError(db_);
    Release();
    return OpenResult::NoDatabase;
  }
  return OpenResult::Opened;
}

bool DatabaseTableSink::Append(const DatabaseRow& row) {
  assert(insert_ != nullptr && static_cast<int>(row.size()) == fieldCount_);
  sqlite3_reset(insert_);
  sqlite3_clear_bindings(insert_);
  for (int i = 0; i < fieldCount_; ++i) {
    const DatabaseValue& value = row[static_cast<std::size_t>(i)];
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
      sqlite3_bind_int64(insert_, i + 1, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
      sqlite3_bind_double(insert_, i + 1, *real);
    } else {
      const std::string& text = std::get<std::string>(value);
      sqlite3_bind_text(insert_, i + 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
  }
  // A refused row undoes only its own statement; the transaction goes on.
  if (sqlite3_step(insert_) != SQLITE_DONE) {
    ++refused_;
    return false;
  }
  ++appended_;
  return true;
}

bool DatabaseTableSink::Close(std::string* error) {
  bool committed = true;
  if (db_ != nullptr) {
    if (insert_ != nullptr) sqlite3_finalize(insert_);
    insert_ = nullptr;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
      committed = false;
      if (error != nullptr) *error = LastError(db_);
    }
  }
  Release();
  return committed;
}

bool RunDatabaseScript(const std::string& databasePath, const std::string& script, std::string* error) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(databasePath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
  char* message = nullptr;
  if (ok && sqlite3_exec(db, script.c_str(), nullptr, nullptr, &message) != SQLITE_OK) ok = false;
  if (!ok && error != nullptr) *error = message != nullptr ? message : LastError(db);
  sqlite3_free(message);
  if (db != nullptr && sqlite3_close(db) != SQLITE_OK) ok = false;
  return ok;
}

}  // namespace quorvat
