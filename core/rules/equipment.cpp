#include "core/rules/equipment.hpp"

namespace hahmot {

std::string_view roll_weapon(Dice& dice) { return weapon_table[dice.roll_die(weapon_die) - 1]; }

std::string_view roll_bow(Dice& dice) { return bow_table[dice.roll_die(bow_die) - 1]; }

std::string_view roll_boat(Dice& dice)
{
    const std::int16_t roll = dice.roll_die(boat_die);
    return roll <= static_cast<std::int16_t>(boat_table.size()) ? boat_table[roll - 1] : std::string_view{};
}

std::string roll_equipment(Character& c, Dice& dice)
{
    c.experience_roll = dice.roll_die(experience_die);
    if (c.equipment_key < 0 || c.equipment_key >= static_cast<std::int16_t>(equipment_table.size())) return {};
    const Equipment& e = equipment_table[c.equipment_key];
    switch (e.kit) {
    case Kit::none: return {};
    case Kit::text: return std::string(e.text);
    case Kit::soldier: return std::to_string(c.experience_roll) + std::string(soldier_experience) + std::string(roll_weapon(dice));
    case Kit::fisher: return std::string(roll_boat(dice)) + std::string(fishing_rod);
    case Kit::hunter: return std::string(roll_bow(dice));
    }
    return {};
}

}  // namespace hahmot
