#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/rules/character.hpp"
#include "core/rules/fixed_text.hpp"

namespace hahmot {

/// A 16-bit field of the record and its name, as documents key it.
struct NamedField {
    FixedText<31> name;
    CharacterField field;
};

/// A 32-bit field of the record and its name.
struct NamedLongField {
    FixedText<31> name;
    std::int32_t Character::*field;
};

/// An array field of the record and its name.
template <std::size_t N>
struct NamedArrayField {
    FixedText<31> name;
    std::array<std::int16_t, N> Character::*field;
};

/// The 16-bit fields of the record in declaration order, so that a document
/// lists the record as the code declares it. The armour fields keep the keys
/// the documents have always had: "armor_chance", ...
inline constexpr std::array<NamedField, 55> record_fields{{
    {"strength", &Character::strength},
    {"intellect", &Character::intellect},
    {"air", &Character::air},
    {"water", &Character::water},
    {"fire", &Character::fire},
    {"earth", &Character::earth},
    {"resistance", &Character::resistance},
    {"magic", &Character::magic},
    {"endurance", &Character::endurance},
    {"hit_pct", &Character::hit_pct},
    {"dodge_pct", &Character::dodge_pct},
    {"speed", &Character::speed},
    {"size", &Character::size},
    {"move", &Character::move},
    {"zox", &Character::zox},
    {"nox", &Character::nox},
    {"feature_chance", &Character::feature_chance},
    {"armor_chance", &Character::armour_chance},
    {"armor_check", &Character::armour_check},
    {"zox_extra_chance", &Character::zox_extra_chance},
    {"feature_check", &Character::feature_check},
    {"zox_extra_check", &Character::zox_extra_check},
    {"armor_roll_a", &Character::armour_roll_a},
    {"armor_roll_b", &Character::armour_roll_b},
    {"zox_extra", &Character::zox_extra},
    {"size_strength", &Character::size_strength},
    {"move_second", &Character::move_second},
    {"fixed_armor_chance", &Character::fixed_armour_chance},
    {"web_check", &Character::web_check},
    {"ambidexter_check", &Character::ambidexter_check},
    {"bow_check", &Character::bow_check},
    {"bow_bonus", &Character::bow_bonus},
    {"intellect_mod", &Character::intellect_mod},
    {"kk_total", &Character::kk_total},
    {"carry_kg", &Character::carry_kg},
    {"height_cm", &Character::height_cm},
    {"weight_kg", &Character::weight_kg},
    {"eat_g_per_day", &Character::eat_g_per_day},
    {"drink_dl_per_day", &Character::drink_dl_per_day},
    {"reach_cm", &Character::reach_cm},
    {"spells", &Character::spells},
    {"profession_roll", &Character::profession_roll},
    {"profession_skill", &Character::profession_skill},
    {"unemployment_roll", &Character::unemployment_roll},
    {"zox_bonus", &Character::zox_bonus},
    {"nox_bonus", &Character::nox_bonus},
    {"literacy_threshold", &Character::literacy_threshold},
    {"literacy_roll", &Character::literacy_roll},
    {"literacy_pct", &Character::literacy_pct},
    {"knowledge_roll", &Character::knowledge_roll},
    {"knowledge_base_illiterate", &Character::knowledge_base_illiterate},
    {"knowledge_base_literate", &Character::knowledge_base_literate},
    {"knowledge_pct", &Character::knowledge_pct},
    {"equipment_key", &Character::equipment_key},
    {"experience_roll", &Character::experience_roll},
}};

inline constexpr std::array<NamedLongField, 3> record_long_fields{{
    {"food_days", &Character::food_days},
    {"food_total_g", &Character::food_total_g},
    {"seed_time", &Character::seed_time},
}};

inline constexpr NamedArrayField<4> record_success{"success", &Character::success};
inline constexpr NamedArrayField<4> record_resist{"resist", &Character::resist};
inline constexpr NamedArrayField<12> record_location_points{"location_points", &Character::location_points};

/// Whether a key is the name of one of the record's fields.
constexpr bool is_record_key(std::string_view key)
{
    for (const NamedField& f : record_fields) {
        if (f.name.view() == key) return true;
    }
    for (const NamedLongField& f : record_long_fields) {
        if (f.name.view() == key) return true;
    }
    return key == record_success.name.view() || key == record_resist.name.view() ||
           key == record_location_points.name.view();
}

namespace record_checks {

// Converts to the type of any member, so that Character{m, m, ...} with n of
// these compiles exactly when the record has at least n members.
struct AnyMember {
    template <typename T>
    constexpr operator T() const;  // only named in unevaluated contexts
};

template <typename T, typename... Members>
constexpr std::size_t member_count(Members... members)
{
    if constexpr (requires { T{members..., AnyMember{}}; }) {
        return member_count<T>(members..., AnyMember{});
    } else {
        return sizeof...(Members);
    }
}

template <typename Table>
constexpr bool all_different(const Table& table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            if (table[i].field == table[j].field || table[i].name.view() == table[j].name.view()) return false;
        }
    }
    return true;
}

}  // namespace record_checks

// Each field is named once, and every member of the record has a name: a
// member added without one makes the count differ, so it cannot drop out of
// the documents unseen.
static_assert(record_checks::all_different(record_fields) && record_checks::all_different(record_long_fields));
static_assert(record_checks::member_count<Character>() == record_fields.size() + record_long_fields.size() + 3,
              "every member of Character is named in record_fields, record_long_fields or an array field");

}  // namespace hahmot
