// The game master's side of the table over real HTTP: characters of their
// own found as --where finds them, names mended, a new players' address,
// evenings, the party at a glance; and a database of the first schema
// opened with its rolls kept.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sqlite3.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/sheet/html_escape.hpp"
#include "tests/process.hpp"
#include "tests/server_process.hpp"
#include "tests/sheet.hpp"
#include "tests/web_fixture.hpp"

namespace hahmot {
namespace {

using nlohmann::json;
using testing::HttpAnswer;

// Drives the in-process server over real HTTP, both as the game master and as the players, and
// compares the pages, the JSON documents and the store with one another. Each fixture test gets a
// fresh server and an empty database, so ids count from 1 and a test can name a character by the
// order it was made in. Where the outcome hangs on the seed, the test sets next_seed before it
// posts. The last two tests do without this fixture: one opens a hand-written database straight
// through a Store, the other runs the built server program twice on the same database file.
class WebGameMaster : public testing::WebServerTest {
protected:
    // The server is already up when a test body runs, so a test that needs other options or limits
    // has to set them before this call.
    void SetUp() override { start(); }

    // A wrong status is only noted here and the parse still runs. A body that isn't JSON then
    // throws, which gtest reports as a failure of the test.
    json document(const std::string& target)
    {
        const HttpAnswer answer = get(target);
        EXPECT_EQ(answer.status, 200) << target;
        return json::parse(answer.body);
    }
    // Keeps the order of the document, so that comparing the result with a vector checks the order
    // of the characters as well as the set.
    std::vector<std::uint16_t> seeds_of(const std::string& target)
    {
        std::vector<std::uint16_t> seeds;
        // Held in a variable because the loop below walks a reference into it; looping over
        // document(target)["characters"] directly would leave that reference pointing into a
        // destroyed temporary.
        const json whole = document(target);
        for (const json& character : whole["characters"]) seeds.push_back(character["seed"]);
        return seeds;
    }
    // 303 is the redirect that answers a stored roll. A failed ASSERT leaves only this helper, so
    // the calling test goes on after it.
    void roll(std::string_view form) { ASSERT_EQ(post(players() + "/roll", form).status, 303) << form; }
};

// Gives a std::string, which the expectations below can join to literals with +.
std::string escaped(std::string_view text) { return html_escaped(text); }

// One order and its check. The condition is stated twice, as the text sent in where and as the C++
// predicate in fits, and the two must be changed together.
struct OrderCase {
    const char* name;
    const char* race;  // as the form names it
    const RaceProfile* profile;
    // The seed the search starts from. It goes into next_seed, which the fixture narrows to 16
    // bits.
    int start;
    // Goes into the request body as it stands, so a space is +, >= is %3E%3D and a quotation mark
    // is %22.
    const char* where;  // form-encoded
    int count;
    // A plain function pointer, so the lambdas in the table can't capture anything.
    bool (*fits)(const RolledCharacter&);
};

// Found by gtest through the argument's namespace; without it a failure would print the raw bytes
// of the struct.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// Two rows cross the end of the seed range. From 65530 only six seeds are left before 0, so an
// order for 20 has to go round; from 65534 with no condition the four seeds must be 65534, 65535,
// 0 and 1.
const OrderCase order_cases[] = {
    {"GornoxStrongAndClever", "ag/gornox", &volume1::gornox, 2026, "VOIMA+%3E%3D+30+and+intellect+%3E%3D+8", 3,
     [](const RolledCharacter& r) { return r.voima_total >= 30 && r.record.intellect >= 8; }},
    {"RareFlixWrapAfter65535", "ag/flix", &volume1::flix, 65530, "NOX+%3E%3D+20+and+not+unemployed", 20,
     [](const RolledCharacter& r) { return r.nox_figure >= 20 && !r.unemployed; }},
    {"OnlyFourGornoxFit", "ag/gornox", &volume1::gornox, 100, "VOIMA+%3E%3D+37", 6,
     [](const RolledCharacter& r) { return r.voima_total >= 37; }},
    {"RogsByText", "ho/rogs", &volume2::rogs, 7, "profession+%3D%3D+%22sepp%C3%A4%22", 2,
     [](const RolledCharacter& r) { return r.profession == "seppä"; }},
    {"NoConditionIsSeedsInARow", "ho/qix", &volume2::qix, 65534, "", 4, [](const RolledCharacter&) { return true; }},
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class WebOrder : public WebGameMaster, public ::testing::WithParamInterface<OrderCase> {};

// The characters stored are the first that fit from the drawn seed, with
// none skipped, as a direct scan of every seed from there finds them; the
// page says when fewer fit than were asked; none of them is the players'.
TEST_P(WebOrder, StoresTheFirstSeedsThatFitAsADirectScanFinds)
{
    const OrderCase& c = GetParam();
    std::vector<std::uint16_t> scanned;
    // At most 65536 steps, so each seed is tried once even when fewer characters fit than were
    // asked for.
    for (int n = 0; n < 65536 && static_cast<int>(scanned.size()) < c.count; ++n) {
        // The cast wraps the sum: with start 65530 and n 6 it is 65536, which becomes seed 0.
        const auto seed = static_cast<std::uint16_t>(c.start + n);
        if (c.fits(testing::sheet_for(*c.profile, seed).rolled)) scanned.push_back(seed);
    }
    // An order that nobody fits is answered with a message instead of a redirect, and is tested
    // among the refused orders. Such a row here would compare nothing.
    ASSERT_FALSE(scanned.empty());
    // This roll takes id 1, so the first ordered character has id 2. The #c-2 and /c/2 below rely
    // on that.
    roll("race=ag/bez&name=Pelaaja");
    // Set after the player's roll, so that a seed drawn for that roll can't move the start of the
    // search.
    next_seed = c.start;
    const HttpAnswer order = post(game_master() + "/npcs", std::string("race=") + c.race + "&count=" +
                                                               std::to_string(c.count) + "&where=" + c.where +
                                                               "&name=Vartija");
    ASSERT_EQ(order.status, 303) << order.body;
    const bool all = static_cast<int>(scanned.size()) == c.count;
    // A full order leads to the row of its first character. A short one carries both numbers in
    // the query: 4 found of 6 asked would give ?fit=4&of=6#npcs.
    EXPECT_EQ(order.header("location"), all ? game_master() + "#c-2"
                                            : game_master() + "?fit=" + std::to_string(scanned.size()) +
                                                  "&of=" + std::to_string(c.count) + "#npcs");
    // Equal vectors mean the same seeds in the same order, so a skipped seed, an extra one or a
    // wrong start all fail here.
    EXPECT_EQ(seeds_of(game_master() + "/npcs.json"), scanned);

    const json npcs = document(game_master() + "/npcs.json")["characters"];
    EXPECT_EQ(npcs[0]["name"], "Vartija");
    for (const json& npc : npcs) {
        EXPECT_EQ(npc["kind"], "npc");
        EXPECT_EQ(npc["race"], std::string(c.profile->name));
    }
    const std::string location = order.header("location");
    // The part from # on is meant for the browser and is no part of a request, so it is cut off;
    // the query, when there is one, stays.
    const std::string page = get(location.substr(0, location.find('#'))).body;
    if (!all) {
        EXPECT_NE(page.find("id=\"npc-message\">Ehtoon sopi vain " + std::to_string(scanned.size()) +
                            " hahmoa; pyydettiin " +
                            std::to_string(c.count) + "."),
                  std::string::npos);
    }
    EXPECT_NE(page.find("<table class=\"rolls\" id=\"npc-log\">"), std::string::npos);

    // Never the players': not on their page, not in the party, not by their address.
    const json party = document(game_master() + "/party.json")["characters"];
    // The party holds the one player's character however many were ordered.
    ASSERT_EQ(party.size(), 1u);
    EXPECT_EQ(party[0]["kind"], "player");
    EXPECT_EQ(get(players()).body.find("Vartija"), std::string::npos);
    EXPECT_EQ(get(players() + "/c/2").status, 404);
    EXPECT_EQ(get(players() + "/c/2.json").status, 404);
    // The same id that answers 404 under the players' address answers here, so those 404s come
    // from hiding the character and not from a missing one.
    EXPECT_EQ(get(game_master() + "/c/2").status, 200);
    EXPECT_EQ(document(players() + "/c/1.json")["characters"][0]["kind"], "player");
}

// gtest accepts only letters, digits and underscores in these names, and they must differ from one
// another, so the name field of each row has to keep to that.
INSTANTIATE_TEST_SUITE_P(Conditions, WebOrder, ::testing::ValuesIn(order_cases),
                         [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// The game master adds one to the party, and takes it out again.
TEST_F(WebGameMaster, AnOrderedCharacterJoinsThePartyOnlyWhenAdded)
{
    // An empty where means no condition. Nothing was rolled before, so the two characters get ids
    // 1 and 2.
    ASSERT_EQ(post(game_master() + "/npcs", "race=ho/11&count=2&where=&name=Vahti").status, 303);
    EXPECT_EQ(document(game_master() + "/party.json")["characters"].size(), 0u);
    EXPECT_NE(get(game_master()).body.find("Lisää seurueeseen"), std::string::npos);
    ASSERT_EQ(post(game_master() + "/c/2/back", "").status, 303);
    const json party = document(game_master() + "/party.json")["characters"];
    // Only id 2 was added; the other character of the same order stays out.
    ASSERT_EQ(party.size(), 1u);
    // Joining the party doesn't change the kind, and the players' page checked below still doesn't
    // show the name.
    EXPECT_EQ(party[0]["kind"], "npc");
    EXPECT_NE(get(game_master() + "/party").body.find("<h1 class=\"race\">Zoc</h1>"), std::string::npos);
    EXPECT_EQ(get(players()).body.find("Vahti"), std::string::npos);
}

// An order that would take the table past its most rolls stores none of it.
TEST_F(WebGameMaster, AnOrderPastTheTablesMostRollsStoresNone)
{
    // Put straight into the store, which leaves room for exactly one more roll without making
    // thousands of requests or waiting for them.
    const std::vector<web::NewRoll> many(web::store_max_rolls - 1, web::NewRoll{"ag", 1, 1, "", "", "2026-12-25T19:00:00Z"});
    ASSERT_TRUE(store->add_all(many));
    EXPECT_EQ(post(game_master() + "/npcs", "race=ag/1&count=2&where=").status, 409);
    // Not even the one character that had room was stored: an order goes in whole or not at all.
    EXPECT_EQ(store->newest(web::store_max_rolls).size(), many.size());
    // The same order with a count of one fills the last place, which shows that the bound itself
    // is still allowed.
    EXPECT_EQ(post(game_master() + "/npcs", "race=ag/1&count=1&where=").status, 303);
    // newest() lists rolls in the order they were made, so the one just ordered is at the back.
    EXPECT_EQ(store->newest(web::store_max_rolls).back().roll.kind, web::RollKind::npc);
}

// A condition that doesn't parse: the form again with what was typed, and
// the message and caret that the command line prints.
TEST_F(WebGameMaster, ABadConditionSaysWhatTheCommandLineSays)
{
    // Ä takes two bytes in UTF-8, so a caret under anything after it would stand one column too
    // far right if bytes were counted.
    const std::string condition = "ÄLY >= 8 and voma == 3";
    testing::Launch launch;
    launch.argv = {HAHMOT_AG_PATH, "--race", "gornox", "--where", condition};
    // A fixed UTF-8 locale keeps the program's output from depending on the locale the tests run
    // in.
    launch.env = {"LC_ALL=C.UTF-8"};
    const testing::ProcessResult cli = testing::run_process(launch);
    ASSERT_EQ(cli.exit_code, 2);
    // The page shows the message without the program's name, so the name is taken off before the
    // two are compared.
    const std::string prefix = "hahmot-ag: ";
    ASSERT_TRUE(cli.err.starts_with(prefix)) << cli.err;
    // The first line is the message, and what follows, without its last line end, is the caret
    // part. For "hahmot-ag: m\nabc\n  ^\n" the prefix is 11 long and first_end is 12, so message
    // is "m" and caret is the 7 characters "abc\n  ^".
    const std::size_t first_end = cli.err.find('\n');
    const std::string message = cli.err.substr(prefix.size(), first_end - prefix.size());
    const std::string caret = cli.err.substr(first_end + 1, cli.err.rfind('\n') - first_end - 1);

    // The where here is the condition above in form encoding. Both must say the same, or the two
    // messages can't match.
    const HttpAnswer page = post(game_master() + "/npcs",
                                 "race=ag/gornox&count=3&name=Kuski&where=%C3%84LY+%3E%3D+8+and+voma+%3D%3D+3");
    EXPECT_EQ(page.status, 400);
    EXPECT_NE(page.body.find("<p class=\"message\" id=\"npc-message\">" + escaped(message) + "</p>"), std::string::npos)
        << message;
    EXPECT_NE(page.body.find("<pre class=\"caret\" id=\"npc-caret\">" + escaped(caret) + "</pre>"), std::string::npos)
        << caret;
    // What was typed comes back in the field, with its >= escaped as the attribute needs.
    EXPECT_NE(page.body.find("value=\"" + escaped(condition) + "\""), std::string::npos);
    // The race was sent by name, but the list marks its choice by number.
    EXPECT_NE(page.body.find("<option value=\"ag/14\" selected>"), std::string::npos);
    EXPECT_EQ(document(game_master() + "/npcs.json")["characters"].size(), 0u);
}

// An order that stores nothing, with the status and the message that should answer it.
struct RefusedOrder {
    const char* name;
    const char* form;
    int status;
    const char* says;
};

void PrintTo(const RefusedOrder& c, std::ostream* os) { *os << c.name; }

// A condition that nobody fits is a proper request with an empty result, hence 200; the other rows
// are faults in the form, hence 400. The counts 0 and 21 lie just outside the allowed 1–20.
const RefusedOrder refused_orders[] = {
    {"NoneFits", "race=ag/gornox&count=3&where=VOIMA+%3E%3D+1000", 200, "Yksikään hahmo ei sovi ehtoon."},
    {"CountZero", "race=ag/gornox&count=0&where=", 400, "Montako: kirjoita luku 1–20."},
    {"CountTooMany", "race=ag/gornox&count=21&where=", 400, "Montako: kirjoita luku 1–20."},
    {"NoRace", "race=ag/99&count=1&where=", 400, "Valitse rotu luettelosta."},
    {"NameNotText", "race=ag/1&count=1&where=&name=a%01b", 400, "Nimessä on merkkejä, joita ei voi käyttää."},
};

class WebRefusedOrder : public WebGameMaster, public ::testing::WithParamInterface<RefusedOrder> {};

TEST_P(WebRefusedOrder, StoresNothingAndSaysWhy)
{
    const HttpAnswer page = post(game_master() + "/npcs", GetParam().form);
    EXPECT_EQ(page.status, GetParam().status);
    // The text is matched from the end of the id attribute to the closing tag, so the message must
    // be exactly this and nothing more.
    EXPECT_NE(page.body.find(std::string("id=\"npc-message\">") + GetParam().says + "</p>"), std::string::npos);
    // Asked from the store and not from a page, so a roll of either kind would be noticed.
    EXPECT_TRUE(store->newest(web::store_max_rolls).empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, WebRefusedOrder, ::testing::ValuesIn(refused_orders),
                         [](const ::testing::TestParamInfo<RefusedOrder>& info) { return std::string(info.param.name); });

// Names mended as the form checks them, back to the row; the seed and the sheet stay.
TEST_F(WebGameMaster, ARenameMendsTheNamesOnly)
{
    roll("race=ag/bez&name=%C3%84ijl%C3%A4&player=Pkeka");
    const json before = document(players() + "/c/1.json")["characters"][0];
    // The + at each end of the name decodes to a space, and the check trims both, so the name
    // stored is "Äijälä" alone.
    const HttpAnswer renamed = post(game_master() + "/c/1/names", "name=+%C3%84ij%C3%A4l%C3%A4+&player=Pekka");
    EXPECT_EQ(renamed.status, 303);
    EXPECT_EQ(renamed.header("location"), game_master() + "#c-1");
    json after = document(players() + "/c/1.json")["characters"][0];
    EXPECT_EQ(after["name"], "Äijälä");
    EXPECT_EQ(after["player"], "Pekka");
    // The two old names are put back into the new document, so that the one comparison below
    // covers every other field without listing them.
    for (const char* key : {"name", "player"}) after[key] = before[key];
    EXPECT_EQ(after, before);

    EXPECT_EQ(post(game_master() + "/c/1/names", "name=a%01&player=").status, 400);
    // The name is a single zero-width space, which would look blank on the page.
    const HttpAnswer invisible = post(game_master() + "/c/1/names", "name=%E2%80%8B&player=");
    EXPECT_EQ(invisible.status, 400);
    EXPECT_NE(invisible.body.find("id=\"message\""), std::string::npos);
    // One more than the 60 characters a name may have.
    EXPECT_EQ(post(game_master() + "/c/1/names", "name=" + std::string(61, 'x') + "&player=").status, 400);
    EXPECT_EQ(post(game_master() + "/c/9/names", "name=x&player=").status, 404);
    // The headers go into the request as they are, so the line brings its own line end. A body not
    // sent as a form is answered with 415.
    EXPECT_EQ(post(game_master() + "/c/1/names", "name=x", "Content-Type: text/plain\r\n").status, 415);
    // None of the refused renames changed the name that was stored before them.
    EXPECT_EQ(document(players() + "/c/1.json")["characters"][0]["name"], "Äijälä");
    // Under the players' address there is no renaming, though the id and the form are good.
    EXPECT_EQ(post(players() + "/c/1/names", "name=x&player=").status, 404);
}

// The old players' address is then unknown; the game master's page shows the new one.
TEST_F(WebGameMaster, ANewPlayersAddressRetiresTheOld)
{
    roll("race=ag/bez");
    // Copied now, because players() asks the store for the current code at each call and gives the
    // new address after the change.
    const std::string old = players();
    const std::string master = game_master();
    const HttpAnswer replaced = post(master + "/players-code", "");
    EXPECT_EQ(replaced.status, 303);
    EXPECT_EQ(replaced.header("location"), master);
    EXPECT_NE(players(), old);
    EXPECT_EQ(game_master(), master);
    // The party page, the character's page and its document are all gone from the old address; the
    // same character then answers under the new one.
    for (const std::string& target : {old, old + "/c/1", old + "/c/1.json"}) EXPECT_EQ(get(target).status, 404);
    EXPECT_EQ(post(old + "/roll", "race=ag/bez").status, 404);
    EXPECT_EQ(get(players() + "/c/1.json").status, 200);
    const std::string page = get(master).body;
    // The link holds the host too, so that it can be handed to the players as it is.
    EXPECT_NE(page.find("href=\"http://" + host + players() + "\""), std::string::npos);
    EXPECT_EQ(page.find(old), std::string::npos);
}

// A new evening: the players' page and the party start empty, the earlier
// evening stays folded on the game master's page with its own print, and
// every roll's page and document still answer.
TEST_F(WebGameMaster, ANewEveningStartsAfreshAndKeepsTheOldRolls)
{
    roll("race=ag/bez&name=Eilinen");
    roll("race=ho/qix&name=Toinen");
    // Toinen is taken out of the party before the evening ends, so that the old evening's print
    // can be checked to hold the party and not every roll.
    ASSERT_EQ(post(game_master() + "/c/2/out", "").status, 303);
    // Moves the server's clock 600000 seconds on, nearly seven days, before the new evening
    // starts.
    now = 1'798'600'000;
    const HttpAnswer evening = post(game_master() + "/evening", "");
    EXPECT_EQ(evening.status, 303);
    EXPECT_EQ(evening.header("location"), game_master());

    EXPECT_EQ(get(players()).body.find("Eilinen"), std::string::npos);
    EXPECT_EQ(document(game_master() + "/party.json")["characters"].size(), 0u);
    EXPECT_EQ(get(game_master() + "/party").body.find("Eilinen"), std::string::npos);
    EXPECT_EQ(get(game_master() + "/party/summary").body.find("Eilinen"), std::string::npos);
    // Rolls of a past evening leave the players' page but still answer by id under the players'
    // address.
    for (const std::string& target : {players() + "/c/1", players() + "/c/1.json", players() + "/c/1.txt"}) {
        EXPECT_EQ(get(target).status, 200) << target;
    }

    roll("race=ag/gornox&name=Uusi");
    EXPECT_NE(get(players()).body.find("Uusi"), std::string::npos);
    EXPECT_EQ(document(game_master() + "/party.json")["characters"][0]["name"], "Uusi");

    const std::string page = get(game_master()).body;
    // Splits the page in two: the running evening stands above this mark and the earlier one is
    // folded from it on.
    const std::size_t folded = page.find("<details id=\"ilta-1\">");
    ASSERT_NE(folded, std::string::npos);
    // find gives the first place, so Uusi has to appear above the fold; a missing name would give
    // npos and fail too.
    EXPECT_LT(page.find("Uusi"), folded);
    EXPECT_GT(page.find("Eilinen"), folded);
    EXPECT_GT(page.find("Toinen"), folded);
    EXPECT_NE(page.find("href=\"" + game_master() + "/evening/1/party\""), std::string::npos);
    const std::string old_party = get(game_master() + "/evening/1/party").body;
    EXPECT_NE(old_party.find("Eilinen"), std::string::npos);
    EXPECT_EQ(old_party.find("Toinen"), std::string::npos);
    // Evening 2 is the running one, and its print holds only its own party.
    EXPECT_EQ(get(game_master() + "/evening/2/party").body.find("Eilinen"), std::string::npos);
    // Evenings count from 1 and the second is running, so 0 and 3 don't exist, and x is no number.
    for (const char* evening_id : {"0", "3", "x"}) {
        EXPECT_EQ(get(game_master() + "/evening/" + evening_id + "/party").status, 404) << evening_id;
    }

    // The newest earlier evening first; an evening without a roll goes on.
    ASSERT_EQ(post(game_master() + "/evening", "").status, 303);
    // The first of these posts closes evening 2, which has a roll, and opens 3. The second finds
    // evening 3 still empty and leaves it running, hence three evenings in all below.
    ASSERT_EQ(post(game_master() + "/evening", "").status, 303);
    const std::string later = get(game_master()).body;
    EXPECT_LT(later.find("<details id=\"ilta-2\">"), later.find("<details id=\"ilta-1\">"));
    // The running evening isn't folded, only the earlier ones are.
    EXPECT_EQ(later.find("<details id=\"ilta-3\">"), std::string::npos);
    EXPECT_EQ(store->evenings(10).size(), 3u);
}

// The page folds the newest earlier evenings only; the older ones' prints still answer.
TEST_F(WebGameMaster, ThePageFoldsTheNewestEarlierEvenings)
{
    for (int evening = 1; evening <= 25; ++evening) {
        // Each evening gets a roll of its own, whose name tells which evening it belongs to.
        ASSERT_TRUE(store->add({"ag", 1, 1, "Ilta" + std::to_string(evening), "", "2026-12-25T19:00:00Z"}));
        // The number returned is that of the evening just started: closing evening 1 gives 2.
        // After the loop evening 26 is running and 1 to 25 are past.
        ASSERT_EQ(store->start_evening("2026-12-25T23:00:00Z"), evening + 1);
    }
    const std::string page = get(game_master()).body;
    // The page folds twenty evenings, 25 down to 6; evening 5 is the first one left out.
    EXPECT_NE(page.find("<details id=\"ilta-25\">"), std::string::npos);
    EXPECT_NE(page.find("<details id=\"ilta-6\">"), std::string::npos);
    EXPECT_EQ(page.find("<details id=\"ilta-5\">"), std::string::npos);
    EXPECT_NE(get(game_master() + "/evening/5/party").body.find("Ilta5"), std::string::npos);
}

// The text of every cell of the summary's rows of figures, row by row, with the tags dropped.
std::vector<std::vector<std::string>> summary_cells(const std::string& page)
{
    std::vector<std::vector<std::string>> rows;
    // The dot doesn't match a line end, so a row is found only if the page writes it on one line.
    // The lazy .*? stops at the first closing tag and keeps rows from running together.
    const std::regex row("<tr>(.*?)</tr>");
    const std::regex cell("<t[hd][^>]*>(.*?)</t[hd]>");
    const std::regex tag("<[^>]*>");
    for (std::sregex_iterator r(page.begin(), page.end(), row), end; r != end; ++r) {
        // A copy with a name, because the cell iterators below point into it and it must outlive
        // them.
        const std::string inside = (*r)[1];
        std::vector<std::string> cells;
        for (std::sregex_iterator c(inside.begin(), inside.end(), cell); c != end; ++c) {
            // Each tag becomes a space and not nothing, so two figures parted by one tag come out
            // with a space between them, as the VOIMA row expects.
            cells.push_back(std::regex_replace((*c)[1].str(), tag, " "));
        }
        // A row with an empty first cell has no label and is left out; kept, it would upset the
        // row count the caller relies on.
        if (!cells.empty() && !cells[0].empty()) rows.push_back(cells);
    }
    return rows;
}

// Every figure of the summary is the character's own, as its document has it;
// eight characters to a page, the ninth on the next.
TEST_F(WebGameMaster, TheSummaryShowsEachCharactersOwnFigures)
{
    // Nine characters, one more than a page holds, so the second page has just one.
    const char* races[] = {"ag/bez", "ho/qix", "ag/gornox", "ho/rogs", "ag/flix", "ho/zoc", "ag/adeveq", "ho/tyrq",
                           "ag/carh"};
    // race[3] is the first letter after the slash, so ag/bez is named Nb. The nine letters all
    // differ, which tells the characters apart.
    for (const char* race : races) roll(std::string("race=") + race + "&name=N" + race[3] + "&player=P");
    const json party = document(game_master() + "/party.json")["characters"];
    const std::string page = get(game_master() + "/party/summary").body;
    // The inner find gives the first section, and the search goes on one character past it. A
    // second section must exist and a third must not.
    const std::size_t second = page.find("<section class=\"page\">", page.find("<section class=\"page\">") + 1);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(page.find("<section class=\"page\">", second + 1), std::string::npos);

    using Read = std::function<std::string(const json&)>;
    // Makes a reader for one number under "record". The key is a pointer to a literal, which
    // outlives the closure that captures it.
    const auto record = [](const char* key) -> Read {
        return [key](const json& c) { return std::to_string(c["record"][key].get<int>()); };
    };
    const auto figure = [](const char* key) -> Read {
        // The same for a number at the top level of the document. A missing or non-numeric field
        // makes get throw, which fails the test.
        return [key](const json& c) { return std::to_string(c[key].get<int>()); };
    };
    const auto text = [](const char* key) -> Read { return [key](const json& c) { return c[key].get<std::string>(); }; };
    // Listed in the order the summary prints its rows; the comparison below goes by position, so a
    // row moved on the page must be moved here too.
    const std::vector<std::pair<std::string, Read>> expected_rows{
        {"VOIMA", [](const json& c) { return std::to_string(c["voima_total"].get<int>()) + " " +
                                             c["damage_bonus"].get<std::string>(); }},
        {"KK", record("kk_total")},
        {"ÄLY", record("intellect")},
        {"Kan", [](const json& c) { return std::to_string(c["record"]["carry_kg"].get<int>()) + " Kg"; }},
        {"ILMA", record("air")},
        {"VESI", record("water")},
        {"TULI", record("fire")},
        {"MAA", record("earth")},
        {"VAST.", record("resistance")},
        {"MAGIA", record("magic")},
        {"KESTO", record("endurance")},
        {"OS%", record("hit_pct")},
        {"Vä/To%", record("dodge_pct")},
        {"NOPEUS", record("speed")},
        {"KOKO", record("size")},
        {"LIIK.NOP.", record("move")},
        {"ZOX", figure("zox_figure")},
        {"NOX", figure("nox_figure")},
        {"Loitsut", record("spells")},
        {"Ammatti", text("profession")},
        {"Asetaidot", text("weapon_skill")},
    };
    const auto rows = summary_cells(page);
    // Each page repeats all 21 rows, so two pages give 42.
    ASSERT_EQ(rows.size(), 2 * expected_rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Row 21 is the first of the second page and takes label 0 again.
        const auto& [label, read] = expected_rows[r % expected_rows.size()];
        // The index in the party of the first character on the row's page.
        const std::size_t first = r < expected_rows.size() ? 0 : 8;
        // One cell for the label and one for each character on the page: 1 + 8 on the first page,
        // 1 + 1 on the second.
        ASSERT_EQ(rows[r].size(), 1 + std::min<std::size_t>(8, party.size() - first)) << label;
        EXPECT_EQ(rows[r][0], escaped(label));
        for (std::size_t i = 1; i < rows[r].size(); ++i) {
            // Cell i belongs to character first + i - 1, so cell 1 on the second page is compared
            // with party[8], the ninth.
            EXPECT_EQ(rows[r][i], escaped(read(party[first + i - 1]))) << label << " of " << party[first + i - 1]["name"];
        }
    }
    EXPECT_NE(page.find("@page { size: A4 landscape; margin: 0; }"), std::string::npos);
    EXPECT_NE(get(game_master()).body.find("href=\"" + game_master() + "/party/summary\""), std::string::npos);
}

// A database of the first schema, as the first hahmot-web left it, opens
// with its rolls, their party marks and its codes, all in the first evening.
TEST(WebStoreMigration, AnOldDatabaseKeepsItsRolls)
{
    testing::TempDir dir;
    const std::string path = dir.file("old.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The application id marks the file as the program's own, and user_version 1 is the first
    // schema. This rolls table has no column for the kind or the evening of a roll, so the store
    // has to supply both when it opens the file.
    ASSERT_EQ(sqlite3_exec(db, R"(PRAGMA application_id = 1751214189;
CREATE TABLE game_table (id INTEGER PRIMARY KEY CHECK (id = 1), players_code TEXT NOT NULL,
  game_master_code TEXT NOT NULL);
CREATE TABLE rolls (id INTEGER PRIMARY KEY AUTOINCREMENT,
  program TEXT NOT NULL CHECK (program IN ('ag', 'ho')), race INTEGER NOT NULL,
  seed INTEGER NOT NULL CHECK (seed BETWEEN 0 AND 65535), name TEXT NOT NULL, player TEXT NOT NULL,
  rolled_at TEXT NOT NULL, in_party INTEGER NOT NULL DEFAULT 1);
INSERT INTO game_table VALUES (1, 'players', 'master');
INSERT INTO rolls (program, race, seed, name, player, rolled_at, in_party)
  VALUES ('ag', 2, 9, 'Äijälä', 'Pekka', '2026-12-18T19:00:00+02:00', 1),
         ('ho', 11, 65535, '', 'Liisa', '2026-12-18T19:05:00+02:00', 0);
PRAGMA user_version = 1;)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // The code maker gives "new", so codes made afresh on opening would show up in the two checks
    // below.
    web::Store store(path, [] { return std::string("new"); });
    EXPECT_EQ(store.codes().players, "players");
    EXPECT_EQ(store.codes().game_master, "master");
    const std::vector<web::StoredRoll> rolls = store.newest(web::store_max_rolls);
    ASSERT_EQ(rolls.size(), 2u);
    EXPECT_EQ(rolls[0].roll.name, "Äijälä");
    EXPECT_EQ(rolls[1].roll.seed, 65535);
    EXPECT_TRUE(rolls[0].in_party);
    EXPECT_FALSE(rolls[1].in_party);
    for (const web::StoredRoll& roll : rolls) {
        EXPECT_EQ(roll.roll.kind, web::RollKind::player);
        EXPECT_EQ(roll.evening, 1);
    }
    const std::vector<web::Evening> evenings = store.evenings(10);
    ASSERT_EQ(evenings.size(), 1u);
    // The old file had no evenings, so the first one takes its start from the earliest roll, at
    // 19:00.
    EXPECT_EQ(evenings[0].started_at, "2026-12-18T19:00:00+02:00");
    // Ids go on after the two old rolls, and the new roll joins the evening that is still running.
    EXPECT_EQ(store.add({"ag", 1, 1, "", "", "2026-12-25T19:00:00+02:00"}), 3);
    EXPECT_EQ(store.roll(3)->evening, 1);
}

// --new-codes, for a game master's address that leaked: both codes new,
// printed as at every start, and the old addresses unknown.
TEST(WebProgramCodes, NewCodesReplaceBothAtStart)
{
    using namespace std::chrono_literals;
    testing::TempDir dir;
    const std::string db = dir.file("table.db");
    // Port 0 lets the system pick a free port for each run, while the database path stays the same
    // for both.
    const auto start = [&db](std::vector<std::string> more) {
        std::vector<std::string> argv{HAHMOT_WEB_PATH, "--listen", "127.0.0.1:0", "--db", db};
        argv.insert(argv.end(), more.begin(), more.end());
        return std::make_unique<testing::ServerProcess>(argv);
    };
    const auto path_of = [](const std::string& address) { return address.substr(address.find('/', 7)); };
    std::string players;
    std::string master;
    {
        const auto server = start({});
        players = path_of(server->players_address());
        master = path_of(server->game_master_address());
        // Answering means the server is up, its stop on SIGINT too.
        const std::string host = "127.0.0.1:" + std::to_string(server->port());
        ASSERT_EQ(testing::http_exchange(server->port(), testing::http_request("GET", master, host)).status, 200);
        server->signal(SIGINT);
        // The first run has to end before the second starts on the same database. Exit code 0
        // shows that SIGINT ends it in order.
        ASSERT_EQ(server->wait_for_exit(10s), 0) << server->err();
    }
    const auto server = start({"--new-codes"});
    const std::string new_players = path_of(server->players_address());
    const std::string new_master = path_of(server->game_master_address());
    EXPECT_NE(new_players, players);
    EXPECT_NE(new_master, master);
    EXPECT_TRUE(new_players.starts_with("/t/") && new_master.starts_with("/gm/"));
    // Built again, because the second run listens on a port of its own.
    const std::string host = "127.0.0.1:" + std::to_string(server->port());
    const auto status = [&](const std::string& target) {
        return testing::http_exchange(server->port(), testing::http_request("GET", target, host)).status;
    };
    EXPECT_EQ(status(players), 404);
    EXPECT_EQ(status(master), 404);
    EXPECT_EQ(status(new_players), 200);
    EXPECT_EQ(status(new_master), 200);
}

}  // namespace
}  // namespace hahmot
