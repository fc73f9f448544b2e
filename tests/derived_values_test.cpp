#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/derived_values.hpp"

namespace hahmot {
namespace {

using Elements = std::array<std::int16_t, 4>;  // air, water, fire, earth

struct ElementCase {
    std::string name;
    std::int16_t intellect;
    std::int16_t modifier_before;
    Elements elements;
    std::int16_t magic;
    std::int16_t resistance;
    std::int16_t modifier;
    Elements success;
    Elements resist;
};

void PrintTo(const ElementCase& c, std::ostream* os) { *os << c.name; }

// Each element gets its own value, so a swapped element or column shows.
const std::vector<ElementCase> element_cases{
    // Sums of -5, 1, 2 and 0 for "Onn." and -3, 3, 4, 2 for "Vast.": every sum
    // of 1 or less is shown as 1, and 2 stays 2.
    {"ClampedToOne", 1, 0, {2, 8, 9, 7}, 1, 3, -8, {1, 1, 2, 1}, {1, 3, 4, 2}},
    // No band for an intellect of 0 or less: the modifier already there stays.
    {"IntellectZeroKeepsModifier", 0, 5, {1, 2, 3, 4}, 0, 10, 5, {6, 7, 8, 9}, {16, 17, 18, 19}},
    {"NegativeIntellectKeepsModifier", -3, -1, {4, 6, 8, 10}, 1, 0, -1, {4, 6, 8, 10}, {3, 5, 7, 9}},
    {"AllZeroRecord", 0, 0, {0, 0, 0, 0}, 0, 0, 0, {1, 1, 1, 1}, {1, 1, 1, 1}},
    // No upper limit, and the jump of the high bands reaches the columns.
    {"HighIntellect", 115, 0, {30, 20, 10, 40}, 12, 25, 50, {92, 82, 72, 102}, {105, 95, 85, 115}},
};

class ElementColumns : public ::testing::TestWithParam<ElementCase> {};

TEST_P(ElementColumns, ModifierSuccessAndResist)
{
    const ElementCase& e = GetParam();
    Character c;
    c.intellect = e.intellect;
    c.intellect_mod = e.modifier_before;
    c.air = e.elements[0];
    c.water = e.elements[1];
    c.fire = e.elements[2];
    c.earth = e.elements[3];
    c.magic = e.magic;
    c.resistance = e.resistance;

    compute_element_columns(c);

    EXPECT_EQ(c.intellect_mod, e.modifier);
    EXPECT_EQ(c.success, e.success);
    EXPECT_EQ(c.resist, e.resist);
}

INSTANTIATE_TEST_SUITE_P(Cases, ElementColumns, ::testing::ValuesIn(element_cases),
                         [](const ::testing::TestParamInfo<ElementCase>& info) { return info.param.name; });

struct StrengthCase {
    std::string name;
    std::int16_t strength;
    std::int16_t size_strength;
    std::int16_t endurance;
    std::int16_t size;
    std::int16_t kk_total;
    std::int16_t carry_kg;
};

void PrintTo(const StrengthCase& c, std::ostream* os) { *os << c.name; }

// Strength counts half (rounded up) toward KK and in full toward Kan;
// endurance the other way round.
const std::vector<StrengthCase> strength_cases{
    {"Voima57", 57, 0, 7, 2, 40, 65},
    {"Voima57WithSizeStrength", 50, 7, 7, 2, 40, 65},
    {"Voima58SameHalfAs57", 58, 0, 7, 2, 40, 66},
    {"Endurance1AddsOneToKan", 10, 0, 1, 0, 6, 11},
    {"Endurance2AddsOneToKan", 10, 0, 2, 0, 7, 11},
    {"Endurance3AddsTwoToKan", 10, 0, 3, 0, 8, 12},
    {"AllZero", 0, 0, 0, 0, 0, 0},
    // -3 halves to -1: rounded toward plus infinity, not away from zero.
    {"NegativeHalvesTowardPlusInfinity", -3, 0, -3, 1, -2, -2},
};

class StrengthTotals : public ::testing::TestWithParam<StrengthCase> {};

TEST_P(StrengthTotals, KkTotalAndCarryStored)
{
    const StrengthCase& s = GetParam();
    Character c;
    c.strength = s.strength;
    c.size_strength = s.size_strength;
    c.endurance = s.endurance;
    c.size = s.size;

    compute_kk_total(c);
    EXPECT_EQ(c.kk_total, s.kk_total);
    compute_carry(c);
    EXPECT_EQ(c.carry_kg, s.carry_kg);
}

INSTANTIATE_TEST_SUITE_P(Cases, StrengthTotals, ::testing::ValuesIn(strength_cases),
                         [](const ::testing::TestParamInfo<StrengthCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hahmot
