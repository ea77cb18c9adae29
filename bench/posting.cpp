// A durable posting, against a bare SQLite transaction that stores the same records and keys.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "bench/bench.h"
#include "standalone/file_layout.h"
#include "standalone/sqlite.h"
#include "zolk/zolk.h"

namespace zolk::bench {
namespace {

using standalone::Database;
using standalone::FileLayout;
using standalone::Statement;

// The two sides take turns in blocks, so that both see the same disk. Within a block the postings
// come without pause, and so contend for the journal's keys as they would in earnest.
constexpr std::size_t kBlock = 200;

// What one posting stored.
struct Transaction {
  struct Row {
    std::int64_t file;
    std::int64_t id;
    std::string data;
    std::vector<std::string> keys;
  };
  std::vector<Row> inserted;
  std::vector<Row> updated;
};

// Looks into the installation's store to see what the postings did.
class Observer {
 public:
  explicit Observer(const std::filesystem::path& store) : database_(store) {}

  // The records added since the last call, which postings of one kind add in equal numbers, and
  // for each posting its stock record and the document counter.
  std::vector<Transaction> Collect(std::span<const GoodsCatalogueRecord> articles) {
    std::vector<Transaction> transactions(articles.size());
    const std::int64_t end = std::stoll(database_.Ask("SELECT max(id) FROM records"));
    const std::int64_t each = (end - last_id_) / std::ssize(articles);
    Require(last_id_ + each * std::ssize(articles) == end && each == 6,
            "each posting adds a movement, two entries and three journal records");
    for (std::size_t i = 0; i < articles.size(); ++i) {
      for (std::int64_t n = 0; n < each; ++n) transactions[i].inserted.push_back(Read(++last_id_));
      transactions[i].updated = {
          Find(R"(C:\DATOS\ZOLKA05.DAT)", BytesOf(Installation::StockKeyOf(articles[i]))),
          Find(R"(C:\DATOS\DIRNA06.DAT)", "0")};
    }
    return transactions;
  }

  // Page for page, so that both sides start from the same trees.
  void CopyTo(const std::filesystem::path& copy) {
    std::ofstream(copy).close();
    const Database target(copy);
    sqlite3_backup* const backup =
        sqlite3_backup_init(target.handle(), "main", database_.handle(), "main");
    sqlite3_backup_step(backup, -1);
    target.Check(sqlite3_backup_finish(backup));
  }

 private:
  Transaction::Row Find(std::string_view file_name, std::string_view key) {
    const std::int64_t id = find_.Run(file_name, key).Integer(0);
    return Read(id);
  }

  Transaction::Row Read(std::int64_t id) {
    const Statement::Row row = read_.Run(id);
    Transaction::Row result{row.Integer(0), id, std::string(row.Bytes(1))};
    FileLayout layout;
    Require(layout.Parse(row.Bytes(2)) == Status::kSuccess, "a stored record is found");
    for (const FileLayout::Key& key : layout.keys) result.keys.push_back(key.ValueIn(result.data));
    return result;
  }

  Database database_;
  Statement read_{
      database_,
      "SELECT file, data, spec FROM records JOIN files ON files.id = file WHERE records.id = ?"};
  Statement find_{database_, R"(
      SELECT record FROM keys JOIN files ON id = file
      WHERE name = ? AND number = 0 AND value >= ? ORDER BY value)"};
  std::int64_t last_id_ = std::stoll(database_.Ask("SELECT max(id) FROM records"));
};

// A copy of the store, written to with prepared statements and nothing else.
class BareStore {
 public:
  explicit BareStore(const std::filesystem::path& path) : database_(path) {
    database_.Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA cache_size = -24000");
  }

  void Store(const Transaction& transaction) {
    begin_.Run();
    for (const Transaction::Row& row : transaction.inserted) {
      insert_record_.Run(row.file, row.data);
      std::int64_t number = 0;
      for (const std::string& key : row.keys) insert_key_.Run(row.file, number++, key, row.id);
    }
    for (const Transaction::Row& row : transaction.updated) update_record_.Run(row.data, row.id);
    commit_.Run();
  }

 private:
  Database database_;
  Statement begin_{database_, "BEGIN IMMEDIATE"};
  Statement commit_{database_, "COMMIT"};
  Statement insert_record_{database_, "INSERT INTO records (file, version, data) VALUES (?, 0, ?)"};
  Statement insert_key_{database_, "INSERT INTO keys VALUES (?, ?, ?, ?)"};
  Statement update_record_{database_,
                           "UPDATE records SET version = version + 1, data = ? WHERE id = ?"};
};

template <typename Post>
void Compare(benchmark::State& state, const Settings& settings, const Post& post) {
  const Installation installation(settings.folder, settings.articles);
  CommonArea& area = installation.caller().area;
  MovementTypeRecord type{.entity_code = "0001",
                          .movement_class = "01",
                          .movement_subclass = "02",
                          .debit_credit_indicator = "1"};
  LocationRecord location{.location_key = {"0001", "001"}};
  GoodsCatalogueRecord first = Installation::Article(0);
  post(area, type, location, first);  // creates the movement file and the counter

  const std::filesystem::path copy = installation.store().replace_filename("bare.db");
  Observer observer(installation.store());
  observer.CopyTo(copy);
  BareStore bare(copy);

  double module_time = 0;
  double bare_time = 0;
  std::vector<GoodsCatalogueRecord> articles(kBlock);
  int number = 0;
  while (state.KeepRunning()) {
    for (int round = 0; round < settings.rounds; ++round) {
      for (auto& article : articles) {
        article = Installation::Article(number = (number + 7919) % settings.articles);
      }
      module_time += Microseconds([&] {
        for (auto& article : articles) post(area, type, location, article);
      });
      const std::vector<Transaction> transactions = observer.Collect(articles);
      bare_time += Microseconds([&] {
        for (const Transaction& transaction : transactions) bare.Store(transaction);
      });
    }
  }
  state.counters["ratio"] = module_time / bare_time;
  state.counters["us_per_posting"] = module_time / settings.rounds / kBlock;
}

}  // namespace

void Receipts(benchmark::State& state, const Settings& settings) {
  Compare(state, settings, [](auto& area, auto& type, auto& location, auto& article) {
    StockReceiptRecord receipt{.class_code = article.article_key.class_code,
                               .article_code = article.article_key.article_code,
                               .receipt_quantity = 3000,
                               .receipt_amount = 1000};
    ZOLKR16(&area, &receipt, &type, &location, &article);
  });
}

void Issues(benchmark::State& state, const Settings& settings) {
  Compare(state, settings, [](auto& area, auto& type, auto& location, auto& article) {
    StockIssueRecord issue{.issue_quantity = 1000, .location_code = "001"};
    ZOLKR22(&area, &issue, &type, &location, &article);
  });
}

}  // namespace zolk::bench
