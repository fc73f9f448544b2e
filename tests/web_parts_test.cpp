// The parts of the table's server that a page leans on: the checks of what a
// form holds, the store, the codes and the command line.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <fstream>
#include <latch>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "web/access_log.hpp"
#include "web/form.hpp"
#include "web/http_server_impl.hpp"
#include "web/local_time.hpp"
#include "web/log_path.hpp"
#include "web/names.hpp"
#include "web/random.hpp"
#include "web/run.hpp"
#include "web/store.hpp"
#include "tests/support/temp_dir.hpp"

namespace hahmot {
namespace {

using web::NameProblem;

// Tests the pieces behind the pages by calling them directly, with no server running. Names,
// logged paths and command lines go through tables whose rows pair an input with its outcome. Each
// store test works in a temporary folder of its own and often looks at the result through a second
// Store or a separate SQLite connection, which shows what is in the file and not what the first
// Store remembers. In the threaded tests sixteen threads share one Store and count in atomics, and
// the main thread checks the counts after joining them. The log's clock and the stores' codes are
// passed in as functions, which makes their results repeatable.
struct NameCase {
    const char* test_name;
    // A std::string and not a pointer, because some rows build their text when the table is made.
    std::string typed;
    NameProblem problem;
    std::string stored;  // when there is no problem
};

const NameCase name_cases[] = {
    {"Empty", "", NameProblem::none, ""},
    {"OnlySpaces", "   ", NameProblem::none, ""},
    {"Trimmed", "  Äijälä Öhkö ", NameProblem::none, "Äijälä Öhkö"},
    {"SixtyCodePoints", std::string(60, 'a'), NameProblem::none, std::string(60, 'a')},
    {"SixtyTwoByteLetters", [] { std::string s; for (int i = 0; i < 60; ++i) s += "ä"; return s; }(),
     NameProblem::none, [] { std::string s; for (int i = 0; i < 60; ++i) s += "ä"; return s; }()},
    {"SixtyOne", std::string(61, 'a'), NameProblem::too_long, ""},
    {"SixtyWithSpacesAround", "  " + std::string(60, 'a') + "  ", NameProblem::none, std::string(60, 'a')},
    {"FourByteLetter", "\xF0\x9F\x90\x89", NameProblem::none, "\xF0\x9F\x90\x89"},
    {"Tab", "a\tb", NameProblem::not_text, ""},
    {"Escape", "\x1b[31m", NameProblem::not_text, ""},
    {"Del", "\x7f", NameProblem::not_text, ""},
    {"NextLine", "\xC2\x85", NameProblem::not_text, ""},
    {"RightToLeftMark", "\xE2\x80\x8F", NameProblem::not_text, ""},
    {"ArabicLetterMark", "\xD8\x9C", NameProblem::not_text, ""},
    {"PopDirectional", "\xE2\x81\xA9", NameProblem::not_text, ""},
    {"LoneContinuation", "\x80", NameProblem::not_text, ""},
    {"Truncated", "\xC3", NameProblem::not_text, ""},
    {"OverlongSlash", "\xE0\x80\xAF", NameProblem::not_text, ""},
    {"BeyondUnicode", "\xF4\x90\x80\x80", NameProblem::not_text, ""},
    {"Latin1", "\xE4", NameProblem::not_text, ""},
    // What shows as nothing is refused: a name of it looks blank, or like another's.
    {"ZeroWidthJoiners", [] { std::string s; for (int i = 0; i < 60; ++i) s += "\u200D"; return s; }(),
     NameProblem::invisible, ""},
    {"ZeroWidthSpaces", "Pe\u200Bkka", NameProblem::invisible, ""},
    {"LoneSoftHyphen", "\u00AD", NameProblem::invisible, ""},
    {"WordJoiner", "a\u2060b", NameProblem::invisible, ""},
    {"ByteOrderMark", "\uFEFFPekka", NameProblem::invisible, ""},
    {"HangulFiller", "\u3164", NameProblem::invisible, ""},
    {"HalfwidthHangulFiller", "\uFFA0", NameProblem::invisible, ""},
    {"TagCharacters", "a\U000E0041\U000E007F", NameProblem::invisible, ""},
    {"InterlinearAnnotation", "\uFFF9a\uFFFAb\uFFFB", NameProblem::invisible, ""},
    {"LineSeparator", "a\u2028b", NameProblem::invisible, ""},
    {"ParagraphSeparator", "a\u2029b", NameProblem::invisible, ""},
    {"MongolianVowelSeparator", "a\u180Eb", NameProblem::invisible, ""},
    // Marks: two on a letter, and no more; stored composed.
    {"TwoMarks", "a\u0301\u0323", NameProblem::none, "\u1EA1\u0301"},
    {"ThreeMarks", "a\u0301\u0302\u0303", NameProblem::too_many_marks, ""},
    {"SixtyMarks", [] { std::string s = "Zoc"; for (int i = 0; i < 60; ++i) s += "\u0336"; return s; }(),
     NameProblem::too_many_marks, ""},
    {"ComposedAsTyped", "A\u0308ij\u0061\u0308", NameProblem::none, "\u00C4ij\u00E4"},
    {"SixtyLettersTypedWithMarks", [] { std::string s; for (int i = 0; i < 60; ++i) s += "a\u0308"; return s; }(),
     NameProblem::none, [] { std::string s; for (int i = 0; i < 60; ++i) s += "\u00E4"; return s; }()},
    {"Hangul", "\uD55C\uAE00", NameProblem::none, "\uD55C\uAE00"},
};

class WebNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(WebNames, AreCheckedBeforeTheyAreStored)
{
    // check_name takes the string by reference and rewrites it into the form to be stored, so it
    // gets a copy of the parameter.
    std::string name = GetParam().typed;
    EXPECT_EQ(web::check_name(name), GetParam().problem);
    // After a refusal the contents of the string aren't checked, so a caller can't count on them.
    if (GetParam().problem == NameProblem::none) {
        EXPECT_EQ(name, GetParam().stored);
    }
}

// The test_name of each row becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Typed, WebNames, ::testing::ValuesIn(name_cases),
                         [](const auto& info) { return std::string(info.param.test_name); });

TEST(WebForm, DecodesAsABrowserEncodes)
{
    // + is a space, %2F a slash, the empty piece between && is passed over, and flag without = has
    // an empty value.
    const auto form = web::parse_form("race=ag%2F2&name=%C3%84ij%C3%A4l%C3%A4+%C3%96&&player=&flag");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->get("race"), "ag/2");
    EXPECT_EQ(form->get("name"), "Äijälä Ö");
    EXPECT_EQ(form->get("player"), "");
    EXPECT_EQ(form->get("flag"), "");
    // A field that wasn't sent gives no value at all, which differs from player, sent but empty.
    EXPECT_FALSE(form->get("other"));
    // A percent sign without two hex digits spoils the whole form, and so does a field sent twice;
    // no part of such a form is handed on.
    EXPECT_FALSE(web::parse_form("a=%4"));
    EXPECT_FALSE(web::parse_form("a=%"));
    EXPECT_FALSE(web::parse_form("a=1&a=2"));
    // Decoding lets a zero byte through, and refusing it is left to the checks of each field. The
    // expected string is built by length, because a literal "\0" would end at once and compare as
    // empty.
    EXPECT_EQ(web::parse_form("a=%00")->get("a"), std::string(1, '\0'));
}

TEST(WebCodes, AreLongRandomAndDiffer)
{
    const std::string a = web::random_code();
    const std::string b = web::random_code();
    EXPECT_EQ(a.size(), 26u);  // 130 bits
    // The alphabet has 32 characters, so each one carries 5 bits and 26 of them make the 130.
    EXPECT_EQ(a.find_first_not_of("abcdefghijklmnopqrstuvwxyz234567"), std::string::npos);
    EXPECT_NE(a, b);
}

class WebStore : public ::testing::Test {
protected:
    // Neither folder exists in the fresh temporary folder, so opening a store here also checks
    // that it makes them.
    std::string path() const { return dir.file("deep/er/table.db"); }
    // Gives c1, c2 and so on. The count is static and goes on across stores, so two stores that
    // made their own codes could never end up with the same ones.
    static std::string counter()
    {
        static int n = 0;
        std::string code = "c";
        code += std::to_string(++n);
        return code;
    }
    testing::TempDir dir;
};

TEST_F(WebStore, KeepsTheCodesAndRollsAcrossARestart)
{
    // Kept outside the block, to be compared after the first store is gone.
    web::TableCodes codes;
    {
        // The block closes this store before the next one opens the same file, as a restart would.
        web::Store store(path(), counter);
        codes = store.codes();
        EXPECT_NE(codes.players, codes.game_master);
        EXPECT_EQ(store.add({"ag", 2, 65535, "Äijälä", "", "2026-12-22T19:43:27+02:00"}), 1);
        EXPECT_EQ(store.add({"ho", 11, 0, "", "Liisa", "2026-12-22T19:44:00+02:00"}), 2);
        EXPECT_TRUE(store.set_in_party(1, false));
        // There is no roll 3, so nothing is changed and the call says so.
        EXPECT_FALSE(store.set_in_party(3, false));
    }
    web::Store store(path(), counter);
    // The counter would have given new codes here, so equal ones must have been read from the
    // file.
    EXPECT_EQ(store.codes().players, codes.players);
    EXPECT_EQ(store.codes().game_master, codes.game_master);
    // Listed in the order they were made, so index 0 is roll 1, which was taken out of the party
    // above.
    const auto rolls = store.newest(10);
    ASSERT_EQ(rolls.size(), 2u);
    EXPECT_EQ(rolls[0].roll.name, "Äijälä");
    EXPECT_EQ(rolls[0].roll.seed, 65535);
    EXPECT_FALSE(rolls[0].in_party);
    EXPECT_EQ(rolls[1].roll.player, "Liisa");
    EXPECT_TRUE(rolls[1].in_party);
    EXPECT_EQ(store.roll(2)->roll.race, 11);
    EXPECT_FALSE(store.roll(3));
}

// Calls of add_all from many threads at once, started together so that
// they queue behind one another's commits; each thread reads what it stored
// through a connection of its own, which sees only what is committed.
class WebStoreAtOnce : public WebStore {
protected:
    static constexpr int threads = 16;

    // Runs call(t) once in each thread, t from 0 to 15, and returns when all have ended.
    template <typename Call>
    void at_once(Call call)
    {
        // Each thread arrives once and waits for the rest. The count must equal the number of
        // threads started: with fewer threads, all would wait for ever.
        std::latch start(threads);
        std::vector<std::thread> running;
        for (int t = 0; t < threads; ++t) {
            // t is captured by value because the loop goes on changing it. The references to start
            // and call hold, since the threads are joined before this function returns.
            running.emplace_back([&, t] {
                start.arrive_and_wait();
                call(t);
            });
        }
        for (std::thread& thread : running) thread.join();
    }

    // The name of the committed roll of that id, or "" when none is.
    std::string committed_name(std::int64_t id) const
    {
        sqlite3* db = nullptr;
        // A connection of its own, opened for reading only: a roll that the store has written but
        // not yet committed can't be seen through it.
        sqlite3_open_v2(path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM rolls WHERE id = ?1", -1, &select, nullptr);
        // Parameters count from 1 in SQLite, while the columns read below count from 0.
        sqlite3_bind_int64(select, 1, id);
        std::string name;
        // The text belongs to the statement and is gone once that is finalized, so it is copied
        // into name first.
        if (sqlite3_step(select) == SQLITE_ROW) name = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        sqlite3_finalize(select);
        sqlite3_close(db);
        return name;
    }

    // A valid roll in which only the name varies, so the name tells which thread and call it came
    // from.
    static web::NewRoll named(std::string name) { return {"ag", 1, 1, std::move(name), "", "2026-12-25T19:00:00Z"}; }
};

TEST_F(WebStoreAtOnce, EachCallIsCommittedWholeAndInOrderBeforeItReturns)
{
    web::Store store(path(), counter);
    constexpr int calls = 10;
    // The threads only count what went wrong; the assertion is made once, after they have all been
    // joined.
    std::atomic<int> wrong{0};
    at_once([&](int t) {
        for (int call = 0; call < calls; ++call) {
            std::vector<web::NewRoll> rolls;
            // Names such as 3-7-2, for thread 3, call 7, roll 2, are unique over the whole test.
            for (int i = 0; i < 3; ++i) rolls.push_back(named(std::to_string(t) + "-" + std::to_string(call) + "-" + std::to_string(i)));
            const auto ids = store.add_all(rolls);
            if (!ids || ids->size() != rolls.size()) {
                ++wrong;
                // Without this the loop below would read ids that aren't there, or too few of
                // them.
                continue;
            }
            for (std::size_t i = 0; i < ids->size(); ++i) {
                // The ids of one call must follow on without a gap, say 40, 41, 42, so no other
                // call's roll got in between. Reading each name back straight after the return
                // shows that the commit came first.
                if ((*ids)[i] != ids->front() + static_cast<std::int64_t>(i) ||
                    committed_name((*ids)[i]) != rolls[i].name) {
                    ++wrong;
                }
            }
        }
    });
    EXPECT_EQ(wrong, 0);
    // 16 threads with 10 calls of 3 rolls make 480, so none is lost and none stored twice.
    EXPECT_EQ(store.newest(web::store_max_rolls).size(), std::size_t{threads * calls * 3});
}

TEST_F(WebStoreAtOnce, TheTablesBoundCountsEveryCallCommittedWithIt)
{
    web::Store store(path(), counter);
    // Fills the table up to ten free places before the threads start.
    ASSERT_TRUE(store.add_all(std::vector<web::NewRoll>(web::store_max_rolls - 10, named(""))));
    // Room for three calls of three, whichever commit they share.
    std::atomic<int> stored{0};
    at_once([&](int t) {
        // A call that doesn't fit gives back nothing and isn't counted.
        if (store.add_all(std::vector<web::NewRoll>(3, named(std::to_string(t))))) ++stored;
    });
    EXPECT_EQ(stored, 3);
    // Three calls take nine of the ten places. The last place stays free, because a call of three
    // isn't split to fill it.
    EXPECT_EQ(store.newest(web::store_max_rolls).size(), std::size_t{web::store_max_rolls - 1});
}

TEST_F(WebStoreAtOnce, ACallThatFailsStoresNoneOfItsRollsAndNoneOfTheOthersIsLost)
{
    web::Store store(path(), counter);
    std::atomic<int> wrong{0};
    at_once([&](int t) {
        // Every other thread's second roll breaks the table's rules.
        std::vector<web::NewRoll> rolls{named(std::to_string(t)), named(std::to_string(t))};
        // Only the second roll is broken, so the first one of the call has to be taken back as
        // well.
        if (t % 2 == 1) rolls[1].volume = "xx";
        try {
            const auto ids = store.add_all(rolls);
            // Returning without an exception is wrong for an odd thread. An even one must have its
            // ids and find its last roll committed.
            if (t % 2 == 1 || !ids || committed_name(ids->back()) != std::to_string(t)) ++wrong;
        } catch (const web::StoreError&) {
            // An even thread's rolls are sound, so an error here would mean that another call's
            // failure had reached it.
            if (t % 2 == 0) ++wrong;
        }
    });
    EXPECT_EQ(wrong, 0);
    const std::vector<web::StoredRoll> rolls = store.newest(web::store_max_rolls);
    // The eight even threads store two rolls each, which makes 16, the same number as the threads.
    ASSERT_EQ(rolls.size(), std::size_t{threads});
    for (const web::StoredRoll& roll : rolls) EXPECT_EQ(std::stoi(roll.roll.name) % 2, 0) << roll.roll.name;
}

// A database is hahmot's by its application id and a schema it knows.
void make_database(const std::string& path, const char* sql)
{
    // The asserts leave only this function when they fail, and the open_failure calls that follow
    // then report a wrong message.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Gives the message with which opening fails, or "" when the store opens, so a database accepted
// by mistake shows as an empty string.
std::string open_failure(const std::string& path)
{
    try {
        web::Store store(path, [] { return std::string("c"); });
    } catch (const web::StoreError& error) {
        return error.what();
    }
    return "";
}

TEST_F(WebStore, RefusesADatabaseThatIsNotHahmots)
{
    // A sound SQLite database, but with no application id and with a table of someone else's.
    make_database(dir.file("other.db"), "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('keep');");
    EXPECT_EQ(open_failure(dir.file("other.db")), dir.file("other.db") + ": not a hahmot-web database");
    // The application id is right here, so it is the schema version alone that gets it refused.
    make_database(dir.file("newer.db"), "PRAGMA application_id = 1751214189; PRAGMA user_version = 99;");
    EXPECT_EQ(open_failure(dir.file("newer.db")), dir.file("newer.db") + ": made by a newer hahmot-web");
    // The temporary stream is closed at the end of the statement, so the text is in the file
    // before the store reads it.
    std::ofstream(dir.file("text.db")) << "no database at all\n";
    EXPECT_EQ(open_failure(dir.file("text.db")), dir.file("text.db") + ": file is not a database");
    // Here a folder is given as the database. Only the path at the front of the message is
    // checked, not the wording that follows.
    EXPECT_NE(open_failure(dir.path()).find(dir.path() + ": "), std::string::npos);

    // The refused database is left as it was: no journal mode, no tables of ours.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file("other.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // WAL mode is kept in the file itself, so a store that had switched it before refusing would
    // show here as "wal" and not as SQLite's default "delete". The count of 1 is the notes table
    // alone.
    sqlite3_prepare_v2(db, "SELECT (SELECT journal_mode FROM pragma_journal_mode), count(*) FROM sqlite_schema", -1,
                       &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "delete");
    EXPECT_EQ(sqlite3_column_int(statement, 1), 1);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(WebStore, MarksItsOwnDatabase)
{
    { web::Store store(path(), counter); }
    // The store above is closed by now, so this connection sees only what was left in the file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT (SELECT application_id FROM pragma_application_id), "
                       "(SELECT user_version FROM pragma_user_version), (SELECT journal_mode FROM pragma_journal_mode)",
                       -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), web::store_application_id);
    EXPECT_EQ(sqlite3_column_int(statement, 1), web::store_schema_version);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST(WebLog, ShowsAPathAsTheRouterMadeOfItWithoutItsCodes)
{
    // Both codes have the length and the alphabet of real ones, so that whatever recognises a code
    // by its shape is tested too.
    const web::TableCodes codes{"abcdefghijklmnopqrstuvwxyz", "zyxwvutsrqponmlkjihgfedcba"};
    // A wrong code is hidden as well, even one a letter short, since it could give away nearly all
    // of the real one. In an unknown path the percent sign is itself escaped, so %67 shows as
    // %2567, while the sheet path keeps its %C3%A4. After three parts the rest of an unknown path
    // becomes three dots, and so does a run of a hundred dots.
    const struct {
        std::string path;
        std::string shown;
    } cases[] = {
        {"/t/abcdefghijklmnopqrstuvwxyz/c/1.json", "/t/CODE/c/1.json"},
        {"/gm/zyxwvutsrqponmlkjihgfedcba/party", "/gm/CODE/party"},
        {"/sheet/ag/bez/1", "/sheet/ag/bez/1"},
        {"/sheet/ag/%C3%A4/1.txt", "/sheet/ag/%C3%A4/1.txt"},
        // A code anywhere else, or what could be one, is left out too.
        {"/t/abcdefghijklmnopqrstuvwxyz/c/zyxwvutsrqponmlkjihgfedcba", "/t/CODE/c/CODE"},
        {"/sheet/abcdefghijklmnopqrstuvwxyz/1/1", "/sheet/CODE/1/1"},
        {"/zyxwvutsrqponmlkjihgfedcba", "/CODE"},
        {"/t/wrongcode", "/t/CODE"},
        {"/favicon.ico", "/favicon.ico"},
        {"/t/abcdefghijklmnopqrstuvwxy", "/t/CODE"},
        {"/%67%6d/zyxwvutsrqponmlkjihgfedcba", "/%2567%256d/CODE"},
        {"//t/abcdefghijklmnopqrstuvwxyz", "//t/CODE"},
        {"/T/abcdefghijklmnopqrstuvwxyz", "/T/CODE"},
        {"/t/abcdefghijklmnopqrstuvwxyz/", "/t/CODE/"},
        // An unknown path is cut short, and shows no byte as it came.
        {"/a/b/c/d/e", "/a/b/c/..."},
        {"/x\x1b[2J\n%41", "/x%1B[2J%0A%2541"},
        {"/t/abc\r\nfake", "/t/abc%0D%0Afake"},
        {std::string("/").append(100, '.'), "/..."},
    };
    for (const auto& c : cases) EXPECT_EQ(web::logged_path(c.path, codes), c.shown) << c.path;
}

TEST(WebLog, CountsWhatItLeavesOutAndSaysSoWhenTheSecondIsOver)
{
    std::ostringstream out;
    // The log reads this through the lambda's reference, so the test moves time by changing the
    // variable.
    std::int64_t now = 1'798'000'000;
    {
        // The 3 is the most lines written within one second.
        web::AccessLog log(out, [&now] { return now; }, 3);
        for (int i = 0; i < 5; ++i) log.write("line " + std::to_string(i));
        // With a new second the allowance starts again, and the count of 2 is written ahead of
        // "next".
        now += 1;
        log.write("next");
        log.write("after");
    }
    // now has moved on by one, so the first second is now - 1. The note about the lines left out
    // carries that time, not the time of the line after it.
    const std::string first = web::rfc3339(now - 1);
    const std::string second = web::rfc3339(now);
    EXPECT_EQ(out.str(), first + " line 0\n" + first + " line 1\n" + first + " line 2\n" + first +
                             " 2 requests not logged\n" + second + " next\n" + second + " after\n");
}

// A client is known by its address for its shares of connections and rolls;
// an IPv6 one by its /64, which one machine is given whole.
TEST(WebClients, AreKnownByTheirAddressAnIpv6OneByItsNetwork)
{
    const auto client = [](const char* address) {
        return web::server_detail::client_of(boost::asio::ip::make_address(address));
    };
    EXPECT_EQ(client("192.168.1.5"), "192.168.1.5");
    // An IPv4 address in its IPv6 form counts as the same client, so one machine doesn't get two
    // shares.
    EXPECT_EQ(client("::ffff:192.168.1.5"), "192.168.1.5");
    // The first four groups are the 64 bits kept and the rest are dropped. The next two addresses
    // share those groups and count as one client, while 1:3 differs in the fourth group.
    EXPECT_EQ(client("2001:db8:1:2:aaaa:bbbb:cccc:dddd"), "2001:db8:1:2::/64");
    EXPECT_EQ(client("2001:db8:1:2::1"), client("2001:db8:1:2:ffff::9"));
    EXPECT_NE(client("2001:db8:1:2::1"), client("2001:db8:1:3::1"));
}

// One command line and the options it should give. In rows with a usage error the port and the
// rolls are placeholders and aren't compared.
struct OptionCase {
    const char* test_name;
    // Without the program's name, which the test puts in front.
    std::vector<const char*> args;
    std::string address;  // "" for a usage error
    int port;
    // 0 is a value of its own here, accepted from the command line and not read as a missing
    // number.
    unsigned rolls;
};

const OptionCase option_cases[] = {
    {"Defaults", {}, "127.0.0.1", 8420, 60},
    {"AllAddresses", {"--listen", "0.0.0.0:8000"}, "0.0.0.0", 8000, 60},
    {"Localhost", {"--listen=localhost:0"}, "127.0.0.1", 0, 60},
    {"Ipv6", {"--listen", "[::1]:9"}, "::1", 9, 60},
    {"NoLimit", {"--rolls-per-minute", "0"}, "127.0.0.1", 8420, 0},
    {"NoPort", {"--listen", "127.0.0.1"}, "", 0, 0},
    {"PortTooLarge", {"--listen", "127.0.0.1:65536"}, "", 0, 0},
    {"HostName", {"--listen", "example.org:80"}, "", 0, 0},
    {"Ipv6WithoutBrackets", {"--listen", "::1:80"}, "", 0, 0},
    {"NegativeRolls", {"--rolls-per-minute", "-1"}, "", 0, 0},
    {"RollsNotANumber", {"--rolls-per-minute", "many"}, "", 0, 0},
    {"EmptyDatabase", {"--db", ""}, "", 0, 0},
    {"MissingValue", {"--db"}, "", 0, 0},
    {"UnknownOption", {"--port", "1"}, "", 0, 0},
    {"Argument", {"extra"}, "", 0, 0},
    {"ControlBytes", {"--listen", "a\x1b[2Jb:80"}, "", 0, 0},
};

class WebOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(WebOptions, ParseOrAreAUsageError)
{
    // The parser expects the program's name first, as main receives it.
    std::vector<const char*> args{"hahmot-web"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    std::ostringstream err;
    const auto options = web::parse_web_options(args, err);
    if (GetParam().address.empty()) {
        ASSERT_FALSE(options);
        // The message goes to the stream passed in, so the test can check that it starts with the
        // program's name and ends with the pointer to --help.
        EXPECT_TRUE(err.str().starts_with("hahmot-web: ")) << err.str();
        EXPECT_TRUE(err.str().ends_with("\nUsage: hahmot-web [OPTION]...; 'hahmot-web --help' lists the options\n"))
            << err.str();
        // An argument's bytes are shown, never sent to the terminal.
        EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << err.str();
        // There are no options to compare after a usage error, and reading them below would use an
        // empty result.
        return;
    }
    ASSERT_TRUE(options) << err.str();
    EXPECT_EQ(options->address, GetParam().address);
    EXPECT_EQ(options->port, GetParam().port);
    EXPECT_EQ(options->rolls_per_minute, GetParam().rolls);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, WebOptions, ::testing::ValuesIn(option_cases),
                         [](const auto& info) { return std::string(info.param.test_name); });

TEST(WebOptionsDatabase, DefaultsToTheUsersDataFolder)
{
    // The first folder counts only when it is an absolute path; a relative one or none at all
    // falls back to .local/share under the home folder. With neither there is no default, and the
    // result is empty.
    EXPECT_EQ(web::default_database("/data", "/home/u"), "/data/hahmot/table.db");
    EXPECT_EQ(web::default_database("relative", "/home/u"), "/home/u/.local/share/hahmot/table.db");
    EXPECT_EQ(web::default_database(nullptr, "/home/u"), "/home/u/.local/share/hahmot/table.db");
    EXPECT_EQ(web::default_database(nullptr, nullptr), "");
}

}  // namespace
}  // namespace hahmot
