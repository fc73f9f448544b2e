#include "core/rules/equipment.hpp"

#include <array>
#include <string_view>

#include "core/rules/fixed_text.hpp"

namespace hahmot {

namespace {

constexpr std::array<FixedText<15>, 10> weapons{
    "Pieni tikari", "Iso tikari",  "Norm. miekka", "Iso miekka",   "Sotaviikate",
    "Piikkinuija",  "Norm. kirves", "Pistomiekka", "Pitkä keihäs", "Iso kilpi",
};

constexpr std::array<FixedText<23>, 8> bows{
    "Kevyt pieni jousi", "Raskas pieni jousi", "Kevyt normaali jousi", "Kevyt iso jousi",
    "Raskas iso jousi",  "Kevyt varsijousi",   "Norm. varsijousi",     "Raskas varsijousi",
};

// Boats for a d100 of 1 to 5; each ends so that "Onki" can follow in the list.
constexpr std::array<FixedText<23>, 5> boats{
    "aika hyvä vene, ", "vene, ", "aika huono vene, ", "huono vene, ", "surkea vene, ",
};

enum class Kit { none, text, soldier, fisher, hunter };

struct Equipment {
    Kit kit;
    FixedText<39> text;
};

// Indexed by equipment key.
constexpr std::array<Equipment, 15> equipment_table{{
    {Kit::none, ""},
    {Kit::text, "Pieni tikari"},
    {Kit::text, "Iso tikari"},
    {Kit::text, "Hakku ja lyhty"},
    {Kit::text, "Norm. miekka ja tiirikat"},
    {Kit::text, "Valitse itsellesi ilmainen ase!"},
    {Kit::soldier, ""},
    {Kit::text, "Vaatteidentekovälineet"},
    {Kit::text, "Kirjurin välineet"},
    {Kit::fisher, ""},
    {Kit::hunter, ""},
    {Kit::text, "10 ensiapu boxia ja yrttejä"},
    {Kit::text, "Teurastus veitsi"},
    {Kit::text, "Baskeri, taiteilijan välineet"},
    {Kit::soldier, ""},
}};

}  // namespace

std::string_view roll_weapon(Dice& dice) { return weapons[dice.roll_die(10) - 1]; }

std::string_view roll_bow(Dice& dice) { return bows[dice.roll_die(8) - 1]; }

std::string_view roll_boat(Dice& dice)
{
    const std::int16_t roll = dice.roll_die(100);
    return roll <= static_cast<std::int16_t>(boats.size()) ? boats[roll - 1] : std::string_view{};
}

std::string roll_equipment(Character& c, Dice& dice)
{
    c.experience_roll = dice.roll_die(8);
    if (c.equipment_key < 0 || c.equipment_key >= static_cast<std::int16_t>(equipment_table.size())) return {};
    const Equipment& e = equipment_table[c.equipment_key];
    switch (e.kit) {
    case Kit::none: return {};
    case Kit::text: return std::string(e.text);
    case Kit::soldier: return std::to_string(c.experience_roll) + " 2lk kokemusta ja " + std::string(roll_weapon(dice));
    case Kit::fisher: return std::string(roll_boat(dice)) + "Onki";
    case Kit::hunter: return std::string(roll_bow(dice));
    }
    return {};
}

}  // namespace hahmot
