// Every sheet of every race, for every one of the 65,536 seeds.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/race_script.hpp"
#include "tests/sheet.hpp"
#include "tests/support/finnish_letters.hpp"
#include "volume1/volume.hpp"
#include "volume2/volume.hpp"

namespace hahmot {
namespace {

using testing::sheet_for;

// Takes each race of a table through seeds 0 to 65535 as a test of its own and checks the sheets
// in two ways: one by one against the rolled values that come with them, and together as one hash
// over their texts. sheet_for returns a character with its text, and the test works out from the
// character which notices and movement figures the text must show. A table row states what sets
// its race apart. The hash runs on from seed to seed, so it covers the whole range just when no
// seed failed.
enum class NoticeForm { standard, armour_then_two_features };
enum class ZoxExtra { sometimes, never, always };

// Rows fill the fields by position, so one that sets a late field writes out those before it: gax
// gives 0, standard and {} to reach zox_extra.
struct RaceCase {
    const RaceProfile* race;
    // FNV-1a 64 of all 65,536 sheets in seed order, in UTF-8; the same figure
    // came from an independent model of the rules, so any change to a draw or
    // a text shows here.
    std::uint64_t digest;
    // With another value the row shows a second figure, the movement times this: 40 with factor 2
    // reads "40 / 80".
    std::int16_t move_second_factor = 0;  // 0: LIIK.NOP. shows one figure
    NoticeForm notices = NoticeForm::standard;
    std::vector<std::string_view> on_every_sheet{};
    ZoxExtra zox_extra = ZoxExtra::sometimes;
};

void PrintTo(const RaceCase& c, std::ostream* os) { *os << c.race->name.view(); }

const std::vector<RaceCase>& race_cases()
{
    static const std::vector<RaceCase> cases{
        {&volume1::adeveq, 0xe291918204e1f2c3, 2},
        {&volume1::bez, 0xd843491f49e7e123, 2, NoticeForm::standard, {"LIIK.NOP.: 40 / 80\t"}},
        {&volume1::carh, 0x10306a29dc498c6d},
        {&volume1::cer, 0x2ef5d391d768de5a, 4},
        {&volume1::chrim, 0x932e7ff7503b1805},
        {&volume1::corq, 0xebeb57ac47c33954},
        {&volume1::crops, 0x33128ff7812c8e7f},
        {&volume1::eferqe, 0xb834f88c7f1c748f},
        {&volume1::elen, 0x0834df535d6f7371, 0, NoticeForm::standard, {"Sait luontaista panssaria "}},
        {&volume1::flix, 0xd2d6819f18e6d083},
        {&volume1::gatra, 0x87d82b6a415478a8},
        {&volume1::gax, 0x9aae776566e6bf31, 0, NoticeForm::standard, {}, ZoxExtra::always},
        {&volume1::gezziw, 0xe9805932ffcf657b},
        {&volume1::gornox, 0xa8e05671737fbb8f, 0, NoticeForm::armour_then_two_features,
         {"\nSait 2 kpl satunnaisia ominaisuuksia!\n\nVOIMA"}},
        {&volume2::morstos, 0x018e7c1ffddf0ea5},
        {&volume2::ocif, 0x612ff36aa270c875},
        {&volume2::ortox, 0xc8840ecdb560280d},
        {&volume2::qix, 0x83e5dcb4b6083b35, 4, NoticeForm::standard, {}, ZoxExtra::never},
        {&volume2::rogs, 0xb9006de5724f4b17, 0, NoticeForm::standard, {"\tKatso hyökkäykset! (s.24)\nNOX"}},
        {&volume2::slort, 0x44fcc9ed7b76c5f2, 2},
        {&volume2::tyrek, 0x25dee6b1aa0fce43},
        {&volume2::tyrq, 0xe619d505d3ab1932},
        {&volume2::xiga, 0x50125587a1d41652},
        {&volume2::xuljaf, 0x7503edbc35fa62e5},
        {&volume2::zoc, 0xfa0bad3ccda86048},
    };
    return cases;
}

// Carries the given hash on over the bytes, so calls in seed order give the same figure as one
// call on all the texts joined.
std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes)
{
    // As unsigned char the byte 0xC3 stays 195; sign-extended from a negative char it would flip
    // the upper 56 bits of the hash too.
    for (unsigned char b : bytes) {
        hash ^= b;
        hash *= 0x100000001b3;
    }
    return hash;
}

// The notice lines a character's checks call for.
std::string expected_notices(const Character& c, NoticeForm form)
{
    const std::int16_t armour_chance = c.fixed_armour_chance != 0 ? c.fixed_armour_chance : c.armour_chance;
    // Equality passes: with a chance of 10, a check of 10 gives armour and 11 does not.
    const bool armour = c.armour_check <= armour_chance;
    const std::string points = std::to_string(c.armour_roll_a + c.armour_roll_b);
    // In this form the armour line comes first with no blank line after it, and the features line
    // stands whatever feature_check is.
    if (form == NoticeForm::armour_then_two_features) {
        return (armour ? "Sait luontaista panssaria " + points + " pojoa!!!\n" : std::string()) +
               "Sait 2 kpl satunnaisia ominaisuuksia!\n\n";
    }
    // When neither check passes this is empty, and the rows follow the header directly.
    return (c.feature_check <= c.feature_chance ? std::string("Sait satunnaisen ominaisuuden!!!\n") : std::string()) +
           (armour ? "Sait luontaista panssaria " + points + " pojoa!!!\n\n" : std::string());
}

// The padding is part of the check. The empty label matches any row, so the test looks at that
// row's emptiness separately.
constexpr std::array<std::string_view, 18> row_labels{
    "VOIMA    : ", "ÄLY      : ", "          \t\tOnn.  Vast.", "ILMA     : ", "VESI     : ", "TULI     : ",
    "MAA      : ", "",            "VAST.    : ", "MAGIA    : ", "KESTO    : ", "OS%      : ",
    "Vä/To%   : ", "NOPEUS   : ", "KOKO     : ", "LIIK.NOP.: ", "ZOX      : ", "NOX      : ",
};

// Whether a value lies within what its formula can give.
::testing::AssertionResult within(const char* name, int value, const Formula& formula)
{
    if (formula.min() <= value && value <= formula.max()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << name << " " << value << " is outside " << formula.min() << ".."
                                         << formula.max();
}

class EverySeed : public ::testing::TestWithParam<RaceCase> {};

TEST_P(EverySeed, SheetsKeepTheirShapeAndRanges)
{
    const RaceCase& param = GetParam();
    const RaceProfile& race = *param.race;
    std::uint64_t digest = 0xcbf29ce484222325;
    // Stops after the first seed that fails, since each failure prints a whole sheet and one wrong
    // rule could repeat it thousands of times. The digest then covers part of the seeds and
    // differs as well.
    for (std::int64_t seed = 0; seed < 65536 && !HasFailure(); ++seed) {
        const testing::Sheet sheet = sheet_for(race, seed);
        const Character& c = sheet.character;
        const std::string_view text = sheet.text;
        digest = fnv1a(digest, text);
        SCOPED_TRACE(std::string(race.name.view()) + ", seed " + std::to_string(seed) + ":\n" + sheet.text);

        for (const testing::RolledAttribute& a : testing::rolled_attributes) {
            EXPECT_TRUE(within(a.name, c.*a.value, race.rolls.*a.formula));
        }
        EXPECT_TRUE(within("feature_chance", c.feature_chance, race.feature_chance));
        // One to size_die points of strength for each point of size.
        const int size_die = race.size_strength.die == 0 ? 1 : race.size_strength.die;
        // A die of 0 counts as 1, so strength must equal size; with a die of 6, size 10 allows 10
        // to 60.
        EXPECT_TRUE(c.size <= c.size_strength && c.size_strength <= size_die * c.size)
            << "size_strength " << c.size_strength << " is outside " << c.size << ".." << size_die * c.size;

        const std::string head = std::string(testing::layout_of(race).header) + expected_notices(c, param.notices);
        // Ends the test on a mismatch, because the rows are split from head.size() on and would
        // otherwise start at a wrong place.
        ASSERT_TRUE(text.starts_with(head)) << "the sheet does not begin with:\n" << head;
        std::vector<std::string_view> rows;
        for (std::size_t pos = head.size(); pos < text.size();) {
            const std::size_t end = text.find('\n', pos);
            ASSERT_NE(end, std::string_view::npos) << "the sheet does not end with a line end";
            rows.push_back(text.substr(pos, end - pos));
            pos = end + 1;
        }
        // Must hold before the rows are indexed, here by label and below as rows 7 and 15.
        ASSERT_EQ(rows.size(), row_labels.size());
        for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_TRUE(rows[i].starts_with(row_labels[i])) << rows[i];
        EXPECT_TRUE(rows[7].empty());

        const std::string move = std::to_string(c.move);
        // The closing tab makes the figure exact: without it a movement of 4 would also match a
        // row that shows 40.
        const std::string liik = param.move_second_factor == 0
                                     ? "LIIK.NOP.: " + move + "\t"
                                     : "LIIK.NOP.: " + move + " / " +
                                           std::to_string(c.move * param.move_second_factor) + "\t";
        EXPECT_TRUE(rows[15].starts_with(liik)) << rows[15];
        for (std::string_view fixed : param.on_every_sheet) {
            EXPECT_NE(text.find(fixed), std::string_view::npos) << fixed;
        }
        EXPECT_TRUE(testing::only_finnish_letters(text, Encoding::utf8));
        if (param.zox_extra == ZoxExtra::never) {
            EXPECT_EQ(c.zox_extra, 0);
        } else if (param.zox_extra == ZoxExtra::always) {
            EXPECT_GE(c.zox_extra, 1);
        }
    }
    EXPECT_EQ(digest, param.digest) << std::hex << "digest 0x" << digest;
}

// GoogleTest needs a distinct name of letters, digits and underscores for each race, so the race's
// own name has to qualify.
INSTANTIATE_TEST_SUITE_P(Races, EverySeed, ::testing::ValuesIn(race_cases()),
                         [](const ::testing::TestParamInfo<RaceCase>& info) {
                             return std::string(info.param.race->name);
                         });

}  // namespace
}  // namespace hahmot
