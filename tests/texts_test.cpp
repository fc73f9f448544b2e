// Every text the programs print is ASCII but for ä, ö, Ä and Ö, so both
// output encodings can write all of it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/cli/console.hpp"
#include "core/rules/professions.hpp"
#include "core/cli/program.hpp"
#include "volume1/menu_table.hpp"
#include "volume2/menu_table.hpp"

namespace hahmot {
namespace {

bool is_plain_ascii(unsigned char b) { return b == '\t' || b == '\n' || (b >= 0x20 && b < 0x7F); }

// Printable ASCII, tabs and line ends, and the four letters as UTF-8.
bool only_utf8_letters(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_plain_ascii(static_cast<unsigned char>(text[i]))) continue;
        if (text.substr(i, 2) != "ä" && text.substr(i, 2) != "ö" && text.substr(i, 2) != "Ä" &&
            text.substr(i, 2) != "Ö") {
            return false;
        }
        ++i;
    }
    return true;
}

// Printable ASCII, tabs and line ends, and the four letters as code page 437.
bool only_cp437_letters(std::string_view text)
{
    for (unsigned char b : text) {
        if (!is_plain_ascii(b) && b != 0x84 && b != 0x94 && b != 0x8E && b != 0x99) return false;
    }
    return true;
}

struct Output {
    int status;
    std::string out;
    std::string err;
};

Output run_program(const Program& program, std::vector<const char*> args, const std::string& input,
                   Encoding encoding)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const Platform platform{.clock = [] { return std::int64_t{4711}; },
                            .locale_encoding = encoding,
                            .stdout_can_clear = false};
    args.insert(args.begin(), program.volume.program.data());
    const int status = run(program, args, in, out, err, platform);
    return {status, out.str(), err.str()};
}

TEST(Texts, EncodingMapsTheFourLettersAndNothingElse)
{
    EXPECT_EQ(encode("äöÄÖ", Encoding::cp437), "\x84\x94\x8E\x99");
    EXPECT_EQ(encode("äöÄÖ", Encoding::utf8), "äöÄÖ");
    EXPECT_EQ(encode("Vä/To%\t: 9\n", Encoding::cp437), "V\x84/To%\t: 9\n");
    // Other letters of the same lead byte, and a lead byte alone, stay as they are.
    EXPECT_EQ(encode("å é ä", Encoding::cp437), "å é \x84");
    EXPECT_EQ(encode("\xC3\xC3\xA4\xC3", Encoding::cp437), "\xC3\x84\xC3");
}

TEST(Texts, MenusThanksAndGoodbyeHoldOnlyTheFourLetters)
{
    struct Case {
        const Program* program;
        const char* input;
    };
    for (const Case& c : {Case{&volume1::program, "0\nx\n15\n"}, Case{&volume2::program, "0\nx\n13\n"},
                          Case{&volume2::program, "12\n"}}) {
        const Output utf8 = run_program(*c.program, {}, c.input, Encoding::utf8);
        const Output cp437 = run_program(*c.program, {}, c.input, Encoding::cp437);
        EXPECT_TRUE(only_utf8_letters(utf8.out)) << utf8.out;
        EXPECT_TRUE(only_cp437_letters(cp437.out)) << cp437.out;
        EXPECT_EQ(encode(utf8.out, Encoding::cp437), cp437.out);
    }
}

TEST(Texts, ProfessionNamesHoldOnlyTheFourLetters)
{
    for (const Profession& p : professions()) EXPECT_TRUE(only_utf8_letters(p.name)) << p.name.view();
}

TEST(Texts, HelpVersionAndUsageErrorsArePlainAscii)
{
    for (const Program* program : {&volume1::program, &volume2::program}) {
        for (const std::vector<const char*>& args :
             {std::vector<const char*>{"--help"}, {"--version"}, {"--seed", "x"}, {"--bogus"}, {"stray"}}) {
            const Output output = run_program(*program, args, "", Encoding::utf8);
            for (const std::string& text : {output.out, output.err}) {
                for (unsigned char b : text) EXPECT_TRUE(is_plain_ascii(b)) << text;
            }
        }
    }
}

}  // namespace
}  // namespace hahmot
