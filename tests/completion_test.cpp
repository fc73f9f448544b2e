/*
 * Checks the bash completion files of three programs by running them in a real bash and reading
 * back the words they offer. offered does this for one command line: it starts bash with
 * complete_script, which calls the registered function and prints its replies. The CompletionOf
 * tests compare the replies with the program's own help, races and condition names, so that the
 * files do not drift from the program unnoticed, while the table of cases covers prefixes, letter
 * case, equals signs and quoting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "console/run.hpp"
#include "core/query/value_names.hpp"
#include "tests/help_text.hpp"
#include "tests/support/tools.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using testing::ProcessResult;

using Words = std::vector<std::string>;

// Sources the program's completion file as bash-completion would, then calls
// the function that `complete` registered for the command, the way readline
// does, and prints COMPREPLY one word a line.
constexpr const char* complete_script = R"(
source "$1" || exit 3
shift
registered=$(complete -p "${1##*/}") || exit 4
function=${registered#*-F }
function=${function%% *}
COMP_WORDS=("$@")
COMP_CWORD=$(($# - 1))
COMP_LINE="$*"
COMP_POINT=${#COMP_LINE}
COMPREPLY=()
"$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
)";

// What the completion offers when words are on the line, the last one being typed.
Words offered(const Words& words)
{
    // The completion file is named after the command without its directory:
    // ./out/release/hahmot-ho gives hahmot-ho. With no slash rfind returns npos, and npos + 1
    // wraps to 0, so the whole word is kept.
    const std::string command = words.front().substr(words.front().rfind('/') + 1);
    // After -c and the script, bash takes the next argument as $0, so the second "bash" is there
    // to put the completion file in $1.
    std::vector<std::string> argv{testing::tool("bash"), "--norc", "--noprofile", "-c", complete_script, "bash",
                                  HAHMOT_SOURCE_DIR "/completion/" + command};
    argv.insert(argv.end(), words.begin(), words.end());
    const ProcessResult result = testing::run_tool(argv);
    // ASSERT would return without a value, which this function cannot do, so a failed run is
    // reported and its replies are still returned.
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    Words replies;
    std::istringstream lines(result.out);
    for (std::string line; std::getline(lines, line);) {
        // With no replies printf still prints one empty line, which must not count as an offered
        // word.
        if (!line.empty()) replies.push_back(line);
    }
    return replies;
}

struct Command {
    const char* name;
    const char* path;
    const ConsoleVolume* program;
};

void PrintTo(const Command& c, std::ostream* os) { *os << c.name; }

const Command commands[] = {
    {"hahmot-ag", HAHMOT_AG_PATH, &volume1::console_volume},
    {"hahmot-ho", HAHMOT_HO_PATH, &volume2::console_volume},
};

class CompletionOf : public ::testing::TestWithParam<Command> {};

TEST_P(CompletionOf, OffersEveryOptionOfHelp)
{
    const Command& c = GetParam();
    const Words options = testing::options_in(testing::help_of(c.path));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_GE(options.size(), 2u);
    const Words replies = offered({c.name, "--"});
    for (const std::string& option : options) {
        EXPECT_NE(std::find(replies.begin(), replies.end(), option), replies.end()) << option;
    }
}

// A value written as the words it may be, "text|json|html"; upper case
// ("N|NAME") stands for any value.
bool lists_words(const std::string& value)
{
    return value.find('|') != std::string::npos && std::all_of(value.begin(), value.end(), [](char ch) {
               return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '|';
           });
}

TEST_P(CompletionOf, OffersTheValuesOfTheUsageLine)
{
    const Command& c = GetParam();
    // Counts the options compared, so that a usage line in which no list is recognised fails the
    // test.
    int listed = 0;
    for (const auto& [option, value] : testing::usage_options(testing::help_of(c.path))) {
        if (!lists_words(value)) continue;
        Words values;
        std::istringstream in(value);
        for (std::string word; std::getline(in, word, '|');) values.push_back(word);
        // The empty last word stands for a cursor after the option and a space, so the whole list
        // is offered, in the order of the usage line.
        EXPECT_EQ(offered({c.name, option, ""}), values) << option;
        ++listed;
    }
    EXPECT_GE(listed, 2) << "no --format or --encoding in the usage line";
}

TEST_P(CompletionOf, OffersTheMenusRacesInOrder)
{
    const Command& c = GetParam();
    Words races;
    // Races are numbered from 1, so the loop includes size() itself.
    for (std::size_t n = 1; n <= c.program->volume.size(); ++n) {
        races.emplace_back(c.program->volume.race(n).name);
    }
    EXPECT_EQ(offered({c.name, "--race", ""}), races);
}

TEST_P(CompletionOf, OffersEveryNameOfAConditionInOrder)
{
    Words names;
    for (const ValueName& name : value_names()) names.emplace_back(name.name.view());
    EXPECT_EQ(offered({GetParam().name, "--where", ""}), names);
}

INSTANTIATE_TEST_SUITE_P(Commands, CompletionOf, ::testing::ValuesIn(commands),
                         [](const ::testing::TestParamInfo<Command>& info) {
                             // A test name may not hold a hyphen, so the command's own name cannot
                             // be used.
                             return std::string(info.param.program == &volume1::console_volume ? "HahmotAg"
                                                                                               : "HahmotHo");
                         });

TEST(CompletionOfWeb, OffersEveryOptionOfHelp)
{
    const Words options = hahmot::testing::options_in(hahmot::testing::help_of(HAHMOT_WEB_PATH));
    ASSERT_GE(options.size(), 2u);
    EXPECT_EQ(offered({"hahmot-web", "--"}), options);
}

struct Case {
    const char* name;
    Words words;
    Words expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Bash may split a word at the equals sign, which then arrives as a word of its own, or leave
// --race=cr whole, in which case the reply has to repeat --race= in front of the value. An
// abbreviated option counts if it fits one option: --r is --race, but --s could be --seed or
// --stats and offers nothing. Condition names are tried as written first, so lo gives
// location_points alone, while LO fits none that way and gives both names in any case. Text before
// the name, such as KK>3 and (, is kept in the reply.
const Case cases[] = {
    {"RacePrefixInAnyCase", {"hahmot-ag", "--race", "gOr"}, {"Gornox"}},
    {"RacePrefixOfSeveral", {"hahmot-ag", "--race", "GA"}, {"Gatra", "Gax"}},
    {"RaceOfTheOtherProgram", {"hahmot-ag", "--race", "x"}, {}},
    {"RaceOfHahmotHo", {"hahmot-ho", "--race", "x"}, {"Xiga", "Xuljaf"}},
    {"RaceNumbersByPrefix", {"hahmot-ho", "--race", "1"}, {"1", "10", "11"}},
    {"RaceOfAProgramByPath", {"./out/release/hahmot-ho", "--race", "TYR"}, {"Tyrek", "Tyrq"}},
    {"RaceGlobIsText", {"hahmot-ag", "--race", "*"}, {}},
    {"ValueAfterEqualsSplitOff", {"hahmot-ag", "--race", "=", "ge"}, {"Gezziw"}},
    {"ValueRightAfterEquals", {"hahmot-ag", "--format", "="}, {"text", "json", "html"}},
    {"ValueInTheWordWithEquals", {"hahmot-ag", "--race=cr"}, {"--race=Crops"}},
    {"ValueOfAnAbbreviatedOption", {"hahmot-ag", "--r", "gor"}, {"Gornox"}},
    {"NoValueOfAnAmbiguousAbbreviation", {"hahmot-ag", "--s", "1"}, {}},
    {"FormatByPrefix", {"hahmot-ho", "--fo", "j"}, {"json"}},
    {"EncodingByPrefix", {"hahmot-ag", "--encoding", "c"}, {"cp437"}},
    {"NothingForASeed", {"hahmot-ag", "--seed", ""}, {}},
    {"NothingForACount", {"hahmot-ag", "--count", "1"}, {}},
    {"OptionByPrefix", {"hahmot-ag", "--ver"}, {"--version"}},
    {"OptionAfterAFlag", {"hahmot-ho", "--stats", "--he"}, {"--help"}},
    {"ConditionNameAsWritten", {"hahmot-ag", "--where", "lo"}, {"location_points"}},
    {"ConditionNameInAnyCase", {"hahmot-ag", "--where", "LO"}, {"location_points", "Loitsut"}},
    {"ConditionNameLaterInTheCondition", {"hahmot-ho", "--w", "KK>3 and (äl"}, {"KK>3 and (ÄLY"}},
    {"ConditionNameAfterAQuote", {"hahmot-ag", "--where", "'VOI"}, {"'VOIMA"}},
    {"WebOptionByPrefix", {"hahmot-web", "--r"}, {"--rolls-per-minute"}},
    {"WebListenAddresses", {"hahmot-web", "--listen", ""}, {"127.0.0.1:8420", "0.0.0.0:8420"}},
    {"WebListenAfterEquals", {"hahmot-web", "--listen=0"}, {"--listen=0.0.0.0:8420"}},
    {"WebNothingForRolls", {"hahmot-web", "--rolls-per-minute", "6"}, {}},
    {"WebDatabaseFile", {"hahmot-web", "--db", HAHMOT_SOURCE_DIR "/completion/hahmot-w"},
     {HAHMOT_SOURCE_DIR "/completion/hahmot-web"}},
};

class Completion : public ::testing::TestWithParam<Case> {};

TEST_P(Completion, OffersWhatFits)
{
    // Order counts as well: GA has to give Gatra before Gax.
    EXPECT_EQ(offered(GetParam().words), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Words, Completion, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hahmot
