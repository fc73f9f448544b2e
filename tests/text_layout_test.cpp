// How the text writer lays out what the model holds: the hit-location
// column, the race-only lines, the notices and the aligned texts. Every race's
// sheets are pinned by the sweep; these fixtures show each rule on its own.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/rules/rolled_character.hpp"
#include "core/sheet/text_layout.hpp"
#include "core/sheet/text_sheet.hpp"
#include "volume1/volume.hpp"

namespace hahmot {
namespace {

constexpr std::string_view column_rows[] = {"MAGIA", "KESTO", "OS%", "Vä/To%", "NOPEUS",
                                            "KOKO",  "LIIK.NOP.", "ZOX", "NOX"};

// What the right-hand column starts each row MAGIA to LIIK.NOP. with.
constexpr std::string_view right_hand[] = {"Paino ", "Syö/pvä ", "Juo/pvä ", "Ulottuvuus ", "Loitsut ",
                                           "Lukutaito ", "Yleistieto "};

// The cell of each row MAGIA to NOX: what follows the row's value, up to the
// right-hand column (to the line end on the ZOX and NOX rows).
std::vector<std::string> cells_of(const std::string& sheet)
{
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < std::size(column_rows); ++row) {
        const std::size_t start = sheet.find(std::string("\n").append(column_rows[row]));
        const std::size_t value_end = sheet.find_first_not_of("0123456789", sheet.find(": ", start) + 2);
        const std::size_t line_end = sheet.find('\n', value_end);
        const std::size_t end = row < std::size(right_hand) ? sheet.find(right_hand[row], value_end) : line_end;
        cells.push_back(sheet.substr(value_end, end - value_end));
    }
    return cells;
}

RolledCharacter character_with(const RaceProfile& race, std::vector<HitLocation> locations)
{
    RolledCharacter r;
    r.race = &race;
    for (const HitLocation& location : locations) r.locations.items[r.locations.count++] = location;
    return r;
}

struct ColumnCase {
    const char* name;
    std::vector<HitLocation> locations;
    TextLayout layout;
    bool move_second;
    std::vector<std::string> cells;  // MAGIA to NOX
};

void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.name; }

const ColumnCase column_cases[] = {
    // A space after a name and a vital mark after a tab where the layout
    // says so; empty rows as tabs, an empty ZOX row as nothing; the second
    // movement figure takes the first tab of its row.
    {"Irregular",
     {{"1", "Jalka", false, {}, 1, 12}, {"2", "Jalka", false, {}, 1, 12}, {"3", "Vatsa", true, {}, 1, 9},
      {"4", "Pää", true, {}, 1, 10}},
     {.header = "", .kan_lead = kan_after_tabs, .space_after_name = {"2"}, .mark_after_tab = {"4"}},
     true,
     {"\t\t1 = Jalka\t/12\t", "\t\t2 = Jalka \t/12\t", "\t\t3 = Vatsa *\t/9\t", "\t\t4 = Pää\t*\t/10\t",
      "\t\t\t\t\t", "\t\t\t\t\t", " / 56\t\t\t\t", "", "\t\t\t\t\t"}},
    // A group's name on one row and a maximum for each part on the next; a
    // group named on LIIK.NOP. takes the ZOX row, which ends without a tab.
    {"Groups",
     {{"1-3", "Hämähäkjlt 1-3", false, {}, 3, 6}, {"4", "Vatsa", true, {}, 1, 9}, {"5", "Rinta", true, {}, 1, 8},
      {"6", "Häntä", false, {}, 1, 4}, {"7", "Siipi", false, {}, 1, 5}, {"8-10", "Kädet 1-3", false, {}, 3, 7},
      {"11", "Pää", true, {}, 1, 10}},
     {.header = "", .kan_lead = kan_after_tabs},
     false,
     {"\t\t1-3 = Hämähäkjlt 1-3\t", "\t\t/6\t/6\t/6\t", "\t\t4 = Vatsa *\t/9\t", "\t\t5 = Rinta *\t/8\t",
      "\t\t6 = Häntä\t/4\t", "\t\t7 = Siipi\t/5\t", "\t\t8-10 = Kädet 1-3\t", "\t\t/7\t/7\t/7",
      "\t\t11 = Pää *\t/10\t"}},
};

class LocationColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(LocationColumn, PrintsEachRowsCell)
{
    const ColumnCase& c = GetParam();
    RaceProfile race;
    race.location_die = "d12";
    RolledCharacter r = character_with(race, c.locations);
    r.has_move_second = c.move_second;
    r.record.move_second = 56;
    const std::vector<std::string> cells = cells_of(text_sheet(r, c.layout));
    for (std::size_t row = 0; row < cells.size(); ++row) {
        EXPECT_EQ(cells[row], c.cells[row]) << column_rows[row];
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, LocationColumn, ::testing::ValuesIn(column_cases),
                         [](const ::testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

// A volume lists each race with its layout, and asserts that each has one
// that fits it: a race without one does not compile.
constexpr RaceTextLayout without_layout[] = {{&volume1::bez, &volume1::bez_text}, {&volume1::cer, nullptr}};
static_assert(!every_race_has_its_layout(without_layout));
constexpr RaceTextLayout with_another_races[] = {{&volume1::bez, &volume1::cer_text}};
static_assert(!every_race_has_its_layout(with_another_races));
static_assert(races_of(volume1::text_layouts)[1] == &volume1::bez);

TEST(TextLayout, RaceLinesFollowTheZoxCellAfterTheirLeads)
{
    RaceProfile race;
    RolledCharacter r = character_with(race, {{"1", "Käsi", false, {}, 1, 7}});
    r.race_lines = {ShownRaceLine{0, "Osaa kutoa verkkoa"}, ShownRaceLine{1, "Jouset + 12 %"}};
    r.race_line_count = 2;
    const std::string sheet = text_sheet(r, {.header = "", .kan_lead = kan_after_tabs, .zox_row_lead = "\t\t", .race_line_lead = "\t"});
    EXPECT_NE(sheet.find("\nZOX      : 0\t\t\tOsaa kutoa verkkoa\tJouset + 12 %\nNOX"), std::string::npos) << sheet;
}

TEST(TextLayout, NoticesGetTheBlankLinesTheLayoutGivesThem)
{
    RaceProfile race;
    RolledCharacter r = character_with(race, {});
    r.notices = {Notice{Notice::Kind::natural_armour, "Sait luontaista panssaria 7 pojoa!!!"},
                 Notice{Notice::Kind::random_feature, "Sait satunnaisen ominaisuuden!!!"}};
    r.notice_count = 2;
    const TextLayout standard{.header = "H\n", .kan_lead = kan_after_tabs};
    EXPECT_TRUE(text_sheet(r, standard)
                    .starts_with("H\nSait luontaista panssaria 7 pojoa!!!\n\nSait satunnaisen ominaisuuden!!!\nVOIMA"));
    const TextLayout swapped{.header = "H\n", .kan_lead = kan_after_tabs, .blank_after_feature = true, .blank_after_armour = false};
    EXPECT_TRUE(text_sheet(r, swapped)
                    .starts_with("H\nSait luontaista panssaria 7 pojoa!!!\nSait satunnaisen ominaisuuden!!!\n\nVOIMA"));
}

// The damage and ÄLY texts stand right-aligned in five columns, so that a
// short text gets a space before it and a longer one none.
TEST(TextLayout, AlignsTheDamageAndIntellectTexts)
{
    RaceProfile race;
    RolledCharacter r = character_with(race, {});
    r.damage_bonus = "(+0)";
    r.intellect_pct = "(0%)";
    const TextLayout layout{.header = "", .kan_lead = kan_after_tabs};
    std::string sheet = text_sheet(r, layout);
    EXPECT_NE(sheet.find("VOIMA    : 0\t (+0)             \t"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("ÄLY      : 0\t (0%)"), std::string::npos) << sheet;
    r.damage_bonus = "(+d12+d2)";
    r.intellect_pct = "(-10%)";
    sheet = text_sheet(r, layout);
    EXPECT_NE(sheet.find("VOIMA    : 0\t(+d12+d2)             \t"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("ÄLY      : 0\t(-10%)"), std::string::npos) << sheet;
}

}  // namespace
}  // namespace hahmot
