/*
 * Turns die rolls into row numbers of every_equipment_text, so the arithmetic must follow the
 * layout in equipment_rows.
 */
#include "core/rules/equipment.hpp"

namespace hahmot {

std::size_t roll_weapon(Dice& dice) { return static_cast<std::size_t>(dice.roll_die(weapon_die) - 1); }

std::size_t roll_bow(Dice& dice) { return static_cast<std::size_t>(dice.roll_die(bow_die) - 1); }

std::size_t roll_boat(Dice& dice)
{
    const auto roll = static_cast<std::size_t>(dice.roll_die(boat_die));
    // Rolls 1 to 5 pick boats 0 to 4; 6 to 100 give 5, the row with the rod alone.
    return roll <= boat_table.size() ? roll - 1 : boat_table.size();
}

std::size_t roll_equipment(Character& c, Dice& dice)
{
    // Drawn before the key is checked, so even an out-of-range key uses one die.
    c.experience_roll = dice.roll_die(experience_die);
    if (c.equipment_key < 0 || c.equipment_key >= static_cast<std::int16_t>(equipment_table.size())) return 0;
    const auto key = static_cast<std::size_t>(c.equipment_key);
    switch (equipment_table[key].kit) {
    case Kit::none: return 0;
    case Kit::text: return equipment_rows.of_key[key];
    case Kit::soldier:
        // Experience 3 and weapon roll 10 give soldier + 2 * 10 + 9.
        return equipment_rows.soldier + static_cast<std::size_t>(c.experience_roll - 1) * weapon_die + roll_weapon(dice);
    case Kit::fisher: return equipment_rows.fisher + roll_boat(dice);
    case Kit::hunter: return equipment_rows.hunter + roll_bow(dice);
    }
    return 0;
}

}  // namespace hahmot
