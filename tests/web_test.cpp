// The table's server in process, spoken to over real HTTP: the whole flow of
// a table, the sheets by seed against the programs themselves, and requests
// that must be refused, with nothing stored and the server answering after.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/process.hpp"
#include "web/local_time.hpp"
#include "tests/web_fixture.hpp"

namespace hahmot {
namespace {

using nlohmann::json;
using testing::http_exchange;
using testing::HttpAnswer;
using testing::HttpConnection;
using testing::http_request;

// The location of a roll's page from the answer to a roll.
std::string rolled(const HttpAnswer& answer)
{
    EXPECT_EQ(answer.status, 303) << answer.body;
    return answer.header("location");
}

std::string program_output(const char* program, const std::vector<std::string>& options)
{
    testing::Launch launch;
    launch.argv.push_back(program);
    launch.argv.insert(launch.argv.end(), options.begin(), options.end());
    launch.env = {"LC_ALL=C.UTF-8"};
    const testing::ProcessResult result = testing::run_process(launch);
    EXPECT_EQ(result.exit_code, 0) << result.err;
    return result.out;
}

class WebFlow : public testing::WebServerTest {
protected:
    void SetUp() override { start(); }
};

TEST_F(WebFlow, PlayersRollAndTheGameMasterSeesEveryRoll)
{
    const HttpAnswer form = get(players());
    ASSERT_EQ(form.status, 200);
    EXPECT_EQ(form.header("content-type"), "text/html; charset=utf-8");
    EXPECT_NE(form.body.find("<optgroup label=\"Rodut A–G\">"), std::string::npos);
    EXPECT_NE(form.body.find("<option value=\"ho/11\">Zoc</option>"), std::string::npos);

    const std::string first = rolled(post(players() + "/roll", "race=ag%2Fbez&name=%C3%84ij%C3%A4l%C3%A4&player=Pekka"));
    const std::string second = rolled(post(players() + "/roll", "race=ho/qix&name=&player=+Liisa+"));
    EXPECT_EQ(first, players() + "/c/1");
    EXPECT_EQ(second, players() + "/c/2");

    // The list of rolls, newest first.
    const std::string list = get(players()).body;
    EXPECT_LT(list.find("nimetön (Liisa)"), list.find("Äijälä (Pekka)"));

    const HttpAnswer page = get(first);
    ASSERT_EQ(page.status, 200);
    EXPECT_EQ(page.header("cache-control"), "no-store");
    EXPECT_NE(page.body.find("<h1 class=\"race\">Bez</h1>"), std::string::npos);
    EXPECT_NE(page.body.find("Siemen: 2026"), std::string::npos);
    EXPECT_NE(page.body.find("href=\"" + first + ".json\""), std::string::npos);

    const HttpAnswer document = get(first + ".json");
    EXPECT_EQ(document.header("content-type"), "application/json");
    const json parsed = json::parse(document.body);
    EXPECT_EQ(parsed["program"], "hahmot-web");
    EXPECT_EQ(parsed["format_version"], 1);
    ASSERT_EQ(parsed["characters"].size(), 1u);
    const json& character = parsed["characters"][0];
    EXPECT_EQ(character["program"], "hahmot-ag");
    EXPECT_EQ(character["race"], "Bez");
    EXPECT_EQ(character["seed"], 2026);
    EXPECT_EQ(character["name"], "Äijälä");
    EXPECT_EQ(character["player"], "Pekka");
    EXPECT_EQ(character["id"], 1);
    EXPECT_EQ(character["rolled_at"], web::rfc3339(now));

    const HttpAnswer text = get(first + ".txt");
    EXPECT_EQ(text.header("content-type"), "text/plain; charset=utf-8");
    EXPECT_EQ(text.body, program_output(HAHMOT_AG_PATH, {"--race", "2", "--seed", "2026"}));
    EXPECT_EQ(json::parse(get(second + ".json").body)["characters"][0]["player"], "Liisa");

    // The game master's page lists both; taking one out keeps it in the log, marked.
    const std::string master = get(game_master()).body;
    EXPECT_NE(master.find("<td class=\"who\" data-label=\"Pelaaja\">Pekka</td><td class=\"who\" data-label=\"Nimi\">"
                          "Äijälä</td><td data-label=\"Rotu\">Bez</td>"),
              std::string::npos);
    EXPECT_NE(master.find("<td class=\"who\" data-label=\"Pelaaja\">Liisa</td><td class=\"who\" data-label=\"Nimi\">"
                          "</td><td data-label=\"Rotu\">Qix</td>"),
              std::string::npos);
    // Back to the row that changed.
    EXPECT_EQ(post(game_master() + "/c/1/out", "").header("location"), game_master() + "#c-1");
    const std::string marked = get(game_master()).body;
    EXPECT_NE(marked.find("<tr id=\"c-1\" class=\"out\"><td class=\"who\" data-label=\"Pelaaja\">Pekka</td>"),
              std::string::npos);
    EXPECT_NE(marked.find("pois seurueesta"), std::string::npos);

    const json party = json::parse(get(game_master() + "/party.json").body);
    EXPECT_EQ(party["program"], "hahmot-web");
    ASSERT_EQ(party["characters"].size(), 1u);
    EXPECT_EQ(party["characters"][0]["program"], "hahmot-ho");
    EXPECT_EQ(party["characters"][0]["name"], "");

    EXPECT_EQ(post(game_master() + "/c/1/back", "").status, 303);
    const std::string print = get(game_master() + "/party").body;
    EXPECT_LT(print.find("<h1 class=\"race\">Bez</h1>"), print.find("<h1 class=\"race\">Qix</h1>"));
    EXPECT_EQ(json::parse(get(game_master() + "/party.json").body)["characters"].size(), 2u);

    // The players' address and its QR code are on the game master's page.
    EXPECT_NE(master.find("http://" + host + players()), std::string::npos);
    EXPECT_NE(master.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
}

TEST_F(WebFlow, EveryAnswerCarriesTheSecurityHeaders)
{
    for (const std::string& target : {players(), game_master(), std::string("/sheet/ag/1/1"), std::string("/nowhere")}) {
        const HttpAnswer answer = get(target);
        const std::string policy = answer.header("content-security-policy");
        EXPECT_TRUE(policy.starts_with("default-src 'none'; style-src 'sha256-")) << target << ": " << policy;
        for (std::string_view part : {"img-src data:", "form-action 'self'", "frame-ancestors 'none'", "base-uri 'none'"}) {
            EXPECT_NE(policy.find(part), std::string::npos) << target << ": " << part;
        }
        EXPECT_EQ(answer.header("referrer-policy"), "same-origin") << target;
        EXPECT_EQ(answer.header("x-content-type-options"), "nosniff") << target;
        EXPECT_EQ(answer.header("cache-control") == "no-store", !target.starts_with("/sheet/")) << target;
    }
}

// The game master's page links to a poster for the table: the players'
// address and its QR code, never the game master's code.
TEST_F(WebFlow, ThePosterCarriesOnlyThePlayersCode)
{
    const std::string master = get(game_master()).body;
    EXPECT_NE(master.find("<a id=\"poster\" href=\"" + game_master() + "/poster\">"), std::string::npos);
    const HttpAnswer poster = get(game_master() + "/poster");
    ASSERT_EQ(poster.status, 200);
    EXPECT_EQ(poster.header("cache-control"), "no-store");
    EXPECT_NE(poster.body.find("<p class=\"address\" id=\"address\">http://" + host + players() + "</p>"),
              std::string::npos);
    EXPECT_NE(poster.body.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_EQ(poster.body.find(store->codes().game_master), std::string::npos);
    EXPECT_EQ(get(players() + "/poster").status, 404);
}

// A name is stored as one spelling of its letters (NFC), and one that would
// show as nothing is refused with a word of why, the form as it was.
TEST_F(WebFlow, NamesAreStoredComposedAndInvisibleOnesRefused)
{
    rolled(post(players() + "/roll", "race=ag/1&name=A%CC%88ij%C3%A4&player=a%CC%88"));
    EXPECT_EQ(stored().back().roll.name, "Äijä");
    EXPECT_EQ(stored().back().roll.player, "ä");
    const HttpAnswer invisible = post(players() + "/roll", "race=ag/1&name=%E2%80%8B&player=Pekka");
    EXPECT_EQ(invisible.status, 400);
    EXPECT_NE(invisible.body.find("Nimessä on näkymättömiä merkkejä"), std::string::npos);
    EXPECT_NE(invisible.body.find("value=\"Pekka\""), std::string::npos);
    const HttpAnswer marks = post(players() + "/roll", "race=ag/1&name=a%CC%81%CC%82%CC%83");
    EXPECT_EQ(marks.status, 400);
    EXPECT_NE(marks.body.find("enintään kaksi tarkkeen merkkiä"), std::string::npos);
    EXPECT_EQ(stored().size(), 1u);
}

// The policy names the hashes of the page's own style and script, as a
// browser works them out, and no others; only a page with a script may ask
// its site for more.
TEST_F(WebFlow, EachPageAllowsOnlyItsOwnStyleAndScript)
{
    ASSERT_EQ(post(players() + "/roll", "race=ag/1").status, 303);
    const auto hash_of = [](const std::string& body, std::string_view open, std::string_view close) -> std::string {
        const std::size_t at = body.find(open);
        if (at == std::string::npos) return "";
        const std::size_t end = body.find(close, at);
        testing::Launch launch;
        launch.argv = {"/usr/bin/python3", "-c",
                       "import base64, hashlib, sys; "
                       "print(base64.b64encode(hashlib.sha256(sys.stdin.buffer.read()).digest()).decode(), end='')"};
        launch.input = body.substr(at + open.size() - 1, end - at - open.size() + 1);
        const testing::ProcessResult hash = testing::run_process(launch);
        EXPECT_EQ(hash.exit_code, 0) << hash.err;
        return hash.out;
    };
    const std::vector<std::pair<std::string, bool>> pages{
        {players(), true},           {game_master(), true},     {game_master() + "/party", false},
        {game_master() + "/poster", false}, {players() + "/c/1", false}, {"/sheet/ho/3/7", false},
        {"/nowhere", false}};
    for (const auto& [target, live] : pages) {
        const HttpAnswer answer = get(target);
        const std::string style = hash_of(answer.body, "<style>\n", "</style>");
        const std::string script = hash_of(answer.body, "<script>\n", "</script>");
        ASSERT_FALSE(style.empty()) << target;
        EXPECT_EQ(script.empty(), !live) << target;
        const std::string scripts = live ? "; script-src 'sha256-" + script + "'; connect-src 'self'" : "";
        EXPECT_TRUE(answer.header("content-security-policy")
                        .starts_with("default-src 'none'; style-src 'sha256-" + style + "'" + scripts + "; img-src"))
            << target << ": " << answer.header("content-security-policy");
    }
}

// A live page compares the table's change mark with the one it was made at:
// the mark moves with every roll and take-out, and stands still otherwise.
TEST_F(WebFlow, TheChangeMarkMovesWithEveryChange)
{
    const auto mark = [this](const std::string& page) {
        const HttpAnswer answer = get(page + "/events");
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.header("content-type"), "text/plain; charset=utf-8");
        EXPECT_EQ(answer.header("cache-control"), "no-store");
        return answer.body;
    };
    const auto shown_mark = [this](const std::string& page) {
        const std::string body = get(page).body;
        const std::size_t at = body.find("data-changes=\"") + 14;
        return body.substr(at, body.find('"', at) - at) + "\n";
    };
    const std::string before = mark(players());
    EXPECT_EQ(mark(game_master()), before);
    EXPECT_EQ(shown_mark(players()), before);
    EXPECT_EQ(mark(players()), before);

    ASSERT_EQ(post(players() + "/roll", "race=ag/1").status, 303);
    const std::string rolled = mark(players());
    EXPECT_NE(rolled, before);
    EXPECT_EQ(shown_mark(game_master()), rolled);

    ASSERT_EQ(post(game_master() + "/c/1/out", "").status, 303);
    EXPECT_NE(mark(game_master()), rolled);
    EXPECT_EQ(get("/t/nobody/events").status, 404);
}

TEST_F(WebFlow, TextsFromTheFormAreShownEscaped)
{
    const std::string page =
        rolled(post(players() + "/roll", "race=ag/1&name=%3Cscript%3Ealert(1)%3C/script%3E&player=%22%3E%3Cb%3E%27"));
    for (const std::string& target : {page, players(), game_master()}) {
        const std::string body = get(target).body;
        EXPECT_EQ(body.find("<script>alert"), std::string::npos) << target;
        EXPECT_EQ(body.find("\"><b>"), std::string::npos) << target;
    }
    EXPECT_NE(get(players()).body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_EQ(json::parse(get(page + ".json").body)["characters"][0]["name"], "<script>alert(1)</script>");
}

TEST_F(WebFlow, HeadIsGetWithoutTheBody)
{
    HttpConnection connection(port);
    connection.send(http_request("HEAD", players(), host));
    const HttpAnswer head = connection.receive(true);
    EXPECT_EQ(head.status, 200);
    EXPECT_EQ(head.header("content-length"), std::to_string(get(players()).body.size()));
    // The next answer on the same connection starts where HEAD's headers end.
    connection.send(http_request("GET", "/sheet/ag/1/7.txt", host));
    const HttpAnswer next = connection.receive();
    EXPECT_EQ(next.status, 200);
    EXPECT_TRUE(next.body.find("Adeveq") != std::string::npos);
}

// The lines the server logged, once it has stopped and its log is written out.
class WebLogged : public testing::WebServerTest {
protected:
    void SetUp() override { start(); }
    std::string lines()
    {
        server->stop();
        thread.join();
        site.reset();
        return log.str();
    }
};

TEST_F(WebLogged, NamesNoCode)
{
    get(players());
    post(players() + "/roll", "race=ag/1");
    get(game_master() + "/party.json");
    get("/t/wrongcode");
    const std::string lines = this->lines();
    EXPECT_EQ(lines.find(store->codes().players), std::string::npos) << lines;
    EXPECT_EQ(lines.find(store->codes().game_master), std::string::npos) << lines;
    EXPECT_EQ(lines.find("wrongcode"), std::string::npos) << lines;
    const std::string time = web::rfc3339(now);
    EXPECT_NE(lines.find(time + " GET /t/CODE 200 "), std::string::npos) << lines;
    EXPECT_NE(lines.find(time + " POST /t/CODE/roll 303 "), std::string::npos) << lines;
    EXPECT_NE(lines.find(time + " GET /gm/CODE/party.json 200 "), std::string::npos) << lines;
    EXPECT_NE(lines.find(time + " GET /t/CODE 404 "), std::string::npos) << lines;
}

// What a player sees: who is in the party, a form that remembers the last
// roll's race and player, titles that name the character, and refusals that
// say why and lead back.
TEST_F(WebFlow, ThePlayersPagesRememberMarkAndExplain)
{
    const HttpAnswer first = post(players() + "/roll", "race=ho%2Fqix&name=%C3%84ij%C3%A4&player=+Pekka+Pelaaja");
    ASSERT_EQ(first.status, 303);
    EXPECT_EQ(first.header("set-cookie"),
              "lomake=race=ho%2F4&player=Pekka%20Pelaaja; Path=" + players() +
                  "; Max-Age=2592000; HttpOnly; SameSite=Strict");
    ASSERT_EQ(post(players() + "/roll", "race=ag/1&name=Toinen").status, 303);
    ASSERT_EQ(post(game_master() + "/c/2/out", "").status, 303);

    const std::string list = get(players()).body;
    EXPECT_NE(list.find("Äijä (Pekka Pelaaja)</a>, Qix <span class=\"mark\">seurueessa</span>"), std::string::npos);
    EXPECT_NE(list.find("<li class=\"out\"><a href=\"" + players() + "/c/2\">Toinen</a>, Adeveq "
                        "<span class=\"mark\">pois seurueesta</span>"),
              std::string::npos);

    // The cookie fills in the race and the player, never the character's name.
    const std::string filled = get(players(), "Cookie: other=1; lomake=race=ho%2Fqix&player=Pekka%20Pelaaja\r\n").body;
    EXPECT_NE(filled.find("<option value=\"ho/4\" selected>"), std::string::npos);
    EXPECT_NE(filled.find("id=\"player\" name=\"player\" maxlength=\"60\" autocomplete=\"off\" value=\"Pekka Pelaaja\""),
              std::string::npos);
    EXPECT_NE(filled.find("id=\"name\" name=\"name\" maxlength=\"60\" autocomplete=\"off\" value=\"\""),
              std::string::npos);
    for (std::string_view bad : {"lomake=race=xx%2F1&player=%0A", "lomake=race=ag/1&player=%", "lomakex=player=Y"}) {
        const std::string page = get(players(), "Cookie: " + std::string(bad) + "\r\n").body;
        EXPECT_EQ(page.find(" selected>"), std::string::npos) << bad;
        EXPECT_EQ(page.find("value=\"Y\""), std::string::npos) << bad;
    }

    EXPECT_NE(get(players() + "/c/1").body.find("<title>Äijä · Qix</title>"), std::string::npos);
    EXPECT_NE(get(players() + "/c/2").body.find("<title>Toinen · Adeveq</title>"), std::string::npos);

    // A form that came back keeps what was typed; an unreadable one says so.
    const HttpAnswer bad_race = post(players() + "/roll", "race=zz&name=Kolmas&player=Aino");
    EXPECT_EQ(bad_race.status, 400);
    EXPECT_NE(bad_race.body.find("value=\"Kolmas\""), std::string::npos);
    EXPECT_NE(bad_race.body.find("role=\"alert\">Valitse rotu luettelosta.</p>"), std::string::npos);
    EXPECT_EQ(bad_race.body.find("http-equiv=\"refresh\""), std::string::npos);
    const HttpAnswer unreadable = post(players() + "/roll", "race=%zz");
    EXPECT_EQ(unreadable.status, 400);
    EXPECT_NE(unreadable.body.find("<form method=\"post\""), std::string::npos);

    // Refusals name no bare status, and lead back to where the request came from.
    const std::vector<std::pair<std::string, std::string>> refusals{
        {players() + "/c/99", "<a href=\"" + players() + "\">Takaisin pöytään</a>"},
        {game_master() + "/c/99/out", "<a href=\"" + game_master() + "\">Takaisin pelinjohtajan sivulle</a>"},
        {"/t/nobody", "<a href=\"/\">Etusivulle</a>"},
        {"/sheet/ag/1/70000", "<a href=\"/\">Etusivulle</a>"}};
    for (const auto& [target, back] : refusals) {
        const HttpAnswer answer = target.ends_with("/out") ? post(target, "") : get(target);
        EXPECT_EQ(answer.status, 404) << target;
        EXPECT_NE(answer.body.find("<h1>Pyyntö hylättiin</h1>\n<p>Osoitteessa ei ole sivua."), std::string::npos)
            << target << answer.body;
        EXPECT_NE(answer.body.find(back), std::string::npos) << target << answer.body;
    }
}

// The front page says what the server is; a request by a name the server
// doesn't answer to is told the addresses that work. Neither holds a code.
TEST_F(WebFlow, TheFrontPageAndTheUnknownNameCarryNoCode)
{
    const HttpAnswer front = get("/");
    EXPECT_EQ(front.status, 200);
    EXPECT_NE(front.body.find("<main>\n<h1>Pelipöydän hahmonluonti</h1>"), std::string::npos);
    EXPECT_NE(front.body.find("päätteeseen, jossa palvelin käynnistettiin"), std::string::npos);
    const HttpAnswer unknown =
        http_exchange(port, http_request("GET", players(), "laptop.local:" + std::to_string(port)));
    EXPECT_EQ(unknown.status, 403);
    EXPECT_NE(unknown.body.find("<a href=\"http://" + host + "/\">http://" + host + "</a>"), std::string::npos);
    EXPECT_NE(unknown.body.find("http://localhost:" + std::to_string(port)), std::string::npos);
    for (const HttpAnswer* answer : {&front, &unknown}) {
        EXPECT_EQ(answer->body.find(store->codes().players), std::string::npos);
        EXPECT_EQ(answer->body.find(store->codes().game_master), std::string::npos);
    }
}

// Another spelling of a page's path is no way to reach it, nor to get a code
// into the log; an absolute-form target is its path.
TEST_F(WebLogged, NamesNoCodeInAnySpelling)
{
    const std::string gm = store->codes().game_master;
    const std::string t = store->codes().players;
    for (const std::string& path : {"/%67%6d/" + gm, "/g%6D/" + gm, "//t/" + t, "/T/" + t, "/t/" + t + "/", "/t//" + t,
                                    "/t/" + t + "/c/" + gm, "/" + gm, "/t/%" + t, "/sheet/" + gm + "/1/1",
                                    "/t/" + t.substr(0, 20)}) {
        EXPECT_EQ(get(path).status, 404) << path;
    }
    const HttpAnswer absolute = http_exchange(port, http_request("GET", "http://" + host + "/gm/" + gm, "elsewhere"));
    EXPECT_EQ(absolute.status, 200);
    EXPECT_EQ(http_exchange(port, http_request("GET", "http://evil.example/gm/" + gm, host)).status, 403);
    const std::string lines = this->lines();
    EXPECT_EQ(lines.find(gm), std::string::npos) << lines;
    EXPECT_EQ(lines.find(t), std::string::npos) << lines;
    EXPECT_EQ(lines.find(t.substr(0, 20)), std::string::npos) << lines;
    EXPECT_NE(lines.find(" GET /gm/CODE 200 "), std::string::npos) << lines;
}

// A live page's questions for the change mark are not logged; refused ones are.
TEST_F(WebLogged, LeavesOutTheLivePagesQuestions)
{
    for (int i = 0; i < 30; ++i) ASSERT_EQ(get(game_master() + "/events").status, 200);
    get(players() + "/events");
    get("/t/nobody/events");
    const std::string lines = this->lines();
    EXPECT_EQ(lines.find("/events 200"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" GET /t/nobody/events 404 "), std::string::npos) << lines;
}

// Past 20 lines in a second, requests are counted, and summed up in one line
// at the latest when the server stops.
TEST_F(WebLogged, SumsUpAFlood)
{
    HttpConnection connection(port);
    for (int i = 0; i < 101; ++i) {
        connection.send(http_request("GET", "/sheet/ag/1/" + std::to_string(i) + ".txt", host));
        ASSERT_EQ(connection.receive().status, 200);
    }
    const std::string lines = this->lines();
    std::size_t count = 0;
    for (std::size_t at = lines.find(" GET "); at != std::string::npos; at = lines.find(" GET ", at + 1)) ++count;
    EXPECT_EQ(count, 20u) << lines;
    EXPECT_TRUE(lines.ends_with(web::rfc3339(now) + " 81 requests not logged\n")) << lines;
}

class WebRollLimit : public testing::WebServerTest {
protected:
    void SetUp() override
    {
        options.rolls_per_minute = 2;
        start();
    }
};

TEST_F(WebRollLimit, ATableRollsAtMostTheLimitEachMinute)
{
    EXPECT_EQ(post(players() + "/roll", "race=ag/1").status, 303);
    now += 20;
    EXPECT_EQ(post(players() + "/roll", "race=ag/1").status, 303);
    const HttpAnswer refused = post(players() + "/roll", "race=ho/2&name=Kolmas&player=Aino");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.header("retry-after"), "40");
    // The form again, with what was typed and when to try again.
    EXPECT_NE(refused.body.find("Yritä uudelleen 40 sekunnin kuluttua."), std::string::npos);
    EXPECT_NE(refused.body.find("<option value=\"ho/2\" selected>"), std::string::npos);
    EXPECT_NE(refused.body.find("value=\"Kolmas\""), std::string::npos);
    EXPECT_NE(refused.body.find("value=\"Aino\""), std::string::npos);
    EXPECT_EQ(refused.header("set-cookie"), "");
    now += 40;
    EXPECT_EQ(post(players() + "/roll", "race=ag/1").status, 303);
    EXPECT_EQ(stored().size(), 3u);
}

// Each client address has a share of the table's limit, so that one client
// can't use up the table's: with 60 a minute, 10.
class WebRollShare : public testing::WebServerTest {
protected:
    void SetUp() override { start(); }
    int roll_from(const char* client)
    {
        return http_exchange(port, http_request("POST", players() + "/roll", host, {}, "race=ag/1"), false, client).status;
    }
};

TEST_F(WebRollShare, OneClientCantUseUpTheTablesLimit)
{
    for (int i = 0; i < 10; ++i) EXPECT_EQ(roll_from("127.0.0.2"), 303) << i;
    now += 30;
    const HttpAnswer refused = http_exchange(port, http_request("POST", players() + "/roll", host, {}, "race=ag/1"),
                                             false, "127.0.0.2");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.header("retry-after"), "30");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(roll_from("127.0.0.3"), 303) << i;
    EXPECT_EQ(roll_from("127.0.0.3"), 429);
    now += 30;
    EXPECT_EQ(roll_from("127.0.0.2"), 303);
    EXPECT_EQ(stored().size(), 21u);
}

TEST_F(WebRollShare, TheTablesLimitStillHolds)
{
    for (int client = 2; client < 8; ++client) {
        const std::string from = "127.0.0." + std::to_string(client);
        for (int i = 0; i < 10; ++i) EXPECT_EQ(roll_from(from.c_str()), 303) << from;
    }
    EXPECT_EQ(roll_from("127.0.0.9"), 429);
}

class WebNoRollLimit : public testing::WebServerTest {
protected:
    void SetUp() override
    {
        options.rolls_per_minute = 0;
        start();
    }
};

TEST_F(WebNoRollLimit, LiftsTheSharesToo)
{
    for (int i = 0; i < 80; ++i) ASSERT_EQ(post(players() + "/roll", "race=ag/1").status, 303) << i;
}

// A sheet by its seed equals the program's own output for the same race and seed.
struct SeedCase {
    const char* test_name;
    const char* program;
    const char* path;  // the program's binary
    const char* race;  // as the address names it
    const char* number;
    int seed;
};

const SeedCase seed_cases[] = {
    {"AgFirstSeedZero", "ag", HAHMOT_AG_PATH, "1", "1", 0},
    {"AgPrefix", "ag", HAHMOT_AG_PATH, "gor", "14", 65535},
    {"AgNameAnyCase", "ag", HAHMOT_AG_PATH, "CARH", "3", 2026},
    {"HoNumber", "ho", HAHMOT_HO_PATH, "4", "4", 31337},
    {"HoName", "ho", HAHMOT_HO_PATH, "tyrq", "8", 12345},
    {"HoLast", "ho", HAHMOT_HO_PATH, "zoc", "11", 1},
};

class WebSheetBySeed : public testing::WebServerTest, public ::testing::WithParamInterface<SeedCase> {
protected:
    void SetUp() override { start(); }
};

TEST_P(WebSheetBySeed, EqualsTheProgramsOwnSheet)
{
    const SeedCase& c = GetParam();
    const std::string base = std::string("/sheet/") + c.program + "/" + c.race + "/" + std::to_string(c.seed);
    const std::vector<std::string> options{"--race", c.number, "--seed", std::to_string(c.seed)};
    EXPECT_EQ(get(base + ".txt").body, program_output(c.path, options));
    std::vector<std::string> json_options = options;
    json_options.insert(json_options.end(), {"--format", "json"});
    EXPECT_EQ(get(base + ".json").body, program_output(c.path, json_options));
    std::vector<std::string> html_options = options;
    html_options.insert(html_options.end(), {"--format", "html"});
    EXPECT_EQ(get(base).body, program_output(c.path, html_options));
    EXPECT_TRUE(stored().empty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, WebSheetBySeed, ::testing::ValuesIn(seed_cases),
                         [](const auto& info) { return std::string(info.param.test_name); });

// Requests that must be refused: the status each gets; nothing is stored,
// and the server answers the next request.
struct HostileCase {
    const char* test_name;
    std::string (*request)(const std::string& players, const std::string& game_master, const std::string& host);
    int status;
};

std::string roll_with(const std::string& players, const std::string& host, std::string_view form,
                      std::string_view headers = {})
{
    return http_request("POST", players + "/roll", host, headers, form);
}

const HostileCase hostile_cases[] = {
    {"WrongPlayersCode", [](auto&, auto&, auto& h) { return http_request("GET", "/t/code9", h); }, 404},
    {"WrongCodeRoll", [](auto&, auto&, auto& h) { return roll_with("/t/code9", h, "race=ag/1"); }, 404},
    {"WrongCodeOtherMethod", [](auto&, auto&, auto& h) { return http_request("DELETE", "/t/code9", h); }, 404},
    {"GameMastersCodeForPlayers", [](auto&, auto& g, auto& h) { return http_request("GET", "/t/" + g.substr(4), h); }, 404},
    {"PlayersCodeForGameMaster", [](auto& p, auto&, auto& h) { return http_request("GET", "/gm/" + p.substr(3), h); }, 404},
    {"UnknownPath", [](auto&, auto&, auto& h) { return http_request("GET", "/etc/passwd", h); }, 404},
    {"PostRoot", [](auto&, auto&, auto& h) { return roll_with("", h, "race=ag/1"); }, 404},
    {"PutRoot", [](auto&, auto&, auto& h) { return http_request("PUT", "/", h); }, 405},
    {"DotDot", [](auto& p, auto& g, auto& h) { return http_request("GET", p + "/../" + g.substr(1), h); }, 404},
    {"EncodedDotDot", [](auto& p, auto&, auto& h) { return http_request("GET", p + "/%2e%2e/c/1", h); }, 404},
    {"EncodedNul", [](auto& p, auto&, auto& h) { return http_request("GET", p + "%00", h); }, 404},
    {"EncodedSlash", [](auto& p, auto&, auto& h) { return http_request("GET", p + "%2Fc%2F1", h); }, 404},
    {"UnknownRoll", [](auto& p, auto&, auto& h) { return http_request("GET", p + "/c/99", h); }, 404},
    {"SeedTooLarge", [](auto&, auto&, auto& h) { return http_request("GET", "/sheet/ag/1/65536", h); }, 404},
    {"RaceAmbiguous", [](auto&, auto&, auto& h) { return http_request("GET", "/sheet/ag/g/1", h); }, 404},
    {"ProgramUnknown", [](auto&, auto&, auto& h) { return http_request("GET", "/sheet/xx/1/1.txt", h); }, 404},
    {"Put", [](auto& p, auto&, auto& h) { return http_request("PUT", p, h); }, 405},
    {"GetRoll", [](auto& p, auto&, auto& h) { return http_request("GET", p + "/roll", h); }, 405},
    {"PostSheet", [](auto&, auto&, auto& h) { return roll_with("/sheet/ag/1", h, "1"); }, 405},
    {"InvalidUtf8", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=%C3%28"); }, 400},
    {"Overlong", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=%C0%AF"); }, 400},
    {"Surrogate", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&player=%ED%A0%80"); }, 400},
    {"ControlC0", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=a%0Ab"); }, 400},
    {"Nul", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=a%00"); }, 400},
    {"Delete", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=a%7F"); }, 400},
    {"ControlC1", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=a%C2%85"); }, 400},
    {"BidiOverride", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=a%E2%80%AEb"); }, 400},
    {"BidiIsolate", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&player=%E2%81%A6x"); }, 400},
    {"NameTooLong", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=" + std::string(61, 'a')); }, 400},
    {"ZeroWidthName", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=%E2%80%8B%E2%80%8D"); }, 400},
    {"SoftHyphenPlayer", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&player=%C2%AD"); }, 400},
    {"MarksPiledUp", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=Zoc%CC%B6%CC%B6%CC%B6"); }, 400},
    {"BadPercent", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=%G1"); }, 400},
    {"FieldTwice", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&race=ho/1"); }, 400},
    {"NoRace", [](auto& p, auto&, auto& h) { return roll_with(p, h, "name=a"); }, 400},
    {"RaceOutOfRange", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/15"); }, 400},
    {"RaceOfNoProgram", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=zz/1"); }, 400},
    {"BodyOverLimit", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1&name=" + std::string(9000, 'a')); }, 413},
    {"ChunkedOverLimit",
     [](auto& p, auto&, auto& h) {
         const std::string chunk(4000, 'a');
         return "POST " + p + "/roll HTTP/1.1\r\nHost: " + h +
                "\r\nContent-Type: application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n"
                "fa0\r\n" + chunk + "\r\nfa0\r\n" + chunk + "\r\nfa0\r\n" + chunk + "\r\n0\r\n\r\n";
     },
     413},
    {"NotAForm", [](auto& p, auto&, auto& h) {
         return "POST " + p + "/roll HTTP/1.1\r\nHost: " + h + "\r\nContent-Type: text/plain\r\nContent-Length: 9\r\n\r\nrace=ag/1";
     }, 415},
    {"CrossSiteOrigin", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1", "Origin: http://evil.example\r\n"); }, 403},
    {"NullOrigin", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1", "Origin: null\r\n"); }, 403},
    {"CrossSiteFetch", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1", "Sec-Fetch-Site: cross-site\r\n"); }, 403},
    {"SameSiteFetch", [](auto& p, auto&, auto& h) { return roll_with(p, h, "race=ag/1", "Sec-Fetch-Site: same-site\r\n"); }, 403},
    {"CrossSiteTakeOut", [](auto&, auto& g, auto& h) {
         return http_request("POST", g + "/c/1/out", h, "Origin: http://evil.example\r\n", "");
     }, 403},
    {"ReboundHost", [](auto& p, auto&, auto&) { return http_request("GET", p, "evil.example"); }, 403},
    {"HostWithoutPort", [](auto& p, auto&, auto&) { return http_request("GET", p, "127.0.0.1"); }, 403},
    {"NoHost", [](auto& p, auto&, auto&) { return "GET " + p + " HTTP/1.1\r\n\r\n"; }, 403},
    {"TwoHosts", [](auto& p, auto&, auto& h) { return "GET " + p + " HTTP/1.1\r\nHost: " + h + "\r\nHost: " + h + "\r\n\r\n"; }, 400},
    {"LongRequestLine", [](auto& p, auto&, auto& h) { return http_request("GET", p + "?" + std::string(9000, 'a'), h); }, 414},
    {"ManyHeaders", [](auto& p, auto&, auto& h) {
         std::string headers;
         for (int i = 0; i < 10000; ++i) headers += "X-" + std::to_string(i) + ": a\r\n";
         return http_request("GET", p, h, headers);
     }, 431},
    {"OneLongHeader", [](auto& p, auto&, auto& h) { return http_request("GET", p, h, "X: " + std::string(9000, 'a') + "\r\n"); }, 431},
    {"BareLineEnds", [](auto& p, auto&, auto& h) { return "GET " + p + " HTTP/1.1\nHost: " + h + "\n\n"; }, 400},
    {"NotHttp", [](auto&, auto&, auto&) {
         static constexpr char hello[] = "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n";  // TLS, then line ends
         return std::string(hello, sizeof hello - 1);
     }, 400},
    {"LengthAndChunked", [](auto& p, auto&, auto& h) {
         return "POST " + p + "/roll HTTP/1.1\r\nHost: " + h +
                "\r\nContent-Length: 9\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nrace=ag/1\r\n0\r\n\r\n";
     }, 400},
};

class WebHostile : public testing::WebServerTest, public ::testing::WithParamInterface<HostileCase> {
protected:
    void SetUp() override { start(); }
};

TEST_P(WebHostile, IsRefusedAndStoresNothing)
{
    const HostileCase& c = GetParam();
    const HttpAnswer answer = http_exchange(port, c.request(players(), game_master(), host));
    EXPECT_EQ(answer.status, c.status) << answer.body;
    EXPECT_EQ(answer.header("x-content-type-options"), "nosniff");
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(get(players()).status, 200);
}

INSTANTIATE_TEST_SUITE_P(Requests, WebHostile, ::testing::ValuesIn(hostile_cases),
                         [](const auto& info) { return std::string(info.param.test_name); });

// Framing that a proxy in front might read another way: each is refused,
// the connection closed, and the roll it carries is not made.
struct FramingCase {
    const char* test_name;
    std::string headers;  // after the Host, each line with its line end
    std::string body;
    int status;
};

const FramingCase framing_cases[] = {
    {"Identity", "Transfer-Encoding: identity\r\nContent-Length: 9\r\n", "race=ag/1", 501},
    {"Gzip", "Transfer-Encoding: gzip\r\n", "race=ag/1", 501},
    {"GzipThenChunked", "Transfer-Encoding: gzip, chunked\r\n", "9\r\nrace=ag/1\r\n0\r\n\r\n", 501},
    // Beast refuses a coding applied twice as malformed, as it does a length beside chunked.
    {"ChunkedTwice", "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n", "9\r\nrace=ag/1\r\n0\r\n\r\n", 400},
    {"LengthList", "Content-Length: 9, 9\r\n", "race=ag/1", 400},
    {"LengthSigned", "Content-Length: +9\r\n", "race=ag/1", 400},
    {"TwoLengths", "Content-Length: 9\r\nContent-Length: 9\r\n", "race=ag/1", 400},
    {"FoldedLine", "Content-Length: 9\r\nX-Note: one\r\n two\r\n", "race=ag/1", 400},
    {"FoldedWithTab", "Content-Length: 9\r\nX-Note: one\r\n\ttwo\r\n", "race=ag/1", 400},
    {"ExpectOther", "Content-Length: 9\r\nExpect: 200-ok\r\n", "race=ag/1", 417},
    {"ExpectTwice", "Content-Length: 9\r\nExpect: 100-continue\r\nExpect: 100-continue\r\n", "race=ag/1", 417},
};

class WebFraming : public testing::WebServerTest, public ::testing::WithParamInterface<FramingCase> {
protected:
    void SetUp() override { start(); }
};

TEST_P(WebFraming, IsRefusedAndClosed)
{
    const FramingCase& c = GetParam();
    testing::HttpConnection connection(port);
    connection.send("POST " + players() + "/roll HTTP/1.1\r\nHost: " + host +
                    "\r\nContent-Type: application/x-www-form-urlencoded\r\n" + c.headers + "\r\n" + c.body);
    const HttpAnswer answer = connection.receive();
    EXPECT_EQ(answer.status, c.status) << answer.body;
    EXPECT_TRUE(answer.closed);
    EXPECT_TRUE(connection.closed_within(std::chrono::seconds(2)));
    EXPECT_TRUE(stored().empty());
}

INSTANTIATE_TEST_SUITE_P(Requests, WebFraming, ::testing::ValuesIn(framing_cases),
                         [](const auto& info) { return std::string(info.param.test_name); });

// Header values are read in any case of their letters.
TEST_F(WebFlow, ChunkedAndAnExpectationOfContinueStillWork)
{
    testing::HttpConnection connection(port);
    connection.send("POST " + players() + "/roll HTTP/1.1\r\nHost: " + host +
                    "\r\nContent-Type: Application/X-WWW-Form-Urlencoded; charset=UTF-8\r\nTransfer-Encoding: Chunked\r\n"
                    "Expect: 100-Continue\r\n\r\n");
    EXPECT_EQ(connection.receive().status, 100);
    connection.send("9\r\nrace=ag/1\r\n0\r\n\r\n");
    EXPECT_EQ(connection.receive().status, 303);
    EXPECT_EQ(stored().size(), 1u);
}

// The header's limit counts its bytes as they were sent, up to its empty
// line: the body that follows at once is not counted.
TEST_F(WebFlow, TheHeaderLimitCountsTheHeaderAsSent)
{
    const auto request = [this](std::size_t header_bytes, std::string_view body) {
        const std::string start = "POST " + players() + "/roll HTTP/1.1\r\nHost: " + host +
                                  "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                                  std::to_string(body.size()) + "\r\nX: ";
        return start + std::string(header_bytes - start.size() - 4, 'a') + "\r\n\r\n" + std::string(body);
    };
    const std::string body = "race=ag/1&name=" + std::string(4000, 'a').substr(0, 50);
    EXPECT_EQ(http_exchange(port, request(limits.header_bytes, body + std::string(4000, '&'))).status, 303);
    EXPECT_EQ(http_exchange(port, request(limits.header_bytes + 1, body)).status, 431);
}

TEST_F(WebFlow, AWrongMethodNamesTheRightOnes)
{
    EXPECT_EQ(http_exchange(port, http_request("PUT", players(), host)).header("allow"), "GET, HEAD");
    EXPECT_EQ(http_exchange(port, http_request("GET", players() + "/roll", host)).header("allow"), "POST");
}

TEST_F(WebFlow, AFormThatCantBeStoredComesBackWithItsMessage)
{
    const HttpAnswer answer = post(players() + "/roll", "race=ho/2&name=" + std::string(61, 'x') + "&player=Pekka");
    EXPECT_EQ(answer.status, 400);
    EXPECT_NE(answer.body.find("enintään 60 merkkiä"), std::string::npos);
    EXPECT_NE(answer.body.find("<option value=\"ho/2\" selected>"), std::string::npos);
    EXPECT_NE(answer.body.find("value=\"Pekka\""), std::string::npos);
    EXPECT_NE(post(players() + "/roll", "race=ag/1&name=%E2%80%AE").body.find("merkkejä, joita ei voi"),
              std::string::npos);
    EXPECT_NE(post(players() + "/roll", "race=ag/99").body.find("Valitse rotu"), std::string::npos);
}

TEST_F(WebFlow, ABrowsersOwnPostAndAScriptsMayRoll)
{
    const std::string own = "Origin: http://" + host + "\r\nSec-Fetch-Site: same-origin\r\n";
    EXPECT_EQ(post(players() + "/roll", "race=ag/1", own).status, 303);
    EXPECT_EQ(post(players() + "/roll", "race=ag/1", "Origin: http://LOCALHOST:" + std::to_string(port) + "\r\n").status,
              303);
    EXPECT_EQ(post(players() + "/roll", "race=ag/1").status, 303);
    EXPECT_EQ(post(players() + "/roll", "race=ag/1&name=" + std::string(60, 'a') + "&player=" + std::string(58, ' ') +
                                            "%C3%A4%C3%A4" + std::string(58, ' '))
                  .status,
              303);
    EXPECT_EQ(http_exchange(port, http_request("GET", players(), "localhost:" + std::to_string(port))).status, 200);
    EXPECT_EQ(stored().back().roll.player, "ää");
}

class WebSlowClient : public testing::WebServerTest {
protected:
    void SetUp() override
    {
        limits.request_deadline = std::chrono::milliseconds(1500);
        start();
    }
};

TEST_F(WebSlowClient, HeadersSentAByteAtATimeAreCutOffAtTheDeadline)
{
    HttpConnection slow(port);
    const std::string request = http_request("GET", players(), host);
    std::size_t sent = 0;
    const auto started = std::chrono::steady_clock::now();
    for (; sent < request.size() && slow.send(request.substr(sent, 1)); ++sent) {
        if (slow.closed_within(std::chrono::milliseconds(250))) break;
        // Meanwhile another client is served at once.
        if (sent == 2) {
            EXPECT_EQ(get(players()).status, 200);
        }
    }
    EXPECT_LT(sent, request.size());
    EXPECT_TRUE(slow.closed_within(std::chrono::seconds(5)));
    EXPECT_GE(std::chrono::steady_clock::now() - started, limits.request_deadline);
    EXPECT_EQ(get(players()).status, 200);
}

std::size_t count_of(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// A table holds at most 10,000 rolls; the one beyond is refused with a page
// that says so, stored nowhere and counted against no limit.
TEST_F(WebFlow, ATableHoldsTenThousandRolls)
{
    add_rolls(9'999);
    EXPECT_EQ(rolled(post(players() + "/roll", "race=ag/1")), players() + "/c/10000");
    for (int i = 0; i < 70; ++i) {
        const HttpAnswer refused = post(players() + "/roll", "race=ag/1");
        ASSERT_EQ(refused.status, 409) << i;
        EXPECT_NE(refused.body.find("10 000"), std::string::npos);
    }
    EXPECT_EQ(stored().size(), 10'000u);
    ASSERT_EQ(post(game_master() + "/c/1/out", "").status, 303);
    EXPECT_EQ(post(players() + "/roll", "race=ag/1").status, 409);
}

// No page grows with the table: the players see the newest 50, the game
// master 100 at a time with a link further back, and the party's print and
// JSON hold its newest 100.
TEST_F(WebFlow, PagesShowTheNewestRollsAndPageBack)
{
    add_rolls(250);
    const std::string list = get(players()).body;
    EXPECT_EQ(count_of(list, "<li>"), 50u);
    EXPECT_NE(list.find(">n249<"), std::string::npos);
    EXPECT_EQ(list.find(">n199<"), std::string::npos);

    const std::string newest = get(game_master()).body;
    EXPECT_EQ(count_of(newest, "<tr id="), 100u);
    EXPECT_NE(newest.find("<td class=\"who\" data-label=\"Nimi\">n150</td>"), std::string::npos);
    EXPECT_EQ(newest.find("<td class=\"who\" data-label=\"Nimi\">n149</td>"), std::string::npos);
    EXPECT_NE(newest.find("id=\"more-in-party\""), std::string::npos);
    EXPECT_EQ(count_of(newest.substr(newest.find("<ul id=\"party\">"), newest.find("</ul>") - newest.find("<ul id=\"party\">")),
                       "<li>"),
              100u);
    const std::string earlier = game_master() + "?before=151";
    EXPECT_NE(newest.find("href=\"" + earlier + "\""), std::string::npos);
    const std::string middle = get(earlier).body;
    EXPECT_NE(middle.find("<td class=\"who\" data-label=\"Nimi\">n50</td>"), std::string::npos);
    EXPECT_NE(middle.find("<td class=\"who\" data-label=\"Nimi\">n149</td>"), std::string::npos);
    EXPECT_NE(middle.find("href=\"" + game_master() + "?before=51\""), std::string::npos);
    const std::string oldest = get(game_master() + "?before=51").body;
    EXPECT_EQ(count_of(oldest, "<tr id="), 50u);
    EXPECT_EQ(oldest.find("?before="), std::string::npos);
    EXPECT_NE(oldest.find("href=\"" + game_master() + "\">"), std::string::npos);
    EXPECT_EQ(get(game_master() + "?before=x").status, 404);

    const std::string print = get(game_master() + "/party").body;
    EXPECT_EQ(count_of(print, "<h1 class=\"race\">"), 100u);
    const json party = json::parse(get(game_master() + "/party.json").body);
    ASSERT_EQ(party["characters"].size(), 100u);
    EXPECT_EQ(party["characters"][0]["name"], "n150");
    EXPECT_EQ(party["characters"][99]["name"], "n249");
}

class WebReaders : public testing::WebServerTest {
protected:
    void SetUp() override
    {
        limits.unsent_bytes = 256 * 1024;
        limits.write_timeout = std::chrono::milliseconds(1000);
        limits.send_buffer_bytes = 16 * 1024;
        start();
        add_rolls(40);
    }
};

// A client that reads nothing holds its answer only until the write
// deadline, and all such answers together no more than the budget: past it
// a large answer is refused, small ones still go.
TEST_F(WebReaders, AClientThatReadsNothingHoldsLittleAndNotLong)
{
    const std::size_t size = get(game_master() + "/party").body.size();
    ASSERT_GT(size, limits.unsent_bytes / 2);
    ASSERT_LT(size, limits.unsent_bytes);
    HttpConnection sleeper(port, nullptr, 2048);
    sleeper.send(http_request("GET", game_master() + "/party", host));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const HttpAnswer busy = get(game_master() + "/party");
    EXPECT_EQ(busy.status, 503);
    EXPECT_EQ(busy.header("retry-after"), "1");
    EXPECT_EQ(get("/sheet/ag/1/1.txt").status, 200);
    // Past the deadline, what the sleeper finds is an answer cut short, then the end.
    std::this_thread::sleep_for(limits.write_timeout + std::chrono::milliseconds(500));
    EXPECT_EQ(sleeper.receive().status, 0);
    EXPECT_EQ(get(game_master() + "/party").status, 200);
}

// Clients from many addresses at once: loopback has them all (127.0.0.2, ...).
class WebCrowd : public testing::WebServerTest {
protected:
    void SetUp() override
    {
        limits.max_connections = 8;
        limits.request_deadline = std::chrono::seconds(20);
        start();
    }
    // Connections that have sent nothing, in the order the server took them.
    std::vector<std::unique_ptr<HttpConnection>> open(const char* from, int count)
    {
        std::vector<std::unique_ptr<HttpConnection>> connections;
        for (int i = 0; i < count; ++i) {
            connections.push_back(std::make_unique<HttpConnection>(port, from));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return connections;
    }
};

// When the server is full, the address that holds the most gives up the
// connection that has waited longest; the others keep theirs.
TEST_F(WebCrowd, AFullServerMakesRoomForANewClient)
{
    const auto many = open("127.0.0.2", 6);
    const auto few = open("127.0.0.3", 2);
    EXPECT_EQ(http_exchange(port, http_request("GET", "/sheet/ag/1/1.txt", host), false, "127.0.0.4").status, 200);
    EXPECT_TRUE(many[0]->closed_within(std::chrono::seconds(2)));
    for (std::size_t i = 1; i < many.size(); ++i) EXPECT_FALSE(many[i]->closed_within(std::chrono::milliseconds(50)));
    for (const auto& connection : few) {
        EXPECT_FALSE(connection->closed_within(std::chrono::milliseconds(50)));
        connection->send(http_request("GET", "/sheet/ag/1/1.txt", host));
        EXPECT_EQ(connection->receive().status, 200);
    }
}

// One address may use many connections while there is room: a benchmark's 256.
TEST_F(WebFlow, OneAddressMayHoldManyConnections)
{
    std::vector<std::unique_ptr<HttpConnection>> connections;
    for (int i = 0; i < 256; ++i) {
        connections.push_back(std::make_unique<HttpConnection>(port, "127.0.0.2"));
        connections.back()->send(http_request("GET", "/sheet/ag/1/" + std::to_string(i) + ".txt", host));
    }
    for (const auto& connection : connections) EXPECT_EQ(connection->receive().status, 200);
}

class WebDeadline : public testing::WebServerTest {
protected:
    void SetUp() override
    {
        limits.request_deadline = std::chrono::milliseconds(500);
        start();
    }
};

// A connection that sends no whole request in time is closed: a new one, and
// one whose answer has been sent.
TEST_F(WebDeadline, ClosesAConnectionThatSendsNoWholeRequest)
{
    HttpConnection idle(port);
    HttpConnection partial(port);
    partial.send("GET " + players() + " HTTP/1.1\r\nHost: ");
    HttpConnection kept(port);
    kept.send(http_request("GET", players(), host));
    EXPECT_EQ(kept.receive().status, 200);
    for (HttpConnection* connection : {&idle, &partial, &kept}) {
        EXPECT_TRUE(connection->closed_within(std::chrono::seconds(5)));
    }
}

}  // namespace
}  // namespace hahmot
