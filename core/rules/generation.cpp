/*
 * Turns a race profile and a clock reading into a finished character sheet in two passes over one
 * dice stream. The roll phase fills the raw record, then complete derives figures and texts from
 * it and draws a few more dice for the former life. Each draw takes the next number of the seeded
 * stream, so adding, dropping or moving one shifts the results after it for the same seed. The
 * templates take the dice type as a parameter, which lets the public overloads share one body.
 */
#include "core/rules/generation.hpp"

#include <algorithm>
#include <limits>

#include "core/rules/derived_values.hpp"
#include "core/rules/equipment.hpp"
#include "core/rules/hit_locations.hpp"
#include "core/rules/modifier_tables.hpp"
#include "core/rules/professions.hpp"
#include "core/rules/weapon_skills.hpp"

namespace hahmot {

namespace {

// Whether the checks of the roll phase won a random feature and natural armour.
struct Luck {
    bool random_feature;
    bool natural_armour;
};

template <typename D>
void roll_attributes(const AttributeRolls& rolls, Character& c, D& dice)
{
    // These assignments run in draw order, so swapping two lines gives a different character for
    // the same seed.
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

template <typename D>
void roll_natural_armour(const ArmourRule& rule, Character& c, D& dice)
{
    c.armour_roll_a = dice.roll_die(rule.die);
    if (rule.three_counts_as_seven && c.armour_roll_a == 3) c.armour_roll_a = 7;
    // Only the first die can bring a second: with standard armour a 12 and then a 3 are stored as
    // 12 and 7, and a second 12 brings no third die.
    if (rule.twelve_brings_second_die && c.armour_roll_a == 12) {
        c.armour_roll_b = dice.roll_die(rule.die);
        if (rule.three_counts_as_seven && c.armour_roll_b == 3) c.armour_roll_b = 7;
    }
}

template <typename D>
std::int16_t roll_size_strength(const SizeStrengthRule& rule, std::int16_t size, D& dice)
{
    // A size the rule does not cover adds no strength and draws nothing.
    if (size < 1 || size > rule.largest_size) return 0;
    if (rule.die == 0) return size;
    int sum = 0;
    // The number of draws equals the size, so size also decides where in the stream the following
    // rolls fall.
    for (int i = 0; i < size; ++i) sum += dice.roll_die(rule.die);
    return static_cast<std::int16_t>(sum);
}

template <typename D>
Luck roll_phase(const RaceProfile& race, Character& c, D& dice)
{
    roll_attributes(race.rolls, c, dice);
    c.feature_chance = roll(race.feature_chance, dice);
    if (race.fixed_armour_chance) {
        c.fixed_armour_chance = *race.fixed_armour_chance;
    } else {
        c.armour_chance = roll(race.armour_chance, dice);
    }
    c.armour_check = dice.roll_die(100);

    // Needs the move rolled above and draws nothing itself: a move of 6 with a factor of 2 gives
    // 12.
    if (has_move_second(race)) c.move_second = static_cast<std::int16_t>(c.move * race.move_second_factor);
    for (const RaceRoll& own : race.race_rolls) {
        if (own.field != nullptr) c.*own.field = roll(own.formula, dice);
    }

    const std::int16_t armour_chance = race.fixed_armour_chance ? c.fixed_armour_chance : c.armour_chance;
    // A check equal to the chance still passes: with a chance of 20, a 20 wins armour and a 21
    // does not.
    const bool has_armour = c.armour_check <= armour_chance;
    if (has_armour) roll_natural_armour(race.armour, c, dice);

    c.zox_extra_chance = roll(race.zox_extra_chance, dice);
    c.feature_check = dice.roll_die(100);
    c.zox_extra_check = dice.roll_die(100);
    c.size_strength = roll_size_strength(race.size_strength, c.size, dice);

    const bool has_feature = c.feature_check <= c.feature_chance;
    // The raise comes before the comparison below. With a chance of 10 and a raise of 15, a check
    // of 20 fails for a character with armour but passes for a plain one.
    if (!has_feature && !has_armour) {
        c.zox_extra_chance = static_cast<std::int16_t>(c.zox_extra_chance + race.plain_zox_chance_raise);
    }
    if (c.zox_extra_check <= c.zox_extra_chance) {
        c.zox_extra = dice.roll_die(12);
    } else if (race.zox_extra_fallback_die != 0) {
        c.zox_extra = dice.roll_die(race.zox_extra_fallback_die);
    }
    return {has_feature, has_armour};
}

// The rows of the texts a character takes from tables, as the character holds them.
using Row = std::uint8_t;
// A row is an index, so 256 rows still fit in 8 bits, the last being 255. The sum is done in int
// and does not wrap.
static_assert(every_equipment_text.size() <= std::numeric_limits<Row>::max() + 1);
static_assert(every_weapon_skill_text.size() <= std::numeric_limits<Row>::max() + 1);

// A race-only line's text, its fields' values in place.
RaceLineText line_text(const LineItems& items, const Character& c)
{
    RaceLineText text;
    for (const LineItem& item : items) {
        switch (item.kind) {
        case LineItem::Kind::end: return text;
        case LineItem::Kind::text: text.append(item.text); break;
        case LineItem::Kind::field: text.append_number(c.*item.field); break;
        }
    }
    // Reached when all three places are filled and no end item stops the loop.
    return text;
}

void add_notices(const RaceProfile& race, Luck luck, RolledCharacter& r)
{
    const Character& c = r.record;
    r.random_feature = luck.random_feature;
    r.natural_armour = luck.natural_armour;
    // Stays 0 without armour, as neither die was rolled; rolls of 12 and 7 give 19 points.
    r.armour_points = static_cast<std::int16_t>(c.armour_roll_a + c.armour_roll_b);
    // Each text is built only when shown: most sheets show neither.
    const auto add_feature = [&] {
        if (r.random_feature) {
            Notice& notice = r.notices[r.notice_count++];
            notice.kind = Notice::Kind::random_feature;
            notice.text.append(race.notices.feature_line);
        }
    };
    const auto add_armour = [&] {
        if (r.natural_armour) {
            Notice& notice = r.notices[r.notice_count++];
            notice.kind = Notice::Kind::natural_armour;
            notice.text.append(armour_notice_lead).append_number(r.armour_points).append(race.notices.armour_tail);
        }
    };
    if (race.notices.armour_first) {
        add_armour();
        add_feature();
    } else {
        add_feature();
        add_armour();
    }
}

// Everything the sheet works out after the roll phase, in the order in which
// the sheet shows it, so the former life's dice fall as the rows reach them.
template <typename D>
void complete(const RaceProfile& race, Luck luck, RolledCharacter& r, D& dice)
{
    Character& c = r.record;
    add_notices(race, luck, r);
    r.has_move_second = has_move_second(race);
    compute_element_columns(c);

    r.voima_total = voima_total(c);
    // Strength 10 with a size strength of 5 makes a total of 15, which falls in the 15 to 18 band
    // and reads "(+d6)".
    r.damage_bonus = damage_bonus_text(r.voima_total);
    compute_kk_total(c);
    apply_body_plan(c, race.body_plan);
    r.intellect_pct = intellect_pct_text(c.intellect);
    compute_carry(c);

    const ProfessionOutcome trade = roll_profession(c, dice);
    r.profession = trade.name;
    r.unemployed = trade.unemployed;
    c.profession_skill = dice.roll_die(100);
    c.eat_g_per_day = race.eat.of(c.size);
    // Must follow roll_profession, which sets the days of food and halves them for the unemployed.
    // Six days at 500 g a day make 3000 g.
    c.food_total_g = c.food_days * c.eat_g_per_day;
    r.equipment_row = static_cast<Row>(roll_equipment(c, dice));
    r.equipment = every_equipment_text[r.equipment_row];

    c.height_cm = race.height.of(c.size);
    c.weight_kg = race.weight.of(c.size);
    c.drink_dl_per_day = race.drink.of(c.size);
    c.reach_cm = static_cast<std::int16_t>(c.height_cm + 50);
    // The division drops the remainder: magic 10, resistance 8 and intellect 23 give 22 spells.
    c.spells = static_cast<std::int16_t>(c.magic + c.resistance + c.intellect / 5);

    // Rolled zox and its extra count in hundreds, the trade's bonus in ones: 3, 4 and 25 give 725.
    r.zox_figure = static_cast<std::int16_t>(c.zox * 100 + c.zox_extra * 100 + c.zox_bonus);
    for (std::size_t i = 0; i < race.race_lines.size(); ++i) {
        const RaceLine& line = race.race_lines[i];
        // Fields are copied into the text here, so those a line prints must be final by now. The
        // index i is kept because skipped lines leave no gap in the list.
        if (line.when.holds(c)) r.race_lines[r.race_line_count++] = {i, line_text(line.items, c)};
    }
    r.nox_figure = static_cast<std::int16_t>(c.nox + c.nox_bonus);
    r.weapon_skill_row = static_cast<Row>(roll_weapon_skill(dice));
    r.weapon_skill = every_weapon_skill_text[r.weapon_skill_row];

    for (std::size_t i = 0; i < r.locations.count; ++i) {
        HitLocation& location = r.locations.items[i];
        // Maxima are looked up by slot, not by position, so locations that share a slot show the
        // same figure.
        location.points = c.location_points[index_of(location.slot)];
    }
}

template <typename D>
RolledCharacter generate(const RaceProfile& race, const HitLocationList& layout, std::int32_t seed_time, D& dice)
{
    RolledCharacter r;
    // The result keeps a pointer to the profile, so the profile must outlive it.
    r.race = &race;
    r.record.seed_time = seed_time;
    // Readings 65536 apart share a seed, so 1 and 65537 give the same rolls for one race.
    r.seed = static_cast<std::uint16_t>(seed_time & 0xFFFF);
    // Only the race's locations: the rest of the list stays as made, empty.
    std::copy_n(layout.items.begin(), layout.count, r.locations.items.begin());
    r.locations.count = layout.count;
    dice.seed_dice(r.seed);
    const Luck luck = roll_phase(race, r.record, dice);
    complete(race, luck, r, dice);
    return r;
}

}  // namespace

RolledCharacter generate_character(const RaceProfile& race, std::int32_t seed_time, Dice& dice)
{
    return generate_character(race, hit_location_list(race), seed_time, dice);
}

RolledCharacter generate_character(const RaceProfile& race, const HitLocationList& layout, std::int32_t seed_time,
                                   Dice& dice)
{
    return generate(race, layout, seed_time, dice);
}

// The layout must come from the same race, since its slots are read against the points of that
// race's body plan.
RolledCharacter generate_character(const RaceProfile& race, const HitLocationList& layout, std::int32_t seed_time,
                                   LcgDice& dice)
{
    return generate(race, layout, seed_time, dice);
}

}  // namespace hahmot
