// The usage errors and the short help option, as a person meets them: the
// built programs run with a command line, their standard error and exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/process.hpp"

namespace hahmot {
namespace {

// Starts the built programs as processes of their own and checks their exit status and both output
// streams. This helper puts the program's path before the arguments and sets the locale as the one
// environment entry, without the PATH that run_tool adds. One suite takes a table of wrong command
// lines and compares the message and the usage line; the other compares the two spellings of the
// help option with each other.
testing::ProcessResult run(const char* path, const std::vector<std::string>& args)
{
    testing::Launch launch;
    launch.argv.push_back(path);
    launch.argv.insert(launch.argv.end(), args.begin(), args.end());
    launch.env = {"LC_ALL=C.UTF-8"};
    return testing::run_process(launch);
}

struct MessageCase {
    const char* test_name;
    const char* path;
    const char* command;
    std::vector<std::string> args;
    // A row that ends in a line end pins the whole message: "--port" with a suggestion after it
    // would fail.
    std::string line;  // how the message after "COMMAND: " starts
};

// A race of the other volume is recognised in capitals too, and the message quotes it as typed. A
// mere start such as "mor" gets the plain list of races. Those rows break off after the first
// race, so they do not depend on the rest of the list.
const MessageCase message_cases[] = {
    {"MisspelledOption",
     HAHMOT_AG_PATH,
     "hahmot-ag",
     {"--rase", "1"},
     "unrecognized option '--rase'; did you mean '--race'?"},
    {"MisspelledOptionWithValue",
     HAHMOT_HO_PATH,
     "hahmot-ho",
     {"--fromat=json"},
     "unrecognized option '--fromat=json'; did you mean '--format'?"},
    {"MisspelledWebOption",
     HAHMOT_WEB_PATH,
     "hahmot-web",
     {"--rolls-per-minit", "5"},
     "unrecognized option '--rolls-per-minit'; did you mean '--rolls-per-minute'?"},
    {"OptionLikeNone", HAHMOT_WEB_PATH, "hahmot-web", {"--port", "80"}, "unrecognized option '--port'\n"},
    {"WebMissingValue", HAHMOT_WEB_PATH, "hahmot-web", {"--db"}, "option '--db' requires an argument\n"},
    {"WebValueNotTaken", HAHMOT_WEB_PATH, "hahmot-web", {"--help=yes"}, "option '--help' doesn't allow an argument\n"},
    {"RaceOfTheOtherVolume",
     HAHMOT_AG_PATH,
     "hahmot-ag",
     {"--race", "morstos"},
     "unknown race 'morstos': Morstos is a race of hahmot-ho (races: Adeveq, "},
    {"RaceOfTheOtherVolumeInCapitals",
     HAHMOT_HO_PATH,
     "hahmot-ho",
     {"--race=ADEVEQ"},
     "unknown race 'ADEVEQ': Adeveq is a race of hahmot-ag (races: Morstos, "},
    {"StartOfARaceOfTheOtherVolume",
     HAHMOT_AG_PATH,
     "hahmot-ag",
     {"--race", "mor"},
     "unknown race 'mor' (races: Adeveq, "},
};

class UsageMessage : public ::testing::TestWithParam<MessageCase> {};

// A usage error exits 2 with nothing on standard output, and its message
// is followed by the usage line.
TEST_P(UsageMessage, SaysWhatIsWrongAndExits2)
{
    const MessageCase& c = GetParam();
    const testing::ProcessResult result = run(c.path, c.args);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    const std::string prefix = std::string(c.command) + ": " + c.line;
    EXPECT_TRUE(result.err.starts_with(prefix)) << result.err;
    // Begins with the line end that closes the message, which the count below relies on.
    const std::string usage =
        "\nUsage: " + std::string(c.command) + " [OPTION]...; '" + c.command + " --help' lists the options\n";
    EXPECT_TRUE(result.err.ends_with(usage)) << result.err;
    // The first line end must be the one that opens the usage text: after a message of 40
    // characters it stands at 40, and an earlier one means the message was broken up.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - usage.size()) << "more than one line: " << result.err;
}

INSTANTIATE_TEST_SUITE_P(CommandLine, UsageMessage, ::testing::ValuesIn(message_cases),
                         [](const auto& info) { return std::string(info.param.test_name); });

class ShortHelp : public ::testing::TestWithParam<const char*> {};

TEST_P(ShortHelp, IsTheLongOne)
{
    const testing::ProcessResult help = run(GetParam(), {"--help"});
    const testing::ProcessResult h = run(GetParam(), {"-h"});
    EXPECT_EQ(h.exit_code, 0);
    EXPECT_EQ(h.err, "");
    // Two empty outputs would be equal as well, so the checks after this one ask for real help
    // text.
    EXPECT_EQ(h.out, help.out);
    EXPECT_TRUE(h.out.starts_with("Usage: ")) << h.out;
    EXPECT_NE(h.out.find("-h, --help"), std::string::npos) << h.out;
}

INSTANTIATE_TEST_SUITE_P(
    Programs, ShortHelp, ::testing::Values(HAHMOT_AG_PATH, HAHMOT_HO_PATH, HAHMOT_WEB_PATH), [](const auto& info) {
        // Names go by position because a path holds characters GoogleTest does not take in a test
        // name. They must follow the order of the values, and a fourth program would need a name
        // of its own here.
        return std::string(info.index == 0 ? "HahmotAg" : info.index == 1 ? "HahmotHo" : "HahmotWeb");
    });

}  // namespace
}  // namespace hahmot
