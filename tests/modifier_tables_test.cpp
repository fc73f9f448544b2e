#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/modifier_tables.hpp"

namespace hahmot {
namespace {

// "Minus5" for -5: test names must be ASCII letters, digits and underscores.
std::string signed_name(int value) { return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value); }

struct DamageCase {
    std::int16_t voima_total;
    std::string text;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << "Voima" << signed_name(c.voima_total); }

// Both bounds of every band, and totals outside 1 to 140 that have no text.
const std::vector<DamageCase> damage_cases{
    {-32768, ""},
    {-1, ""},
    {0, ""},
    {1, "(-d6)"},
    {2, "(-d4)"},
    {3, "(-d3)"},
    {4, "(-d3)"},
    {5, "(-d2)"},
    {6, "(+0)"},
    {7, "(+0)"},
    {8, "(+1)"},
    {9, "(+d2)"},
    {10, "(+d3)"},
    {11, "(+d3)"},
    {12, "(+d4)"},
    {14, "(+d4)"},
    {15, "(+d6)"},
    {18, "(+d6)"},
    {19, "(+d8)"},
    {26, "(+d8)"},
    {27, "(+d10)"},
    {35, "(+d10)"},
    {36, "(+d12)"},
    {42, "(+d12)"},
    {43, "(+d12+1)"},
    {49, "(+d12+1)"},
    {50, "(+d12+d2)"},
    {57, "(+d12+d2)"},
    {58, "(+d12+d4)"},
    {65, "(+d12+d4)"},
    {66, "(+d12+d6)"},
    {72, "(+d12+d6)"},
    {73, "(+3d8)"},
    {80, "(+3d8)"},
    {81, "(+2d12+1)"},
    {87, "(+2d12+1)"},
    {88, "(+2d12+d2)"},
    {94, "(+2d12+d2)"},
    {95, "(+2d12+d4)"},
    {97, "(+2d12+d4)"},
    {98, "(+2d12+d6)"},
    {107, "(+2d12+d6)"},
    {108, "(+2d12+d6+1)"},
    {109, "(+2d12+d6+d2)"},
    {110, "(+2d12+d6+d3)"},
    {111, "(+2d12+d6+d3)"},
    {112, "(+2d12+d6+d4)"},
    {114, "(+2d12+d6+d4)"},
    {115, "(+2d12+2d6)"},
    {118, "(+2d12+2d6)"},
    {119, "(+2d12+d8+d6)"},
    {126, "(+2d12+d8+d6)"},
    {127, "(+2d12+d10+d6)"},
    {135, "(+2d12+d10+d6)"},
    {136, "(+3d12+d6)"},
    {140, "(+3d12+d6)"},
    {141, ""},
    {500, ""},
    {32767, ""},
};

class DamageBonus : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageBonus, TextOfTheBandHoldingTheTotal)
{
    const DamageCase& c = GetParam();
    EXPECT_EQ(damage_bonus_text(c.voima_total), c.text);
}

INSTANTIATE_TEST_SUITE_P(BandEdges, DamageBonus, ::testing::ValuesIn(damage_cases),
                         ::testing::PrintToStringParamName());

// The key is strength plus the strength that size adds, and the text stands
// alone: no tab, space or line end of its own.
TEST(DamageBonus, PrintsTheTextOfTheVoimaTotalOnly)
{
    struct Case {
        std::int16_t strength;
        std::int16_t size_strength;
        std::string printed;
    };
    const std::vector<Case> cases{
        {50, 8, "(+d12+d4)"},
        {8, 0, "(+1)"},
        {0, 7, "(+0)"},
        {142, -2, "(+3d12+d6)"},
        {140, 1, ""},
        {3, -3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.strength << " + " << c.size_strength);
        Character character;
        character.strength = c.strength;
        character.size_strength = c.size_strength;
        EXPECT_EQ(damage_bonus_text(voima_total(character)), c.printed);
    }
}

struct IntellectCase {
    std::int16_t intellect;
    std::optional<std::int16_t> modifier;
    std::string text;
};

void PrintTo(const IntellectCase& c, std::ostream* os) { *os << "Intellect" << signed_name(c.intellect); }

// Both bounds of every band, and intellects of 0 or less that match no band.
const std::vector<IntellectCase> intellect_cases{
    {-32768, std::nullopt, ""},
    {-1, std::nullopt, ""},
    {0, std::nullopt, ""},
    {1, -8, "(-8%)"},
    {2, -5, "(-5%)"},
    {4, -5, "(-5%)"},
    {5, -1, "(-1%)"},
    {6, -1, "(-1%)"},
    {7, 0, "(0%)"},
    {9, 0, "(0%)"},
    {10, 1, "(+1%)"},
    {12, 1, "(+1%)"},
    {13, 2, "(+2%)"},
    {15, 2, "(+2%)"},
    {16, 3, "(+3%)"},
    {19, 3, "(+3%)"},
    {20, 4, "(+4%)"},
    {24, 4, "(+4%)"},
    {25, 5, "(+5%)"},
    {30, 5, "(+5%)"},
    {31, 6, "(+6%)"},
    {34, 6, "(+6%)"},
    {35, 7, "(+7%)"},
    {37, 7, "(+7%)"},
    {38, 8, "(+8%)"},
    {41, 8, "(+8%)"},
    {42, 9, "(+9%)"},
    {44, 9, "(+9%)"},
    {45, 10, "(+10%)"},
    {50, 10, "(+10%)"},
    {51, 11, "(+11%)"},
    {53, 11, "(+11%)"},
    {54, 12, "(+12%)"},
    {56, 12, "(+12%)"},
    {57, 13, "(+13%)"},
    {59, 13, "(+13%)"},
    {60, 14, "(+14%)"},
    {63, 14, "(+14%)"},
    {64, 15, "(+15%)"},
    {66, 15, "(+15%)"},
    {67, 16, "(+16%)"},
    {69, 16, "(+16%)"},
    {70, 17, "(+17%)"},
    {72, 17, "(+17%)"},
    {73, 18, "(+18%)"},
    {75, 18, "(+18%)"},
    {76, 19, "(+19%)"},
    {78, 19, "(+19%)"},
    {79, 20, "(+20%)"},
    {81, 20, "(+20%)"},
    {82, 21, "(+21%)"},
    {84, 21, "(+21%)"},
    {85, 22, "(+22%)"},
    {87, 22, "(+22%)"},
    {88, 23, "(+23%)"},
    {90, 23, "(+23%)"},
    {91, 24, "(+24%)"},
    {93, 24, "(+24%)"},
    {94, 25, "(+25%)"},
    {97, 25, "(+25%)"},
    {98, 26, "(+26%)"},
    {99, 26, "(+26%)"},
    {100, 30, "(+30%)"},
    {103, 30, "(+30%)"},
    {104, 35, "(+35%)"},
    {106, 35, "(+35%)"},
    {107, 40, "(+40%)"},
    {110, 40, "(+40%)"},
    {111, 45, "(+45%)"},
    {114, 45, "(+45%)"},
    {115, 50, "(+50%)"},
    {141, 50, "(+50%)"},
    {500, 50, "(+50%)"},
    {32767, 50, "(+50%)"},
};

class IntellectBand : public ::testing::TestWithParam<IntellectCase> {};

// The modifier and the percent text come from the same band.
TEST_P(IntellectBand, ModifierAndPercentText)
{
    const IntellectCase& c = GetParam();
    EXPECT_EQ(intellect_modifier(c.intellect), c.modifier);
    EXPECT_EQ(intellect_pct_text(c.intellect), c.text);
}

INSTANTIATE_TEST_SUITE_P(BandEdges, IntellectBand, ::testing::ValuesIn(intellect_cases),
                         ::testing::PrintToStringParamName());

TEST(IntellectPercent, PrintsTheTextOfTheIntellectOnly)
{
    struct Case {
        std::int16_t intellect;
        std::string printed;
    };
    const std::vector<Case> cases{{99, "(+26%)"}, {9, "(0%)"}, {0, ""}, {-4, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.intellect);
        Character character;
        character.intellect = c.intellect;
        EXPECT_EQ(intellect_pct_text(character.intellect), c.printed);
    }
}

}  // namespace
}  // namespace hahmot
