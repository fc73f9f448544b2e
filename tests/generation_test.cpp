/*
 * Checks whole character sheets and single generation rules by feeding scripted dice to a race
 * profile and comparing the text and the character that come out. Each script must list its draws
 * in the order the generator asks for them: attributes, chances, armour check and armour dice,
 * feature and ZOX checks, size strength, extra ZOX die, then the background. After generating,
 * most tests also require that no scripted draw is left over. General rules mostly run on a race
 * made of constants, which keeps their scripts short, and race-only rules run on the real
 * profiles.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/body_plans.hpp"
#include "core/rules/shared_hit_locations.hpp"
#include "tests/race_script.hpp"
#include "tests/scripted_dice.hpp"
#include "tests/sheet.hpp"
#include "tests/support/text_checks.hpp"
#include "volume1/races/adeveq.hpp"
#include "volume1/races/corq.hpp"
#include "volume1/races/crops.hpp"
#include "volume1/races/eferqe.hpp"
#include "volume1/races/elen.hpp"
#include "volume1/races/flix.hpp"
#include "volume1/races/gax.hpp"
#include "volume1/races/gornox.hpp"
#include "volume2/races/qix.hpp"

namespace hahmot {
namespace {

using testing::line_starting;
using testing::push_attributes;
using testing::push_formula;
using testing::push_quiet_background;
using testing::ScriptedDice;
using testing::sheet_with;
using Script = std::vector<ScriptedDice::Draw>;

// Every value of this sheet was worked out by hand from the tables, so it
// pins the order of every draw and every text, tab and line end of a sheet
// that has both notices, both armour dice, the extra ZOX die, an unemployed
// literate profession, equipment and an old weapon skill.
TEST(Generation, AdeveqSheetWorkedOutByHand)
{
    // The chances come out as 6 for the feature and 4 for the armour, and their checks roll
    // exactly 6 and 4, so both pass at the limit. The first armour die shows 12 and brings a
    // second; its 3 counts as 7, which makes 19.
    ScriptedDice dice({
        {20, 10}, {20, 10}, {20, 10}, {20, 10}, {20, 10},  // strength 50
        {4, 2},                                            // intellect 6
        {4, 1}, {4, 2}, {6, 3}, {3, 1},                    // air, water, fire, earth
        {4, 1}, {4, 1}, {4, 1}, {4, 1},                    // resistance 4
        {4, 2}, {4, 2},                                    // magic 4
        {10, 5}, {10, 5},                                  // endurance 10
        {20, 8}, {10, 5}, {5, 3}, {2, 2}, {10, 4},         // hit 20, dodge 15, speed 3, size 2, move 24
        {4, 1}, {4, 2}, {100, 42},                         // zox 3, nox 42
        {12, 6}, {4, 4}, {100, 4},                         // feature chance, armour chance, armour check
        {12, 12}, {12, 3},                                 // natural armour 12 + 7
        {100, 6}, {100, 9},                                // feature check, ZOX-extra check
        {2, 2}, {2, 1},                                    // size strength 3
        {12, 5},                                           // ZOX extra
        {100, 61}, {100, 30},                              // porvarilla töissä, ZOX bonus 50
        {100, 27}, {100, 55}, {20, 10}, {100, 30},         // literate 55, knowledge, unemployed
        {100, 77},                                         // profession skill
        {8, 3},                                            // experience roll
        {100, 50}, {10, 1}, {8, 4},                        // weapon skill: Miekat +5
    });
    // Strength is 50 + 3 = 53. KK adds half of it rounded up, the endurance and twice the size: 27
    // + 10 + 4 = 41. Kan takes strength in full and half the endurance: 53 + 5 + 4 = 62. The
    // intellect modifier is -1, so air shows 1 + 4 - 1 = 4 in both columns. The hundreds of ZOX
    // are the rolled 3 plus the extra die's 5.
    const std::string expected =
        "\n\n\nAdeveq\t\t(Nimi:\t\tPelaaja:\t)\n\n"
        "Sait satunnaisen ominaisuuden!!!\n"
        "Sait luontaista panssaria 19 pojoa!!!\n\n"
        "VOIMA    : 53\t(+d12+d2)             \t         KK    /41\n"
        "ÄLY      : 6\t(-1%)          \t\t\t Kan 62 Kg\n"
        "          \t\tOnn.  Vast.\n"
        "ILMA     : 1\t\t4\t4\tAmmatti: porvarilla töissä (työtön)\n"
        "VESI     : 2\t\t5\t5\tAmmattitaito 77\n"
        "TULI     : 3\t\t6\t6\tRuokaa 0 päiväksi 0 g\n"
        "MAA      : 1\t\t4\t4\tIso tikari\n"
        "\nVAST.    : 4\t\td8\t\t\tPituus 120 cm\n"
        "MAGIA    : 4\t\t1 = Jalka\t/12\tPaino 120 Kg\n"
        "KESTO    : 10\t\t2 = Jalka\t/12\tSyö/pvä 700 g\n"
        "OS%      : 20\t\t3 = Jalka\t/12\tJuo/pvä 7 dl\n"
        "Vä/To%   : 15\t\t4 = Jalka \t/12\tUlottuvuus 170 cm + ase\n"
        "NOPEUS   : 3\t\t5 = Siipi \t/11\tLoitsut     /9\n"
        "KOKO     : 2\t\t6 = Siipi\t/11\tLukutaito (%) 55\n"
        "LIIK.NOP.: 24 / 48\t7 = Käsi\t/12\tYleistieto (%) 42\n"
        "ZOX      : 825\t\t8 = Pää\t*\t/11\n"
        "NOX      : 42\t\t\t\t\tMiekat +5 %\n";
    EXPECT_EQ(sheet_with(volume1::adeveq, dice).text, expected);
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST(Generation, SeedsTheDiceWithTheClocksLow16Bits)
{
    // The clock is 1769473234, which still fits in the 32 bits of seed_time. Its low 16 bits are
    // 1234, as the first term is a multiple of 65536.
    const std::int64_t clock = 65536LL * 27000 + 1234;
    const testing::Sheet from_clock = testing::sheet_for(volume1::adeveq, clock);
    // Equal texts show that the higher bits do not reach the dice, while the next check shows that
    // the character keeps the full clock value.
    EXPECT_EQ(from_clock.text, testing::sheet_for(volume1::adeveq, 1234).text);
    EXPECT_EQ(from_clock.character.seed_time, static_cast<std::int32_t>(clock));
}

// A race whose attributes are constants, so that a script holds only the
// draws of the rule under test.
constexpr RaceProfile plain_race{
    .name = "Testi",
    .rolls =
        {
            .strength = dice("20"),
            .intellect = dice("10"),
            .air = dice("5"),
            .water = dice("5"),
            .fire = dice("5"),
            .earth = dice("5"),
            .resistance = dice("5"),
            .magic = dice("5"),
            .endurance = dice("10"),
            .hit_pct = dice("20"),
            .dodge_pct = dice("20"),
            .speed = dice("3"),
            .size = dice("3"),
            .move = dice("20"),
            .zox = dice("2"),
            .nox = dice("5"),
        },
    .feature_chance = dice("10"),
    .armour_chance = dice("10"),
    .zox_extra_chance = dice("9"),
    .size_strength = {.die = 2},
    .body_plan = body_plan_1,
    .eat = {200, 300},
    .height = {20, 80},
    .weight = {20, 80},
    .drink = {1, 5},
    .location_die = "d8",
    .hit_locations = legs_wings_arm_locations,
};

// The header is written out whole and repeats the race's name, so the two have to be changed
// together. The "8" in mark_after_tab matches the tab before the star in the ZOX rows expected
// below.
constexpr TextLayout plain_text{
    .header = "\n\n\nTesti\t\t(Nimi:\t\tPelaaja:\t)\n\n",
    .kan_lead = kan_after_spaces,
    .space_after_name = {"4", "5"},
    .mark_after_tab = {"8"},
};

// The defaults describe a roll phase in which nothing happens: a check of 100 is above the plain
// race's chances of 10, 10 and 9, and the empty lists add no draws. A case sets only the members
// its rule needs, and a check that passes needs its dice listed with it.
struct RollPhase {
    std::int16_t armour_check = 100;
    std::vector<ScriptedDice::Draw> armour{};
    std::int16_t feature_check = 100;
    std::int16_t zox_extra_check = 100;
    std::vector<ScriptedDice::Draw> zox_extra{};
};

// Scripts the plain race's roll phase, its three d2 of size strength and a quiet background.
ScriptedDice script_plain(const RollPhase& phase)
{
    // The attributes and chances of the plain race are constants, so the first draw is already the
    // armour check.
    ScriptedDice dice;
    dice.push(100, phase.armour_check);
    for (const ScriptedDice::Draw& d : phase.armour) dice.push(d.faces, d.value);
    dice.push(100, phase.feature_check);
    dice.push(100, phase.zox_extra_check);
    // One d2 for each point of size. The plain race has size 3, so this count must follow if that
    // size is changed.
    for (int i = 0; i < 3; ++i) dice.push(2, 1);
    // The extra ZOX die is rolled only after the size strength, although its check came before it.
    for (const ScriptedDice::Draw& d : phase.zox_extra) dice.push(d.faces, d.value);
    push_quiet_background(dice);
    return dice;
}

// One armour roll and the line it should print. The dice in the phase must agree with the check,
// since a leftover draw fails the test as well.
struct ArmourCase {
    const char* name;
    RollPhase phase;
    const char* armour_line;  // nullptr: no armour line
};

// GoogleTest finds this overload through the argument's namespace and prints the case name in
// place of the raw bytes of the struct.
void PrintTo(const ArmourCase& c, std::ostream* os) { *os << c.name; }

class NaturalArmour : public ::testing::TestWithParam<ArmourCase> {};

// Generates one sheet per case and checks both sides of the rule: the draws it takes and the line
// it prints.
TEST_P(NaturalArmour, DrawsAndShowsThePoints)
{
    ScriptedDice dice = script_plain(GetParam().phase);
    const testing::Sheet sheet = sheet_with(plain_race, plain_text, dice);
    EXPECT_EQ(dice.remaining(), 0u);
    const std::string line = line_starting(sheet.text, "Sait luontaista");
    // Without armour the whole line must be missing; a line with 0 points would fail here.
    if (GetParam().armour_line == nullptr) {
        EXPECT_EQ(sheet.text.find("Sait luontaista"), std::string::npos);
    } else {
        EXPECT_EQ(line, GetParam().armour_line);
        // The armour line must be followed by one blank line and then the strength row.
        EXPECT_TRUE(testing::contains(sheet.text, std::string(GetParam().armour_line) + "\n\nVOIMA"));
    }
}

// The chance is 10, so a check of 10 passes and 11 fails. A 3 counts as 7, also on the second die:
// 12 + 7 = 19. Only a 12 on the first die brings another, so two twelves stop at 24 and a third
// draw would have no entry in the script.
INSTANTIATE_TEST_SUITE_P(
    Generation, NaturalArmour,
    ::testing::Values(ArmourCase{"CheckAtChance", {.armour_check = 10, .armour = {{12, 5}}}, "Sait luontaista panssaria 5 pojoa!!!"},
                      ArmourCase{"CheckAboveChanceDrawsNothing", {.armour_check = 11}, nullptr},
                      ArmourCase{"ThreeCountsAsSeven", {.armour_check = 1, .armour = {{12, 3}}}, "Sait luontaista panssaria 7 pojoa!!!"},
                      ArmourCase{"TwelveBringsSecondDie", {.armour_check = 1, .armour = {{12, 12}, {12, 3}}}, "Sait luontaista panssaria 19 pojoa!!!"},
                      ArmourCase{"SecondTwelveBringsNoThird", {.armour_check = 1, .armour = {{12, 12}, {12, 12}}}, "Sait luontaista panssaria 24 pojoa!!!"}),
    [](const ::testing::TestParamInfo<ArmourCase>& info) { return std::string(info.param.name); });

// With the chance at 10, a check of 10 prints the line and 11 does not. When the feature line
// stands alone, the strength row follows it directly, without the blank line that comes after an
// armour line.
TEST(Generation, RandomFeatureLineAtTheChanceAndNotAbove)
{
    ScriptedDice at = script_plain({.feature_check = 10});
    EXPECT_NE(sheet_with(plain_race, plain_text, at).text.find("\n\nSait satunnaisen ominaisuuden!!!\nVOIMA"), std::string::npos);
    ScriptedDice above = script_plain({.feature_check = 11});
    EXPECT_EQ(sheet_with(plain_race, plain_text, above).text.find("Sait satunnaisen"), std::string::npos);
}

// The chance is 9 and the plain race's ZOX is 2. A check of 9 adds the d12's 4, and (2 + 4) * 100
// is shown as 600; a check of 10 leaves 200 and draws no d12.
TEST(Generation, ExtraZoxDieAtTheChanceShowsAsHundreds)
{
    ScriptedDice at = script_plain({.zox_extra_check = 9, .zox_extra = {{12, 4}}});
    EXPECT_EQ(line_starting(sheet_with(plain_race, plain_text, at).text, "ZOX"), "ZOX      : 600\t\t8 = Pää\t*\t/10");
    EXPECT_EQ(at.remaining(), 0u);
    ScriptedDice above = script_plain({.zox_extra_check = 10});
    EXPECT_EQ(line_starting(sheet_with(plain_race, plain_text, above).text, "ZOX"), "ZOX      : 200\t\t8 = Pää\t*\t/10");
    EXPECT_EQ(above.remaining(), 0u);
}

TEST(Generation, ZeroZoxChanceNeverDrawsTheExtraDie)
{
    RaceProfile race = plain_race;
    race.zox_extra_chance = dice("0");
    // The check shows 1, the lowest face of a d100, and even that is above a chance of 0. No d12
    // is scripted, so the rule must not ask for one.
    ScriptedDice script = script_plain({.zox_extra_check = 1});
    EXPECT_EQ(sheet_with(race, plain_text, script).character.zox_extra, 0);
    EXPECT_EQ(script.remaining(), 0u);
}

TEST(Generation, SizeOutsideTheRuleGivesNoStrengthAndNoDraw)
{
    RaceProfile race = plain_race;
    race.rolls.size = dice("11");
    // These are the armour, feature and ZOX checks, each too high to pass. The background follows
    // at once because a size of 11 takes no d2.
    ScriptedDice script({{100, 100}, {100, 100}, {100, 100}});
    push_quiet_background(script);
    const testing::Sheet sheet = sheet_with(race, plain_text, script);
    EXPECT_EQ(sheet.character.size_strength, 0);
    EXPECT_EQ(script.remaining(), 0u);
    // The first 14 characters reach up to the tab after the number, which shows the rolled 20 with
    // nothing added and no further digit.
    EXPECT_EQ(line_starting(sheet.text, "VOIMA").substr(0, 14), "VOIMA    : 20\t");
}

// For this race the size itself is the size strength, so no die is scripted between the ZOX check
// and the background. The size of 2 is part of the 4 shown, the other 2 being the rolled strength.
TEST(Generation, StrengthFromSizeWithoutDieIsTheSize)
{
    ScriptedDice script;
    push_attributes(script, volume1::crops);  // size 2d4 shows 2
    push_formula(script, volume1::crops.feature_chance);
    push_formula(script, volume1::crops.armour_chance);
    script.push(100, 100);
    script.push(100, 100);
    script.push(100, 100);
    push_quiet_background(script);
    const testing::Sheet sheet = sheet_with(volume1::crops, script);
    EXPECT_EQ(sheet.character.size_strength, 2);
    EXPECT_EQ(line_starting(sheet.text, "VOIMA").substr(0, 13), "VOIMA    : 4\t");
    EXPECT_EQ(script.remaining(), 0u);
}

// Scripts a real race up to its race-only rolls: attributes, chances and the armour check.
ScriptedDice script_up_to_armour_check(const RaceProfile& race, std::int16_t armour_check)
{
    // The caller goes on from here with armour dice or race-only draws, then
    // push_checks_and_size_strength and the background. Another order would give a draw the wrong
    // die.
    ScriptedDice dice;
    push_attributes(dice, race);
    push_formula(dice, race.feature_chance);
    push_formula(dice, race.armour_chance);
    dice.push(100, armour_check);
    return dice;
}

// Scripts the checks after the armour and the size strength, every d2 or d3 showing 1.
void push_checks_and_size_strength(ScriptedDice& dice, const RaceProfile& race, std::int16_t feature_check,
                                   std::int16_t zox_extra_check)
{
    // A race may roll this chance with dice, and those come after the armour and the race-only
    // draws but before the feature check.
    push_formula(dice, race.zox_extra_chance);
    dice.push(100, feature_check);
    dice.push(100, zox_extra_check);
    // The scripted attribute dice show their lowest faces, so the smallest possible size is also
    // the size this character gets.
    const std::int16_t size = static_cast<std::int16_t>(race.rolls.size.min());
    // A die of 0 means that the size strength is not rolled. Otherwise one die is drawn for each
    // point of size.
    if (race.size_strength.die != 0) {
        for (int i = 0; i < size; ++i) dice.push(race.size_strength.die, 1);
    }
}

TEST(RaceRules, ElenAlwaysHasOneD6OfArmourWithNoSevenAndNoSecondDie)
{
    // On the usual d12 a 3 would count as 7; here it must stay 3. The 6 is the highest face of
    // this die, and no second die may follow it.
    for (std::int16_t armour : {3, 6}) {
        // Even a check of 100 is followed by the armour die for this race.
        ScriptedDice dice = script_up_to_armour_check(volume1::elen, 100);
        dice.push(6, armour);
        push_checks_and_size_strength(dice, volume1::elen, 100, 100);
        push_quiet_background(dice);
        const testing::Sheet sheet = sheet_with(volume1::elen, dice);
        EXPECT_EQ(line_starting(sheet.text, "Sait luontaista"),
                  "Sait luontaista panssaria " + std::to_string(armour) + " pojoa!!!");
        EXPECT_EQ(sheet.character.armour_chance, 0);
        EXPECT_EQ(sheet.character.fixed_armour_chance, 100);
        EXPECT_EQ(dice.remaining(), 0u);
    }
}

// One race-only rule, with its draws split into two lists because they fall at different points of
// the script: race_draws before the ZOX chance and the later checks, zox_draws after the size
// strength.
struct ZoxRowCase {
    const char* name;
    const RaceProfile* race;
    Script race_draws;  // the race's own draws, after the armour check
    std::int16_t feature_check;
    std::int16_t zox_extra_check;
    Script zox_draws;  // after the size strength: the extra ZOX die, or Gax's d8
    // The value shown on the extra die, d12 or d8, or 0 when neither is drawn. The row shows it in
    // hundreds, added to the rolled ZOX.
    std::int16_t zox_extra;
    const char* zox_row;
};

void PrintTo(const ZoxRowCase& c, std::ostream* os) { *os << c.name; }

// The race-only rules that show on the ZOX row: the race's own line, and the
// extra ZOX die in hundreds.
const ZoxRowCase zox_row_cases[] = {
    {"CorqWeavesAWebAt25", &volume1::corq, {{100, 25}}, 100, 100, {}, 0,
     "ZOX      : 200\t\t/4\t/4\t/4\tOsaa kutoa verkkoa"},
    {"CorqWeavesNoWebAt26", &volume1::corq, {{100, 26}}, 100, 100, {}, 0, "ZOX      : 200\t\t/4\t/4\t/4\t"},
    {"CorqGetsNoExtraZoxDieAt6", &volume1::corq, {{100, 100}}, 100, 6, {}, 0, "ZOX      : 200\t\t/4\t/4\t/4\t"},
    // The 3d20 chances all show 3; checks of 100 fail, so the chance is raised past 100.
    {"EferqeWithoutFeatureOrArmourAlwaysGetsTheExtraZoxDie", &volume1::eferqe, {{100, 41}}, 100, 100, {{12, 7}}, 7,
     "ZOX      : 1000\t\t\t\t"},
    // With the random feature the chance stays at its 3d20 and a check of 100 fails.
    {"EferqeWithTheFeatureFailsTheZoxCheckAt100", &volume1::eferqe, {{100, 40}}, 3, 100, {}, 0,
     "ZOX      : 300\t\t\t\t\tMolemmat kädet hyviä!"},
    // The bow's bonus is drawn whatever the check, and shown at 50 or less.
    {"FlixShowsTheBowAt50", &volume1::flix, {{100, 50}, {20, 17}}, 100, 100, {}, 0,
     "ZOX      : 300\t\t8 = Pää\t*\t/4\tJouset + 17 %"},
    {"FlixDrawsButHidesTheBowAt51", &volume1::flix, {{100, 51}, {20, 17}}, 100, 100, {}, 0,
     "ZOX      : 300\t\t8 = Pää\t*\t/4\t"},
    {"GaxDrawsAD8WhenTheZoxCheckFails", &volume1::gax, {}, 100, 10, {{8, 8}}, 8, "ZOX      : 1100"},
    {"GaxDrawsTheD12WhenTheZoxCheckPasses", &volume1::gax, {}, 100, 9, {{12, 12}}, 12, "ZOX      : 1500"},
};

// Parameterised over the race-only cases, so that each race's rule runs as a test of its own under
// the case name.
class RaceZoxRow : public ::testing::TestWithParam<ZoxRowCase> {};

// Builds the script around the case's two lists, generates the sheet and compares the whole ZOX
// row. For the Gax case with a failed check, a rolled ZOX of 3 and a d8 showing 8 give 1100; the
// d12 showing 12 gives 1500.
TEST_P(RaceZoxRow, DrawsAndShowsTheRacesRule)
{
    const ZoxRowCase& c = GetParam();
    // The check of 100 brings no armour to the races listed, so the race's own draws come straight
    // after it.
    ScriptedDice dice = script_up_to_armour_check(*c.race, 100);
    for (const ScriptedDice::Draw& d : c.race_draws) dice.push(d.faces, d.value);
    push_checks_and_size_strength(dice, *c.race, c.feature_check, c.zox_extra_check);
    for (const ScriptedDice::Draw& d : c.zox_draws) dice.push(d.faces, d.value);
    push_quiet_background(dice);
    const testing::Sheet sheet = sheet_with(*c.race, dice);
    EXPECT_EQ(line_starting(sheet.text, "ZOX"), c.zox_row);
    // Checked apart from the row, so that a wrong split between the rolled ZOX and the extra die
    // is noticed even when their sum is right.
    EXPECT_EQ(sheet.character.zox_extra, c.zox_extra);
    EXPECT_EQ(dice.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(RaceRules, RaceZoxRow, ::testing::ValuesIn(zox_row_cases),
                         [](const ::testing::TestParamInfo<ZoxRowCase>& info) { return std::string(info.param.name); });

TEST(RaceRules, GornoxPrintsArmourFirstThenTwoFeatures)
{
    // A check of 1 passes and brings the d12. Its 4 is neither raised to 7 nor followed by a
    // second die.
    ScriptedDice dice = script_up_to_armour_check(volume1::gornox, 1);
    dice.push(12, 4);
    // The feature check is 100, yet the sheet still announces two features, so that line does not
    // depend on the check passing. The ZOX check of 19 passes exactly at the chance.
    push_checks_and_size_strength(dice, volume1::gornox, 100, 19);
    dice.push(12, 1);
    push_quiet_background(dice);
    const testing::Sheet sheet = sheet_with(volume1::gornox, dice);
    // The order is the reverse of the Adeveq sheet, where the feature line comes before the armour
    // line. The blank line now stands after the feature line.
    EXPECT_NE(sheet.text.find("\t)\n\nSait luontaista panssaria 4 pojoa!!!\n"
                              "Sait 2 kpl satunnaisia ominaisuuksia!\n\nVOIMA"),
              std::string::npos);
    EXPECT_EQ(sheet.character.zox_extra, 1);  // the chance is 19
    EXPECT_EQ(dice.remaining(), 0u);
}

TEST(RaceRules, QixNeverDrawsTheExtraZoxDie)
{
    ScriptedDice dice = script_up_to_armour_check(volume2::qix, 100);
    // The ZOX check shows 1, the lowest roll there is, and still no d12 follows it in the script.
    push_checks_and_size_strength(dice, volume2::qix, 100, 1);
    push_quiet_background(dice);
    const testing::Sheet sheet = sheet_with(volume2::qix, dice);
    EXPECT_EQ(sheet.character.zox_extra, 0);
    // The second move value is four times the first for this race; the Adeveq sheet shows twice,
    // 24 / 48.
    EXPECT_EQ(sheet.character.move_second, 4 * sheet.character.move);
    EXPECT_EQ(dice.remaining(), 0u);
}

}  // namespace
}  // namespace hahmot
