// The roll's yardstick: what SQLite itself commits a second with the table's
// settings (WAL, synchronous=FULL, one insert a transaction) into a table of
// the shape of hahmot-web's rolls. Prints "COMMITS commits in SECONDS s: RATE
// a second".
//
// Usage: sqlite_commits DATABASE SECONDS [MOST]   (MOST: at most that many
// commits, default 1,000,000)

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

// IF NOT EXISTS lets a database be used again, its rows adding up from run to run. The insert
// leaves out id and in_party: SQLite numbers the one and the default fills the other.
constexpr const char* schema = R"(CREATE TABLE IF NOT EXISTS rolls (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  program TEXT NOT NULL CHECK (program IN ('ag', 'ho')),
  race INTEGER NOT NULL,
  seed INTEGER NOT NULL CHECK (seed BETWEEN 0 AND 65535),
  name TEXT NOT NULL,
  player TEXT NOT NULL,
  rolled_at TEXT NOT NULL,
  in_party INTEGER NOT NULL DEFAULT 1
);)";

// The row a bench roll stores: the same bytes as the form bench/web.sh posts.
constexpr std::string_view name = "\xc3\x84ij\xc3\xa4l\xc3\xa4";
constexpr std::string_view player = "Pekka";
constexpr std::string_view rolled_at = "2026-12-25T06:00:00Z";

bool execute(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    std::fprintf(stderr, "sqlite_commits: %s: %s\n", sql, message != nullptr ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

// Takes a text only if all of it is one number above zero: "10" passes, while "10s", "0", "-5", an
// empty text and a number too large for long are refused.
bool whole(const char* text, long& value)
{
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size() && value > 0;
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive its use by
// the statement; the callers here pass only constants.
bool bind_text(sqlite3_stmt* insert, int index, std::string_view text)
{
    return sqlite3_bind_text(insert, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) == SQLITE_OK;
}

// One roll, committed alone as the server commits it.
bool commit_one(sqlite3* db, sqlite3_stmt* insert, long seed)
{
    // IMMEDIATE takes the write lock here, not at the insert.
    if (!execute(db, "BEGIN IMMEDIATE")) return false;
    // The seed wraps to meet the table's CHECK: after 65,535 comes 65536 % 65536 = 0.
    const bool bound = bind_text(insert, 1, "ag") && sqlite3_bind_int64(insert, 2, 2) == SQLITE_OK &&
                       sqlite3_bind_int64(insert, 3, seed % 65536) == SQLITE_OK && bind_text(insert, 4, name) &&
                       bind_text(insert, 5, player) && bind_text(insert, 6, rolled_at);
    const bool stored = bound && sqlite3_step(insert) == SQLITE_DONE;
    // A stepped statement must be reset before the next roll can bind to it, whether or not the
    // insert worked.
    sqlite3_reset(insert);
    if (!stored) {
        std::fprintf(stderr, "sqlite_commits: insert: %s\n", sqlite3_errmsg(db));
        execute(db, "ROLLBACK");
        return false;
    }
    return execute(db, "COMMIT");
}

}  // namespace

int main(int argc, char** argv)
{
    long seconds = 0;
    long most = 1'000'000;
    if ((argc != 3 && argc != 4) || !whole(argv[2], seconds) || (argc == 4 && !whole(argv[3], most))) {
        std::fputs("usage: sqlite_commits DATABASE SECONDS [MOST]\n", stderr);
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        std::fprintf(stderr, "sqlite_commits: cannot open %s\n", argv[1]);
        // A failed open can still leave a handle, which has to be closed.
        sqlite3_close(db);
        return 1;
    }
    sqlite3_stmt* insert = nullptr;
    // Stops at the first step that fails. The table has to exist before the insert is prepared,
    // since preparing looks up its columns.
    const bool ready =
        execute(db, "PRAGMA journal_mode = WAL") && execute(db, "PRAGMA synchronous = FULL") &&
        execute(db, schema) &&
        sqlite3_prepare_v3(db,
                           "INSERT INTO rolls (program, race, seed, name, player, rolled_at) "
                           "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                           -1, SQLITE_PREPARE_PERSISTENT, &insert, nullptr) == SQLITE_OK;
    long commits = 0;
    bool failed = !ready;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    auto now = start;
    // The time is checked between commits, so the last one may end past the limit; now is read
    // after it, so the elapsed time covers it. Both limits are above zero, so a run that does not
    // fail makes at least one commit.
    while (!failed && commits < most && now < end) {
        failed = !commit_one(db, insert, commits);
        if (!failed) ++commits;
        now = std::chrono::steady_clock::now();
    }
    // The statement goes first, as sqlite3_close refuses a connection that still has one; a null
    // insert is ignored.
    sqlite3_finalize(insert);
    sqlite3_close(db);
    if (failed) return 1;
    const double elapsed = std::chrono::duration<double>(now - start).count();
    std::printf("%ld commits in %.2f s: %.0f a second\n", commits, elapsed, commits / elapsed);
    return 0;
}
