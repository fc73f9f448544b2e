// The starting equipment, checked from its own tables: each face of the
// weapon, bow and boat dice picks its item, and each equipment key draws
// the experience d8 and at most its kit's one die, and prints its kit.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/equipment.hpp"
#include "core/rules/professions.hpp"
#include "tests/scripted_dice.hpp"

namespace hahmot {
namespace {

using testing::ScriptedDice;
using Script = std::vector<ScriptedDice::Draw>;

struct DieTable {
    const char* name;
    std::size_t (*roll_one)(Dice&);  // the index of the item picked
    std::int16_t faces;
    std::vector<std::string_view> items;  // by face from 1 up
};

void PrintTo(const DieTable& t, std::ostream* os) { *os << t.name; }

template <std::size_t N, std::size_t Capacity>
std::vector<std::string_view> items_of(const std::array<FixedText<Capacity>, N>& table)
{
    return {table.begin(), table.end()};
}

const std::vector<DieTable> die_tables{
    {"Weapon", roll_weapon, weapon_die, items_of(weapon_table)},
    {"Bow", roll_bow, bow_die, items_of(bow_table)},
    {"Boat", roll_boat, boat_die, items_of(boat_table)},
};

class DieTables : public ::testing::TestWithParam<DieTable> {};

// One draw of the table's die; each face picks its own item, and a face past
// the last item (only the boat's d100 has them) picks nothing: the index past the last.
TEST_P(DieTables, EachFacePicksItsItem)
{
    const DieTable& t = GetParam();
    for (std::int16_t face = 1; face <= t.faces; ++face) {
        ScriptedDice dice({{t.faces, face}});
        const std::size_t index = static_cast<std::size_t>(face) - 1;
        EXPECT_EQ(t.roll_one(dice), std::min(index, t.items.size())) << "at face " << face;
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, DieTables, ::testing::ValuesIn(die_tables),
                         [](const ::testing::TestParamInfo<DieTable>& info) { return std::string(info.param.name); });

// One way a key can go: the draws after the experience d8 and what it prints.
struct Outcome {
    Script kit_draws;
    std::string printed;
};

// What a row prints with the kit's die at its lowest face and at its highest;
// the boat also just past its last boat.
std::vector<Outcome> outcomes_of(const Equipment& row, std::int16_t experience)
{
    switch (row.kit) {
    case Kit::none: return {{{}, ""}};
    case Kit::text: return {{{}, std::string(row.text)}};
    case Kit::soldier: {
        const std::string lead = std::to_string(experience) + " 2lk kokemusta ja ";
        return {{{{weapon_die, 1}}, lead + std::string(weapon_table.front())},
                {{{weapon_die, weapon_die}}, lead + std::string(weapon_table.back())}};
    }
    case Kit::fisher: {
        const auto last_boat = static_cast<std::int16_t>(boat_table.size());
        return {{{{boat_die, 1}}, std::string(boat_table.front()) + "Onki"},
                {{{boat_die, last_boat}}, std::string(boat_table.back()) + "Onki"},
                {{{boat_die, static_cast<std::int16_t>(last_boat + 1)}}, "Onki"},
                {{{boat_die, boat_die}}, "Onki"}};
    }
    case Kit::hunter:
        return {{{{bow_die, 1}}, std::string(bow_table.front())}, {{{bow_die, bow_die}}, std::string(bow_table.back())}};
    }
    return {};
}

class EquipmentKey : public ::testing::TestWithParam<std::int16_t> {};

// Every key draws the experience d8 first, even one that prints nothing, so
// that the dice after it shift by one; then at most its kit's one die. The
// text has no line end of its own.
TEST_P(EquipmentKey, DrawsAndPrintsItsKit)
{
    const std::int16_t key = GetParam();
    for (const std::int16_t experience : {std::int16_t{1}, experience_die}) {
        for (const Outcome& o : outcomes_of(equipment_table[static_cast<std::size_t>(key)], experience)) {
            SCOPED_TRACE(::testing::Message() << "experience " << experience << ", printing \"" << o.printed << '"');
            Character c;
            c.equipment_key = key;
            Script script{{experience_die, experience}};
            script.insert(script.end(), o.kit_draws.begin(), o.kit_draws.end());
            ScriptedDice dice(script);
            EXPECT_EQ(every_equipment_text[roll_equipment(c, dice)].view(), o.printed);
            EXPECT_EQ(c.experience_roll, experience);
            EXPECT_EQ(dice.remaining(), 0u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, EquipmentKey,
                         ::testing::Range<std::int16_t>(0, static_cast<std::int16_t>(equipment_table.size())),
                         [](const ::testing::TestParamInfo<std::int16_t>& info) {
                             return "Key" + std::to_string(info.param);
                         });

// The compile-time checks that guard the tables must reject each kind of
// broken table, or a typo in a row would build silently.
constexpr std::array<FixedText<15>, 3> sound_weapons{"Miekka", "Kirves", "Keihäs"};
constexpr std::array<FixedText<15>, 3> weapon_left_out{"Miekka", "Kirves"};

static_assert(is_well_formed(sound_weapons));
static_assert(!is_well_formed(weapon_left_out));

constexpr std::array<FixedText<23>, 2> sound_boats{"vene, ", "huono vene, "};
constexpr std::array<FixedText<23>, 2> boat_unlisted{"vene, ", "huono vene"};
constexpr std::array<FixedText<23>, 2> boat_left_out{"vene, "};
constexpr std::array<FixedText<23>, boat_die> boat_on_every_roll = [] {
    std::array<FixedText<23>, boat_die> boats;
    boats.fill("vene, ");
    return boats;
}();

static_assert(boats_are_well_formed(sound_boats));
static_assert(!boats_are_well_formed(std::span<const FixedText<23>>{}));
static_assert(!boats_are_well_formed(boat_unlisted));
static_assert(!boats_are_well_formed(boat_left_out));
static_assert(!boats_are_well_formed(boat_on_every_roll));

constexpr std::array<Equipment, 3> sound_rows{{{Kit::none, ""}, {Kit::text, "Onki"}, {Kit::hunter, ""}}};
constexpr std::array<Equipment, 3> text_left_out{{{Kit::none, ""}, {Kit::text, ""}, {Kit::hunter, ""}}};
constexpr std::array<Equipment, 3> text_never_printed{{{Kit::none, ""}, {Kit::text, "Onki"}, {Kit::hunter, "Jousi"}}};
constexpr std::array<Equipment, 2> key_14_missing{{{Kit::none, ""}, {Kit::text, "Onki"}}};

constexpr std::array<Profession, 1> keys_0_to_2 = [] {
    std::array<Profession, 1> rows{};
    rows[0].equipment_key = 2;
    return rows;
}();
constexpr std::array<Profession, 1> negative_key = [] {
    std::array<Profession, 1> rows{};
    rows[0].equipment_key = -1;
    return rows;
}();

static_assert(is_well_formed(sound_rows, keys_0_to_2));
static_assert(!is_well_formed(text_left_out, keys_0_to_2));
static_assert(!is_well_formed(text_never_printed, keys_0_to_2));
static_assert(!is_well_formed(key_14_missing, keys_0_to_2));
static_assert(!is_well_formed(sound_rows, negative_key));
static_assert(!is_well_formed(key_14_missing, profession_table));

}  // namespace
}  // namespace hahmot
