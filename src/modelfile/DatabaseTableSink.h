// Rows appended by position to one table of an SQLite database: the export's stand-in for a
// table object opened by name.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace quorvat {

// A value as the export binds it. Texts are UTF-8.
using DatabaseValue = std::variant<std::int64_t, double, std::string>;
using DatabaseRow = std::vector<DatabaseValue>;

// Opens its own connection to an existing database file, finds a table by its exact name and
// appends rows into the table's first fields in their declared order, every value bound as a
// parameter (no value ever becomes SQL). All rows of one sink go in one transaction; a row the
// database refuses (a constraint, a type check) is skipped alone and counted.
class DatabaseTableSink {
 public:
  enum class OpenResult { Opened, NoDatabase, NoTable };

  DatabaseTableSink() = default;
  DatabaseTableSink(const DatabaseTableSink&) = delete;
  DatabaseTableSink& operator=(const DatabaseTableSink&) = delete;
  ~DatabaseTableSink();

  // `fieldCount` is the number of values every row carries; a table with fewer fields counts as
  // missing. On NoDatabase, `error` says why.
  OpenResult Open(const std::string& databasePath, const std::string& tableName, int fieldCount,
                  std::string* error = nullptr);
  // Appends one row (its size must be the field count given to Open). False when it was refused.
  bool Append(const DatabaseRow& row);
  // Commits and closes. False (rows lost) when the commit failed; `error` says why.
  bool Close(std::string* error = nullptr);

  int Appended() const { return appended_; }
  int Refused() const { return refused_; }

 private:
  void Release();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  int fieldCount_ = 0;
  int appended_ = 0;
  int refused_ = 0;
};

// Runs a script of SQL statements (the schema of our own template) on a database file, creating
// the file when it does not exist. False with the reason when a statement fails.
bool RunDatabaseScript(const std::string& databasePath, const std::string& script, std::string* error = nullptr);

}  // namespace quorvat
