#pragma once

#include <cstdint>
#include <deque>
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

/// Whose a roll is: a player's, from the players' form, or one the game
/// master ordered.
enum class RollKind { player, npc };

/// A roll as the table asked for it, before it is stored.
struct NewRoll {
    std::string volume;  // "ag" or "ho"
    int race = 0;        // the race's number in its volume's menu
    std::uint16_t seed = 0;
    std::string name;
    std::string player;
    std::string rolled_at;  // RFC 3339, UTC
    RollKind kind = RollKind::player;
};

/// A stored roll.
struct StoredRoll {
    std::int64_t id = 0;
    NewRoll roll;
    bool in_party = true;
    std::int64_t evening = 1;
};

/// An evening of the table: the rolls made from its start to the next one's.
struct Evening {
    std::int64_t id = 0;
    std::string started_at;  // RFC 3339
};

/// Which rolls a listing holds: all, or only those of an evening, of a kind
/// or in the party.
struct RollFilter {
    std::optional<std::int64_t> evening{};
    std::optional<RollKind> kind{};
    bool in_party = false;
};

/// A table's rolls in an SQLite database: one connection, each call its own
/// transaction (but calls of add_all made at once share one), every write
/// committed before the call returns.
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
    TableCodes codes();
    /// What to tell the owner of a database that others can read, or "".
    std::string warning() const { return file_ ? file_->warning() : std::string(); }
    /// Store a roll in the current evening and return its id, once it is
    /// committed; nullopt, with nothing stored, when the table holds
    /// store_max_rolls already. A player's roll starts in the party, the
    /// game master's out of it.
    std::optional<std::int64_t> add(const NewRoll& roll);
    /// Store the rolls together, all or none: their ids in order, or nullopt
    /// when they would take the table past store_max_rolls.
    std::optional<std::vector<std::int64_t>> add_all(const std::vector<NewRoll>& rolls);
    /// The newest rolls that pass the filter made before the roll of id
    /// before (of all, when it is none), at most limit of them, in the order
    /// they were made.
    std::vector<StoredRoll> newest(std::size_t limit, std::optional<std::int64_t> before = std::nullopt,
                                   const RollFilter& filter = {});
    /// The newest rolls in the party, of an evening or of all, at most limit,
    /// in the order they were made.
    std::vector<StoredRoll> newest_in_party(std::size_t limit, std::optional<std::int64_t> evening = std::nullopt);
    /// One roll, or nullopt when there is none of that id.
    std::optional<StoredRoll> roll(std::int64_t id);
    /// Take a roll out of the party or put it back; false when there is none of that id.
    bool set_in_party(std::int64_t id, bool in_party);
    /// How many rows this store has written since it was opened: it moves
    /// with every change, whichever call made it.
    std::int64_t changes();
    /// Mend a roll's names; false when there is none of that id.
    bool rename(std::int64_t id, const std::string& name, const std::string& player);

    /// The current evening's id: the last one started.
    std::int64_t current_evening();
    /// The newest evenings, at most limit, the current one last.
    std::vector<Evening> evenings(std::size_t limit);
    /// Start a new evening, the current one from now on, unless the current
    /// one has no roll yet; the current evening's id.
    std::int64_t start_evening(const std::string& started_at);

    /// Give the players a new code from new_code; the old one no longer
    /// opens anything. The new codes.
    TableCodes replace_players_code(const std::function<std::string()>& new_code);
    /// Give both the players and the game master new codes.
    TableCodes replace_codes(const std::function<std::string()>& new_code);

private:
    struct Statement;
    class Transaction;
    struct Pending;
    void commit_group(const std::vector<Pending*>& group);
    std::vector<std::int64_t> insert_rolls(const std::vector<NewRoll>& rolls);
    struct Header;
    Header read_header();
    void execute(const char* sql);
    void close();
    void migrate();
    TableCodes read_codes(const std::function<std::string()>& new_code);
    void write_codes(const TableCodes& codes);

    std::mutex mutex_;  // the connection, held across a commit
    std::unique_ptr<DatabaseFile> file_;  // outlives the connection
    sqlite3* db_ = nullptr;
    // Every request reads the codes: they never wait for a commit. Changed
    // under both locks, so that either one reads them safely.
    std::mutex codes_mutex_;
    TableCodes codes_;
    std::mutex queue_mutex_;
    std::deque<Pending*> queue_;  // the calls of add_all, the one committing first
    std::unique_ptr<Statement> insert_;
    std::unique_ptr<Statement> count_;
    std::unique_ptr<Statement> select_newest_;
    std::unique_ptr<Statement> select_one_;
    std::unique_ptr<Statement> update_party_;
    std::unique_ptr<Statement> update_names_;
};

/// The database's application id: 'hahm'. A file without it is not hahmot's.
inline constexpr std::int32_t store_application_id = 0x6861686D;

/// The most rolls a table holds, so that no page and no file grows without bound.
inline constexpr std::int64_t store_max_rolls = 10'000;

/// The version of the newest schema, kept in PRAGMA user_version.
inline constexpr int store_schema_version = 3;

}  // namespace hahmot::web
