/*
 * Drives the console menu through in-memory streams, from a single number read up to a whole
 * choice. A table of inputs goes through read_number, and each case checks the kind of result, the
 * value and what is left in the stream. The menu of volume 1 is then compared with the volume's
 * own races, and choose_from_menu is given a long run of bad lines before a good one. The cases
 * share no state: each builds its own streams.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/menu.hpp"
#include "tests/support/text_checks.hpp"
#include "console/volume1_menu.hpp"

namespace hahmot {
namespace {

using namespace std::string_literals;
using Kind = ReadResult::Kind;

constexpr long largest_16_bit = 32767;

struct ReadCase {
    std::string name;
    std::string input;
    Kind kind;
    long value;  // for Kind::number; beyond 16 bits only the sign matters: it must stay beyond
    // What must still be in the stream after the call. A number leaves its line end behind, while
    // a rejected line is consumed together with its line end.
    std::string unread;
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure shows the short name
// and not an input that may be a megabyte long.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Each name becomes part of a test name, so names must be unique and hold only letters, digits and
// underscores. The s suffix on the NulBytes input keeps its NUL bytes; a plain literal would end
// at the first one.
std::vector<ReadCase> read_cases()
{
    return {
        {"Digits", "3", Kind::number, 3, ""},
        {"LeadingZeros", "0003\n", Kind::number, 3, "\n"},
        {"BlanksAndLineEndsSkipped", " \t\r\v\f\n\n  12\n", Kind::number, 12, "\n"},
        {"PlusSign", "+7\n", Kind::number, 7, "\n"},
        {"MinusSign", "-3\n", Kind::number, -3, "\n"},
        {"MinusZero", "-0", Kind::number, 0, ""},
        {"TextAfterDigitsLeftUnread", "7abc\n5\n", Kind::number, 7, "abc\n5\n"},
        {"NextNumberOnTheLineLeftUnread", "16 3\n", Kind::number, 16, " 3\n"},
        {"HugeNumberStaysOutOfRange", "99999999999\n", Kind::number, 99999999999, "\n"},
        {"HugeNegativeStaysOutOfRange", "-99999999999", Kind::number, -99999999999, ""},
        {"ThousandDigits", std::string(1000, '9') + "\n", Kind::number, 99999999999, "\n"},
        {"NoWrapAroundTo3", "65539", Kind::number, 65539, ""},
        {"NoWrapAroundToMinus3", "-65539", Kind::number, -65539, ""},
        {"TextDiscardsItsLine", "abc\n3\n", Kind::not_a_number, 0, "3\n"},
        {"TextAtEndOfInput", "abc", Kind::not_a_number, 0, ""},
        {"DigitsAfterTextDiscarded", "x7\n3", Kind::not_a_number, 0, "3"},
        {"SignAlone", "-\n4", Kind::not_a_number, 0, "4"},
        {"SignAtEndOfInput", "+", Kind::not_a_number, 0, ""},
        {"SignThenBlank", "- 4\n5", Kind::not_a_number, 0, "5"},
        {"TwoSigns", "--4\n5", Kind::not_a_number, 0, "5"},
        {"NulBytes", "\0\0 7\n8"s, Kind::not_a_number, 0, "8"},
        {"InvalidUtf8", "\xff\xfe\xc3\x28\x80\n9", Kind::not_a_number, 0, "9"},
        {"ControlCharacters", "\x1b[2J\x7f\x03\x04\n2", Kind::not_a_number, 0, "2"},
        {"VeryLongLine", std::string(1 << 20, 'x') + "\n6", Kind::not_a_number, 0, "6"},
        {"NumberAfterLongBlankRun", std::string(1 << 20, ' ') + "4", Kind::number, 4, ""},
        {"EmptyInput", "", Kind::end_of_input, 0, ""},
        {"OnlyBlanksAndLineEnds", " \n\t\r\n", Kind::end_of_input, 0, ""},
    };
}

class ReadNumber : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumber, ReadsOneNumberOrDiscardsTheLine)
{
    const ReadCase& c = GetParam();
    std::istringstream in(c.input);
    const ReadResult read = read_number(in);
    EXPECT_EQ(read.kind, c.kind);
    if (c.kind == Kind::number) {
        // 65539 cut to 16 bits would be 3, a valid menu number. Such a result fails here because
        // its magnitude is not above 32767.
        if (std::labs(c.value) <= largest_16_bit) {
            EXPECT_EQ(read.value, c.value);
        } else {
            EXPECT_GT(std::labs(read.value), largest_16_bit);
            EXPECT_EQ(read.value < 0, c.value < 0);
        }
    }
    // The iterator reads the stream buffer directly, so blanks are kept and an end-of-file or fail
    // state left by read_number does not hide the remaining text.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.unread);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ReadNumber, ::testing::ValuesIn(read_cases()),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// The menu's lines follow from the volume's races: in its order, numbered
// from 1 with the numbers right-aligned, the other entries after them.
TEST(MenuLines, NumberTheVolumesRacesThenTheOtherEntries)
{
    const Menu& menu = volume1::console_volume.menu;
    // Fatal on failure, since the indexing below relies on this size. The extra entry is Quit.
    ASSERT_EQ(menu.entries.size(), volume1::volume.size() + 1);
    for (std::size_t n = 1; n <= volume1::volume.size(); ++n) {
        // Compares addresses: an entry must point at the volume's own race, not at an equal copy.
        EXPECT_EQ(menu.entries[n - 1].race, &volume1::volume.race(n)) << n;
    }
    EXPECT_EQ(menu_line(1, menu.entries[0]), " 1 = Adeveq\n");
    EXPECT_EQ(menu_line(10, menu.entries[9]), "10 = Flix\n");
    EXPECT_EQ(menu_line(15, menu.entries[14]), "15 = Quit\n");
}

// A recursive retry would run out of stack long before this much bad input.
TEST(ChooseFromMenu, RepeatsForAnyAmountOfBadInput)
{
    // 0 and 16 are numbers just outside the menu's 1 to 15; the others are not numbers.
    const std::string bad_lines[] = {"x\n", "0\n", "16\n", "\0\n"s, "-\n", "\xff\n"};
    constexpr std::size_t repeats = 100000;
    std::string input;
    for (std::size_t i = 0; i < repeats; ++i) input += bad_lines[i % std::size(bad_lines)];
    std::istringstream in(input + "15\n");
    std::ostringstream out;
    Console console(out, Encoding::utf8, false);

    const MenuChoice choice = choose_from_menu(volume1::console_volume.menu, in, console);
    ASSERT_EQ(choice.kind, MenuChoice::Kind::entry);
    EXPECT_EQ(choice.entry->action, MenuEntry::Action::quit);
    const std::string text = out.str();
    // One prompt for each bad line and one for the accepted 15.
    EXPECT_EQ(testing::count_of(text, "Anna numero: "), repeats + 1);
    EXPECT_TRUE(text.ends_with("Anna numero: "));
}

}  // namespace
}  // namespace hahmot
