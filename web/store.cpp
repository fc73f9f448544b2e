/*
 * Keeps the table's codes, rolls and evenings in one SQLite database that many threads share
 * through a single connection. mutex_ serialises work on that connection, codes_mutex_ guards the
 * copy of the codes kept in memory, and queue_mutex_ guards the callers waiting to add rolls. The
 * constructor checks and migrates the schema, reads or makes the codes, and prepares the
 * statements used most. Writes run inside a Transaction, which rolls back unless it was committed,
 * and SQLite's failures come out as StoreError.
 */
#include "web/store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <string_view>

namespace hahmot::web {

namespace {

// Each step brings the schema from version i to i + 1; a later version adds
// a step and never changes an earlier one.
constexpr std::array<std::string_view, store_schema_version> migrations{
    R"(CREATE TABLE game_table (
  id INTEGER PRIMARY KEY CHECK (id = 1),
  players_code TEXT NOT NULL,
  game_master_code TEXT NOT NULL
);
CREATE TABLE rolls (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  program TEXT NOT NULL CHECK (program IN ('ag', 'ho')),
  race INTEGER NOT NULL,
  seed INTEGER NOT NULL CHECK (seed BETWEEN 0 AND 65535),
  name TEXT NOT NULL,
  player TEXT NOT NULL,
  rolled_at TEXT NOT NULL,
  in_party INTEGER NOT NULL DEFAULT 1
);)",
    // The game master's own characters beside the players' rolls.
    "ALTER TABLE rolls ADD COLUMN kind TEXT NOT NULL DEFAULT 'player' CHECK (kind IN ('player', 'npc'));",
    // Evenings: the rolls made before the first new one are the first
    // evening's, which started with its first roll.
    R"(CREATE TABLE evenings (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  started_at TEXT NOT NULL
);
INSERT INTO evenings (id, started_at)
  VALUES (1, coalesce((SELECT min(rolled_at) FROM rolls), strftime('%Y-%m-%dT%H:%M:%SZ', 'now')));
ALTER TABLE rolls ADD COLUMN evening INTEGER NOT NULL DEFAULT 1;)",
};

// These words have to agree with the CHECK on the column kind. roll_of compares against them when
// it reads a row back.
constexpr std::string_view kind_name(RollKind kind) { return kind == RollKind::npc ? "npc" : "player"; }

// SQLite keeps trying for up to this long when another connection holds the lock, and only then
// reports the database as busy.
constexpr int busy_timeout_ms = 5000;

}  // namespace

// A prepared statement, reset after each use so it can run again.
struct Store::Statement {
    Statement(sqlite3* db, const char* sql)
    {
        // On failure SQLite leaves stmt null, so nothing is lost when the constructor throws and
        // the destructor doesn't run.
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
            throw StoreError(sqlite3_errmsg(db));
        }
    }
    // Finalizing has to come before sqlite3_close, which refuses to close a connection that still
    // has statements.
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, but the columns that integer and text read are numbered from
    // 0.
    void bind(int index, std::int64_t value) { check(sqlite3_bind_int64(stmt, index, value)); }
    void bind(int index, std::string_view text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may be gone by the
        // time the statement runs.
        check(sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    }
    /// The next row: true while there is one.
    bool step()
    {
        const int result = sqlite3_step(stmt);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        // Anything but a row or the end is an error, a broken constraint or a lock not won in time
        // among them.
        throw StoreError(sqlite3_errmsg(sqlite3_db_handle(stmt)));
    }
    std::int64_t integer(int column) { return sqlite3_column_int64(stmt, column); }
    std::string text(int column)
    {
        // The text is fetched before its length, because the fetch may convert the value and the
        // length has to be that of the converted bytes. An SQL NULL becomes an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        return bytes == nullptr ? std::string() : std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
    }
    void reset()
    {
        // The result is ignored, since it only repeats an error that step has already thrown.
        sqlite3_reset(stmt);
        // sqlite3_reset keeps the bindings. Without this line a filter from one call of newest
        // would still hold in the next.
        sqlite3_clear_bindings(stmt);
    }
    /// Resets the statement however its use ends.
    struct Reset {
        Statement& statement;
        ~Reset() { statement.reset(); }
    };

    void check(int result)
    {
        if (result != SQLITE_OK) throw StoreError(sqlite3_errmsg(sqlite3_db_handle(stmt)));
    }

    sqlite3_stmt* stmt = nullptr;
};

Store::Store(const std::string& path, const std::function<std::string()>& new_code)
{
    // An in-memory database has no file to look after.
    if (path != ":memory:") file_ = std::make_unique<DatabaseFile>(path);
    // NOMUTEX turns off SQLite's own lock on the connection, so mutex_ has to be held around its
    // use. The constructor does without, as no other thread has the store yet.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still gives a handle, which carries the message and has to be
        // closed. It is null only when memory ran out.
        const std::string why = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw StoreError("cannot open " + path + ": " + why);
    }
    try {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, busy_timeout_ms);
        // This comes before the statements are prepared, because they name columns that the later
        // migrations add.
        migrate();
        codes_ = read_codes(new_code);
        // The column program holds a roll's volume: "ag" or "ho".
        insert_ = std::make_unique<Statement>(
            db_,
            "INSERT INTO rolls (program, race, seed, name, player, rolled_at, kind, in_party, evening) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, (SELECT max(id) FROM evenings))");
        count_ = std::make_unique<Statement>(db_, "SELECT count(*) FROM rolls");
        // A filter left unbound is NULL and lets every roll through.
        select_newest_ = std::make_unique<Statement>(
            db_,
            "SELECT id, program, race, seed, name, player, rolled_at, in_party, kind, evening FROM rolls "
            "WHERE id < ?1 AND (?3 IS NULL OR evening = ?3) AND (?4 IS NULL OR kind = ?4) AND (?5 IS NULL OR in_party) "
            "ORDER BY id DESC LIMIT ?2");
        // The columns stand in the same order as in select_newest_, since roll_of reads both by
        // number.
        select_one_ = std::make_unique<Statement>(
            db_,
            "SELECT id, program, race, seed, name, player, rolled_at, in_party, kind, evening FROM rolls WHERE id = ?1");
        update_party_ = std::make_unique<Statement>(db_, "UPDATE rolls SET in_party = ?2 WHERE id = ?1");
        update_names_ = std::make_unique<Statement>(db_, "UPDATE rolls SET name = ?2, player = ?3 WHERE id = ?1");
    } catch (const StoreError& error) {
        // The destructor doesn't run for an object whose constructor throws, so the connection is
        // closed here.
        close();
        throw StoreError(path + ": " + error.what());
    }
}

Store::~Store() { close(); }

void Store::close()
{
    for (auto* statement :
         {&insert_, &count_, &select_newest_, &select_one_, &update_party_, &update_names_}) {
        // This resets the unique_ptr and so finalizes the statement. It is not Statement::reset,
        // and it does nothing for one that was never prepared.
        statement->reset();
    }
    sqlite3_close(db_);
}

// BEGIN IMMEDIATE takes the write lock at once, so that a transaction never
// fails halfway for want of it; one not committed is rolled back however it ends.
class Store::Transaction {
public:
    // If BEGIN fails, the constructor throws and no ROLLBACK follows. Transactions don't nest in
    // SQLite, so a function called within one must not open another.
    explicit Transaction(Store& store) : store_(store) { store_.execute("BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        // sqlite3_exec is called directly because execute may throw, which a destructor must not
        // do.
        if (!committed_) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        store_.execute("COMMIT");
        // Set only after COMMIT has succeeded, so a failed one is still rolled back.
        committed_ = true;
    }

private:
    Store& store_;
    bool committed_ = false;
};

void Store::execute(const char* sql)
{
    char* message = nullptr;
    // sqlite3_exec runs every statement in the text, which the migrations of several statements
    // rely on.
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string why = message != nullptr ? message : sqlite3_errmsg(db_);
        // The message is SQLite's memory and is freed once copied. Freeing null does nothing.
        sqlite3_free(message);
        throw StoreError(why);
    }
}

// What a database says of itself: whose it is, its schema's version, and
// whether it holds anything at all.
struct Store::Header {
    std::int64_t application = 0;
    std::int64_t version = 0;
    bool empty = true;
};

Store::Header Store::read_header()
{
    Statement query(db_,
                    "SELECT (SELECT application_id FROM pragma_application_id), "
                    "(SELECT user_version FROM pragma_user_version), (SELECT count(*) FROM sqlite_schema)");
    query.step();
    const Header header{query.integer(0), query.integer(1), query.integer(2) == 0};
    // A file counts as new only when all three signs agree. One with no application id but a table
    // in it is somebody else's and is refused below.
    const bool new_file = header.application == 0 && header.version == 0 && header.empty;
    if (!new_file && header.application != store_application_id) throw StoreError("not a hahmot-web database");
    if (header.version > store_schema_version) throw StoreError("made by a newer hahmot-web");
    return header;
}

void Store::migrate()
{
    // Someone else's database is left as it was found.
    read_header();
    // WAL lets a reader and the writer work at once; FULL syncs the log at
    // every commit, so that a committed roll survives a power cut too.
    execute("PRAGMA journal_mode = WAL");
    execute("PRAGMA synchronous = FULL");
    Transaction transaction(*this);
    // Read again under the write lock, because another process may have migrated the file since
    // the first look.
    const Header header = read_header();
    if (header.application == 0) {
        execute(("PRAGMA application_id = " + std::to_string(store_application_id)).c_str());
    }
    // The version is also the index of the next step: a file at version 1 runs migrations[1], is
    // marked 2, and goes on until store_schema_version. An up-to-date file runs none.
    for (std::int64_t version = header.version; version < store_schema_version; ++version) {
        execute(std::string(migrations[static_cast<std::size_t>(version)]).c_str());
        execute(("PRAGMA user_version = " + std::to_string(version + 1)).c_str());
    }
    transaction.commit();
}

TableCodes Store::codes()
{
    // A lock of its own lets a request read the codes without waiting for a commit that holds
    // mutex_.
    std::lock_guard lock(codes_mutex_);
    return codes_;
}

TableCodes Store::read_codes(const std::function<std::string()>& new_code)
{
    // Looking and inserting under one write lock means that two processes starting on a new file
    // end up with the same codes.
    Transaction transaction(*this);
    TableCodes codes;
    Statement select(db_, "SELECT players_code, game_master_code FROM game_table WHERE id = 1");
    if (select.step()) {
        codes = {select.text(0), select.text(1)};
    } else {
        codes.players = new_code();
        // The two codes must differ, or one address would open both pages. new_code therefore has
        // to be able to return more than one value.
        do codes.game_master = new_code();
        while (codes.game_master == codes.players);
        Statement insert(db_, "INSERT INTO game_table (id, players_code, game_master_code) VALUES (1, ?1, ?2)");
        insert.bind(1, codes.players);
        insert.bind(2, codes.game_master);
        insert.step();
    }
    transaction.commit();
    return codes;
}

std::optional<std::int64_t> Store::add(const NewRoll& roll)
{
    // nullopt means that the table has no room for the roll, while a database error is thrown.
    const std::optional<std::vector<std::int64_t>> ids = add_all({roll});
    if (!ids) return std::nullopt;
    return ids->front();
}

// A caller of add_all waiting for its rolls to be committed.
struct Store::Pending {
    // Only a reference is kept. It and the Pending itself stay valid because add_all doesn't
    // return before the call is done.
    explicit Pending(const std::vector<NewRoll>& rolls) : rolls(rolls) {}
    const std::vector<NewRoll>& rolls;
    // Still empty with no error set when the rolls would have passed store_max_rolls.
    std::optional<std::vector<std::int64_t>> ids;
    std::exception_ptr error;
    bool done = false;
    // One for each caller, so that a wake-up reaches just the thread it is meant for.
    std::condition_variable woken;
};

// Group commit: the first caller in the queue commits every call queued
// behind it in one transaction while the rest wait, then hands the queue on.
// Each call still returns only once its own rolls are committed.
std::optional<std::vector<std::int64_t>> Store::add_all(const std::vector<NewRoll>& rolls)
{
    Pending mine(rolls);
    std::unique_lock queued(queue_mutex_);
    queue_.push_back(&mine);
    // A caller wakes for one of two reasons: its rolls have been dealt with, or it has reached the
    // front and must commit for the group.
    mine.woken.wait(queued, [&] { return mine.done || queue_.front() == &mine; });
    if (!mine.done) {
        const std::vector<Pending*> group(queue_.begin(), queue_.end());
        // The queue is open during the commit, so new callers can line up. If B and C arrive while
        // A commits, B then commits both in one transaction.
        queued.unlock();
        commit_group(group);
        queued.lock();
        for (Pending* pending : group) {
            // Only the caller at the front removes entries, and newcomers join at the back, so the
            // group is still the first part of the queue.
            queue_.pop_front();
            pending->done = true;
            // The notice is given while the lock is held. Once the lock is free, the woken caller
            // may return and take its Pending with it.
            if (pending != &mine) pending->woken.notify_one();
        }
        // Whoever queued up during the commit is now at the front and takes over. Without this
        // wake-up it would wait forever.
        if (!queue_.empty()) queue_.front()->woken.notify_one();
    }
    if (mine.error) std::rethrow_exception(mine.error);
    return std::move(mine.ids);
}

// Each call's rolls are stored all or none, in a savepoint of their own, so
// that one call's failure leaves the others' rolls in the commit.
void Store::commit_group(const std::vector<Pending*>& group)
{
    std::lock_guard lock(mutex_);
    try {
        Transaction transaction(*this);
        std::int64_t count = 0;
        {
            // The inner scope resets the count before the inserts begin, so no read is left open
            // across them.
            Statement::Reset counted{*count_};
            count_->step();
            count = count_->integer(0);
        }
        for (Pending* pending : group) {
            // A call that doesn't fit is passed over whole, and later ones still get their chance.
            // With room for 3, a call of 5 is left out and a following call of 2 is stored.
            if (count + static_cast<std::int64_t>(pending->rolls.size()) > store_max_rolls) continue;
            execute("SAVEPOINT call");
            try {
                pending->ids = insert_rolls(pending->rolls);
                execute("RELEASE call");
                // Counted only after the release, so a call that failed takes up no room for those
                // behind it.
                count += static_cast<std::int64_t>(pending->rolls.size());
            } catch (const StoreError&) {
                pending->error = std::current_exception();
                execute("ROLLBACK TO call");
                // ROLLBACK TO undoes the call's inserts but leaves the savepoint open, so it has
                // to be released as well.
                execute("RELEASE call");
            }
        }
        transaction.commit();
    } catch (...) {
        // Nothing of the group is stored; every call hears why.
        for (Pending* pending : group) {
            // Calls that had gone well hold ids of rows that are now rolled back, so these are
            // taken away.
            pending->ids.reset();
            pending->error = std::current_exception();
        }
    }
}

// Expects mutex_ to be held and a transaction to be open. The ids come back in the order of the
// rolls.
std::vector<std::int64_t> Store::insert_rolls(const std::vector<NewRoll>& rolls)
{
    std::vector<std::int64_t> ids;
    for (const NewRoll& roll : rolls) {
        // Made anew for each roll, so the statement is ready for the next one and also after a
        // throw.
        Statement::Reset reset{*insert_};
        insert_->bind(1, roll.volume);
        insert_->bind(2, roll.race);
        insert_->bind(3, roll.seed);
        insert_->bind(4, roll.name);
        insert_->bind(5, roll.player);
        insert_->bind(6, roll.rolled_at);
        insert_->bind(7, kind_name(roll.kind));
        insert_->bind(8, roll.kind == RollKind::player ? 1 : 0);
        // A player's roll joins the party at once, while an npc starts outside it.
        insert_->step();
        // SQLite keeps this id for the whole connection. It is this row's because mutex_ keeps
        // other inserts out.
        ids.push_back(sqlite3_last_insert_rowid(db_));
    }
    return ids;
}

namespace {

// The numbers follow the column lists of select_newest_ and select_one_, so a change to one has to
// be made in all three.
StoredRoll roll_of(auto& statement)
{
    StoredRoll stored;
    stored.id = statement.integer(0);
    stored.roll.volume = statement.text(1);
    stored.roll.race = static_cast<int>(statement.integer(2));
    stored.roll.seed = static_cast<std::uint16_t>(statement.integer(3));
    stored.roll.name = statement.text(4);
    stored.roll.player = statement.text(5);
    stored.roll.rolled_at = statement.text(6);
    stored.in_party = statement.integer(7) != 0;
    stored.roll.kind = statement.text(8) == kind_name(RollKind::npc) ? RollKind::npc : RollKind::player;
    stored.evening = statement.integer(9);
    return stored;
}

}  // namespace

std::vector<StoredRoll> Store::newest(std::size_t limit, std::optional<std::int64_t> before, const RollFilter& filter)
{
    std::lock_guard lock(mutex_);
    Statement::Reset reset{*select_newest_};
    // before is itself left out. Without it, the largest integer lets every id through.
    select_newest_->bind(1, before.value_or(INT64_MAX));
    select_newest_->bind(2, static_cast<std::int64_t>(limit));
    if (filter.evening) select_newest_->bind(3, *filter.evening);
    if (filter.kind) select_newest_->bind(4, kind_name(*filter.kind));
    if (filter.in_party) select_newest_->bind(5, 1);
    std::vector<StoredRoll> rolls;
    while (select_newest_->step()) rolls.push_back(roll_of(*select_newest_));
    // The query takes the newest first so that LIMIT cuts off the old ones, and the result is then
    // turned round. Of ids 1 to 10, a limit of 3 before 9 finds 8, 7, 6 and returns 6, 7, 8.
    std::reverse(rolls.begin(), rolls.end());
    return rolls;
}

std::vector<StoredRoll> Store::newest_in_party(std::size_t limit, std::optional<std::int64_t> evening)
{
    // No lock is taken here, since newest takes mutex_ itself.
    return newest(limit, std::nullopt, {.evening = evening, .in_party = true});
}

std::optional<StoredRoll> Store::roll(std::int64_t id)
{
    std::lock_guard lock(mutex_);
    Statement::Reset reset{*select_one_};
    select_one_->bind(1, id);
    if (!select_one_->step()) return std::nullopt;
    return roll_of(*select_one_);
}

bool Store::set_in_party(std::int64_t id, bool in_party)
{
    std::lock_guard lock(mutex_);
    Transaction transaction(*this);
    Statement::Reset reset{*update_party_};
    update_party_->bind(1, id);
    update_party_->bind(2, in_party ? 1 : 0);
    update_party_->step();
    // SQLite counts the rows that WHERE matched, even when the value stays the same. The result
    // therefore tells whether the id exists, not whether anything differs.
    const bool changed = sqlite3_changes(db_) > 0;
    transaction.commit();
    return changed;
}

std::int64_t Store::changes()
{
    std::lock_guard lock(mutex_);
    // Counts the rows this connection has changed since it was opened. Changes by other processes
    // are not in it, and it starts again from 0 with each run.
    return sqlite3_total_changes64(db_);
}

bool Store::rename(std::int64_t id, const std::string& name, const std::string& player)
{
    std::lock_guard lock(mutex_);
    Transaction transaction(*this);
    Statement::Reset reset{*update_names_};
    update_names_->bind(1, id);
    update_names_->bind(2, name);
    update_names_->bind(3, player);
    update_names_->step();
    // As in set_in_party, true means that the roll exists, even if both names were the same
    // before.
    const bool changed = sqlite3_changes(db_) > 0;
    transaction.commit();
    return changed;
}

std::vector<Evening> Store::evenings(std::size_t limit)
{
    std::lock_guard lock(mutex_);
    Statement select(db_, "SELECT id, started_at FROM evenings ORDER BY id DESC LIMIT ?1");
    select.bind(1, static_cast<std::int64_t>(limit));
    std::vector<Evening> newest;
    while (select.step()) newest.push_back({select.integer(0), select.text(1)});
    // Read newest first for the sake of LIMIT, and returned oldest first as in newest.
    std::reverse(newest.begin(), newest.end());
    return newest;
}

std::int64_t Store::current_evening()
{
    std::lock_guard lock(mutex_);
    Statement select(db_, "SELECT max(id) FROM evenings");
    // There is a row to find, because the migration that makes the table also inserts evening 1.
    select.step();
    return select.integer(0);
}

std::int64_t Store::start_evening(const std::string& started_at)
{
    std::lock_guard lock(mutex_);
    Transaction transaction(*this);
    // An evening without a roll goes on: there is nothing to set aside.
    Statement insert(db_,
                     "INSERT INTO evenings (started_at) SELECT ?1 "
                     "WHERE EXISTS (SELECT 1 FROM rolls WHERE evening = (SELECT max(id) FROM evenings))");
    insert.bind(1, started_at);
    insert.step();
    // The id is read from the table because the insert may have added nothing, and the last
    // inserted row could then be a roll. If evening 2 has no roll, 2 is returned. If it has one, 3
    // is added and returned.
    Statement current(db_, "SELECT max(id) FROM evenings");
    current.step();
    const std::int64_t id = current.integer(0);
    transaction.commit();
    return id;
}

// The caller holds mutex_.
void Store::write_codes(const TableCodes& codes)
{
    Transaction transaction(*this);
    Statement update(db_, "UPDATE game_table SET players_code = ?1, game_master_code = ?2 WHERE id = 1");
    update.bind(1, codes.players);
    update.bind(2, codes.game_master);
    update.step();
    transaction.commit();
    // The copy in memory changes after the commit, so a failed write leaves it in step with the
    // database. codes_mutex_ is taken inside mutex_, and that order has to be kept.
    std::lock_guard lock(codes_mutex_);
    codes_ = codes;
}

namespace {

// A code that is neither of the table's present ones.
std::string fresh_code(const std::function<std::string()>& new_code, const TableCodes& taken)
{
    std::string code;
    do code = new_code();
    while (code == taken.players || code == taken.game_master);
    return code;
}

}  // namespace

TableCodes Store::replace_players_code(const std::function<std::string()>& new_code)
{
    std::lock_guard lock(mutex_);
    // Reading codes_ without codes_mutex_ is fine here, because it is written only under mutex_,
    // which this thread holds.
    TableCodes codes = codes_;
    // The new code must differ from the game master's, which stays, and from the old players'
    // code, which has to stop working.
    codes.players = fresh_code(new_code, codes_);
    write_codes(codes);
    return codes;
}

TableCodes Store::replace_codes(const std::function<std::string()>& new_code)
{
    std::lock_guard lock(mutex_);
    TableCodes codes;
    codes.players = fresh_code(new_code, codes_);
    // Each new code differs from both old ones and from the other, so an old players' address
    // can't turn into the game master's.
    do codes.game_master = fresh_code(new_code, codes_);
    while (codes.game_master == codes.players);
    write_codes(codes);
    return codes;
}

}  // namespace hahmot::web
