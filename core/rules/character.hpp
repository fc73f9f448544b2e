#pragma once

#include <array>
#include <cstdint>

namespace hahmot {

/// The record of the character being generated. Every field starts at zero
/// and a field that no rule of the race sets is printed as 0.
struct Character {
    // Rolled attributes, in the order they are drawn.
    std::int16_t strength = 0;
    std::int16_t intellect = 0;
    std::int16_t air = 0;
    std::int16_t water = 0;
    std::int16_t fire = 0;
    std::int16_t earth = 0;
    std::int16_t resistance = 0;
    std::int16_t magic = 0;
    std::int16_t endurance = 0;
    std::int16_t hit_pct = 0;
    std::int16_t dodge_pct = 0;
    std::int16_t speed = 0;
    std::int16_t size = 0;
    std::int16_t move = 0;
    std::int16_t zox = 0;
    std::int16_t nox = 0;

    // Chances, checks, natural armour and extras of the roll phase.
    std::int16_t feature_chance = 0;
    std::int16_t armour_chance = 0;
    std::int16_t armour_check = 0;
    std::int16_t zox_extra_chance = 0;
    std::int16_t feature_check = 0;
    std::int16_t zox_extra_check = 0;
    std::int16_t armour_roll_a = 0;
    std::int16_t armour_roll_b = 0;
    std::int16_t zox_extra = 0;
    std::int16_t size_strength = 0;
    std::int16_t move_second = 0;

    // Fields that only some races set.
    std::int16_t fixed_armour_chance = 0;
    std::int16_t web_check = 0;
    std::int16_t ambidexter_check = 0;
    std::int16_t bow_check = 0;
    std::int16_t bow_bonus = 0;

    // Derived values; elements in the order air, water, fire, earth.
    std::int16_t intellect_mod = 0;
    std::array<std::int16_t, 4> success{};
    std::array<std::int16_t, 4> resist{};
    std::int16_t kk_total = 0;
    std::int16_t carry_kg = 0;

    // Body figures.
    std::int16_t height_cm = 0;
    std::int16_t weight_kg = 0;
    std::int16_t eat_g_per_day = 0;
    std::int16_t drink_dl_per_day = 0;
    std::int16_t reach_cm = 0;
    std::int16_t spells = 0;

    // Former life.
    std::int16_t profession_roll = 0;
    std::int16_t profession_skill = 0;
    std::int32_t food_days = 0;
    std::int32_t food_total_g = 0;
    std::int16_t unemployment_roll = 0;
    std::int16_t zox_bonus = 0;
    std::int16_t nox_bonus = 0;
    std::int16_t literacy_threshold = 0;
    std::int16_t literacy_roll = 0;
    std::int16_t literacy_pct = 0;
    std::int16_t knowledge_roll = 0;
    std::int16_t knowledge_base_illiterate = 0;
    std::int16_t knowledge_base_literate = 0;
    std::int16_t knowledge_pct = 0;
    std::int16_t equipment_key = 0;
    std::int16_t experience_roll = 0;

    /// Hit-location points, written by the race's body plan.
    std::array<std::int16_t, 12> location_points{};

    /// The clock reading the dice were seeded from, in whole seconds.
    std::int32_t seed_time = 0;
};

/// A named 16-bit field of the record, as race data refers to it.
using CharacterField = std::int16_t Character::*;

}  // namespace hahmot
