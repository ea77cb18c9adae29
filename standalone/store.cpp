#include "standalone/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <unordered_map>
#include <utility>

#include "records/fields.h"
#include "standalone/failure.h"
#include "standalone/sqlite.h"
#include "standalone/text.h"

namespace zolk::standalone {
namespace {

// The application id spells "ZOLK". A record's id is its position, which has four bytes.
constexpr const char* kSchema = R"(
  PRAGMA application_id = 0x5A4F4C4B;
  CREATE TABLE files (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name BLOB NOT NULL UNIQUE,
    spec BLOB NOT NULL);
  CREATE TABLE records (
    id INTEGER PRIMARY KEY AUTOINCREMENT CHECK (id <= 0xFFFFFFFF),
    file INTEGER NOT NULL,
    version INTEGER NOT NULL,
    data BLOB NOT NULL);
  CREATE TABLE keys (
    file INTEGER,
    number INTEGER,
    value BLOB,
    record INTEGER,
    PRIMARY KEY (file, number, value, record)) WITHOUT ROWID;
)";

// The cache bounds the memory of a run, and the log shrinks back after a long transaction.
constexpr const char* kSettings = R"(
  PRAGMA synchronous = FULL;
  PRAGMA cache_size = -24000;
  PRAGMA journal_size_limit = 16000000;
)";

// Looks at the header ourselves, because SQLite writes to a database that it opens and closes.
void RefuseForeignFile(const std::filesystem::path& path) {
  struct {
    Filler<68> start;
    Text<4> application_id;
  } header;
  if (std::filesystem::is_regular_file(path)) {
    std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof(header));
  }
  if (header.application_id != "ZOLK") throw Failure(path.string() + " is not a Zolk store");
}

void SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC);
  const int error = descriptor < 0 || ::fsync(descriptor) != 0 ? errno : 0;
  if (descriptor >= 0) ::close(descriptor);
  // Not every file system can sync a folder.
  if (error != 0 && error != EINVAL) {
    throw Failure("cannot sync " + folder.string() + ": " + ErrorText(error));
  }
}

std::int64_t Number(std::size_t key) { return static_cast<std::int64_t>(key); }

[[noreturn]] void FailOnDamage(const StoredRecord& record) {
  throw Failure("the store is damaged at record " + std::to_string(record.id));
}

std::optional<StoredRecord> RecordIn(const Statement::Row& row, const StoredFile& file) {
  if (!row) return std::nullopt;
  StoredRecord record{row.Integer(0), row.Integer(1), std::string(row.Bytes(2))};
  if (record.data.size() != file.layout.record_length) FailOnDamage(record);
  return record;
}

}  // namespace

struct Store::Connection {
  explicit Connection(const std::filesystem::path& path) : database(path) {}

  void DeleteKey(const StoredFile& file, std::size_t key, const std::string& value,
                 const StoredRecord& record) {
    delete_key.Run(file.id, Number(key), value, record.id);
    taken_values.erase(value);
  }

  Database database;
  Statement begin{database, "BEGIN IMMEDIATE"};
  Statement commit{database, "COMMIT"};
  Statement data_version{database, "PRAGMA data_version"};  // changes when another process writes

  Statement find_file{database, "SELECT id, spec FROM files WHERE name = ?"};
  Statement has_file{database, "SELECT 1 FROM files WHERE id = ?"};
  Statement insert_file{database, "INSERT INTO files (name, spec) VALUES (?, ?)"};
  Statement delete_file{database, "DELETE FROM files WHERE id = ?"};
  Statement delete_file_records{database, R"(
      DELETE FROM records WHERE id IN (SELECT record FROM keys WHERE file = ? AND number = 0))"};
  Statement delete_file_keys{database, "DELETE FROM keys WHERE file = ?"};

  Statement has_key{database, "SELECT 1 FROM keys WHERE file = ? AND number = ? AND value = ?"};
  Statement insert_key{database, "INSERT INTO keys VALUES (?, ?, ?, ?)"};
  Statement delete_key{database, R"(
      DELETE FROM keys WHERE file = ? AND number = ? AND value = ? AND record = ?)"};

  Statement find_after{database, R"(
      SELECT record, version, data, value FROM keys LEFT JOIN records ON id = record
      WHERE keys.file = ? AND number = ? AND (value, record) > (?, ?)
      ORDER BY value, record)"};
  Statement find_by_id{database, "SELECT id, version, data FROM records WHERE id = ? AND file = ?"};
  Statement insert_record{database, "INSERT INTO records (file, version, data) VALUES (?, 0, ?)"};
  Statement update_record{database, "UPDATE records SET version = ?, data = ? WHERE id = ?"};
  Statement delete_record{database, "DELETE FROM records WHERE id = ?"};

  // Key values that were lately found taken, each with its file and key number. The journal finds a
  // free key by trying all those of the same hundredth of a second, anew for every change.
  std::unordered_map<std::string, std::pair<std::int64_t, std::size_t>> taken_values;
  std::int64_t version_of_taken_values = 0;
};

Store::Store(const std::filesystem::path& path, const std::function<void(Store&)>& furnish)
    : turn_(path) {
  // If this throws, the connection is closed before the turn is given up.
  turn_.LockFirst([&] {
    const bool absent = !exists(symlink_status(path));  // a link that leads nowhere is refused
    if (absent || (is_regular_file(path) && is_empty(path))) Create(path, furnish);
  });
  RefuseForeignFile(path);
  connection_ = std::make_unique<Connection>(path);
  Database& database = connection_->database;

  // A log that a dead process left behind must not be folded into a store that proves damaged.
  const int has_old_log = std::filesystem::exists(path.string() + "-wal") ? 1 : 0;
  sqlite3_db_config(database.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, has_old_log, nullptr);
  database.Execute(kSettings);
  if (database.Ask("PRAGMA quick_check(1)") != "ok") {
    throw Failure("the store " + path.string() + " is damaged");
  }
  sqlite3_db_config(database.handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  database.Execute("SELECT 1 FROM files, records, keys LIMIT 0");  // fails if a table is missing
  if (database.Ask("PRAGMA journal_mode = WAL") != "wal") {
    throw Failure("the store " + path.string() + " cannot keep a write-ahead log");
  }
  turn_.Unlock();
}

Store::~Store() {
  // The last process to close checkpoints the log, which must not overlap another's write.
  try {
    if (!in_transaction_) turn_.Lock();
  } catch (const Failure& failure) {
    Say(failure.what());
  }
}

// The store is built under another name, because a file that a power loss has left without its
// header cannot be told from a foreign one. A draft that an earlier attempt left is overwritten.
void Store::Create(const std::filesystem::path& path, const std::function<void(Store&)>& furnish) {
  const std::filesystem::path draft = path.string() + "-draft";
  if (!std::ofstream(draft)) {
    throw Failure("cannot create " + draft.string() + ": " + ErrorText(errno));
  }
  connection_ = std::make_unique<Connection>(draft);
  connection_->database.Execute(kSettings);
  connection_->begin.Run();
  connection_->database.Execute(kSchema);
  furnish(*this);
  connection_->commit.Run();
  connection_.reset();

  // An old journal would be played back onto the new store.
  std::filesystem::remove(path.string() + "-journal");
  std::filesystem::rename(draft, path);
  SyncFolder(path.parent_path());
}

void Store::Begin() {
  turn_.Lock();
  in_transaction_ = true;
  ++epoch_;
  connection_->begin.Run();
  const std::int64_t version = connection_->data_version.Run().Integer(0);
  if (std::exchange(connection_->version_of_taken_values, version) != version) {
    connection_->taken_values.clear();
  }
}

void Store::Commit() {
  try {
    connection_->commit.Run();
  } catch (const Failure& failure) {
    // If only the sync failed, the whole transaction is in the log, and the next start would
    // recover it. A change that means nothing overwrites its beginning, but that holds for certain
    // only once it has been synced itself.
    const auto succeeds = [&](const char* sql) {
      return sqlite3_exec(connection_->database.handle(), sql, nullptr, nullptr, nullptr) ==
             SQLITE_OK;
    };
    succeeds("ROLLBACK");  // after most errors there is nothing left to roll back
    if (!succeeds("PRAGMA user_version = 0")) throw UncertainCommit(failure.what());
    throw;
  }
  in_transaction_ = false;
  turn_.Unlock();
}

std::optional<StoredFile> Store::FindFile(std::string_view name) {
  const std::string stored_name = UpperCase(name);
  const Statement::Row row = connection_->find_file.Run(stored_name);
  if (!row) return std::nullopt;
  StoredFile file{.id = row.Integer(0)};
  if (file.layout.Parse(row.Bytes(1)) != Status::kSuccess) {
    throw Failure("the store is damaged: " + stored_name + " has lost its layout");
  }
  return file;
}

bool Store::StillExists(const StoredFile& file) {
  return static_cast<bool>(connection_->has_file.Run(file.id));
}

void Store::CreateFile(std::string_view name, std::string_view spec) {
  if (const std::optional<StoredFile> old = FindFile(name)) {
    connection_->delete_file_records.Run(old->id);
    connection_->delete_file_keys.Run(old->id);
    connection_->delete_file.Run(old->id);
    ++epoch_;
  }
  connection_->insert_file.Run(UpperCase(name), spec);
}

bool Store::HasKeyValue(const StoredFile& file, std::size_t key, const std::string& value) {
  constexpr std::size_t kMostRemembered = 4096;
  auto& taken = connection_->taken_values;
  const std::pair place{file.id, key};
  if (const auto known = taken.find(value); known != taken.end() && known->second == place) {
    return true;
  }
  if (!connection_->has_key.Run(file.id, Number(key), value)) return false;
  if (taken.size() == kMostRemembered) taken.clear();
  taken[value] = place;
  return true;
}

std::optional<StoredRecord> Store::FindAfter(const StoredFile& file, std::size_t key,
                                             std::string_view value, std::int64_t id) {
  const Statement::Row row = connection_->find_after.Run(file.id, Number(key), value, id);
  std::optional<StoredRecord> record = RecordIn(row, file);
  // A scan goes on from the key in the record, and would run in circles if that were another.
  if (record && file.layout.keys[key].ValueIn(record->data) != row.Bytes(3)) FailOnDamage(*record);
  return record;
}

std::optional<StoredRecord> Store::FindById(const StoredFile& file, std::int64_t id) {
  return RecordIn(connection_->find_by_id.Run(id, file.id), file);
}

StoredRecord Store::Insert(const StoredFile& file, std::string_view data) {
  connection_->insert_record.Run(file.id, data);
  const std::int64_t id = sqlite3_last_insert_rowid(connection_->database.handle());
  for (std::size_t key = 0; key < file.layout.keys.size(); ++key) {
    connection_->insert_key.Run(file.id, Number(key), file.layout.keys[key].ValueIn(data), id);
  }
  return {id, 0, std::string(data)};
}

void Store::Update(const StoredFile& file, StoredRecord& record, std::string_view data) {
  for (std::size_t key = 0; key < file.layout.keys.size(); ++key) {
    const std::string old_value = file.layout.keys[key].ValueIn(record.data);
    const std::string new_value = file.layout.keys[key].ValueIn(data);
    if (new_value == old_value) continue;
    connection_->DeleteKey(file, key, old_value, record);
    connection_->insert_key.Run(file.id, Number(key), new_value, record.id);
  }
  connection_->update_record.Run(++record.version, data, record.id);
  record.data = data;
}

void Store::Delete(const StoredFile& file, const StoredRecord& record) {
  for (std::size_t key = 0; key < file.layout.keys.size(); ++key) {
    connection_->DeleteKey(file, key, file.layout.keys[key].ValueIn(record.data), record);
  }
  connection_->delete_record.Run(record.id);
}

}  // namespace zolk::standalone
