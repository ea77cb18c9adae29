/*
 * Opens the database and runs SQL on it, with Check turning SQLite's error codes into Failures. A
 * Statement is prepared by its first Run, which then binds, steps and hands out a Row. The Row's
 * destructor resets the statement, so it must be gone before the same statement runs again.
 */
#include "standalone/sqlite.h"

#include <cstddef>
#include <limits>

#include "standalone/failure.h"

namespace zolk::standalone {

Database::Database(const std::filesystem::path& path) : path_(path) {
  sqlite3* handle = nullptr;
  const int result =
      sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  // Owned before the check, because a failed open usually still yields a handle, which holds the
  // message and must be closed.
  handle_.reset(handle);
  Check(result);
  // Our own processes never meet here; this is for somebody who looks in with another tool.
  sqlite3_busy_timeout(handle, std::numeric_limits<int>::max());
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(handle(), sql, nullptr, nullptr, nullptr));
}

std::string Database::Ask(const char* sql) {
  Statement statement(*this, sql);
  return std::string(statement.Run().Bytes(0));
}

int Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
  throw Failure("the store " + path_.string() + " failed: " + sqlite3_errmsg(handle()));
}

std::string_view Statement::Row::Bytes(int column) const {
  // SQLite returns null for an empty blob, which with length zero makes an empty view.
  const char* const bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void Statement::Prepare() {
  sqlite3_stmt* statement = nullptr;
  database_.Check(sqlite3_prepare_v2(database_.handle(), sql_, -1, &statement, nullptr));
  statement_.reset(statement);
}

void Statement::Bind(int index, std::int64_t value) {
  database_.Check(sqlite3_bind_int64(statement_.get(), index, value));
}

void Statement::Bind(int index, std::string_view bytes) {
  // SQLITE_STATIC takes no copy, so the bytes must stay in place until the step is done.
  database_.Check(
      sqlite3_bind_blob64(statement_.get(), index, bytes.data(), bytes.size(), SQLITE_STATIC));
}

}  // namespace zolk::standalone
