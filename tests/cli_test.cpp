/*
 * Runs the two built command-line programs as child processes and checks their exit status,
 * standard output and standard error. launch_for turns a binary, its options, input and
 * environment into a Launch, which run_process or run_in_terminal carries out. Where the whole run
 * should agree with the program logic, same_as_run repeats it in this process through run_program;
 * elsewhere the text is compared with a sheet, another child's output or a literal message. Tables
 * of named cases drive the parameterized suites.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/run.hpp"
#include "core/rules/version.hpp"
#include "core/sheet/text_stream.hpp"
#include "tests/process.hpp"
#include "tests/sheet.hpp"
#include "tests/support/console_run.hpp"
#include "tests/support/text_checks.hpp"
#include "tests/support/tools.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using testing::count_of;
using testing::Launch;
using testing::ProcessResult;
using testing::run_in_terminal;
using testing::run_process;
using testing::run_program;
using testing::RunResult;
using testing::sheet_for;

constexpr std::string_view clear = "\x1b[H\x1b[2J";
constexpr std::string_view prompt = "Anna numero: ";

struct Binary {
    const char* path;
    const ConsoleVolume* program;
};

const Binary ag{HAHMOT_AG_PATH, &volume1::console_volume};
const Binary ho{HAHMOT_HO_PATH, &volume2::console_volume};

// The path goes in as argv[0], ahead of the options, so a wrapper has to be inserted before it, as
// the faketime test does. A test that passes its own environment replaces the UTF-8 default and
// has to name a locale itself if it needs one.
Launch launch_for(const Binary& binary, const std::vector<std::string>& options, std::string input,
                     std::vector<std::string> env = {"LC_ALL=C.UTF-8"})
{
    Launch launch;
    launch.argv.push_back(binary.path);
    launch.argv.insert(launch.argv.end(), options.begin(), options.end());
    launch.env = std::move(env);
    launch.input = std::move(input);
    return launch;
}

// A child's run is the in-process run() given the platform the child saw: its
// locale's encoding, whether its output was a terminal, and a clock reading
// taken while it ran. So the binary adds nothing to run() but the real machine.
// A run that makes no character reads no clock, and the default window will do.
::testing::AssertionResult same_as_run(const ProcessResult& child, const Binary& binary,
                                       const std::vector<std::string>& options, const std::string& input,
                                       Encoding encoding, bool clears, std::time_t started = 0, std::time_t ended = 0)
{
    // A child cut off at the deadline has unfinished output, and comparing it would hide the real
    // cause.
    if (child.timed_out) return ::testing::AssertionFailure() << "timed out";
    std::string last_out;
    // The child read its clock at an unknown second between the two readings, so each is tried
    // until one fits, both ends included: started 100 and ended 102 allow 100, 101 and 102. With
    // the defaults the loop runs once, at second 0.
    for (std::time_t second = started; second <= ended; ++second) {
        const RunResult run =
            run_program(*binary.program, options, input, testing::fixed_platform(encoding, clears, second));
        if (run.status == child.exit_code && run.out == child.out && run.err == child.err) {
            return ::testing::AssertionSuccess();
        }
        // Just the last replay is kept for the message, so the text shown need not be from the
        // second the child used.
        last_out = run.out;
    }
    return ::testing::AssertionFailure() << "the child exited " << child.exit_code << " and wrote\n"
                                         << child.out << "\nstderr: " << child.err << "\nbut run() wrote\n"
                                         << last_out;
}

struct MenuCase {
    const char* name;
    const Binary* binary;
    std::string input;
    int menus;
    int status;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

// A refused input brings the prompt back, so AgOutOfRangeThenCarh expects five: one each for 0,
// -3, 16 and 99999999999, which are refused, and one for the accepted 3. A number with text behind
// it is accepted, so 7abc needs one prompt. With no input the prompt still appears once, and the
// run ends with exit_no_character.
const MenuCase menu_cases[] = {
    {"AgQuit", &ag, "15\n", 1, exit_ok},
    {"AgOutOfRangeThenCarh", &ag, "0\n-3\n16\n99999999999\n3\n", 5, exit_ok},
    {"AgTextThenCarh", &ag, "abc\n3\n", 2, exit_ok},
    {"AgTrailingTextCrops", &ag, "7abc\n", 1, exit_ok},
    {"AgEmptyInput", &ag, "", 1, exit_no_character},
    {"HoThanks", &ho, "12\n", 1, exit_ok},
    {"HoQuit", &ho, "13\n", 1, exit_ok},
    {"HoOutOfRangeThenQuit", &ho, "14\n13\n", 2, exit_ok},
    {"HoZoc", &ho, "11\n", 1, exit_ok},
};

class BuiltMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(BuiltMenu, RunsAsTheProgramLogicDoes)
{
    const MenuCase& c = GetParam();
    // Read before and after the child runs, the two times enclose the second that seeded any
    // character it made. Moving either reading across run_process could leave that second outside
    // the range same_as_run searches.
    const std::time_t started = std::time(nullptr);
    const ProcessResult child = run_process(launch_for(*c.binary, {}, c.input));
    const std::time_t ended = std::time(nullptr);
    EXPECT_EQ(child.exit_code, c.status);
    EXPECT_EQ(count_of(child.out, prompt), static_cast<std::size_t>(c.menus));
    EXPECT_EQ(child.err, "");
    EXPECT_TRUE(same_as_run(child, *c.binary, {}, c.input, Encoding::utf8, false, started, ended));
}

// The case name becomes part of the test name, so it must be unique in its table and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, BuiltMenu, ::testing::ValuesIn(menu_cases),
                         [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

// The input is sent only once the prompt has arrived: a prompt left in the
// output buffer would leave both sides waiting until the deadline.
TEST(BuiltMenuPrompt, IsVisibleBeforeTheProgramWaits)
{
    for (const auto& [binary, input] : {std::pair{&ag, "15\n"}, std::pair{&ho, "13\n"}}) {
        Launch launch = launch_for(*binary, {}, input);
        launch.input_after = prompt;
        launch.timeout = std::chrono::seconds(10);
        const ProcessResult child = run_process(launch);
        EXPECT_FALSE(child.timed_out) << binary->program->volume.command << " never showed its prompt; it wrote:\n"
                                      << child.out;
        EXPECT_EQ(child.exit_code, exit_ok);
    }
}

TEST(BuiltSeed, SameSeedGivesTheSameBytes)
{
    const ProcessResult first = run_process(launch_for(ag, {"--seed", "1234", "--race", "5"}, ""));
    const ProcessResult second = run_process(launch_for(ag, {"--seed", "1234", "--race", "5"}, ""));
    EXPECT_EQ(first.exit_code, exit_ok);
    EXPECT_EQ(second.exit_code, exit_ok);
    // Two children that ignored the seed in the same way would still agree with each other, so the
    // first is also held against the sheet of seed 1234.
    EXPECT_EQ(first.out, sheet_for(volume1::chrim, 1234).text);
    EXPECT_EQ(second.out, first.out);
}

TEST(BuiltSeed, FakedClockSeedsAsItsLow16Bits)
{
    const std::string faketime = testing::tool("faketime");
    ASSERT_FALSE(faketime.empty());
    // The clock stands still at this second, 2023-11-15 01:39:05 UTC: one
    // that ran on from it would seed another sheet once a slow run (under
    // the sanitizers, on a busy machine) reaches the next second.
    constexpr std::int64_t seconds = 1'700'012'345;
    Launch faked = launch_for(ag, {"--race", "3"}, "");
    // faketime is the program started, and the binary with its options becomes its argument, so
    // these words must come before the path.
    faked.argv.insert(faked.argv.begin(), {faketime, "-f", "2023-11-15 01:39:05"});
    // The time passed to faketime names no zone; this makes it UTC, the same moment as seconds.
    faked.env.push_back("TZ=UTC0");
    // Under AddressSanitizer the preloaded clock library comes before the
    // sanitizer's runtime, and the allocator must not read the clock while
    // that library is still looking up its symbols, or the child deadlocks.
    faked.env.push_back("ASAN_OPTIONS=verify_asan_link_order=0:allocator_release_to_os_interval_ms=-1");
    const ProcessResult by_clock = run_process(faked);
    // 25940 * 65536 is 1700003840, which leaves 8505, so this child is started with --seed 8505.
    const ProcessResult by_seed =
        run_process(launch_for(ag, {"--seed", std::to_string(seconds % 65536), "--race", "3"}, ""));

    EXPECT_EQ(by_clock.exit_code, exit_ok) << by_clock.err;
    EXPECT_EQ(by_seed.exit_code, exit_ok);
    EXPECT_EQ(by_clock.out, by_seed.out);
    EXPECT_EQ(by_clock.out, sheet_for(volume1::carh, seconds).text);
}

// As a game master would: find the seeds, then roll each again by --seed.
TEST(BuiltWhere, EachSheetFoundIsTheSheetOfItsSeed)
{
    // The starting seed is fixed so that the text search and the JSON search below come upon the
    // same three seeds.
    const std::vector<std::string> search{"--race", "gornox", "--seed", "0", "--where",
                                          "VOIMA >= 30 and intellect >= 8", "--count", "3"};
    const ProcessResult found = run_process(launch_for(ag, search, ""));
    EXPECT_EQ(found.exit_code, exit_ok);
    EXPECT_EQ(found.err, "");
    std::vector<std::string> json = search;
    json.insert(json.end(), {"--format", "json"});
    const ProcessResult document = run_process(launch_for(ag, json, ""));
    std::string again;
    std::size_t at = 0;
    for (int n = 0; n < 3; ++n) {
        // The search resumes where the last value began, so each pass finds the next seed. The 7
        // skips the key with its quotes and colon, and the value runs to the next comma:
        // "seed":42, gives 42. A miss has to end the test, because adding 7 to npos wraps round to
        // 6 and the next pass would start near the top again.
        at = document.out.find("\"seed\":", at);
        ASSERT_NE(at, std::string::npos) << document.out;
        at += 7;
        const std::string seed = document.out.substr(at, document.out.find(',', at) - at);
        // A form feed and a newline stand between sheets, but not before the first or after the
        // last.
        again += (n == 0 ? "" : "\f\n") + run_process(launch_for(ag, {"--race", "gornox", "--seed", seed}, "")).out;
    }
    EXPECT_EQ(found.out, again);
}

TEST(BuiltWhere, NoneFitsAndABadConditionSayWhy)
{
    const ProcessResult none = run_process(launch_for(ho, {"--race", "zoc", "--where", "KK < -5"}, ""));
    EXPECT_EQ(none.exit_code, exit_no_character);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "hahmot-ho: no Zoc character fits the condition 'KK < -5'\n");

    const ProcessResult bad = run_process(launch_for(ho, {"--race", "zoc", "--where", "KK < -5 and height > 100"}, ""));
    EXPECT_EQ(bad.exit_code, exit_usage);
    EXPECT_EQ(bad.out, "");
    // The caret stands under the first letter of the unknown name: two spaces of indent and the 12
    // characters of the condition before it make 14 spaces.
    EXPECT_EQ(bad.err, "hahmot-ho: invalid condition: unknown name 'height' (closest: height_cm)\n"
                       "  KK < -5 and height > 100\n"
                       "              ^\n");
}

struct BadCase {
    const char* name;
    const Binary* binary;
    std::vector<std::string> options;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

// 70000 is above 65535, the largest 16-bit value. 15 and 12 are valid choices at the menus, where
// they quit ag and show the thanks screen of ho, but they are not races, so --race refuses them.
const BadCase bad_cases[] = {
    {"SeedTooLarge", &ag, {"--seed", "70000"}},  {"SeedNotANumber", &ag, {"--seed", "x"}},
    {"RaceTooLarge", &ag, {"--race", "15"}},     {"UnknownOption", &ag, {"--bogus"}},
    {"StrayArgument", &ag, {"stray"}},           {"HoRaceOfTheThanksScreen", &ho, {"--race", "12"}},
};

class BuiltBadCommandLine : public ::testing::TestWithParam<BadCase> {};

TEST_P(BuiltBadCommandLine, ExitsWithStatus2AndNoOutput)
{
    const BadCase& c = GetParam();
    const ProcessResult child = run_process(launch_for(*c.binary, c.options, "15\n"));
    EXPECT_EQ(child.exit_code, exit_usage);
    // The input could have answered a menu, so empty output shows that the options were refused
    // before any menu was printed.
    EXPECT_EQ(child.out, "");
    EXPECT_EQ(count_of(child.err, "\n"), 2U) << child.err;
    EXPECT_TRUE(child.err.starts_with(std::string(c.binary->program->volume.command) + ": ")) << child.err;
}

INSTANTIATE_TEST_SUITE_P(CommandLines, BuiltBadCommandLine, ::testing::ValuesIn(bad_cases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(BuiltInfo, VersionAndHelpGoToStdout)
{
    for (const Binary* binary : {&ag, &ho}) {
        const std::string name(binary->program->volume.command);
        const ProcessResult version = run_process(launch_for(*binary, {"--version"}, ""));
        EXPECT_EQ(version.exit_code, exit_ok);
        // HAHMOT_VERSION has to be a string literal: the compiler joins it with the literals on
        // both sides before the + is applied.
        EXPECT_EQ(version.out, name + " " HAHMOT_VERSION "\n");
        EXPECT_EQ(version.err, "");

        const ProcessResult help = run_process(launch_for(*binary, {"--help"}, ""));
        EXPECT_EQ(help.exit_code, exit_ok);
        EXPECT_TRUE(help.out.starts_with("Usage: " + name + " ")) << help.out;
        EXPECT_EQ(help.err, "");
    }
}

struct FullCase {
    const char* name;
    std::vector<std::string> options;
    std::string input;
};

void PrintTo(const FullCase& c, std::ostream* os) { *os << c.name; }

const FullCase full_cases[] = {
    {"RaceOption", {"--seed", "1", "--race", "3"}, ""},
    {"Where", {"--race", "3", "--where", "not unemployed", "--count", "5"}, ""},
    {"MenuQuit", {}, "15\n"},
    {"Version", {"--version"}, ""},
    {"Help", {"--help"}, ""},
};

class BuiltWriteError : public ::testing::TestWithParam<FullCase> {};

TEST_P(BuiltWriteError, FullDeviceIsNotReportedAsSuccess)
{
    // On Linux a write to /dev/full fails with ENOSPC, as on a full disk. A system without the
    // device skips the test.
    if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    const FullCase& c = GetParam();
    Launch launch = launch_for(ag, c.options, c.input);
    launch.stdout_path = "/dev/full";
    const ProcessResult child = run_process(launch);
    EXPECT_FALSE(child.timed_out);
    EXPECT_EQ(child.signal, 0);
    EXPECT_NE(child.exit_code, exit_ok);
    EXPECT_EQ(child.err, "hahmot-ag: write error: No space left on device\n");
}

struct ReadCase {
    const char* name;
    const Binary* binary;
    bool closed;       // standard input not open at all
    std::string path;  // otherwise read from this
    std::string reason;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Reading a closed descriptor fails with EBADF. A directory can be opened for reading, but read
// then fails with EISDIR. The reasons are the C library's texts for these errors.
const ReadCase read_cases[] = {
    {"AgClosedInput", &ag, true, "", "Bad file descriptor"},
    {"AgDirectory", &ag, false, "/", "Is a directory"},
    {"HoDirectory", &ho, false, "/", "Is a directory"},
};

class BuiltReadError : public ::testing::TestWithParam<ReadCase> {};

// An input that cannot be read ends the menu like end of input, and says why.
TEST_P(BuiltReadError, EndsTheLineSaysWhyAndExits1)
{
    const ReadCase& c = GetParam();
    Launch launch = launch_for(*c.binary, {}, "");
    launch.stdin_closed = c.closed;
    launch.stdin_path = c.path;
    const ProcessResult child = run_process(launch);
    EXPECT_EQ(child.signal, 0);
    EXPECT_EQ(child.exit_code, exit_no_character);
    // No typed Enter ends the prompt's line here, so the program writes the newline itself, which
    // keeps the error message off that line in a terminal.
    EXPECT_TRUE(child.out.ends_with("Anna numero: \n")) << child.out;
    EXPECT_EQ(child.err, std::string(c.binary->program->volume.command) + ": read error: " + c.reason + "\n");
}

INSTANTIATE_TEST_SUITE_P(Inputs, BuiltReadError, ::testing::ValuesIn(read_cases),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Outputs, BuiltWriteError, ::testing::ValuesIn(full_cases),
                         [](const ::testing::TestParamInfo<FullCase>& info) { return std::string(info.param.name); });

struct LocaleCase {
    const char* name;
    const Binary* binary;
    std::vector<std::string> env;
    std::string input;
    Encoding encoding;
    std::string_view shows;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

// The first of LC_ALL, LC_CTYPE and LANG that is set and not empty decides. A UTF-8 codeset in its
// name gives utf8, even if the locale is not installed or a modifier such as @euro follows; the
// other rows give cp437, where 0x84 is ä and 0x99 is Ö. A \x escape swallows all hex digits after
// it, so text that went on with a digit or a letter from a to f would need a split literal.
const LocaleCase locale_cases[] = {
    {"AgC", &ag, {"LC_ALL=C"}, "15\n", Encoding::cp437, "K\x84ytit juuri"},
    {"AgCUtf8", &ag, {"LC_ALL=C.UTF-8"}, "15\n", Encoding::utf8, "Käytit juuri"},
    {"HoC", &ho, {"LC_ALL=C"}, "13\n", Encoding::cp437, "Hahmot H-\x99"},
    {"HoCUtf8", &ho, {"LC_ALL=C.UTF-8"}, "13\n", Encoding::utf8, "Hahmot H-Ö"},
    {"LangUtf8", &ag, {"LANG=C.UTF-8"}, "15\n", Encoding::utf8, "Tekijät"},
    {"LcAllOverLang", &ag, {"LANG=C.UTF-8", "LC_ALL=C"}, "15\n", Encoding::cp437, "Tekij\x84t"},
    {"NoLocale", &ag, {}, "15\n", Encoding::cp437, "Tekij\x84t"},
    {"UninstalledUtf8", &ag, {"LC_ALL=xx_YY.UTF-8"}, "15\n", Encoding::utf8, "Tekijät"},
    {"UninstalledUtf8Modifier", &ho, {"LANG=xx_YY.utf8@euro"}, "13\n", Encoding::utf8, "Hahmot H-Ö"},
    {"UninstalledLatin1", &ag, {"LC_ALL=xx_YY.ISO-8859-1"}, "15\n", Encoding::cp437, "Tekij\x84t"},
    {"UninstalledNoCodeset", &ho, {"LANG=xx_YY"}, "13\n", Encoding::cp437, "Hahmot H-\x99"},
    {"LcCtypeOverLang", &ag, {"LANG=C", "LC_CTYPE=xx_YY.UTF-8"}, "15\n", Encoding::utf8, "Tekijät"},
    {"LcCtypeCOverLangUtf8", &ag, {"LANG=C.UTF-8", "LC_CTYPE=POSIX"}, "15\n", Encoding::cp437, "Tekij\x84t"},
    {"EmptyLcAllSkipped", &ag, {"LC_ALL=", "LANG=xx_YY.UTF-8"}, "15\n", Encoding::utf8, "Tekijät"},
};

class BuiltLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(BuiltLocale, PicksTheEncodingFromTheCharset)
{
    const LocaleCase& c = GetParam();
    const ProcessResult child = run_process(launch_for(*c.binary, {}, c.input, c.env));
    // This holds the child's bytes against the table itself, whatever run() would write.
    EXPECT_NE(child.out.find(c.shows), std::string::npos) << child.out;
    EXPECT_TRUE(same_as_run(child, *c.binary, {}, c.input, c.encoding, false));
}

INSTANTIATE_TEST_SUITE_P(Environments, BuiltLocale, ::testing::ValuesIn(locale_cases),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

struct TerminalCase {
    const char* name;
    std::vector<std::string> env;
    bool clears;
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }

// The output is a terminal in all four rows; a TERM that is missing, empty or dumb marks it as one
// that cannot clear.
const TerminalCase terminal_cases[] = {
    {"Xterm", {"LC_ALL=C.UTF-8", "TERM=xterm"}, true},
    {"Dumb", {"LC_ALL=C.UTF-8", "TERM=dumb"}, false},
    {"EmptyTerm", {"LC_ALL=C.UTF-8", "TERM="}, false},
    {"NoTerm", {"LC_ALL=C.UTF-8"}, false},
};

class BuiltTerminal : public ::testing::TestWithParam<TerminalCase> {};

TEST_P(BuiltTerminal, ClearsOnlyATerminalThatCan)
{
    const TerminalCase& c = GetParam();
    const ProcessResult child = run_in_terminal(launch_for(ag, {}, "15\n", c.env));
    EXPECT_EQ(child.exit_code, exit_ok);
    if (c.clears) {
        EXPECT_TRUE(child.out.starts_with(clear)) << child.out;
        // Quitting at once clears the screen twice, the first time before anything else is
        // written.
        EXPECT_EQ(count_of(child.out, clear), 2U);
    } else {
        EXPECT_EQ(child.out.find('\x1b'), std::string::npos) << child.out;
    }
    EXPECT_TRUE(same_as_run(child, ag, {}, "15\n", Encoding::utf8, c.clears));
}

INSTANTIATE_TEST_SUITE_P(Terms, BuiltTerminal, ::testing::ValuesIn(terminal_cases),
                         [](const ::testing::TestParamInfo<TerminalCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hahmot
