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

/// One item of a sheet cell: a text, a hit-location slot or a record field.
struct CellItem {
    enum class Kind : std::uint8_t { end, text, slot, field };

    Kind kind = Kind::end;
    FixedText<27> text{};
    std::int8_t slot = 0;
    CharacterField field = nullptr;

    constexpr CellItem() = default;
    // Implicit, so that a cell reads like its table: {"\t\t1 = Jalka\t/", slot(5), "\t"}.
    template <std::size_t N>
    consteval CellItem(const char (&t)[N]) : kind(Kind::text), text(t)
    {
    }
};

/// The points of hit-location slot k.
constexpr CellItem slot(int k)
{
    CellItem item;
    item.kind = CellItem::Kind::slot;
    item.slot = static_cast<std::int8_t>(k);
    return item;
}

/// The value of a record field, such as Character::move_second.
constexpr CellItem field(CharacterField f)
{
    CellItem item;
    item.kind = CellItem::Kind::field;
    item.field = f;
    return item;
}

/// Items printed one after another; unused places stay Kind::end.
using Cell = std::array<CellItem, 7>;

/// The hit-location column of the rows MAGIA to NOX.
struct LocationCells {
    Cell magia;
    Cell kesto;
    Cell os;
    Cell va_to;
    Cell nopeus;
    Cell koko;
    Cell liik_nop;
    Cell zox;
    Cell nox;
};

/// The cell of a row that carries no hit location.
inline constexpr Cell no_location{"\t\t\t\t\t"};

/// A test on a record field, or no test at all (the default).
struct Condition {
    CharacterField field = nullptr;
    std::int16_t at_most = 0;

    constexpr bool holds(const Character& c) const { return field == nullptr || c.*field <= at_most; }
};

/// Holds when the field's value is at most the limit.
constexpr Condition when_at_most(CharacterField f, std::int16_t limit) { return {f, limit}; }

/// Items printed on the ZOX row after its cell, when their condition holds.
struct ZoxRowExtra {
    Condition when;
    Cell items;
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

/// The two notice lines under the header.
struct Notices {
    bool armour_first = false;
    FixedText<40> feature_line;  // a line end follows it
    FixedText<15> armour_tail;   // after the points; a line end follows it
};

/// What the natural-armour line says before its points.
inline constexpr std::string_view armour_notice_lead = "Sait luontaista panssaria ";

inline constexpr Notices standard_notices{false, "Sait satunnaisen ominaisuuden!!!", " pojoa!!!\n"};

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

/// The two texts that lead the Kan figure on the ÄLY row.
using KanLead = FixedText<19>;
inline constexpr KanLead kan_after_spaces = "          \t\t\t Kan ";
inline constexpr KanLead kan_after_tabs = "\t\t\t\t Kan ";

/// Everything by which one race's character and sheet differ from another's.
struct RaceProfile {
    FixedText<15> name;
    FixedText<39> header_text;
    AttributeRolls rolls;
    Formula feature_chance;
    Formula armor_chance;
    // A fixed chance goes to fixed_armor_chance instead; armor_chance is not rolled.
    std::optional<std::int16_t> fixed_armor_chance{};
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
    KanLead kan_lead;
    Linear eat;
    Linear height;
    Linear weight;
    Linear drink;
    FixedText<15> die_text;
    LocationCells cells;
    std::array<ZoxRowExtra, 2> zox_row_extras{};
};

/// Whether every slot the race's cells print is one its body plan writes.
constexpr bool prints_only_written_slots(const RaceProfile& race)
{
    const LocationCells& l = race.cells;
    const std::array<const Cell*, 9> cells{&l.magia, &l.kesto, &l.os,       &l.va_to, &l.nopeus,
                                           &l.koko,  &l.liik_nop, &l.zox, &l.nox};
    for (const Cell* cell : cells) {
        for (const CellItem& item : *cell) {
            if (item.kind == CellItem::Kind::slot && !writes_slot(race.body_plan, item.slot)) return false;
        }
    }
    return true;
}

/// Whether every size the race can roll is one its size-strength rule covers.
constexpr bool size_strength_covers_sizes(const RaceProfile& race)
{
    return race.rolls.size.min() >= 1 && race.rolls.size.max() <= race.size_strength.largest_size;
}

}  // namespace hahmot
