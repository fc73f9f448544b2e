#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/character.hpp"
#include "core/rules/fixed_text.hpp"
#include "core/rules/race_profile.hpp"
#include "core/rules/rolled_character.hpp"

namespace hahmot {

/// What a value is: a number, a text, or a yes/no.
enum class ValueKind : std::uint8_t { number, text, yes_no };

/// Where on the sheet a value stands; the writers keep each group together.
enum class Section : std::uint8_t { rolled, derived, hit_locations, life_and_body };

/// Where a value is read from a rolled character.
struct ValueSource {
    enum class From : std::uint8_t { field, long_field, list, rolled, location, text, yes_no };

    From from = From::field;
    CharacterField field = nullptr;                              // From::field
    std::int32_t Character::*long_field = nullptr;               // From::long_field
    const std::int16_t* (*list)(const Character&) = nullptr;     // From::list: the first element
    std::int16_t RolledCharacter::*rolled = nullptr;             // From::rolled
    std::string_view (*text)(const RolledCharacter&) = nullptr;  // From::text
    bool (*yes_no)(const RolledCharacter&) = nullptr;            // From::yes_no
    std::size_t index = 0;  // From::list: the element; From::location: the location in sheet order
};

/// The number a source holds. REQUIRES: a number's source
constexpr std::int32_t read_number(const ValueSource& s, const RolledCharacter& r)
{
    switch (s.from) {
    case ValueSource::From::field: return r.record.*s.field;
    case ValueSource::From::long_field: return r.record.*s.long_field;
    case ValueSource::From::list: return s.list(r.record)[s.index];
    case ValueSource::From::rolled: return r.*s.rolled;
    case ValueSource::From::location: return r.locations.items[s.index].points;
    case ValueSource::From::text:
    case ValueSource::From::yes_no: break;
    }
    return 0;
}

/// How conditions may name a value.
enum class Naming : std::uint8_t {
    none,           // not at all: a text laid out for the sheet, or a hit location's points
    key,            // by its key
    key_and_label,  // by its key and by its one-word label, as the statistics print it
};

/// One value that a character's sheet shows, and everything that every
/// writer, the statistics and conditions know of it.
struct SheetValue {
    FixedText<23> key;      // the JSON key; the elements of a list share it ("success")
    FixedText<23> label{};  // as the sheet labels it: "VOIMA", "Pituus", "ILMA Onn."
    FixedText<15> unit{};  // what the sheet prints after the figure: "cm", "päiväksi"
    FixedText<15> note{};  // what it prints after the unit: the reach's "+ ase", a weapon's length added
    Section section = Section::rolled;
    ValueKind kind = ValueKind::number;
    ValueSource source{};
    Naming naming = Naming::key;
    bool tracked = false;  // a maximum, with a box beside it to keep the current figure in
    bool (*shown_for)(const RaceProfile&) = nullptr;  // the races whose sheets show it; all when empty
    std::vector<std::string> (*texts)() = nullptr;    // a text's every possible value, for the checks
};

namespace sheet_value_rows {

constexpr SheetValue field(FixedText<23> key, FixedText<23> label, CharacterField f, Section section,
                           FixedText<15> unit = {})
{
    return {.key = key, .label = label, .unit = unit, .section = section, .source = {.field = f}};
}

constexpr SheetValue attribute(FixedText<23> key, FixedText<23> label, CharacterField f)
{
    SheetValue v = field(key, label, f, Section::rolled);
    v.naming = Naming::key_and_label;
    return v;
}

constexpr SheetValue figure(FixedText<23> key, FixedText<23> label, std::int16_t RolledCharacter::*member)
{
    return {.key = key,
            .label = label,
            .source = {.from = ValueSource::From::rolled, .rolled = member},
            .naming = Naming::key_and_label};
}

constexpr SheetValue laid_out(FixedText<23> key, FixedText<23> label, std::string_view (*read)(const RolledCharacter&))
{
    return {.key = key,
            .label = label,
            .kind = ValueKind::text,
            .source = {.from = ValueSource::From::text, .text = read},
            .naming = Naming::none};
}

constexpr SheetValue element(FixedText<23> key, FixedText<23> label, const std::int16_t* (*first)(const Character&),
                             std::size_t index)
{
    return {.key = key,
            .label = label,
            .section = Section::derived,
            .source = {.from = ValueSource::From::list, .list = first, .index = index}};
}

constexpr const std::int16_t* success(const Character& c) { return c.success.data(); }
constexpr const std::int16_t* resist(const Character& c) { return c.resist.data(); }

constexpr SheetValue life(FixedText<23> key, FixedText<23> label, CharacterField f, FixedText<15> unit = {})
{
    return field(key, label, f, Section::life_and_body, unit);
}

constexpr SheetValue long_life(FixedText<23> key, FixedText<23> label, std::int32_t Character::*f, FixedText<15> unit)
{
    return {.key = key,
            .label = label,
            .unit = unit,
            .section = Section::life_and_body,
            .source = {.from = ValueSource::From::long_field, .long_field = f}};
}

constexpr SheetValue text(FixedText<23> key, FixedText<23> label, std::string_view (*read)(const RolledCharacter&),
                          std::vector<std::string> (*texts)())
{
    return {.key = key,
            .label = label,
            .section = Section::life_and_body,
            .kind = ValueKind::text,
            .source = {.from = ValueSource::From::text, .text = read},
            .texts = texts};
}

constexpr SheetValue named(SheetValue v)
{
    v.naming = Naming::key_and_label;
    return v;
}

constexpr SheetValue noted(SheetValue v, FixedText<15> note)
{
    v.note = note;
    return v;
}

constexpr SheetValue tracked(SheetValue v)
{
    v.tracked = true;
    return v;
}

std::vector<std::string> profession_texts();
std::vector<std::string> equipment_texts();
std::vector<std::string> weapon_skill_texts();

}  // namespace sheet_value_rows

/// Every value a sheet shows, in the sheet's order section by section. The
/// JSON keys of the record's fields are the record's own (record_fields).
inline constexpr auto sheet_values = [] {
    using namespace sheet_value_rows;
    using R = RolledCharacter;
    using C = Character;
    return std::array{
        figure("voima_total", "VOIMA", &R::voima_total),
        laid_out("damage_bonus", "VOIMA", [](const R& r) { return r.damage_bonus; }),
        attribute("intellect", "ÄLY", &C::intellect),
        laid_out("intellect_pct", "ÄLY", [](const R& r) { return std::string_view(r.intellect_pct); }),
        attribute("air", "ILMA", &C::air),
        attribute("water", "VESI", &C::water),
        attribute("fire", "TULI", &C::fire),
        attribute("earth", "MAA", &C::earth),
        attribute("resistance", "VAST.", &C::resistance),
        attribute("magic", "MAGIA", &C::magic),
        attribute("endurance", "KESTO", &C::endurance),
        attribute("hit_pct", "OS%", &C::hit_pct),
        attribute("dodge_pct", "Vä/To%", &C::dodge_pct),
        attribute("speed", "NOPEUS", &C::speed),
        attribute("size", "KOKO", &C::size),
        attribute("move", "LIIK.NOP.", &C::move),
        figure("zox_figure", "ZOX", &R::zox_figure),
        figure("nox_figure", "NOX", &R::nox_figure),

        tracked(named(field("kk_total", "KK", &C::kk_total, Section::derived))),
        field("intellect_mod", "ÄLY (%)", &C::intellect_mod, Section::derived),
        named(field("carry_kg", "Kan", &C::carry_kg, Section::derived, "Kg")),
        element("success", "ILMA Onn.", &success, 0),
        element("resist", "ILMA Vast.", &resist, 0),
        element("success", "VESI Onn.", &success, 1),
        element("resist", "VESI Vast.", &resist, 1),
        element("success", "TULI Onn.", &success, 2),
        element("resist", "TULI Vast.", &resist, 2),
        element("success", "MAA Onn.", &success, 3),
        element("resist", "MAA Vast.", &resist, 3),
        SheetValue{.key = "move_second",
                   .label = "LIIK.NOP. /",
                   .section = Section::derived,
                   .source = {.field = &C::move_second},
                   .shown_for = &has_move_second},

        SheetValue{.key = "points",
                   .section = Section::hit_locations,
                   .source = {.from = ValueSource::From::location},
                   .naming = Naming::none,
                   .tracked = true},

        text("profession", "Ammatti", [](const R& r) { return r.profession; }, &profession_texts),
        SheetValue{.key = "unemployed",
                   .label = "(työtön)",
                   .section = Section::life_and_body,
                   .kind = ValueKind::yes_no,
                   .source = {.from = ValueSource::From::yes_no, .yes_no = [](const R& r) { return r.unemployed; }}},
        named(life("profession_skill", "Ammattitaito", &C::profession_skill)),
        long_life("food_days", "Ruokaa", &C::food_days, "päiväksi"),
        long_life("food_total_g", "Ruokaa", &C::food_total_g, "g"),
        text("equipment", "Varusteet", [](const R& r) { return std::string_view(r.equipment); }, &equipment_texts),
        life("height_cm", "Pituus", &C::height_cm, "cm"),
        life("weight_kg", "Paino", &C::weight_kg, "Kg"),
        life("eat_g_per_day", "Syö/pvä", &C::eat_g_per_day, "g"),
        life("drink_dl_per_day", "Juo/pvä", &C::drink_dl_per_day, "dl"),
        noted(life("reach_cm", "Ulottuvuus", &C::reach_cm, "cm"), "+ ase"),
        tracked(named(life("spells", "Loitsut", &C::spells))),
        life("literacy_pct", "Lukutaito (%)", &C::literacy_pct),
        life("knowledge_pct", "Yleistieto (%)", &C::knowledge_pct),
        text("weapon_skill", "Asetaidot", [](const R& r) { return std::string_view(r.weapon_skill); },
             &weapon_skill_texts),
    };
}();

/// The row of a key; for a list, of its first element. A key that no row
/// has does not compile.
consteval const SheetValue& sheet_value(std::string_view key)
{
    for (const SheetValue& v : sheet_values) {
        if (v.key.view() == key) return v;
    }
    throw "no sheet value has this key";
}

/// The place of a key's row in sheet_values.
consteval std::size_t sheet_value_index(std::string_view key) { return &sheet_value(key) - sheet_values.data(); }

/// A value's label as the statistics print it: a label that conditions name
/// stands alone, so that it can be written as printed; the others carry
/// their unit, "Pituus (cm)".
inline std::string caption(const SheetValue& v)
{
    std::string text(v.label);
    if (v.naming != Naming::key_and_label && !v.unit.empty()) text.append(" (").append(v.unit).append(")");
    return text;
}

namespace sheet_value_checks {

// The numbers stand section by section; a value's kind and source agree,
// a text that conditions name lists its possible values, and only a list's
// elements share a key.
constexpr bool well_formed()
{
    Section last = Section::rolled;
    for (std::size_t i = 0; i < sheet_values.size(); ++i) {
        const SheetValue& v = sheet_values[i];
        if (v.kind == ValueKind::number) {
            if (v.section < last) return false;
            last = v.section;
        }
        if ((v.kind == ValueKind::text) != (v.source.from == ValueSource::From::text)) return false;
        if ((v.kind == ValueKind::yes_no) != (v.source.from == ValueSource::From::yes_no)) return false;
        if (v.kind == ValueKind::text && v.naming != Naming::none && v.texts == nullptr) return false;
        for (std::size_t j = i + 1; j < sheet_values.size(); ++j) {
            const bool same_list =
                v.source.from == ValueSource::From::list && v.source.list == sheet_values[j].source.list;
            if (v.key.view() == sheet_values[j].key.view() && !same_list) return false;
        }
    }
    return true;
}

}  // namespace sheet_value_checks

static_assert(sheet_value_checks::well_formed());

}  // namespace hahmot
