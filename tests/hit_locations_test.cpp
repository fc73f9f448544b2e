// The hit locations read from a race's cells, for the formats that show them
// as a list rather than as text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/hit_locations.hpp"
#include "core/rules/location_columns.hpp"
#include "volume1/races/bez.hpp"
#include "volume2/location_columns.hpp"

namespace hahmot {
namespace {

struct Expected {
    std::string roll;
    std::string name;
    bool vital;
    int slot;
    int parts = 1;
};

struct LayoutCase {
    const char* name;
    const LocationCells* cells;
    std::vector<Expected> locations;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

const LayoutCase layout_cases[] = {
    // A vital mark in a cell of its own, and a second movement figure before the label.
    {"LegsWingsArm",
     &legs_wings_arm_cells,
     {{"1", "Jalka", false, 5},
      {"2", "Jalka", false, 5},
      {"3", "Jalka", false, 5},
      {"4", "Jalka", false, 5},
      {"5", "Siipi", false, 10},
      {"6", "Siipi", false, 10},
      {"7", "Käsi", false, 11},
      {"8", "Pää", true, 9}}},
    // A group whose three maxima stand on the next row.
    {"BezHands",
     &volume1::bez.cells,
     {{"1", "Lpesäke", false, 1},
      {"2", "Lpesäke", false, 1},
      {"3-5", "Kädet 1/2/3", false, 0, 3},
      {"6", "Siipi", false, 4},
      {"7", "Siipi", false, 4},
      {"8", "Vatsa", true, 7},
      {"9", "Rinta", true, 4},
      {"10", "Pää", true, 9}}},
    // Three groups, one of them read from the ZOX row, which has no trailing tab.
    {"Spider",
     &spider_cells,
     {{"1-3", "Hämähäkjlt 1-3", false, 5, 3},
      {"4-6", "Hämähäkjlt 4-6", false, 5, 3},
      {"7", "Vatsa", true, 7},
      {"8", "Rinta", true, 6},
      {"9-11", "Kädet 1-3", false, 0, 3},
      {"12", "Pää", true, 9}}},
    // "(*)" is part of the name as printed, not the vital mark.
    {"Leiju",
     &volume2::leiju_wings_cells,
     {{"1", "Leiju (*)", false, 4},
      {"2", "Siipi", false, 4},
      {"3", "Siipi", false, 4},
      {"4", "Lpesäke (*)", false, 1},
      {"5", "Lpesäke (*)", false, 1},
      {"6", "Tart. koura", false, 4},
      {"7", "Käsi", true, 4},
      {"8", "Pää", true, 4}}},
    // Rows without a location are skipped.
    {"LollyTwoArms",
     &lolly_two_arms_cells,
     {{"1", "Lölly", false, 2}, {"2", "Käsi", false, 0}, {"3", "Käsi", false, 0}, {"4", "Pää", true, 9}}},
};

class HitLocationLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(HitLocationLayout, ReadsEveryLocationInSheetOrder)
{
    const LayoutCase& c = GetParam();
    const HitLocationList list = hit_location_layout(*c.cells);
    ASSERT_EQ(list.count, c.locations.size());
    for (std::size_t i = 0; i < list.count; ++i) {
        SCOPED_TRACE(i);
        const HitLocation& got = list.items[i];
        const Expected& want = c.locations[i];
        EXPECT_EQ(got.roll, want.roll);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.vital, want.vital);
        EXPECT_EQ(got.slot, want.slot);
        EXPECT_EQ(got.parts, want.parts);
    }
}

INSTANTIATE_TEST_SUITE_P(Cells, HitLocationLayout, ::testing::ValuesIn(layout_cases),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

// The layout is read at compile time as well, so a race's column can be checked there.
static_assert(hit_location_layout(spider_cells).count == 6);

}  // namespace
}  // namespace hahmot
