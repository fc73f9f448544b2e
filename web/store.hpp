#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "web/database_file.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace hahmot::web {

/// Every failure of the store, with a message fit for one line.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The two codes of a table: the players' and the game master's.
struct TableCodes {
    std::string players;
    std::string game_master;
};

/// A roll as the table asked for it, before it is stored.
struct NewRoll {
    std::string volume;  // "ag" or "ho"
    int race = 0;        // the race's number in its volume's menu
    std::uint16_t seed = 0;
    std::string name;
    std::string player;
    std::string rolled_at;  // RFC 3339, UTC
};

/// A stored roll.
struct StoredRoll {
    std::int64_t id = 0;
    NewRoll roll;
    bool in_party = true;
};

/// A table's rolls in an SQLite database: one connection, each call its own
/// transaction, every write committed before the call returns.
class Store {
public:
    /// Open or create the database at path (":memory:" for one that is
    /// forgotten), creating its folders, and hold it (see DatabaseFile);
    /// new_code makes the codes of a new table. Throws StoreError when the
    /// file can't be opened, is in use or isn't hahmot's.
    Store(const std::string& path, const std::function<std::string()>& new_code);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// The table's codes.
    const TableCodes& codes() const { return codes_; }
    /// What to tell the owner of a database that others can read, or "".
    std::string warning() const { return file_ ? file_->warning() : std::string(); }
    /// Store a roll and return its id, once it is committed; nullopt, with
    /// nothing stored, when the table holds store_max_rolls already.
    std::optional<std::int64_t> add(const NewRoll& roll);
    /// Every roll, in the order they were made.
    std::vector<StoredRoll> rolls();
    /// The newest rolls made before the roll of id before (of all, when it
    /// is none), at most limit of them, in the order they were made.
    std::vector<StoredRoll> newest(std::size_t limit, std::optional<std::int64_t> before = std::nullopt);
    /// The newest rolls in the party, at most limit, in the order they were made.
    std::vector<StoredRoll> newest_in_party(std::size_t limit);
    /// One roll, or nullopt when there is none of that id.
    std::optional<StoredRoll> roll(std::int64_t id);
    /// Take a roll out of the party or put it back; false when there is none of that id.
    bool set_in_party(std::int64_t id, bool in_party);
    /// How many rows this store has written since it was opened: it moves
    /// with every change, whichever call made it.
    std::int64_t changes();

private:
    struct Statement;
    class Transaction;
    struct Header;
    Header read_header();
    void execute(const char* sql);
    void close();
    void migrate();
    TableCodes read_codes(const std::function<std::string()>& new_code);

    std::mutex mutex_;
    std::unique_ptr<DatabaseFile> file_;  // outlives the connection
    sqlite3* db_ = nullptr;
    TableCodes codes_;
    std::unique_ptr<Statement> insert_;
    std::unique_ptr<Statement> count_;
    std::unique_ptr<Statement> select_all_;
    std::unique_ptr<Statement> select_newest_;
    std::unique_ptr<Statement> select_party_;
    std::unique_ptr<Statement> select_one_;
    std::unique_ptr<Statement> update_party_;
};

/// The database's application id: 'hahm'. A file without it is not hahmot's.
inline constexpr std::int32_t store_application_id = 0x6861686D;

/// The most rolls a table holds, so that no page and no file grows without bound.
inline constexpr std::int64_t store_max_rolls = 10'000;

/// The version of the newest schema, kept in PRAGMA user_version.
inline constexpr int store_schema_version = 1;

}  // namespace hahmot::web
