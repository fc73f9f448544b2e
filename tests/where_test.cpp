/*
 * Checks the --where option by running the console programs on a given command line and typed
 * input, then comparing exit status, standard output and standard error with what is expected. For
 * searches that succeed, the expected seeds mostly come from a brute-force scan that states the
 * same condition as a C++ predicate, so the condition language is checked against something
 * independent of it. Those seeds are then compared with the ones read back from JSON output, or
 * turned into the exact text a terminal should receive. Searches that find nothing and conditions
 * that are malformed are compared with literal messages instead.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "console/run.hpp"
#include "tests/sheet.hpp"
#include "tests/support/console_run.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using hahmot::testing::any_clock;
using hahmot::testing::fixed_platform;
using hahmot::testing::run_program;
using hahmot::testing::RunResult;
using hahmot::testing::sheet_for;

const ConsoleVolume* const ag = &volume1::console_volume;
const ConsoleVolume* const ho = &volume2::console_volume;

// A UTF-8 terminal that can be cleared, as a game master's is.
const Platform terminal = fixed_platform(Encoding::utf8, true);

// The seeds from `start` on, wrapping after 65535, whose character passes a
// test written out on its fields.
template <typename Test>
std::vector<std::uint16_t> scanned(const RaceProfile& race, std::uint16_t start, Test test)
{
    std::vector<std::uint16_t> seeds;
    // The counter is wider than a seed on purpose: a 16-bit one would wrap to 0 before reaching
    // 65536 and the loop would never end.
    for (std::uint32_t n = 0; n < 65536; ++n) {
        // The narrowing cast does the wrapping: with start 60000, n = 5535 gives 65535 and n =
        // 5536 gives 0. Seeds are therefore collected in search order, not numeric order.
        const auto seed = static_cast<std::uint16_t>(start + n);
        if (test(sheet_for(race, seed).rolled)) seeds.push_back(seed);
    }
    return seeds;
}

// Keeps the order of the "characters" array, so comparing the result with a scan checks the order
// and the number of characters as well as which seeds were found.
std::vector<std::uint16_t> seeds_in(const std::string& json)
{
    const nlohmann::json document = nlohmann::json::parse(json);
    std::vector<std::uint16_t> seeds;
    for (const nlohmann::json& character : document["characters"]) seeds.push_back(character["seed"]);
    return seeds;
}

// The terminal sequence that moves the cursor home and then erases the screen.
constexpr std::string_view clear = "\x1b[H\x1b[2J";

// The text sheets of these seeds as one run prints them, on a screen cleared first.
std::string sheets(const RaceProfile& race, const std::vector<std::uint16_t>& seeds)
{
    std::string text(clear);
    // The text is as long as the clear sequence only before the first sheet is added, so the form
    // feed and newline go between sheets and never before the first or after the last.
    for (std::uint16_t seed : seeds) text += (text.size() == clear.size() ? "" : "\f\n") + sheet_for(race, seed).text;
    return text;
}

// One search stated twice: race and condition go on the command line, while profile and test drive
// the direct scan. Each pair has to mean the same thing, so a change to one half needs the
// matching change to the other.
struct SearchCase {
    const char* name;
    const ConsoleVolume* program;
    const char* race;
    const RaceProfile* profile;
    std::uint16_t start;
    const char* condition;
    // A plain function pointer, so a lambda given here cannot capture anything.
    bool (*test)(const RolledCharacter&);
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of its
// type. Without it, a failure would show the parameter as raw bytes.
void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// The starts cover no wrap at all (0), a wrap after 5536 seeds (60000) and a wrap after two
// (65534). The conditions mix number comparisons, a bare flag under "not", and a text comparison
// with a non-ASCII letter.
const SearchCase search_cases[] = {
    {"GornoxGuard", ag, "gornox", &volume1::gornox, 0, "VOIMA >= 30 and intellect >= 8",
     [](const RolledCharacter& r) { return r.voima_total >= 30 && r.record.intellect >= 8; }},
    {"RareFlixWrapsAfter65535", ag, "flix", &volume1::flix, 60000, "NOX >= 20 and not unemployed",
     [](const RolledCharacter& r) { return r.nox_figure >= 20 && !r.unemployed; }},
    {"RogsByTextFromTheLastSeeds", ho, "rogs", &volume2::rogs, 65534, "profession == \"seppä\" or Loitsut < 6",
     [](const RolledCharacter& r) { return r.profession == "seppä" || r.record.spells < 6; }},
};

// The TEST_P bodies run once for each row of search_cases. The plain TESTs of the same suite name
// further down do not use this fixture and take no parameter.
class WhereSearch : public ::testing::TestWithParam<SearchCase> {};

// Every seed that fits, in one run: the same as a direct scan, and standard
// error says how many of the 65,536 fit.
TEST_P(WhereSearch, FindsTheSeedsThatADirectScanFinds)
{
    const SearchCase& c = GetParam();
    const std::vector<std::uint16_t> expected = scanned(*c.profile, c.start, c.test);
    // A condition that nothing fits would take the program down its other path, with a different
    // message and exit status, so such a row is stopped here.
    ASSERT_FALSE(expected.empty());
    // Asking for as many characters as there are seeds means the count cannot be met early, so the
    // search has to go through the whole range.
    const RunResult run = run_program(*c.program, {"--race", c.race, "--seed", std::to_string(c.start), "--where",
                                                    c.condition, "--count", "65536", "--format", "json"},
                                      "", terminal);
    EXPECT_EQ(run.status, exit_ok);
    EXPECT_EQ(seeds_in(run.out), expected);
    // Falling short of --count still exits with exit_ok as long as something fits; the shortfall
    // is reported on standard error alone.
    EXPECT_EQ(run.err, std::string(c.program->volume.command) + ": only " + std::to_string(expected.size()) +
                           " of the 65536 " + std::string(c.profile->name) + " characters fit the condition '" +
                           c.condition + "'\n");
}

// The first three that fit, each sheet as the run of its own seed prints it.
TEST_P(WhereSearch, PrintsTheFirstSheetsAsTheirOwnSeedsDo)
{
    const SearchCase& c = GetParam();
    const std::vector<std::uint16_t> expected = scanned(*c.profile, c.start, c.test);
    // ASSERT rather than EXPECT, because the test has to end here if expected[2] below does not
    // exist.
    ASSERT_GE(expected.size(), 3u);
    const RunResult run = run_program(*c.program, {"--race", c.race, "--seed", std::to_string(c.start), "--where",
                                                    c.condition, "--count", "3"},
                                      "", terminal);
    EXPECT_EQ(run.status, exit_ok);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, sheets(*c.profile, {expected[0], expected[1], expected[2]}));
}

// The lambda's result becomes the end of the test's name, so the names in the table must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Conditions, WhereSearch, ::testing::ValuesIn(search_cases),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

// Fits far apart, the later ones among the seeds searched on several
// threads: --count takes the first ones in seed order and stops there.
TEST(WhereSearch, CountStopsAtTheNthFitInSeedOrder)
{
    // The seeds are listed out of order so that the order of the terms cannot pass for the search
    // order. Counted from 64000 with the wrap, 65000 is 1000 seeds on, 600 is 2136, 1600 is 3136,
    // 10000 is 11536 and 41000 is 42536.
    const std::string condition =
        "seed_time == 41000 or seed_time == 600 or seed_time == 10000 or seed_time == 65000 or seed_time == 1600";
    const auto run_counting = [&](const char* count) {
        return run_program(*ag, {"--race", "cer", "--seed", "64000", "--where", condition, "--count", count,
                                 "--format", "json"},
                           "", terminal);
    };
    const RunResult three = run_counting("3");
    EXPECT_EQ(three.status, exit_ok);
    EXPECT_EQ(seeds_in(three.out), (std::vector<std::uint16_t>{65000, 600, 1600}));
    EXPECT_EQ(three.err, "");
    const RunResult four = run_counting("4");
    EXPECT_EQ(seeds_in(four.out), (std::vector<std::uint16_t>{65000, 600, 1600, 10000}));
    const RunResult six = run_counting("6");
    EXPECT_EQ(seeds_in(six.out), (std::vector<std::uint16_t>{65000, 600, 1600, 10000, 41000}));
    // Six were asked for and five exist, so the whole range is searched and the shortfall
    // reported. With three, the count is met and standard error stays empty.
    EXPECT_EQ(six.err, "hahmot-ag: only 5 of the 65536 Cer characters fit the condition '" + condition + "'\n");
}

TEST(WhereSearch, WithoutASeedStartsAtTheClocksSeed)
{
    const auto strong = [](const RolledCharacter& r) { return r.voima_total >= 25; };
    // No --seed is passed below, so the expected search starts from the clock value reduced to the
    // 16-bit seed range.
    const std::vector<std::uint16_t> expected = scanned(volume1::bez, any_clock % 65536, strong);
    const RunResult run = run_program(*ag, {"--race", "bez", "--where", "VOIMA >= 25", "--count", "2"}, "", terminal);
    EXPECT_EQ(run.out, sheets(volume1::bez, {expected[0], expected[1]}));
    // Without --count a single character is expected, the first that fits.
    const RunResult json =
        run_program(*ag, {"--race", "bez", "--where", "VOIMA >= 25", "--format", "json"}, "", terminal);
    EXPECT_EQ(seeds_in(json.out), std::vector<std::uint16_t>{expected[0]});
    EXPECT_EQ(nlohmann::json::parse(json.out)["characters"][0]["record"]["seed_time"], expected[0]);
}

struct NoneCase {
    const char* name;
    std::vector<std::string> options;
};

void PrintTo(const NoneCase& c, std::ostream* os) { *os << c.name; }

// The race is given as a full name, a number and a shortened name, and all three must be reported
// as Gornox. The test compares with one fixed line, so each row has to keep this race and this
// condition.
const NoneCase none_cases[] = {
    {"Text", {"--race", "gornox", "--where", "VOIMA > 99"}},
    {"Json", {"--race", "14", "--format", "json", "--seed", "7", "--where", "VOIMA > 99"}},
    {"Html", {"--race", "gor", "--format", "html", "--count", "5", "--where", "VOIMA > 99"}},
};

class WhereFindsNone : public ::testing::TestWithParam<NoneCase> {};

// Standard output is a terminal that could be cleared: it is not, for nothing.
TEST_P(WhereFindsNone, SaysSoInOneLineAndExits1)
{
    const RunResult run = run_program(*ag, GetParam().options, "", terminal);
    EXPECT_EQ(run.status, exit_no_character);
    // Holds for JSON and HTML too: not even an empty document is written.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "hahmot-ag: no Gornox character fits the condition 'VOIMA > 99'\n");
}

INSTANTIATE_TEST_SUITE_P(Formats, WhereFindsNone, ::testing::ValuesIn(none_cases),
                         [](const ::testing::TestParamInfo<NoneCase>& info) { return std::string(info.param.name); });

// The menu stays on the screen, uncleared, above the line.
TEST(WhereFindsNone, AfterTheMenuLeavesItOnTheScreen)
{
    // With no --race the menu asks for one, and "14" is the answer typed in.
    const RunResult run = run_program(*ag, {"--where", "VOIMA > 99"}, "14\n", terminal);
    EXPECT_EQ(run.status, exit_no_character);
    EXPECT_TRUE(run.out.starts_with(clear)) << run.out;
    EXPECT_TRUE(run.out.ends_with("Anna numero: ")) << run.out;
    // The search starts at index 1 to pass over the clear sequence that opens the output, so a
    // match would mean the screen was cleared a second time.
    EXPECT_EQ(run.out.find(clear, 1), std::string::npos);
    EXPECT_EQ(run.err, "hahmot-ag: no Gornox character fits the condition 'VOIMA > 99'\n");
}

TEST(WhereFindsNone, ShowsTheConditionsControlBytesEscaped)
{
    // The condition holds a real tab and newline, which are accepted as spacing, so the search
    // runs. The message shows each as a backslash and a letter, which keeps it on one line.
    const RunResult run = run_program(*ag, {"--race", "bez", "--where", "VOIMA\t> 99\n"}, "", terminal);
    EXPECT_EQ(run.err, "hahmot-ag: no Bez character fits the condition 'VOIMA\\t> 99\\n'\n");
}

struct BadCase {
    const char* name;
    std::string condition;
    std::string problem;  // the first line after "hahmot-ho: invalid condition: "
    std::string shown;    // the second, the condition as shown
    // Spaces up to the column at fault, then the caret. The two-space indent of the shown
    // condition is counted in.
    std::string caret;    // the third
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Carets are placed by columns as displayed, not by bytes. Ä and ä take two bytes each but one
// column, while an escaped tab or newline is one byte shown as two columns: in AfterEscapedBytes,
// x is byte 11 of the condition, which with the indent would be column 13, but the two escapes
// move the caret to 15. AtTheEnd points one past the last character, and UnbalancedParenthesis at
// the parenthesis left open rather than at the end.
const BadCase bad_cases[] = {
    {"UnknownName", "strenght > 3", "unknown name 'strenght' (closest: strength)", "  strenght > 3", "  ^"},
    {"AfterLettersOfTwoBytes", "ÄLY > 3 and Vä/To% < \"x\"", "cannot compare a number with a text",
     "  ÄLY > 3 and Vä/To% < \"x\"", "                       ^"},
    {"AfterEscapedBytes", "KK\t>\n3 and x\xff > 1", "unknown name 'x\\xff' (closest: KK)",
     "  KK\\t>\\n3 and x\\xff > 1", "               ^"},
    {"AtTheEnd", "(KK > 3) or", "the condition ends where a name, a number or a text should follow",
     "  (KK > 3) or", "             ^"},
    {"UnbalancedParenthesis", "not (KK > 3", "unbalanced parenthesis: this '(' is never closed", "  not (KK > 3",
     "      ^"},
    {"UnquotedText", "profession == seppä", "unknown name 'seppä'; quote a text: profession == \"seppä\"",
     "  profession == seppä", "                ^"},
    {"UnquotedTextAsWritten", "KK > 3 and Equipment != Onki",
     "unknown name 'Onki'; quote a text: Equipment != \"Onki\"", "  KK > 3 and Equipment != Onki",
     "                          ^"},
    {"NoSuchProfession", "profession == \"sepä\"", "no profession 'sepä'; closest: seppä", "  profession == \"sepä\"",
     "                ^"},
    {"NoSuchEquipmentOnTheLeft", "\"kevyt\" == equipment",
     "no equipment 'kevyt'; closest: Kevyt pieni jousi, Kevyt normaali jousi, Kevyt iso jousi, Kevyt varsijousi",
     "  \"kevyt\" == equipment", "  ^"},
    {"NoSuchWeaponSkill", "weapon_skill != \"Miekat +1 %\"",
     "no weapon_skill 'Miekat +1 %'; closest: Miekat +2 %, Miekat +3 %, Miekat +4 %, Miekat +5 %, Miekat +6 %",
     "  weapon_skill != \"Miekat +1 %\"", "                  ^"},
};

class WhereBadCondition : public ::testing::TestWithParam<BadCase> {};

TEST_P(WhereBadCondition, ShowsTheConditionWithACaretAndExits2)
{
    const BadCase& c = GetParam();
    const RunResult run = run_program(*ho, {"--race", "rogs", "--where", c.condition}, "", terminal);
    EXPECT_EQ(run.status, exit_usage);
    // The race is given and the condition is rejected before anything is printed, so the terminal
    // is not even cleared.
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "hahmot-ho: invalid condition: " + c.problem + "\n" + c.shown + "\n" + c.caret + "\n");
}

INSTANTIATE_TEST_SUITE_P(Conditions, WhereBadCondition, ::testing::ValuesIn(bad_cases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(WhereWithTheMenu, TheConditionAppliesToTheChosenRace)
{
    const auto heavy = [](const RolledCharacter& r) { return r.record.weight_kg >= 100; };
    const std::vector<std::uint16_t> expected = scanned(volume2::zoc, 5, heavy);
    const RunResult run =
        run_program(*ho, {"--seed", "5", "--where", "weight_kg >= 100", "--count", "2"}, "11\n", terminal);
    EXPECT_EQ(run.status, exit_ok);
    // The text from sheets() opens with the clear sequence, so this also checks that, once
    // something fits, the screen is cleared between the menu's prompt and the first sheet.
    EXPECT_TRUE(run.out.ends_with("Anna numero: " + sheets(volume2::zoc, {expected[0], expected[1]}))) << run.out;
    EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace hahmot
