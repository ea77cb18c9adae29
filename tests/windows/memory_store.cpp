// Takes the place of the store and its lock: one process, nothing on disk, and nothing ever undone.
#include <map>
#include <set>
#include <utility>

#include "standalone/store.h"
#include "standalone/text.h"

namespace zolk::standalone {

TurnLock::TurnLock(const std::filesystem::path& file) : queue_(file) {}
TurnLock::Descriptor::Descriptor(const std::filesystem::path& /*path*/) {}
TurnLock::Descriptor::~Descriptor() {}  // NOLINT(modernize-use-equals-default): the real one closes

// Keeps each file under its id, with its records by record id and an ordered index for each key of
// the layout. An index holds pairs of key value and record id, so records with equal values stand
// side by side in order of id.
struct Store::Connection {
  struct File {
    std::map<std::int64_t, StoredRecord> records;
    std::map<std::size_t, std::set<std::pair<std::string, std::int64_t>>> keys;
  };

  // Overwrites the record of the same id but only adds index entries, so a record whose keys may
  // have changed has to go through Delete first, as in Update.
  void Put(const StoredFile& file, const StoredRecord& record) {
    files[file.id].records[record.id] = record;
    for (std::size_t key = 0; key < file.layout.keys.size(); ++key) {
      files[file.id].keys[key].emplace(file.layout.keys[key].ValueIn(record.data), record.id);
    }
  }

  std::map<std::string, StoredFile> names;
  std::map<std::int64_t, File> files;
  std::int64_t last_file = 0;
  std::int64_t last_record = 0;
};

Store::Store(const std::filesystem::path& path, const std::function<void(Store&)>& furnish)
    : turn_(path), connection_(std::make_unique<Connection>()) {
  furnish(*this);
}

Store::~Store() = default;
void Store::Begin() {}
void Store::Commit() {}

std::optional<StoredFile> Store::FindFile(std::string_view name) {
  const auto found = connection_->names.find(UpperCase(name));
  return found == connection_->names.end() ? std::nullopt : std::optional(found->second);
}

bool Store::StillExists(const StoredFile& file) { return connection_->files.contains(file.id); }

// Reusing a name drops the old file's records and gives a new id, so StillExists turns false for a
// StoredFile that was found earlier.
void Store::CreateFile(std::string_view name, std::string_view spec) {
  StoredFile& file = connection_->names[UpperCase(name)];
  connection_->files.erase(file.id);
  file.id = ++connection_->last_file;
  file.layout.Parse(spec);
  connection_->files[file.id] = {};
  ++epoch_;
}

// Record ids start at 1, so looking after id 0 reaches the first record with this value. If there
// is none, FindAfter goes on to a greater value, hence the comparison.
bool Store::HasKeyValue(const StoredFile& file, std::size_t key, const std::string& value) {
  const std::optional<StoredRecord> record = FindAfter(file, key, value, 0);
  return record && file.layout.keys[key].ValueIn(record->data) == value;
}

// Goes on from the pair of value and id. With entries (A, 1), (A, 4) and (B, 2), asking after (A,
// 1) gives record 4 and asking after (A, 4) gives record 2.
std::optional<StoredRecord> Store::FindAfter(const StoredFile& file, std::size_t key,
                                             std::string_view value, std::int64_t id) {
  const auto& index = connection_->files[file.id].keys[key];
  const auto found = index.upper_bound({std::string(value), id});
  return found == index.end() ? std::nullopt : FindById(file, found->second);
}

std::optional<StoredRecord> Store::FindById(const StoredFile& file, std::int64_t id) {
  const auto& records = connection_->files[file.id].records;
  return records.contains(id) ? std::optional(records.at(id)) : std::nullopt;
}

StoredRecord Store::Insert(const StoredFile& file, std::string_view data) {
  StoredRecord record{++connection_->last_record, 0, std::string(data)};
  connection_->Put(file, record);
  return record;
}

void Store::Update(const StoredFile& file, StoredRecord& record, std::string_view data) {
  // Has to come before the assignment, because Delete works out the index entries from the old
  // data in the record.
  Delete(file, record);
  record = {record.id, record.version + 1, std::string(data)};
  connection_->Put(file, record);
}

void Store::Delete(const StoredFile& file, const StoredRecord& record) {
  Connection::File& stored = connection_->files[file.id];
  stored.records.erase(record.id);
  for (auto& [key, index] : stored.keys) {
    index.erase({file.layout.keys[key].ValueIn(record.data), record.id});
  }
}

}  // namespace zolk::standalone
