#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/rules/body_plan.hpp"
#include "core/rules/character.hpp"
#include "core/rules/dice_formula.hpp"
#include "core/rules/fixed_text.hpp"

namespace hahmot {

/// One item of a race-only line: a text, or the value of a record field.
struct LineItem {
    enum class Kind : std::uint8_t { end, text, field };

    Kind kind = Kind::end;
    FixedText<27> text{};
    CharacterField field = nullptr;

    constexpr LineItem() = default;
    // Implicit, so that a line reads like its table: {"Jouset + ", field(&Character::bow_bonus), " %"}.
    template <std::size_t N>
    consteval LineItem(const char (&t)[N]) : kind(Kind::text), text(t)
    {
    }
};

/// The value of a record field, such as Character::bow_bonus.
constexpr LineItem field(CharacterField f)
{
    LineItem item;
    item.kind = LineItem::Kind::field;
    item.field = f;
    return item;
}

/// Items printed one after another; unused places stay Kind::end.
using LineItems = std::array<LineItem, 3>;

/// A hit location as the race's table names it: its face or faces of the
/// location die, its name, and the slot of Character::location_points that
/// holds its maximum.
struct HitLocationRow {
    FixedText<7> roll;       // "8", "3-5"
    FixedText<23> name;      // without the vital mark: "Pää", "Leiju (*)"
    LocationSlot slot{};
    bool vital = false;      // the sheet marks it "*"
    std::int8_t parts = 1;   // a group ("3-5 = Kädet 1/2/3") has a maximum for each part
};

/// A race's hit locations, in the order of the location die's faces.
using HitLocationRows = FixedList<HitLocationRow, 9>;

/// A test on a record field, or no test at all (the default).
struct Condition {
    CharacterField field = nullptr;
    std::int16_t at_most = 0;

    constexpr bool holds(const Character& c) const { return field == nullptr || c.*field <= at_most; }
};

/// Holds for every character.
inline constexpr Condition always{};

/// Holds when the field's value is at most the limit.
constexpr Condition when_at_most(CharacterField f, std::int16_t limit) { return {f, limit}; }

/// A line only the race's sheets show, when its condition holds.
struct RaceLine {
    Condition when;
    LineItems items;
};

/// A race's own roll into a field of its own, drawn right after the armour check.
struct RaceRoll {
    CharacterField field = nullptr;
    Formula formula{};
};

/// How natural armour is rolled once the armour check has passed.
struct ArmourRule {
    std::int16_t die;
    bool three_counts_as_seven;  // on either die
    bool twelve_brings_second_die;
};

inline constexpr ArmourRule standard_armour{12, true, true};

/// The strength that size adds: one die per point of size, or the size itself.
struct SizeStrengthRule {
    std::int16_t die = 0;  // 0: size_strength = size, no draw
    std::int16_t largest_size = 10;
};

/// What the two notices under the header say, and which comes first.
struct Notices {
    bool armour_first = false;
    FixedText<40> feature_line;
    FixedText<15> armour_tail;  // after the points
};

/// What the natural-armour line says before its points.
inline constexpr std::string_view armour_notice_lead = "Sait luontaista panssaria ";

inline constexpr Notices standard_notices{false, "Sait satunnaisen ominaisuuden!!!", " pojoa!!!"};

/// k × size + c.
struct Linear {
    std::int16_t k;
    std::int16_t c;

    constexpr std::int16_t of(std::int16_t size) const { return static_cast<std::int16_t>(k * size + c); }
};

/// The formulas of the sixteen rolled attributes, in draw order.
struct AttributeRolls {
    Formula strength;
    Formula intellect;
    Formula air;
    Formula water;
    Formula fire;
    Formula earth;
    Formula resistance;
    Formula magic;
    Formula endurance;
    Formula hit_pct;
    Formula dodge_pct;
    Formula speed;
    Formula size;
    Formula move;
    Formula zox;
    Formula nox;
};

/// Everything by which one race's character and sheet differ from another's.
struct RaceProfile {
    FixedText<15> name;
    AttributeRolls rolls;
    Formula feature_chance;
    Formula armour_chance;
    // A fixed chance goes to fixed_armour_chance instead; armour_chance is not rolled.
    std::optional<std::int16_t> fixed_armour_chance{};
    std::int16_t move_second_factor = 0;  // 0: no second movement figure
    std::array<RaceRoll, 2> race_rolls{};
    ArmourRule armour = standard_armour;
    Formula zox_extra_chance;
    // Added to the ZOX-extra chance of a character with neither a random
    // feature nor natural armour.
    std::int16_t plain_zox_chance_raise = 0;
    SizeStrengthRule size_strength;
    std::int16_t zox_extra_fallback_die = 0;  // drawn when the ZOX-extra check fails; 0: none
    BodyPlan body_plan;
    Notices notices = standard_notices;
    Linear eat;
    Linear height;
    Linear weight;
    Linear drink;
    FixedText<7> location_die;  // "d8"
    HitLocationRows hit_locations;
    FixedList<RaceLine, 2> race_lines{};
};

/// Whether the race has a second movement figure, which its sheets show after the first.
constexpr bool has_move_second(const RaceProfile& race) { return race.move_second_factor != 0; }

/// Whether every hit location's maximum is in a slot the race's body plan writes.
constexpr bool locations_use_written_slots(const RaceProfile& race)
{
    for (const HitLocationRow& location : race.hit_locations) {
        if (!writes_slot(race.body_plan, location.slot)) return false;
    }
    return true;
}

namespace race_checks {

// The faces "8" or "3-5" of a location's roll as first and last; false when malformed.
constexpr bool read_faces(std::string_view roll, int& first, int& last)
{
    int* number = &first;
    first = last = 0;
    bool digits = false;
    for (const char ch : roll) {
        if (ch >= '0' && ch <= '9') {
            *number = *number * 10 + (ch - '0');
            digits = true;
        } else if (ch == '-' && number == &first && digits) {
            number = &last;
            digits = false;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    if (number == &first) last = first;
    return first <= last;
}

}  // namespace race_checks

/// Whether the hit locations take every face of the location die once, in
/// order, and a group has one part a face.
constexpr bool locations_cover_die(const RaceProfile& race)
{
    const std::string_view die = race.location_die.view();
    int faces = 0;
    int unused = 0;
    if (die.size() < 2 || die[0] != 'd' || !race_checks::read_faces(die.substr(1), faces, unused)) return false;
    int next = 1;
    for (const HitLocationRow& location : race.hit_locations) {
        int first = 0;
        int last = 0;
        if (!race_checks::read_faces(location.roll.view(), first, last) || first != next) return false;
        if (location.parts != 1 && location.parts != last - first + 1) return false;
        next = last + 1;
    }
    return next == faces + 1;
}

/// Whether every size the race can roll is one its size-strength rule covers.
constexpr bool size_strength_covers_sizes(const RaceProfile& race)
{
    return race.rolls.size.min() >= 1 && race.rolls.size.max() <= race.size_strength.largest_size;
}

}  // namespace hahmot
