// The HTML page: the document's shape, its escaping, a checker's verdict, and
// every text of the text sheet on each character's page.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/run.hpp"
#include "core/rules/version.hpp"
#include "core/sheet/html_escape.hpp"
#include "core/sheet/html_sheet.hpp"
#include "core/sheet/output_buffer.hpp"
#include "tests/page_text.hpp"
#include "tests/sheet.hpp"
#include "tests/support/console_run.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/text_checks.hpp"
#include "tests/support/tools.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using testing::count_of;
using testing::find_phrase;
using testing::run_program;
using testing::RunResult;
using testing::sheet_for;
using testing::Words;
using testing::words_of;

RunResult html_run(const ConsoleVolume& program, std::string_view race, int seed, int count)
{
    return run_program(program, {"--race", std::string(race), "--seed", std::to_string(seed), "--count",
                                 std::to_string(count), "--format", "html"});
}

// What a reader sees of markup: each tag a space, the references decoded.
std::string text_of(std::string_view html)
{
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            i = html.find('>', i);
            if (i == std::string_view::npos) break;
            text += ' ';
            continue;
        }
        if (html[i] == '&') {
            bool decoded = false;
            for (auto [reference, ch] : {std::pair{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'},
                                         {"&#39;", '\''}}) {
                if (html.substr(i).starts_with(reference)) {
                    text += ch;
                    i += std::string_view(reference).size() - 1;
                    decoded = true;
                    break;
                }
            }
            if (decoded) continue;
        }
        text += html[i];
    }
    return text;
}

// The markup of each character's page, in order.
std::vector<std::string> pages_of(std::string_view html)
{
    constexpr std::string_view open = "<section class=\"sheet\">";
    constexpr std::string_view close = "</section>";
    std::vector<std::string> pages;
    for (std::size_t at = html.find(open); at != std::string_view::npos; at = html.find(open, at + 1)) {
        const std::size_t end = html.find(close, at);
        if (end == std::string_view::npos) break;
        pages.emplace_back(html.substr(at, end + close.size() - at));
    }
    return pages;
}

TEST(HtmlEscape, ReplacesTheFiveCharactersOnly)
{
    EXPECT_EQ(html_escaped(R"(<a title="x">Tom & 'Jerry'</a>)"),
              "&lt;a title=&quot;x&quot;&gt;Tom &amp; &#39;Jerry&#39;&lt;/a&gt;");
    EXPECT_EQ(html_escaped("&amp;"), "&amp;amp;");  // text is never taken for markup
    EXPECT_EQ(html_escaped("<<>>"), "&lt;&lt;&gt;&gt;");
    EXPECT_EQ(html_escaped("Pää, Vä/To% (+d12+d2) * 1/2/3"), "Pää, Vä/To% (+d12+d2) * 1/2/3");
    EXPECT_EQ(html_escaped(""), "");
    std::ostringstream out;
    write_html_escaped(out, "\"Öljy\" & 'ÄLY'");
    EXPECT_EQ(out.str(), "&quot;Öljy&quot; &amp; &#39;ÄLY&#39;");
}

// The same references whatever room the buffer has: none (every byte handed
// on at once), less than a piece, or a block; a special byte at every place
// of a word, and a text longer than the pieces it is escaped in.
TEST(HtmlEscape, IsTheSameInAnyBuffer)
{
    const std::string specials = "&<>\"'";
    std::vector<std::string> texts{"", "plain text of many bytes", "Pää & 🐉"};
    for (std::size_t place = 0; place < 9; ++place) {
        texts.push_back(std::string(place, 'x') + specials[place % 5] + "yyyyyyyy");
    }
    std::string long_text;
    for (int i = 0; i < 500; ++i) long_text += "ä<b>&\"' ";
    texts.push_back(long_text);
    const std::vector<std::string> references{"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"};
    for (const std::string& text : texts) {
        std::string expected;
        for (const char ch : text) {
            const std::size_t special = specials.find(ch);
            expected += special == std::string::npos ? std::string(1, ch) : references[special];
        }
        for (const std::size_t block : {std::size_t{0}, std::size_t{7}, OutputBuffer::default_block}) {
            std::ostringstream out;
            {
                OutputBuffer buffer(out, block);
                append_html_escaped(buffer, text);
            }
            EXPECT_EQ(out.str(), expected) << "block " << block << ": " << text.substr(0, 40);
        }
    }
}

// One page a character, the pages one after another in the body with nothing
// after the last, so the rule that breaks after every page but the last
// leaves no blank page; the seeds run on and wrap.
TEST(HtmlDocument, OnePagePerCharacterBreakingAfterEachButTheLast)
{
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        const RunResult run = html_run(volume1::console_volume, "bez", 65535, count);
        ASSERT_EQ(run.status, exit_ok) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string& html = run.out;
        EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"fi\">\n<head>\n<meta charset=\"utf-8\">\n"
                                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>"));
        EXPECT_EQ(count_of(html, "<title>"), 1u);
        EXPECT_EQ(count_of(html, "<style>"), 1u);
        EXPECT_NE(html.find("@page { size: A4;"), std::string::npos);
        EXPECT_NE(html.find("break-inside: avoid;"), std::string::npos);
        EXPECT_NE(html.find(".sheet:not(:last-child) { break-after: page; }"), std::string::npos);

        const std::vector<std::string> pages = pages_of(html);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(count));
        std::string body;
        for (const std::string& page : pages) body += page + "\n";
        EXPECT_TRUE(html.ends_with("<body>\n" + body + "</body>\n</html>\n"));
        for (int i = 0; i < count; ++i) {
            const std::string seed = std::to_string((65535 + i) % 65536);
            EXPECT_NE(text_of(pages[static_cast<std::size_t>(i)]).find("Siemen: " + seed), std::string::npos) << seed;
        }
    }
}

// Pages are handed to the stream in blocks as they come, so --count 65536
// holds at most a block of them; the document's head waits for the first.
TEST(HtmlDocument, HandsOnItsPagesInBlocksAsTheyCome)
{
    const RaceProfile& race = volume2::console_volume.volume.race(5);
    std::ostringstream out;
    HtmlSheetWriter writer(out, "hahmot-ho", version);
    writer.begin();
    EXPECT_EQ(out.str(), "");
    std::vector<std::size_t> handed;  // the bytes in the stream after each page
    for (int seed = 0; seed < 40; ++seed) {
        writer.write(sheet_for(race, seed).rolled);
        handed.push_back(out.str().size());
    }
    writer.end();
    const std::string document = out.str();
    EXPECT_TRUE(document.ends_with("</section>\n</body>\n</html>\n"));
    ASSERT_EQ(pages_of(document).size(), handed.size());
    std::size_t made = 0;  // the end of each page in the document
    for (std::size_t i = 0; i < handed.size(); ++i) {
        made = document.find("</section>\n", made) + std::string_view("</section>\n").size();
        EXPECT_LE(handed[i], made);
        EXPECT_LE(made - handed[i], OutputBuffer::default_block) << "page " << i;
    }
    EXPECT_GT(handed.back(), 0u);
}

// A browser's tab and a saved PDF are named for the race and the seeds.
TEST(HtmlDocument, TitleNamesTheRaceAndTheSeeds)
{
    const auto title_of = [](const std::string& html) {
        const std::size_t open = html.find("<title>") + 7;
        return html.substr(open, html.find("</title>") - open);
    };
    EXPECT_EQ(title_of(html_run(volume2::console_volume, "rogs", 4087, 1).out), "Rogs · Siemen: 4087");
    EXPECT_EQ(title_of(html_run(volume2::console_volume, "rogs", 65535, 3).out), "Rogs · Siemenet: 65535–1");
    std::ostringstream out;
    HtmlSheetWriter writer(out, "hahmot-ho", version, "<Seurue>");
    writer.write(sheet_for(volume2::rogs, 3).rolled);
    writer.end();
    EXPECT_EQ(title_of(out.str()), "&lt;Seurue&gt;");
}

// The page is self-contained: it names no file, font, link or script.
TEST(HtmlDocument, FetchesNothing)
{
    for (const auto& [program, race] : {std::pair{&volume1::console_volume, "flix"},
                                        {&volume1::console_volume, "corq"},
                                        {&volume2::console_volume, "rogs"}}) {
        std::string html = html_run(*program, race, 4087, 2).out;
        for (char& ch : html) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        for (std::string_view fetch : {"src=", "href=", "url(", "@import", "<script", "<link", "<img", "@font-face"}) {
            EXPECT_EQ(html.find(fetch), std::string::npos) << race << ": " << fetch;
        }
    }
}

// Every text that reaches the page, from the model or from the program, is
// escaped: hostile texts in every field come out as text, never as markup.
TEST(HtmlDocument, EscapesEveryText)
{
    RolledCharacter r = sheet_for(volume1::console_volume.volume.race(2), 7).rolled;
    RaceProfile race = *r.race;
    race.name = "<r0 a=\"'&'\">";
    race.location_die = "<r2 &>";
    r.race = &race;
    const std::vector<std::string> hostile{
        std::string(race.name), "<r1 a='\"'>", std::string(race.location_die), "<r3>&amp;", "<r4 \"'>",
        "<r5 '>!", "<r6 &\">", "<r7>&lt;", "<r8 x='1'>", "<r9 \">", "<r10 &>", "<r11>'", "<r12 \">", "<p0 '&>",
        "<v0 \">",
    };
    r.damage_bonus = hostile[3];
    r.intellect_pct = hostile[4];
    r.notices = {Notice{Notice::Kind::random_feature, {}}, Notice{Notice::Kind::natural_armour, {}}};
    r.notices[0].text.append(hostile[5]);
    r.notices[1].text.append(hostile[6]);
    r.notice_count = 2;
    r.profession = hostile[7];
    r.equipment = hostile[8];
    r.weapon_skill = hostile[9];
    r.race_lines[0] = {0, {}};
    r.race_lines[0].text.append(hostile[10]);
    r.race_line_count = 1;
    r.locations.items[0].roll = hostile[11];
    r.locations.items[0].name = hostile[12];
    r.locations.items[1].name = hostile[1];

    std::ostringstream out;
    HtmlSheetWriter writer(out, hostile[13], hostile[14]);
    writer.begin();
    writer.write(r);
    writer.end();
    const std::string html = out.str();
    for (std::string_view tag : {"<r", "<p0", "<v0"}) EXPECT_EQ(html.find(tag), std::string::npos) << tag;
    const std::string text = text_of(html);
    for (const std::string& t : hostile) EXPECT_NE(text.find(t), std::string::npos) << t;
}

// A table's form carries the names on their lines, escaped, the one who
// rolled it in its foot, and links that only a screen shows.
TEST(HtmlDocument, WritesTheNamesOnTheirLines)
{
    std::ostringstream out;
    HtmlSheetWriter writer(out, "hahmot-web", version);
    writer.set_links({{"<Takaisin>", "/t/x?a=1&b=\"2\""}});
    writer.write_form(sheet_for(volume2::rogs, 3).rolled, {"Äijälä <b>", "'Pekka'", "hahmot-ho", version});
    const std::string long_name(25, 'x');
    writer.write_form(sheet_for(volume1::bez, 4).rolled, {long_name, "", "hahmot-ag", version});
    writer.end();
    const std::string html = out.str();
    EXPECT_NE(html.find("Nimi:<span class=\"line\">Äijälä &lt;b&gt;</span>"), std::string::npos);
    EXPECT_NE(html.find("Pelaaja:<span class=\"line\">&#39;Pekka&#39;</span>"), std::string::npos);
    EXPECT_NE(html.find("Nimi:<span class=\"line long\">" + long_name + "</span>"), std::string::npos);
    EXPECT_NE(html.find("Pelaaja:<span class=\"line\"></span>"), std::string::npos);
    EXPECT_NE(html.find("hahmot-ho " HAHMOT_VERSION " · Siemen: 3"), std::string::npos);
    EXPECT_NE(html.find("hahmot-ag " HAHMOT_VERSION " · Siemen: 4"), std::string::npos);
    EXPECT_NE(html.find("<nav class=\"links\"><a href=\"/t/x?a=1&amp;b=&quot;2&quot;\">&lt;Takaisin&gt;</a></nav>"),
              std::string::npos);
    EXPECT_NE(html.find("@media print { .links { display: none; } }"), std::string::npos);
    // A program's own page has empty lines and no links.
    const std::string page = html_run(volume2::console_volume, "rogs", 3, 1).out;
    EXPECT_NE(page.find("Nimi:<span class=\"line\"></span>"), std::string::npos);
    EXPECT_EQ(page.find("<nav"), std::string::npos);
}

// A checker that knows HTML5 finds nothing to report, for the shapes that
// differ most: groups of parts, two notices, a race's own line.
TEST(HtmlDocument, PassesTidy)
{
    const std::string tidy = testing::tool("tidy");
    ASSERT_FALSE(tidy.empty());
    const testing::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    struct Case {
        const ConsoleVolume* program;
        const char* race;
        int seed;
        int count;
    };
    for (const Case& c :
         {Case{&volume1::console_volume, "bez", 2026, 3}, Case{&volume1::console_volume, "flix", 4087, 1},
          Case{&volume2::console_volume, "rogs", 2585, 1}}) {
        SCOPED_TRACE(c.race);
        const std::string path = dir.file(std::string(c.race) + ".html");
        std::ofstream(path) << html_run(*c.program, c.race, c.seed, c.count).out;
        // Empty elements are the boxes and lines to write in; HTML5 allows them.
        const testing::ProcessResult result =
            testing::run_tool({tidy, "-q", "-e", "--drop-empty-elements", "no", path});
        EXPECT_EQ(result.exit_code, 0) << result.err;
        EXPECT_EQ(result.err, "");
    }
}

class HtmlEveryRace : public ::testing::TestWithParam<testing::NamedProgram> {};

// Many seeds of every race: each page holds every value and line of its text
// sheet, label beside value, the notices right under the head, each hit
// location with its maximum and a box a part, and the foot last.
TEST_P(HtmlEveryRace, EachPageShowsItsTextSheet)
{
    const ConsoleVolume& program = *GetParam().program;
    constexpr int count = 24;
    for (std::size_t n = 1; n <= program.volume.size(); ++n) {
        const RaceProfile& race = program.volume.race(n);
        SCOPED_TRACE(std::string(race.name));
        const int first = static_cast<int>((n * 7919) % 65536);
        const RunResult run = html_run(program, std::to_string(n), first, count);
        ASSERT_EQ(run.status, exit_ok) << run.err;
        const std::vector<std::string> pages = pages_of(run.out);
        ASSERT_EQ(pages.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count && !HasFailure(); ++i) {
            const int seed = (first + i) % 65536;
            SCOPED_TRACE("seed " + std::to_string(seed));
            const testing::Sheet sheet = sheet_for(race, seed);
            const RolledCharacter& r = sheet.rolled;
            const std::string& page = pages[static_cast<std::size_t>(i)];
            const Words words = words_of(text_of(page));
            EXPECT_TRUE(testing::shows_sheet(words, sheet.text));

            ASSERT_GE(words.size(), 3u);
            EXPECT_EQ(Words(words.begin(), words.begin() + 3), (Words{std::string(race.name), "Nimi", "Pelaaja"}));
            const std::size_t voima = find_phrase(words, {"VOIMA"});
            std::size_t after_head = 3;
            for (std::size_t k = 0; k < r.notice_count; ++k) {
                const Words notice = words_of(r.notices[k].text);
                EXPECT_EQ(find_phrase(words, notice), after_head) << r.notices[k].text.view();
                after_head += notice.size();
            }
            EXPECT_EQ(voima, after_head);

            std::size_t boxes = 2;  // KK and Loitsut
            for (const HitLocation& l : r.locations) {
                Words row = words_of(l.roll);
                for (const std::string& word : words_of(l.name)) row.push_back(word);
                if (l.vital) row.push_back("*");
                const std::string max = std::string("/").append(std::to_string(l.points));
                for (int part = 0; part < l.parts; ++part) row.push_back(max);
                EXPECT_NE(find_phrase(words, row, voima), std::string::npos) << testing::joined(row);
                boxes += static_cast<std::size_t>(l.parts);
            }
            EXPECT_EQ(count_of(page, "<span class=\"box\"></span>"), boxes);

            Words foot = words_of(r.weapon_skill);
            for (const std::string& word : {std::string(program.volume.command), std::string(program.volume.version),
                                            std::string("·"), std::string("Siemen"), std::to_string(seed)}) {
                foot.push_back(word);
            }
            EXPECT_EQ(find_phrase(words, foot), words.size() - foot.size()) << testing::joined(foot);
            EXPECT_NE(text_of(page).find("Siemen: " + std::to_string(seed)), std::string::npos);
        }
    }
}

const testing::NamedProgram programs[] = {{"Ag", &volume1::console_volume}, {"Ho", &volume2::console_volume}};

INSTANTIATE_TEST_SUITE_P(Programs, HtmlEveryRace, ::testing::ValuesIn(programs),
                         [](const ::testing::TestParamInfo<testing::NamedProgram>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hahmot
