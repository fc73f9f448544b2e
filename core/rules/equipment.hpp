#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/rules/character.hpp"
#include "core/rules/dice.hpp"
#include "core/rules/fixed_text.hpp"
#include "core/rules/professions.hpp"

namespace hahmot {

/// The faces of the experience die, drawn for every key, and of the dice
/// that pick a weapon, a bow and a boat.
inline constexpr std::int16_t experience_die = 8;
inline constexpr std::int16_t weapon_die = 10;
inline constexpr std::int16_t bow_die = 8;
inline constexpr std::int16_t boat_die = 100;

/// The weapons, by the d10 from 1 up.
inline constexpr std::array<FixedText<15>, weapon_die> weapon_table{
    "Pieni tikari", "Iso tikari",  "Norm. miekka", "Iso miekka",   "Sotaviikate",
    "Piikkinuija",  "Norm. kirves", "Pistomiekka", "Pitkä keihäs", "Iso kilpi",
};

/// The bows, by the d8 from 1 up.
inline constexpr std::array<FixedText<23>, bow_die> bow_table{
    "Kevyt pieni jousi", "Raskas pieni jousi", "Kevyt normaali jousi", "Kevyt iso jousi",
    "Raskas iso jousi",  "Kevyt varsijousi",   "Norm. varsijousi",     "Raskas varsijousi",
};

/// The boats, by the d100 from 1 up; a higher roll gives none. Each ends so
/// that "Onki" can follow in the list.
inline constexpr std::array<FixedText<23>, 5> boat_table{
    "aika hyvä vene, ", "vene, ", "aika huono vene, ", "huono vene, ", "surkea vene, ",
};

/// What a soldier's experience is written between: "3 2lk kokemusta ja Iso kilpi".
inline constexpr std::string_view soldier_experience = " 2lk kokemusta ja ";

/// What a fisher gets after the boat, if any.
inline constexpr std::string_view fishing_rod = "Onki";

/// What an equipment key gives: nothing, its own text, the experience and a
/// weapon, a boat and a rod, or a bow.
enum class Kit { none, text, soldier, fisher, hunter };

/// One row of the equipment table.
struct Equipment {
    Kit kit;
    FixedText<39> text;  // for Kit::text only
};

/// The equipment table, indexed by equipment key.
inline constexpr std::array<Equipment, 15> equipment_table{{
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

/// Whether no item of a die's table is left empty.
template <std::size_t Capacity, std::size_t N>
constexpr bool is_well_formed(const std::array<FixedText<Capacity>, N>& items)
{
    for (const FixedText<Capacity>& item : items) {
        if (item.empty()) return false;
    }
    return N > 0;
}

/// Whether boats, by the d100, each end in ", " for "Onki" to follow, and
/// leave some rolls without a boat.
constexpr bool boats_are_well_formed(std::span<const FixedText<23>> boats)
{
    for (const FixedText<23>& boat : boats) {
        // empty() first: g++ cannot read the view of a text left out of the table
        // at compile time.
        if (boat.empty() || boat.view().size() <= 2 || !boat.view().ends_with(", ")) return false;
    }
    return !boats.empty() && boats.size() < boat_die;
}

/// Whether every equipment row has a text exactly when its kit is a text,
/// and every profession's key picks a row.
constexpr bool is_well_formed(std::span<const Equipment> rows, std::span<const Profession> professions)
{
    for (const Equipment& row : rows) {
        if (row.text.empty() == (row.kit == Kit::text)) return false;
    }
    for (const Profession& p : professions) {
        if (p.equipment_key < 0 || static_cast<std::size_t>(p.equipment_key) >= rows.size()) return false;
    }
    return true;
}

static_assert(is_well_formed(weapon_table));
static_assert(is_well_formed(bow_table));
static_assert(boats_are_well_formed(boat_table));
static_assert(is_well_formed(equipment_table, profession_table));

/// Roll the experience die and the starting equipment of the character's
/// equipment key, rolling a weapon, bow or boat where it has one; returns
/// the equipment's text, empty for a key with none.
std::string roll_equipment(Character& c, Dice& dice);

/// Draw a d10 and return the weapon it picks.
std::string_view roll_weapon(Dice& dice);

/// Draw a d8 and return the bow it picks.
std::string_view roll_bow(Dice& dice);

/// Draw a d100 and return the boat it picks; most rolls give no boat (empty).
std::string_view roll_boat(Dice& dice);

}  // namespace hahmot
