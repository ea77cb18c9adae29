// A thin layer over SQLite that turns every error into a Failure.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace zolk::standalone {

class Database {
 public:
  // The file must exist, but may be empty.
  explicit Database(const std::filesystem::path& path);

  void Execute(const char* sql);

  // The first column of the statement's first row.
  std::string Ask(const char* sql);

  // Throws if `result` is an error.
  int Check(int result) const;

  sqlite3* handle() const { return handle_.get(); }

 private:
  std::filesystem::path path_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)> handle_{nullptr, sqlite3_close_v2};
};

// A statement that is prepared on its first use and kept. Parameters are integers or blobs.
class Statement {
 public:
  // The first row of a result, if there is one. Its bytes last as long as it does.
  class Row {
   public:
    Row(sqlite3_stmt* statement, bool exists) : statement_(statement), exists_(exists) {}
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
    ~Row() { sqlite3_reset(statement_); }

    explicit operator bool() const { return exists_; }
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
    std::string_view Bytes(int column) const;

   private:
    sqlite3_stmt* statement_;
    bool exists_;
  };

  Statement(Database& database, const char* sql) : database_(database), sql_(sql) {}

  template <typename... Parameters>
  Row Run(const Parameters&... parameters) {
    if (!statement_) Prepare();
    [[maybe_unused]] int index = 0;
    (Bind(++index, parameters), ...);
    return {statement_.get(), database_.Check(sqlite3_step(statement_.get())) == SQLITE_ROW};
  }

 private:
  void Prepare();
  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view bytes);

  Database& database_;
  const char* sql_;
  std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement_{nullptr, sqlite3_finalize};
};

}  // namespace zolk::standalone
