/*
 * Makes one character and prints its sheet in two passes over the same Character and Dice. The
 * first pass rolls the attributes, armour, feature and zox extras into the record. The second
 * works out derived values row by row as it prints them, and still draws dice for the profession,
 * its skill, the equipment and the weapon skill. Since one seeded sequence feeds both passes, the
 * order of the draws is part of the result: moving, adding or dropping one changes what follows
 * for the same seed.
 */
#include "generation.hpp"

#include "derived_values.hpp"
#include "equipment.hpp"
#include "modifier_tables.hpp"
#include "professions.hpp"
#include "weapon_skills.hpp"

namespace hahmot {

namespace {

// Reads what roll_phase stored, so it is meaningful only after the chance has been set there. A
// race's fixed chance takes the place of the rolled one.
std::int16_t armour_chance_in_force(const RaceProfile& race, const Character& c)
{
    return race.fixed_armor_chance ? c.fixed_armor_chance : c.armor_chance;
}

// The assignments stand in draw order, so sorting them differently would give another character
// for the same seed.
void roll_attributes(const AttributeRolls& rolls, Character& c, Dice& dice)
{
    c.strength = roll(rolls.strength, dice);
    c.intellect = roll(rolls.intellect, dice);
    c.air = roll(rolls.air, dice);
    c.water = roll(rolls.water, dice);
    c.fire = roll(rolls.fire, dice);
    c.earth = roll(rolls.earth, dice);
    c.resistance = roll(rolls.resistance, dice);
    c.magic = roll(rolls.magic, dice);
    c.endurance = roll(rolls.endurance, dice);
    c.hit_pct = roll(rolls.hit_pct, dice);
    c.dodge_pct = roll(rolls.dodge_pct, dice);
    c.speed = roll(rolls.speed, dice);
    c.size = roll(rolls.size, dice);
    c.move = roll(rolls.move, dice);
    c.zox = roll(rolls.zox, dice);
    c.nox = roll(rolls.nox, dice);
}

// With both flags set, a roll of 12 followed by a 3 gives 12 and 7, which print_notices shows as
// 19. A second 12 brings no third die. Without a second die armor_roll_b is left as it was, so the
// record must arrive with it at zero for the sum to hold.
void roll_natural_armour(const ArmourRule& rule, Character& c, Dice& dice)
{
    c.armor_roll_a = dice.roll_die(rule.die);
    if (rule.three_counts_as_seven && c.armor_roll_a == 3) c.armor_roll_a = 7;
    if (rule.twelve_brings_second_die && c.armor_roll_a == 12) {
        c.armor_roll_b = dice.roll_die(rule.die);
        if (rule.three_counts_as_seven && c.armor_roll_b == 3) c.armor_roll_b = 7;
    }
}

// A size outside 1 to largest_size gives 0 without drawing. A die of 0 means the size itself is
// the result, again without a draw. Otherwise one die is drawn per point of size, so size 3 with a
// d6 takes three draws and gives 3 to 18.
std::int16_t roll_size_strength(const SizeStrengthRule& rule, std::int16_t size, Dice& dice)
{
    if (size < 1 || size > rule.largest_size) return 0;
    if (rule.die == 0) return size;
    int sum = 0;
    for (int i = 0; i < size; ++i) sum += dice.roll_die(rule.die);
    return static_cast<std::int16_t>(sum);
}

void roll_phase(const RaceProfile& race, Character& c, Dice& dice)
{
    roll_attributes(race.rolls, c, dice);
    c.feature_chance = roll(race.feature_chance, dice);
    // A fixed chance is copied without touching the dice, and armor_chance then stays as it was.
    if (race.fixed_armor_chance) {
        c.fixed_armor_chance = *race.fixed_armor_chance;
    } else {
        c.armor_chance = roll(race.armor_chance, dice);
    }
    c.armor_check = dice.roll_die(100);

    // Needs c.move, rolled above. A factor of 0 means the race has no second move, and the field
    // is left alone.
    if (race.move_second_factor != 0) c.move_second = static_cast<std::int16_t>(c.move * race.move_second_factor);
    for (const RaceRoll& own : race.race_rolls) {
        // A null field marks an unused slot, which must not draw.
        if (own.field != nullptr) c.*own.field = roll(own.formula, dice);
    }

    // Checks succeed at or below the chance: with a chance of 20, a roll of 20 brings armour and
    // 21 does not. The armour dice are drawn only on success, which shifts the later draws.
    const bool has_armour = c.armor_check <= armour_chance_in_force(race, c);
    if (has_armour) roll_natural_armour(race.armour, c, dice);

    c.zox_extra_chance = roll(race.zox_extra_chance, dice);
    c.feature_check = dice.roll_die(100);
    c.zox_extra_check = dice.roll_die(100);
    c.size_strength = roll_size_strength(race.size_strength, c.size, dice);

    const bool has_feature = c.feature_check <= c.feature_chance;
    // Has to come before the comparison below. With a chance of 10 raised by 5, a check of 14
    // succeeds for a character with neither feature nor armour and fails for others.
    if (!has_feature && !has_armour) {
        c.zox_extra_chance = static_cast<std::int16_t>(c.zox_extra_chance + race.plain_zox_chance_raise);
    }
    if (c.zox_extra_check <= c.zox_extra_chance) {
        c.zox_extra = dice.roll_die(12);
    } else if (race.zox_extra_fallback_die != 0) {
        // Reached when the check fails. With a fallback die of 0 nothing is drawn and zox_extra
        // keeps the value it came in with.
        c.zox_extra = dice.roll_die(race.zox_extra_fallback_die);
    }
}

void print_cell(const Cell& cell, const Character& c, Console& out)
{
    for (const CellItem& item : cell) {
        switch (item.kind) {
        // An end item stops the cell early, so cells shorter than their array need one after their
        // last item.
        case CellItem::Kind::end: return;
        case CellItem::Kind::text: out.put_text(item.text); break;
        case CellItem::Kind::slot: out.put_int(c.location_points[item.slot]); break;
        case CellItem::Kind::field: out.put_int(c.*item.field); break;
        }
    }
}

// Repeats the comparisons of roll_phase instead of reading stored results, so a change to either
// rule must be made in both places. The race decides which line comes first.
void print_notices(const RaceProfile& race, const Character& c, Console& out)
{
    const auto feature_line = [&] {
        if (c.feature_check > c.feature_chance) return;
        out.put_text(race.notices.feature_line);
        out.end_line();
    };
    const auto armour_line = [&] {
        if (c.armor_check > armour_chance_in_force(race, c)) return;
        out.put_text("Sait luontaista panssaria ");
        out.put_int(static_cast<std::int16_t>(c.armor_roll_a + c.armor_roll_b));
        out.put_text(race.notices.armour_tail);
        out.end_line();
    };
    if (race.notices.armour_first) {
        armour_line();
        feature_line();
    } else {
        feature_line();
        armour_line();
    }
}

// An element row up to the tab before its right-hand column.
void print_element_row(std::string_view label, std::int16_t value, std::size_t element, const Character& c,
                       Console& out)
{
    out.put_text(label);
    out.put_int(value);
    out.put_text("\t\t");
    // The index ties a row to its columns: 0 for ILMA, 1 for VESI, 2 for TULI and 3 for MAA.
    out.put_int(c.success[element]);
    out.put_text("\t");
    out.put_int(c.resist[element]);
    out.put_text("\t");
}

// A hit-location row up to its right-hand column.
void print_location_row(std::string_view label, std::int16_t value, const Cell& cell, const Character& c,
                        Console& out)
{
    out.put_text(label);
    out.put_int(value);
    print_cell(cell, c, out);
}

// Printing, calculation and dice are interleaved here, so rows cannot be reordered freely: some
// print values set by an earlier row, and four of the steps draw dice.
void print_phase(const RaceProfile& race, Character& c, Dice& dice, Console& out)
{
    const LocationCells& cells = race.cells;
    out.put_text(race.header_text);
    print_notices(race, c, out);
    compute_element_columns(c);

    out.put_text("VOIMA    : ");
    out.put_int(voima_total(c));
    out.put_text("\t");
    print_damage_bonus(c, out);
    out.put_text("             \t         KK    /");
    print_kk_total(c, out);
    apply_body_plan(c, *race.body_plan);
    out.end_line();

    out.put_text("ÄLY      : ");
    out.put_int(c.intellect);
    out.put_text("\t");
    print_intellect_pct(c, out);
    out.put_text(race.kan_lead);
    print_carry(c, out);
    out.put_text(" Kg");
    out.end_line();

    out.put_text("          \t\tOnn.  Vast.");
    out.end_line();

    print_element_row("ILMA     : ", c.air, 0, c, out);
    out.put_text("Ammatti: ");
    // Draws first among the dice of this pass, ahead of the skill, the equipment and the weapon
    // skill.
    roll_profession(c, dice, out);
    out.end_line();

    print_element_row("VESI     : ", c.water, 1, c, out);
    c.profession_skill = dice.roll_die(100);
    out.put_text("Ammattitaito ");
    out.put_int(c.profession_skill);
    out.end_line();

    print_element_row("TULI     : ", c.fire, 2, c, out);
    out.put_text("Ruokaa ");
    out.put_long(c.food_days);
    out.put_text(" päiväksi ");
    // Stored here and printed again in the KESTO row. The total is kept in 32 bits because 30 days
    // at 1500 g already make 45000, more than 16 signed bits hold.
    c.eat_g_per_day = race.eat.of(c.size);
    c.food_total_g = c.food_days * c.eat_g_per_day;
    out.put_long(c.food_total_g);
    out.put_text(" g");
    out.end_line();

    print_element_row("MAA      : ", c.earth, 3, c, out);
    roll_equipment(c, dice, out);
    out.end_line();

    out.put_text("\nVAST.    : ");
    out.put_int(c.resistance);
    out.put_text(race.die_text);
    c.height_cm = race.height.of(c.size);
    out.put_text("Pituus ");
    out.put_int(c.height_cm);
    out.put_text(" cm");
    out.end_line();

    print_location_row("MAGIA    : ", c.magic, cells.magia, c, out);
    c.weight_kg = race.weight.of(c.size);
    out.put_text("Paino ");
    out.put_int(c.weight_kg);
    out.put_text(" Kg");
    out.end_line();

    print_location_row("KESTO    : ", c.endurance, cells.kesto, c, out);
    out.put_text("Syö/pvä ");
    out.put_int(c.eat_g_per_day);
    out.put_text(" g");
    out.end_line();

    print_location_row("OS%      : ", c.hit_pct, cells.os, c, out);
    c.drink_dl_per_day = race.drink.of(c.size);
    out.put_text("Juo/pvä ");
    out.put_int(c.drink_dl_per_day);
    out.put_text(" dl");
    out.end_line();

    print_location_row("Vä/To%   : ", c.dodge_pct, cells.va_to, c, out);
    // Builds on the height set in the VAST. row: 170 cm gives a reach of 220 cm.
    c.reach_cm = static_cast<std::int16_t>(c.height_cm + 50);
    out.put_text("Ulottuvuus ");
    out.put_int(c.reach_cm);
    out.put_text(" cm + ase");
    out.end_line();

    print_location_row("NOPEUS   : ", c.speed, cells.nopeus, c, out);
    // Integer division drops the remainder: magic 12, resistance 10 and intellect 14 give 12 + 10
    // + 2 = 24.
    c.spells = static_cast<std::int16_t>(c.magic + c.resistance + c.intellect / 5);
    out.put_text("Loitsut     /");
    out.put_int(c.spells);
    out.end_line();

    print_location_row("KOKO     : ", c.size, cells.koko, c, out);
    out.put_text("Lukutaito (%) ");
    out.put_int(c.literacy_pct);
    out.end_line();

    print_location_row("LIIK.NOP.: ", c.move, cells.liik_nop, c, out);
    out.put_text("Yleistieto (%) ");
    out.put_int(c.knowledge_pct);
    out.end_line();

    // Zox and its extra count in hundreds and the bonus in ones, so 3, 4 and 50 print as 750.
    print_location_row("ZOX      : ", static_cast<std::int16_t>(c.zox * 100 + c.zox_extra * 100 + c.zox_bonus),
                       cells.zox, c, out);
    for (const ZoxRowExtra& extra : race.zox_row_extras) {
        // Extras follow the row's own cell on the same line, in the race's order, and only where
        // their condition holds.
        if (extra.when.holds(c)) print_cell(extra.items, c, out);
    }
    out.end_line();

    print_location_row("NOX      : ", static_cast<std::int16_t>(c.nox + c.nox_bonus), cells.nox, c, out);
    roll_weapon_skill(dice, out);
}

}  // namespace

void generate_character(const RaceProfile& race, Character& c, Dice& dice, Console& out, const Clock& clock)
{
    out.clear_screen();
    c.seed_time = static_cast<std::int32_t>(clock());
    // Seeding must precede the first roll. Only the low 16 bits count, so clock readings 65536
    // seconds apart start the same dice sequence.
    dice.seed_dice(static_cast<std::uint16_t>(c.seed_time & 0xFFFF));
    roll_phase(race, c, dice);
    print_phase(race, c, dice, out);
}

}  // namespace hahmot
