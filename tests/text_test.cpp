// The text helpers every front-end shares: case, whole numbers, the closest
// name and the command line as getopt_long reads it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/ascii.hpp"
#include "core/text/closest.hpp"
#include "core/text/command_line.hpp"
#include "core/text/utf8.hpp"
#include "core/text/whole_number.hpp"

namespace hahmot {
namespace {

// Checks the shared text helpers one by one, with inputs set beside the results they must give.
// Refused input shows as an empty optional, and a fault in UTF-8 must also leave the position
// where it was. The command line cases go through read, which turns the options handed to its
// callback and the final outcome into one string, so that a row can pin both what was taken and
// where reading ended.
TEST(AsciiCase, FoldsOnlyAsciiLetters)
{
    EXPECT_TRUE(equal_ignoring_case("Host:80", "hOST:80"));
    EXPECT_FALSE(equal_ignoring_case("Ä", "ä"));  // two bytes each, not ASCII
    EXPECT_FALSE(equal_ignoring_case("[", "{"));  // 0x20 apart, but no letters
    EXPECT_FALSE(equal_ignoring_case("tyr", "tyrq"));
    EXPECT_TRUE(starts_with_ignoring_case("Tyrq", "TY"));
    EXPECT_FALSE(starts_with_ignoring_case("Ty", "tyr"));
}

// most is inclusive, and an empty value means the text must be refused.
struct NumberCase {
    const char* text;
    unsigned long most;
    std::optional<unsigned long> value;
};

// Each character read whole and passed; a byte that starts none is refused
// where it stands, so that the caller can say where the text went wrong.
TEST(Utf8, ReadsValidCharactersAndStopsAtTheFirstFault)
{
    const std::string text = "a\xc3\xa4\xe2\x80\x8b\xf0\x9f\x8e\xb2";  // a, ä, zero-width space, a die
    // Each call moves this past the character it read, here by 1, 2, 3 and 4 bytes: 0, 1, 3, 6,
    // 10.
    std::size_t at = 0;
    std::vector<char32_t> read;
    while (at < text.size()) read.push_back(next_code_point(text, at).value());
    EXPECT_EQ(read, (std::vector<char32_t>{U'a', U'\u00e4', U'\u200b', U'\U0001f3b2'}));

    // In order: an overlong form of '/', a surrogate, a value above U+10FFFF, a lead byte cut off
    // by the end, and a continuation byte alone.
    for (const std::string bad : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc3", "\x80"}) {
        // The leading x puts the fault at 1, so a position reset to 0 would show.
        const std::string after = "x" + bad;
        std::size_t where = 1;
        EXPECT_EQ(next_code_point(after, where), std::nullopt);
        EXPECT_EQ(where, 1U);
    }
}

TEST(WholeNumber, TakesDigitsAloneUpToTheLimit)
{
    // Leading zeros pass, but an empty text is no number rather than 0. The long row of nines must
    // be refused, not wrapped to some smaller value.
    const NumberCase cases[] = {
        {"0", 0, 0},
        {"65535", 65535, 65535},
        {"65536", 65535, std::nullopt},
        {"007", 10, 7},
        {"", 10, std::nullopt},
        {"-1", 10, std::nullopt},
        {"+1", 10, std::nullopt},
        {" 1", 10, std::nullopt},
        {"1x", 10, std::nullopt},
        {"99999999999999999999999", 1000000, std::nullopt},
    };
    for (const NumberCase& c : cases) EXPECT_EQ(whole_number(c.text, c.most), c.value) << c.text;
}

TEST(Closest, CountsASwapOfNeighboursAsOneEdit)
{
    // The last two letters are exchanged; counted as single-letter edits alone this would be 2.
    EXPECT_EQ(edit_distance("strenght", "strength"), 1u);
    EXPECT_EQ(edit_distance("sepä", "seppä"), 1u);  // by characters, not bytes
    const std::vector<std::string_view> names{"seed", "race", "rate", "count"};
    // The result holds indices into names. "race" and "rate" are both one edit away and keep their
    // list order, so a limit of 1 leaves "race".
    EXPECT_EQ(closest("rase", names, 5), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(closest("rase", names, 1), (std::vector<std::size_t>{1}));
}

// The callback receives an index into this table. "seed" and "stats" share their first letter,
// which makes --s ambiguous while --se and --st are not.
constexpr CommandLineOption options[] = {
    {"seed", true},
    {"stats", false},
    {"race", true},
    {"help", false, 'h'},
};

// The options taken, as "name=value" in order, or the problem.
std::string read(std::vector<const char*> args)
{
    // Stands where a real command line has the program's name, so the cases list arguments alone.
    args.insert(args.begin(), "prog");
    std::string taken;
    const std::optional<std::string> problem =
        read_command_line(args, options, [&](std::size_t option, const std::string& value) {
            taken += std::string(options[option].name) + "=" + value + ";";
            return value != "stop";
        });
    if (!problem) return taken;
    // An empty problem means the callback stopped the reading by returning false. A worded problem
    // replaces whatever was taken before it.
    return problem->empty() ? taken + " stopped" : *problem;
}

struct LineCase {
    std::vector<const char*> args;
    std::string expected;
};

TEST(CommandLine, ReadsAsGnuToolsDoAndWordsEveryProblemOnce)
{
    // In the "stop" row --bogus draws no complaint, because reading ends before it. An unknown
    // option is quoted with its value, though the suggestion names the option alone.
    const LineCase cases[] = {
        {{"--seed", "3", "--race=bez", "--stats"}, "seed=3;race=bez;stats=;"},
        {{"--se", "3", "--st"}, "seed=3;stats=;"},
        {{"-h"}, "help=;"},
        {{"--seed", "stop", "--bogus"}, "seed=stop; stopped"},
        {{"--seed"}, "option '--seed' requires an argument"},
        {{"--help=1"}, "option '--help' doesn't allow an argument"},
        {{"--s"}, "ambiguous option '--s' (could be --seed, --stats)"},
        {{"--rase", "1"}, "unrecognized option '--rase'; did you mean '--race'?"},
        {{"--rase=1"}, "unrecognized option '--rase=1'; did you mean '--race'?"},
        {{"--hlep"}, "unrecognized option '--hlep'; did you mean '--help'?"},
        {{"--port"}, "unrecognized option '--port'"},
        {{"--x"}, "unrecognized option '--x'"},
        {{"-x"}, "invalid option -- 'x'"},
        {{"extra", "--stats"}, "unexpected argument 'extra'"},
    };
    for (const LineCase& c : cases) {
        std::string shown;
        for (const char* arg : c.args) shown += std::string(arg) + " ";
        EXPECT_EQ(read(c.args), c.expected) << shown;
    }
}

TEST(CommandLine, UsageErrorIsOneHarmlessLineAndTheUsageLine)
{
    // The escape byte must come out as the four visible characters \x1b, so that a terminal does
    // not act on it.
    EXPECT_EQ(usage_error("prog", "invalid seed 'a\x1b[2J'"),
              "prog: invalid seed 'a\\x1b[2J'\nUsage: prog [OPTION]...; 'prog --help' lists the options\n");
}

}  // namespace
}  // namespace hahmot
