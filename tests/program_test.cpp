/*
 * Runs the two console programs with chosen options, typed input and a pinned platform, and checks
 * the output, the error text, the exit status and often the input left unread. Expected character
 * sheets come from sheet_for, given a race and the seed or clock reading the dice should start
 * from, so the tests settle which sheet appears and what surrounds it, not the rules inside it.
 * Most groups are a table of cases, a PrintTo for failure messages and one parameterised test.
 * run_program takes the input as text, while run_with_streams is used where a stream itself has to
 * fail.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ios>
#include <ostream>
#include <regex>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "console/run.hpp"
#include "core/rules/version.hpp"
#include "core/sheet/text_stream.hpp"
#include "tests/sheet.hpp"
#include "tests/support/console_run.hpp"
#include "tests/support/text_checks.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using namespace std::string_literals;
using testing::RunResult;
using testing::run_program;
using testing::run_with_streams;
using testing::sheet_for;

// ESC [ H moves the cursor to the top left and ESC [ 2J erases the screen. It is expected only in
// runs whose platform clears.
constexpr std::string_view clear = "\x1b[H\x1b[2J";
// Only the low 16 bits seed the dice: 1700000321 - 25939 * 65536 = 62017. That differs from the
// seeds given in the option tests, so an ignored --seed would show up as another sheet.
constexpr std::int64_t clock_seconds = 1'700'000'321;
constexpr std::string_view goodbye = "Käytit juuri Ruvex-hahmonluojaa.\n";

// The exact text of one showing. It ends without a newline because the answer is typed after the
// prompt, which is why the tests for ended or failed input expect an extra newline. HAHMOT_VERSION
// is a string literal joined in at compile time, so a new version needs no change here.
constexpr std::string_view ag_menu =
    "Ruvex-hahmonluoja v" HAHMOT_VERSION ", Hahmot A-G\n"
    "Tekijät: hahmot-työryhmä\n"
    "\n"
    "\nValitse hahmo\n"
    "-------------\n"
    "\n 1 = Adeveq\n"
    " 2 = Bez\n"
    " 3 = Carh\n"
    " 4 = Cer\n"
    " 5 = Chrim\n"
    " 6 = Corq\n"
    " 7 = Crops\n"
    " 8 = Eferqe\n"
    " 9 = Elen\n"
    "10 = Flix\n"
    "11 = Gatra\n"
    "12 = Gax\n"
    "13 = Gezziw\n"
    "14 = Gornox\n"
    "15 = Quit\n"
    "\n\nAnna numero: ";

// Besides its races this menu has one more blank line above the heading and one more above the
// prompt, and the thanks entry at 12 moves Quit to 13.
constexpr std::string_view ho_menu =
    "Ruvex-hahmonluoja v" HAHMOT_VERSION ", Hahmot H-Ö\n"
    "Tekijät: hahmot-työryhmä\n"
    "\n"
    "\n"
    "\nValitse hahmo\n"
    "-------------\n"
    "\n 1 = Morstos\n"
    " 2 = Ocif\n"
    " 3 = Ortox\n"
    " 4 = Qix\n"
    " 5 = Rogs\n"
    " 6 = Slort\n"
    " 7 = Tyrek\n"
    " 8 = Tyrq\n"
    " 9 = Xiga\n"
    "10 = Xuljaf\n"
    "11 = Zoc\n"
    "12 = Kiitokset & Quit\n"
    "13 = Quit\n"
    "\n\n\nAnna numero: ";

// The thanks screen names two people of the game's own choosing; the layout around them is fixed.
const std::regex thanks_screen(
    R"(\nKiitokset\n---------\n\n[^\n]+ &\n[^\n]+\n\n\nKäytit juuri Ruvex-hahmonluojaa\.\n)");

// The machine of most runs here: the clock at clock_seconds, a UTF-8 locale,
// and output into a pipe.
Platform pinned(Encoding encoding = Encoding::utf8, bool clears = false, std::int64_t seconds = clock_seconds)
{
    // Without --seed the clock reading decides the dice, so fixing it here is what makes whole
    // sheets predictable.
    return testing::fixed_platform(encoding, clears, seconds);
}

std::string repeated(std::string_view text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// How a run finishes. It selects the text expected after the menus, and end_of_input is the one
// ending with a status other than exit_ok.
enum class Ending { goodbye, thanks, race, end_of_input };

// Typed input for one program, with the number of menu showings and the ending it must lead to.
struct FlowCase {
    const char* name;
    const ConsoleVolume* program;
    std::string_view menu;
    // A std::string and not a C string, because one case holds a NUL byte; the s suffix on that
    // literal keeps the bytes after it.
    std::string input;
    int menus;  // how many times the menu is shown
    Ending ending;
    // Must be set when ending is race, since the test dereferences it there. The other rows leave
    // it null.
    const RaceProfile* race = nullptr;
};

void PrintTo(const FlowCase& c, std::ostream* os) { *os << c.name; }

// These addresses also serve as identities: later tests compare a program pointer with ag or ho to
// choose the menu, the name prefix or the help text to expect.
const ConsoleVolume* const ag = &volume1::console_volume;
const ConsoleVolume* const ho = &volume2::console_volume;

// A refused entry costs one more showing, so 0, -3, 16, 99999999999 and 3 give five. Cut to 16
// bits, 65539 and -65533 would be 3 and 65551 would be 15, yet all three must be refused. Blank
// lines are skipped without a new showing, 7abc counts as 7, and a refused text such as abc takes
// its whole line with it. A lone minus sign is refused first, and the end of input is met at the
// second showing.
const FlowCase flow_cases[] = {
    {"AgQuit", ag, ag_menu, "15\n", 1, Ending::goodbye},
    {"AgOutOfRangeThenCarh", ag, ag_menu, "0\n-3\n16\n99999999999\n3\n", 5, Ending::race, &volume1::carh},
    {"AgNoWrapAroundIn16Bits", ag, ag_menu, "65539\n65551\n-65533\n3\n", 4, Ending::race, &volume1::carh},
    {"AgTextThenNumber", ag, ag_menu, "abc\n3\n", 2, Ending::race, &volume1::carh},
    {"AgBadBytesThenNumber", ag, ag_menu, "\0\xff\xc3\x1b[2J\x7f\n3\n"s, 2, Ending::race, &volume1::carh},
    {"AgTrailingTextLeftUnread", ag, ag_menu, "7abc\n", 1, Ending::race, &volume1::crops},
    {"AgBlankLinesBeforeNumber", ag, ag_menu, "\n \n\t15\n", 1, Ending::goodbye},
    {"AgSheetEndsTheRun", ag, ag_menu, "3\n15\n", 1, Ending::race, &volume1::carh},
    {"AgEndOfInput", ag, ag_menu, "", 1, Ending::end_of_input},
    {"AgEndOfInputAfterBadInput", ag, ag_menu, "abc\n0\n", 3, Ending::end_of_input},
    {"AgEndOfInputAfterSign", ag, ag_menu, "-", 2, Ending::end_of_input},
    {"HoThanks", ho, ho_menu, "12\n", 1, Ending::thanks},
    {"HoQuit", ho, ho_menu, "13\n", 1, Ending::goodbye},
    {"HoOutOfRangeThenQuit", ho, ho_menu, "14\n0\n13\n", 3, Ending::goodbye},
    {"HoOutOfRangeThenThanks", ho, ho_menu, "99999\nQuit\n12\n", 3, Ending::thanks},
    {"HoZoc", ho, ho_menu, "11\n", 1, Ending::race, &volume2::zoc},
    {"HoQix", ho, ho_menu, "4\n", 1, Ending::race, &volume2::qix},
    {"HoEndOfInput", ho, ho_menu, "", 1, Ending::end_of_input},
};

class MenuFlow : public ::testing::TestWithParam<FlowCase> {};

// The screen is cleared at the start and by the choice, never between two showings of the menu.
TEST_P(MenuFlow, ShowsTheMenuUntilAChoiceThenActsOnce)
{
    const FlowCase& c = GetParam();
    // The same input runs twice, and the clear sequences are the only difference allowed between
    // the two outputs.
    for (const bool clears : {false, true}) {
        SCOPED_TRACE(clears ? "on a terminal" : "into a pipe");
        const RunResult outcome = run_program(*c.program, {}, c.input, pinned(Encoding::utf8, clears));
        // Empty for a pipe, so the expected text below is written once and serves both runs.
        const std::string cleared = clears ? std::string(clear) : "";
        const std::string menus = cleared + repeated(c.menu, c.menus);
        switch (c.ending) {
        case Ending::goodbye: EXPECT_EQ(outcome.out, menus + cleared + std::string(goodbye)); break;
        case Ending::race: EXPECT_EQ(outcome.out, menus + cleared + sheet_for(*c.race, clock_seconds).text); break;
        // No choice was made, so the screen is not cleared again; the newline only ends the
        // prompt's line.
        case Ending::end_of_input: EXPECT_EQ(outcome.out, menus + "\n"); break;
        case Ending::thanks:
            // Stops the test here on a mismatch, because substr below throws if its start lies
            // beyond the end of a shorter output.
            ASSERT_TRUE(outcome.out.starts_with(menus + cleared)) << outcome.out;
            // regex_match has to cover the whole remainder, so nothing may follow the goodbye
            // line.
            EXPECT_TRUE(std::regex_match(outcome.out.substr(menus.size() + cleared.size()), thanks_screen))
                << outcome.out;
            break;
        }
        EXPECT_EQ(outcome.status, c.ending == Ending::end_of_input ? exit_no_character : exit_ok);
        EXPECT_EQ(outcome.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, MenuFlow, ::testing::ValuesIn(flow_cases),
                         [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

// A menu number and the race it must produce, both when typed at the menu and when given to
// --race.
struct RaceCase {
    const ConsoleVolume* program;
    std::string_view menu;
    int number;
    const RaceProfile* race;
};

void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.program->volume.command << " " << c.number; }

// Covers the race entries of both menus, 1 to 14 for ag and 1 to 11 for ho. The numbers after them
// are thanks or quit and make no sheet.
const RaceCase race_cases[] = {
    {ag, ag_menu, 1, &volume1::adeveq},  {ag, ag_menu, 2, &volume1::bez},     {ag, ag_menu, 3, &volume1::carh},
    {ag, ag_menu, 4, &volume1::cer},     {ag, ag_menu, 5, &volume1::chrim},   {ag, ag_menu, 6, &volume1::corq},
    {ag, ag_menu, 7, &volume1::crops},   {ag, ag_menu, 8, &volume1::eferqe},  {ag, ag_menu, 9, &volume1::elen},
    {ag, ag_menu, 10, &volume1::flix},   {ag, ag_menu, 11, &volume1::gatra},  {ag, ag_menu, 12, &volume1::gax},
    {ag, ag_menu, 13, &volume1::gezziw}, {ag, ag_menu, 14, &volume1::gornox}, {ho, ho_menu, 1, &volume2::morstos},
    {ho, ho_menu, 2, &volume2::ocif},    {ho, ho_menu, 3, &volume2::ortox},   {ho, ho_menu, 4, &volume2::qix},
    {ho, ho_menu, 5, &volume2::rogs},    {ho, ho_menu, 6, &volume2::slort},   {ho, ho_menu, 7, &volume2::tyrek},
    {ho, ho_menu, 8, &volume2::tyrq},    {ho, ho_menu, 9, &volume2::xiga},    {ho, ho_menu, 10, &volume2::xuljaf},
    {ho, ho_menu, 11, &volume2::zoc},
};

class RaceChoice : public ::testing::TestWithParam<RaceCase> {};

TEST_P(RaceChoice, MenuNumberAndRaceOptionGenerateThatRace)
{
    const RaceCase& c = GetParam();
    const std::string number = std::to_string(c.number);
    // One expected sheet serves both runs, as both read the same pinned clock.
    const std::string sheet = sheet_for(*c.race, clock_seconds).text;

    const RunResult by_menu = run_program(*c.program, {}, number + "\n", pinned());
    EXPECT_EQ(by_menu.out, std::string(c.menu) + sheet);
    EXPECT_EQ(by_menu.status, exit_ok);

    // No menu: the sheet alone, and the input is not touched.
    const RunResult by_option = run_program(*c.program, {"--race", number}, "15\n", pinned());
    EXPECT_EQ(by_option.out, sheet);
    EXPECT_EQ(by_option.status, exit_ok);
    EXPECT_EQ(by_option.err, "");
    EXPECT_EQ(by_option.unread, "15\n");
}

INSTANTIATE_TEST_SUITE_P(Races, RaceChoice, ::testing::ValuesIn(race_cases),
                         [](const ::testing::TestParamInfo<RaceCase>& info) {
                             // Gives names such as AgCarh. Googletest accepts only ASCII letters,
                             // digits and underscores here, and a name may occur just once in the
                             // suite.
                             return std::string(info.param.program == ag ? "Ag" : "Ho") +
                                    std::string(info.param.race->name);
                         });

struct SeedCase {
    const char* name;
    std::vector<std::string> options;
    std::int64_t clock;
    std::int64_t seed;  // the clock reading the dice must look seeded by
};

void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

// 3 * 65536 + 1234 keeps 1234 in its low 16 bits, so that clock must give the same sheet as --seed
// 1234. The remaining rows leave the clock at clock_seconds, whose sheet would appear if the
// option were ignored. 00042 has to be read as decimal 42; as octal it would be 34.
const SeedCase seed_cases[] = {
    {"ClockLow16Bits", {"--race", "3"}, 3 * 65536 + 1234, 1234},
    {"SeedInsteadOfClock", {"--seed", "1234", "--race", "3"}, clock_seconds, 1234},
    {"SeedWithEqualsSign", {"--seed=1234", "--race=3"}, clock_seconds, 1234},
    {"SeedAfterRace", {"--race", "3", "--seed", "1234"}, clock_seconds, 1234},
    {"SeedZero", {"--seed", "0", "--race", "3"}, clock_seconds, 0},
    {"SeedLargest", {"--seed", "65535", "--race", "3"}, clock_seconds, 65535},
    {"SeedLeadingZeros", {"--seed", "00042", "--race", "3"}, clock_seconds, 42},
};

class SeedOption : public ::testing::TestWithParam<SeedCase> {};

TEST_P(SeedOption, SeedsTheDice)
{
    const SeedCase& c = GetParam();
    const RunResult outcome =
        run_program(volume1::console_volume, c.options, "", pinned(Encoding::utf8, false, c.clock));
    EXPECT_EQ(outcome.out, sheet_for(volume1::carh, c.seed).text);
    EXPECT_EQ(outcome.status, exit_ok);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, SeedOption, ::testing::ValuesIn(seed_cases),
                         [](const ::testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.name); });

// A seed alone does not skip the menu; it is kept for the character chosen there.
TEST(SeedOption, SeedsTheMenusCharacter)
{
    const RunResult outcome = run_program(volume1::console_volume, {"--seed", "77"}, "3\n", pinned());
    EXPECT_EQ(outcome.out, std::string(ag_menu) + sheet_for(volume1::carh, 77).text);
}

// A value given to --race and the race it must select.
struct RaceNameCase {
    const char* name;
    const ConsoleVolume* program;
    std::string value;
    const RaceProfile* race;
};

void PrintTo(const RaceNameCase& c, std::ostream* os) { *os << c.name; }

// Names match in any letter case, and a beginning is enough when just one race of that program has
// it: gor fits Gornox alone, while ga would fit Gatra and Gax and is refused among the bad command
// lines. A number still means the menu number.
const RaceNameCase race_name_cases[] = {
    {"WholeName", &volume1::console_volume, "Carh", &volume1::carh},
    {"AnyCase", &volume1::console_volume, "cARh", &volume1::carh},
    {"UniquePrefix", &volume1::console_volume, "gor", &volume1::gornox},
    {"OneLetter", &volume1::console_volume, "b", &volume1::bez},
    // Cer is a whole name even though no other name begins with it; Ce alone is Cer too.
    {"PrefixOfOneName", &volume1::console_volume, "ce", &volume1::cer},
    {"HoWholeNameBeginningAnother", &volume2::console_volume, "TYRQ", &volume2::tyrq},
    {"HoPrefix", &volume2::console_volume, "xu", &volume2::xuljaf},
    {"Number", &volume2::console_volume, "11", &volume2::zoc},
};

class RaceByName : public ::testing::TestWithParam<RaceNameCase> {};

TEST_P(RaceByName, GeneratesThatRace)
{
    const RaceNameCase& c = GetParam();
    const RunResult outcome = run_program(*c.program, {"--race", c.value, "--seed", "321"}, "", pinned());
    EXPECT_EQ(outcome.status, exit_ok) << outcome.err;
    EXPECT_EQ(outcome.out, sheet_for(*c.race, 321).text);
}

INSTANTIATE_TEST_SUITE_P(CommandLines, RaceByName, ::testing::ValuesIn(race_name_cases),
                         [](const ::testing::TestParamInfo<RaceNameCase>& info) {
                             return std::string(info.param.name);
                         });

// The sheets of consecutive seeds, each after a form-feed line but the first.
std::string party(const RaceProfile& race, const std::vector<std::int64_t>& seeds)
{
    std::string text;
    // The separator goes in front of each sheet but the first, which is recognised by text still
    // being empty. Callers pass seeds as well as whole clock readings.
    for (std::int64_t seed : seeds) text += (text.empty() ? "" : "\f\n") + sheet_for(race, seed).text;
    return text;
}

// The third seed would be 65536, one past the largest, and so starts again from 0.
TEST(CountOption, SheetsOfConsecutiveSeedsWrapAfter65535)
{
    const RunResult outcome =
        run_program(volume1::console_volume, {"--race", "3", "--seed", "65534", "--count", "3"}, "", pinned());
    EXPECT_EQ(outcome.status, exit_ok);
    EXPECT_EQ(outcome.out, party(volume1::carh, {65534, 65535, 0}));
}

// Without --seed the n-th character is the one a run n seconds later makes.
TEST(CountOption, FromTheClockAsIfRunSecondBySecond)
{
    // The low 16 bits are 65535 here and 0 one second later, so the two sheets straddle the point
    // where the seed wraps.
    const std::int64_t clock = 7 * 65536 + 65535;
    const RunResult outcome = run_program(volume2::console_volume, {"--race", "ocif", "--count", "2"}, "",
                                          pinned(Encoding::utf8, false, clock));
    EXPECT_EQ(outcome.out, party(volume2::ocif, {clock, clock + 1}));
}

// On a terminal the screen is cleared at the start and after the choice. Between the two sheets
// there is only the form-feed line, so the first is not wiped by the second.
TEST(CountOption, TheMenusRaceTimesCountClearingOnceBeforeTheFirst)
{
    const RunResult outcome =
        run_program(volume1::console_volume, {"--seed", "10", "--count", "2"}, "3\n", pinned(Encoding::utf8, true));
    EXPECT_EQ(outcome.out, std::string(clear) + std::string(ag_menu) + std::string(clear) + party(volume1::carh, {10, 11}));
    EXPECT_EQ(outcome.status, exit_ok);
}

// 65536 is the largest count accepted, and from seed 0 it uses each seed once, ending at 65535.
TEST(CountOption, AllSeedsInOneRun)
{
    const RunResult outcome =
        run_program(volume1::console_volume, {"--race", "gax", "--seed", "0", "--count", "65536"}, "", pinned());
    EXPECT_EQ(outcome.status, exit_ok);
    // Separators stand between sheets, so there is one fewer of them than of sheets.
    EXPECT_EQ(testing::count_of(outcome.out, "\f\n") + 1, 65536u) << "sheets";
    EXPECT_TRUE(outcome.out.ends_with(sheet_for(volume1::gax, 65535).text));
}

// Fails as a file buffer does when read() fails on a directory.
class UnreadableInput : public std::streambuf {
protected:
    // An istream normally catches an exception from its buffer and just sets badbit; it passes the
    // exception on only when badbit is in its exception mask. The reason for the failure is
    // therefore easily lost on the way to the error message.
    int_type underflow() override
    {
        throw std::ios_base::failure("read", std::error_code(EISDIR, std::system_category()));
    }
};

TEST(ReadError, EndsTheMenusLineSaysWhyAndExits1)
{
    for (const ConsoleVolume* program : {ag, ho}) {
        UnreadableInput buffer;
        std::istream in(&buffer);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(run_with_streams(*program, {}, in, out, err, pinned()), exit_no_character);
        // The menu is written before the first read, so it is there in full, and a newline ends
        // the prompt's line just as at the end of input.
        EXPECT_EQ(out.str(), std::string(program == ag ? ag_menu : ho_menu) + "\n");
        // The wording comes from strerror, so the check follows the system's own text for EISDIR.
        EXPECT_EQ(err.str(), std::string(program->volume.command) + ": read error: " + std::strerror(EISDIR) + "\n");
    }
}

// locale is what the platform reports, options may overrule it, and expected is what the output
// must use.
struct EncodingCase {
    const char* name;
    Encoding locale;
    std::vector<std::string> options;
    Encoding expected;
};

void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }

// Without an option the locale decides; with one the option wins in both directions.
const EncodingCase encoding_cases[] = {
    {"Utf8Locale", Encoding::utf8, {}, Encoding::utf8},
    {"OtherLocale", Encoding::cp437, {}, Encoding::cp437},
    {"Cp437OptionOverUtf8Locale", Encoding::utf8, {"--encoding", "cp437"}, Encoding::cp437},
    {"Utf8OptionOverOtherLocale", Encoding::cp437, {"--encoding=utf8"}, Encoding::utf8},
};

class EncodingChoice : public ::testing::TestWithParam<EncodingCase> {};

// hahmot-ho's banner has Ö and every sheet has Ä, ä and ö, so one run shows all four letters.
TEST_P(EncodingChoice, EncodesTheFourLetters)
{
    const EncodingCase& c = GetParam();
    const std::string utf8 = std::string(ho_menu) + sheet_for(volume2::qix, clock_seconds).text;
    // Guards the comparison below: text without these letters would be the same in both encodings
    // and prove nothing.
    for (std::string_view letter : {"ä", "ö", "Ä", "Ö"}) ASSERT_NE(utf8.find(letter), std::string::npos) << letter;

    const RunResult outcome = run_program(volume2::console_volume, c.options, "4\n", pinned(c.locale));
    // The menu and the sheet are built in UTF-8 and converted as a whole, so both parts of the
    // output have to use the chosen encoding.
    EXPECT_EQ(outcome.out, encode(utf8, c.expected));
    EXPECT_EQ(outcome.status, exit_ok);
}

INSTANTIATE_TEST_SUITE_P(Locales, EncodingChoice, ::testing::ValuesIn(encoding_cases),
                         [](const ::testing::TestParamInfo<EncodingCase>& info) {
                             return std::string(info.param.name);
                         });

// A command line that must be refused before the menu or a sheet is written.
struct BadCase {
    const char* name;
    const ConsoleVolume* program;
    std::vector<std::string> options;
    // Pieces that must all occur in the first error line. Where a piece has quotes, the argument
    // has to be shown in quotes, so that even an empty one is visible as ''.
    std::vector<std::string> named;  // what the error line must mention
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// Limits are tested from just outside: seeds end at 65535, counts run from 1 to 65536, and race
// numbers stop before the thanks and quit entries. Two rows show that --help and --where do not
// keep a bad value elsewhere from being reported. The literal for the C1 control is split before
// 2J because a \x escape takes in all hex digits that follow, and the 2 would become part of it.
const BadCase bad_cases[] = {
    {"SeedTooLarge", ag, {"--seed", "70000"}, {"seed", "70000"}},
    {"SeedJustTooLarge", ag, {"--seed", "65536"}, {"seed", "65536"}},
    {"SeedFarTooLarge", ag, {"--seed", "99999999999999999999999"}, {"seed", "99999999999999999999999"}},
    {"SeedNegative", ag, {"--seed=-1"}, {"seed", "-1"}},
    {"SeedNotANumber", ag, {"--seed", "x"}, {"seed", "'x'"}},
    {"SeedTrailingText", ag, {"--seed", "5x"}, {"seed", "5x"}},
    {"SeedEmpty", ag, {"--seed="}, {"seed"}},
    {"SeedMissing", ag, {"--seed"}, {"--seed"}},
    {"RaceZero", ag, {"--race", "0"}, {"race", "'0'"}},
    {"RaceTooLarge", ag, {"--race", "15"}, {"race", "15"}},
    {"RaceUnknownName", ag, {"--race", "Morstos"}, {"unknown race", "'Morstos'", "Adeveq", "Gornox"}},
    {"RaceAmbiguousPrefix", ag, {"--race", "ga"}, {"ambiguous race", "'ga'", "Gatra, Gax"}},
    {"HoRaceAmbiguousPrefix", ho, {"--race", "TYR"}, {"ambiguous race", "Tyrek, Tyrq"}},
    {"RaceEmpty", ag, {"--race="}, {"race", "''"}},
    {"RaceNameWithTrailingText", ag, {"--race", "carhx"}, {"unknown race", "carhx"}},
    {"CountZero", ag, {"--race", "1", "--count", "0"}, {"count", "'0'", "65536"}},
    {"CountTooLarge", ag, {"--race", "1", "--count", "65537"}, {"count", "65537"}},
    {"CountNotANumber", ag, {"--count", "many"}, {"count", "many"}},
    {"CountNegative", ag, {"--count=-3"}, {"count", "-3"}},
    {"CountMissing", ag, {"--count"}, {"--count"}},
    {"FormatUnknown", ag, {"--race", "1", "--format", "xml"}, {"format", "xml"}},
    {"FormatEmpty", ag, {"--race", "1", "--format="}, {"format", "''"}},
    {"JsonWithoutRace", ag, {"--format", "json"}, {"json", "--race"}},
    {"HtmlWithoutRace", ho, {"--format", "html"}, {"html", "--race"}},
    {"StatsWithSeed", ag, {"--stats", "--seed", "5"}, {"--stats", "--seed"}},
    {"StatsAfterSeed", ho, {"--seed", "5", "--race", "2", "--stats"}, {"--stats", "--seed"}},
    {"StatsWithCount", ag, {"--stats", "--format", "json", "--count", "2"}, {"--stats", "--count"}},
    {"ValueForStats", ag, {"--stats=all"}, {"--stats"}},
    {"HoRaceOfTheThanksScreen", ho, {"--race", "12"}, {"race", "12"}},
    {"HoRaceOfQuit", ho, {"--race", "13"}, {"race", "13"}},
    {"EncodingUnknown", ag, {"--encoding", "latin1"}, {"encoding", "latin1"}},
    {"UnknownLongOption", ag, {"--bogus"}, {"--bogus"}},
    {"UnknownShortOption", ag, {"-x"}, {"x"}},
    {"ValueForHelp", ag, {"--help=yes"}, {"--help"}},
    {"ValueForVersion", ho, {"--version=1"}, {"--version"}},
    {"StrayArgument", ag, {"3"}, {"'3'"}},
    {"StrayAfterOptions", ho, {"--seed", "5", "stray"}, {"stray"}},
    // Control bytes of an argument are shown escaped, so the problem stays one harmless line.
    {"SeedWithLineEnd", ag, {"--seed", "1\n2"}, {"'1\\n2'"}},
    {"RaceWithTerminalControl", ag, {"--race", "\x1b[2J\t"}, {"'\\x1b[2J\\t'"}},
    {"BadValueAfterHelp", ag, {"--help", "--seed", "x"}, {"seed", "'x'"}},
    // Bytes that are no UTF-8, and the C1 controls that some terminals obey, are escaped too.
    {"RaceNotUtf8", ag, {"--race", "\xff-\xc3"}, {"'\\xff-\\xc3'"}},
    {"RaceOverlongUtf8", ho, {"--race", "\xc0\xaf\xed\xa0\x80"}, {"'\\xc0\\xaf\\xed\\xa0\\x80'"}},
    {"RaceWithC1Control", ag, {"--race", "\xc2\x9b" "2J"}, {"'\\xc2\\x9b2J'"}},
    {"RaceInUtf8StaysReadable", ho, {"--race", "Örkki"}, {"'Örkki'"}},
    {"AmbiguousAbbreviation", ag, {"--s", "3"}, {"ambiguous option '--s'", "(could be --seed, --stats)"}},
    {"AmbiguousAbbreviationWithValue", ho, {"--s=3"}, {"ambiguous option '--s'", "--seed, --stats"}},
    {"CountWithWhereStillChecked", ag, {"--where", "KK > 3", "--count", "0"}, {"count", "'0'"}},
};

class BadCommandLine : public ::testing::TestWithParam<BadCase> {};

// The untouched 15 shows that options are checked before the menu reads anything, and the empty
// output that no menu was shown.
TEST_P(BadCommandLine, NamesTheProblemThenUsageAndExits2)
{
    const BadCase& c = GetParam();
    const RunResult outcome = run_program(*c.program, c.options, "15\n", pinned());
    EXPECT_EQ(outcome.status, exit_usage);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.unread, "15\n");

    const std::size_t first_end = outcome.err.find('\n');
    // Must stop the test, since npos + 1 wraps to 0 and the whole error text would then pass for
    // the usage line.
    ASSERT_NE(first_end, std::string::npos) << outcome.err;
    const std::string problem = outcome.err.substr(0, first_end);
    const std::string usage = outcome.err.substr(first_end + 1);
    EXPECT_TRUE(problem.starts_with(std::string(c.program->volume.command) + ": ")) << problem;
    for (const std::string& part : c.named) EXPECT_NE(problem.find(part), std::string::npos) << problem;
    // The cast matters where char is signed: the bytes of a readable Ö would be negative there and
    // count as control bytes.
    for (const char ch : problem) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "control byte in: " << problem;
    EXPECT_TRUE(usage.starts_with("Usage: " + std::string(c.program->volume.command) + " ")) << usage;
    // The first newline has to be the last character, so a second line fails as well as a missing
    // newline.
    EXPECT_EQ(usage.find('\n'), usage.size() - 1) << "usage must be one line: " << usage;
    // 81 is 80 characters and the newline.
    EXPECT_LE(usage.size(), 81u) << "usage must fit 80 columns: " << usage;
}

INSTANTIATE_TEST_SUITE_P(CommandLines, BadCommandLine, ::testing::ValuesIn(bad_cases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

// Printing the version neither shows the menu nor reads the waiting input.
TEST(InfoOption, VersionPrintsNameAndVersion)
{
    for (const ConsoleVolume* program : {ag, ho}) {
        const RunResult outcome = run_program(*program, {"--version"}, "15\n", pinned());
        EXPECT_EQ(outcome.out, std::string(program->volume.command) + " " HAHMOT_VERSION "\n");
        EXPECT_EQ(outcome.status, exit_ok);
        EXPECT_EQ(outcome.err, "");
        EXPECT_EQ(outcome.unread, "15\n");
    }
}

TEST(InfoOption, HelpShowsUsageAndEveryOptionOnStdout)
{
    for (const ConsoleVolume* program : {ag, ho}) {
        // The second command line also names a race, yet help must win and no sheet may come
        // before the usage.
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{"--help"}, {"--race", "3", "--help"}}) {
            const RunResult outcome = run_program(*program, options, "15\n", pinned());
            EXPECT_TRUE(outcome.out.starts_with("Usage: " + std::string(program->volume.command) + " ")) << outcome.out;
            for (std::string_view option :
                 {"--seed", "--race", "--count", "--format", "--encoding", "--stats", "--help", "--version"}) {
                EXPECT_NE(outcome.out.find(option), std::string::npos) << option;
            }
            EXPECT_EQ(outcome.status, exit_ok);
            EXPECT_EQ(outcome.err, "");
            EXPECT_EQ(outcome.unread, "15\n");
        }
    }
}

TEST(InfoOption, HelpFitsEightyColumnsAndNamesOnlyTheScreensOfItsMenu)
{
    for (const ConsoleVolume* program : {ag, ho}) {
        const RunResult outcome = run_program(*program, {"--help"}, "", pinned());
        std::istringstream lines(outcome.out);
        // Measured with columns_of and not size(), which counts bytes and would take an ä in UTF-8
        // for two.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(hahmot::testing::columns_of(line), 80u) << line;
        const bool has_thanks = program == ho;
        std::string words = outcome.out;
        // Help text is wrapped, so a phrase can be split over two lines. Turning line ends into
        // spaces lets the searches find it, as long as the next line has no indent.
        std::replace(words.begin(), words.end(), '\n', ' ');
        // Compares two truths, so the phrase must be present for ho and absent for ag.
        EXPECT_EQ(words.find("thanks screen") != std::string::npos, has_thanks) << program->volume.command;
        EXPECT_NE(words.find("no character fits --where"), std::string::npos);
    }
}

// Takes bytes into its buffer and fails when asked to pass them on, as a full
// disk does: the error shows only when the output is flushed.
class FullDevice : public std::streambuf {
public:
    // Hands the whole array to the stream as its write area, so up to 8192 bytes are accepted
    // without an error.
    FullDevice() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

protected:
    // Called once the array is full. Returning eof makes the write fail, so a longer output fails
    // before the flush.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Reached through a flush, where -1 makes the ostream set badbit. Code that never flushes and
    // checks the stream would take the buffered bytes for written.
    int sync() override { return -1; }

private:
    std::array<char, 8192> buffer_{};
};

// A run that writes something, with the input it needs to get that far.
struct WriteCase {
    const char* name;
    std::vector<std::string> options;
    std::string input;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// The rows reach the output by different routes: sheets by option, menu and --where, the goodbye
// line, version, help and statistics. Each has to notice the failure.
const WriteCase write_cases[] = {
    {"RaceOption", {"--seed", "1", "--race", "3"}, ""},
    {"MenuRace", {"--seed", "1"}, "3\n"},
    {"MenuQuit", {}, "15\n"},
    {"Version", {"--version"}, ""},
    {"Help", {"--help"}, ""},
    {"Stats", {"--stats", "--race", "3"}, ""},
    {"Where", {"--race", "3", "--where", "KK > 3", "--count", "2"}, ""},
};

class WriteError : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteError, IsNotReportedAsSuccess)
{
    const WriteCase& c = GetParam();
    {
        SCOPED_TRACE("stream already failed");
        std::istringstream in(c.input);
        std::ostringstream out;
        // With badbit set beforehand every insertion is skipped, so the failure can be seen only
        // by asking the stream for its state.
        out.setstate(std::ios::badbit);
        std::ostringstream err;
        // Any status but exit_ok will do here; the message is what is checked exactly.
        EXPECT_NE(run_with_streams(volume1::console_volume, c.options, in, out, err, pinned()), exit_ok);
        EXPECT_EQ(err.str(), "hahmot-ag: write error\n");
    }
    {
        SCOPED_TRACE("device full at the flush, and the output says why");
        std::istringstream in(c.input);
        FullDevice device;
        std::ostream out(&device);
        std::ostringstream err;
        Platform platform = pinned();
        // A stream knows only that it failed. The reason after the second colon comes from this
        // function, which stands for the system's last write error.
        platform.write_failure = [] { return std::error_code(ENOSPC, std::system_category()); };
        EXPECT_NE(run_with_streams(volume1::console_volume, c.options, in, out, err, platform), exit_ok);
        // This is the usual Linux wording for ENOSPC, written out here, unlike the read error
        // test, which asks strerror.
        EXPECT_EQ(err.str(), "hahmot-ag: write error: No space left on device\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Outputs, WriteError, ::testing::ValuesIn(write_cases),
                         [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hahmot
