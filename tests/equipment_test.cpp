#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/equipment.hpp"
#include "tests/scripted_dice.hpp"

namespace hahmot {
namespace {

using testing::ScriptedDice;
using Script = std::vector<ScriptedDice::Draw>;

struct EquipmentCase {
    std::string name;
    std::int16_t key;
    Script draws;  // the experience d8 first, then the key's own die
    std::string printed;
};

void PrintTo(const EquipmentCase& c, std::ostream* os) { *os << c.name; }

const std::vector<EquipmentCase> equipment_cases{
    // Key 0 prints nothing but still takes the d8, so later dice shift by one.
    {"Key0", 0, {{8, 5}}, ""},
    {"Key1", 1, {{8, 1}}, "Pieni tikari"},
    {"Key2", 2, {{8, 2}}, "Iso tikari"},
    {"Key3", 3, {{8, 3}}, "Hakku ja lyhty"},
    {"Key4", 4, {{8, 4}}, "Norm. miekka ja tiirikat"},
    {"Key5", 5, {{8, 6}}, "Valitse itsellesi ilmainen ase!"},
    {"Key6", 6, {{8, 5}, {10, 4}}, "5 2lk kokemusta ja Iso miekka"},
    {"Key6LowestDice", 6, {{8, 1}, {10, 1}}, "1 2lk kokemusta ja Pieni tikari"},
    {"Key7", 7, {{8, 7}}, "Vaatteidentekovälineet"},
    {"Key8", 8, {{8, 8}}, "Kirjurin välineet"},
    {"Key9Boat5", 9, {{8, 2}, {100, 5}}, "surkea vene, Onki"},
    {"Key9Boat6", 9, {{8, 2}, {100, 6}}, "Onki"},
    {"Key9Boat100", 9, {{8, 2}, {100, 100}}, "Onki"},
    {"Key10", 10, {{8, 3}, {8, 6}}, "Kevyt varsijousi"},
    {"Key11", 11, {{8, 4}}, "10 ensiapu boxia ja yrttejä"},
    {"Key12", 12, {{8, 5}}, "Teurastus veitsi"},
    {"Key13", 13, {{8, 6}}, "Baskeri, taiteilijan välineet"},
    {"Key14", 14, {{8, 8}, {10, 10}}, "8 2lk kokemusta ja Iso kilpi"},
};

class Equipment : public ::testing::TestWithParam<EquipmentCase> {};

// Each key draws the d8 and at most its own one die, and its text has no line end.
TEST_P(Equipment, DrawsAndPrints)
{
    const EquipmentCase& e = GetParam();
    Character c;
    c.equipment_key = e.key;
    ScriptedDice dice(e.draws);
    EXPECT_EQ(roll_equipment(c, dice), e.printed);
    EXPECT_EQ(c.experience_roll, e.draws.front().value);
    EXPECT_EQ(dice.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, Equipment, ::testing::ValuesIn(equipment_cases),
                         [](const ::testing::TestParamInfo<EquipmentCase>& info) { return info.param.name; });

struct Face {
    std::int16_t value;
    std::string printed;
};

// Every face of a one-die table: one draw of the given faces, and its text.
void expect_table(const std::function<std::string_view(Dice&)>& roll_one, std::int16_t faces,
                  const std::vector<Face>& table)
{
    for (const Face& face : table) {
        SCOPED_TRACE(face.value);
        ScriptedDice dice({{faces, face.value}});
        EXPECT_EQ(roll_one(dice), face.printed);
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

TEST(EquipmentTables, WeaponByD10)
{
    expect_table(roll_weapon, 10,
                 {{1, "Pieni tikari"},
                  {2, "Iso tikari"},
                  {3, "Norm. miekka"},
                  {4, "Iso miekka"},
                  {5, "Sotaviikate"},
                  {6, "Piikkinuija"},
                  {7, "Norm. kirves"},
                  {8, "Pistomiekka"},
                  {9, "Pitkä keihäs"},
                  {10, "Iso kilpi"}});
}

TEST(EquipmentTables, BowByD8)
{
    expect_table(roll_bow, 8,
                 {{1, "Kevyt pieni jousi"},
                  {2, "Raskas pieni jousi"},
                  {3, "Kevyt normaali jousi"},
                  {4, "Kevyt iso jousi"},
                  {5, "Raskas iso jousi"},
                  {6, "Kevyt varsijousi"},
                  {7, "Norm. varsijousi"},
                  {8, "Raskas varsijousi"}});
}

// Only 1 to 5 give a boat; each text leaves room for the next item of the list.
TEST(EquipmentTables, BoatByD100)
{
    expect_table(roll_boat, 100,
                 {{1, "aika hyvä vene, "},
                  {2, "vene, "},
                  {3, "aika huono vene, "},
                  {4, "huono vene, "},
                  {5, "surkea vene, "},
                  {6, ""},
                  {50, ""},
                  {100, ""}});
}

}  // namespace
}  // namespace hahmot
