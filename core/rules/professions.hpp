#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/rules/character.hpp"
#include "core/rules/dice.hpp"
#include "core/rules/dice_formula.hpp"
#include "core/rules/fixed_text.hpp"

namespace hahmot {

/// What a profession adds to the character besides its equipment.
enum class Gain { none, zox_bonus, nox_bonus, food_days };

/// One row of the profession table, picked by a d100.
struct Profession {
    std::int16_t roll_min;
    std::int16_t roll_max;
    FixedText<31> name;
    std::int16_t literacy_base;
    std::int16_t knowledge_base_illiterate;
    std::int16_t knowledge_base_literate;
    Gain gain;
    Formula amount;           // drawn for the gain
    std::int16_t multiplier;  // the amount is multiplied by this
    std::int16_t equipment_key;
};

/// The profession table, in d100 order.
std::span<const Profession> professions();

/// The profession a d100 picks. REQUIRES: 1 <= roll <= 100
const Profession& profession_for(std::int16_t roll);

/// The trade a character rolled, as the ILMA row names it.
struct ProfessionOutcome {
    std::string_view name;
    bool unemployed;  // printed as " (työtön)"
};

/// Roll the former life: profession, literacy, general knowledge, what the
/// trade adds to ZOX, NOX and food, its equipment key and unemployment.
ProfessionOutcome roll_profession(Character& c, Dice& dice);

}  // namespace hahmot
