// Every text the programs print is ASCII but for ä, ö, Ä and Ö, so both
// output encodings can write all of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/run.hpp"
#include "core/rules/professions.hpp"
#include "core/sheet/text_stream.hpp"
#include "tests/support/console_run.hpp"
#include "tests/support/finnish_letters.hpp"
#include "tests/support/text_checks.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using testing::only_finnish_letters;
using testing::plain_ascii;

// Checks the letters in what both console programs print and in the profession names, and the
// mapping that turns UTF-8 into code page 437. Each program run goes through this helper, which
// varies the encoding and keeps the other platform arguments the same, so that two runs on the
// same input can be compared byte for byte.
testing::RunResult run_in(Encoding encoding, const ConsoleVolume& program, const std::vector<std::string>& options,
                          const std::string& input)
{
    return testing::run_program(program, options, input, testing::fixed_platform(encoding, false, 4711));
}

TEST(Texts, EncodingMapsTheFourLettersAndNothingElse)
{
    EXPECT_EQ(encode("äöÄÖ", Encoding::cp437), "\x84\x94\x8E\x99");
    EXPECT_EQ(encode("äöÄÖ", Encoding::utf8), "äöÄÖ");
    EXPECT_EQ(encode("Vä/To%\t: 9\n", Encoding::cp437), "V\x84/To%\t: 9\n");
    // Other letters of the same lead byte, and a lead byte alone, stay as they are.
    EXPECT_EQ(encode("å é ä", Encoding::cp437), "å é \x84");
    // The first 0xC3 has no fitting second byte and stays, yet it must not swallow the next one,
    // which starts a whole ä. The last has nothing after it.
    EXPECT_EQ(encode("\xC3\xC3\xA4\xC3", Encoding::cp437), "\xC3\x84\xC3");
}

TEST(Texts, MenusThanksAndGoodbyeHoldOnlyTheFourLetters)
{
    struct Case {
        const ConsoleVolume* program;
        const char* input;
    };
    for (const Case& c : {Case{&volume1::console_volume, "0\nx\n15\n"}, Case{&volume2::console_volume, "0\nx\n13\n"},
                          Case{&volume2::console_volume, "12\n"}}) {
        SCOPED_TRACE(c.input);
        const testing::RunResult utf8 = run_in(Encoding::utf8, *c.program, {}, c.input);
        const testing::RunResult cp437 = run_in(Encoding::cp437, *c.program, {}, c.input);
        EXPECT_TRUE(only_finnish_letters(utf8.out, Encoding::utf8));
        EXPECT_TRUE(only_finnish_letters(cp437.out, Encoding::cp437));
        // Writing in code page 437 must equal writing in UTF-8 and converting afterwards, so the
        // encoding may change nothing but the letters.
        EXPECT_EQ(encode(utf8.out, Encoding::cp437), cp437.out);
    }
}

TEST(Texts, ProfessionNamesHoldOnlyTheFourLetters)
{
    // Walks the list itself, so a profession added to it is checked without a change here.
    for (const Profession& p : professions()) EXPECT_TRUE(only_finnish_letters(p.name.view(), Encoding::utf8));
}

TEST(Texts, HelpVersionAndUsageErrorsArePlainAscii)
{
    for (const ConsoleVolume* program : {&volume1::console_volume, &volume2::console_volume}) {
        // The first entry spells out its type because the list's element type is deduced from it;
        // the bare braces after it then convert.
        for (const std::vector<std::string>& options :
             {std::vector<std::string>{"--help"}, {"--version"}, {"--seed", "x"}, {"--bogus"}, {"stray"}}) {
            SCOPED_TRACE(options.front());
            const testing::RunResult run = run_in(Encoding::utf8, *program, options, "");
            // Stricter than the menu check, as the four letters fail here too. Both streams are
            // looked at, whichever one an option writes to.
            EXPECT_TRUE(plain_ascii(run.out));
            EXPECT_TRUE(plain_ascii(run.err));
        }
    }
}

}  // namespace
}  // namespace hahmot
