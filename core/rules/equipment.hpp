#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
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

/// The MAA row's right-hand text: a key's own text, the soldier's
/// experience and weapon, the fisher's boat and rod, or the hunter's bow.
using EquipmentText = FixedText<std::max({decltype(Equipment::text)::capacity,
                                          decimal_width(experience_die) + soldier_experience.size() +
                                              decltype(weapon_table)::value_type::capacity,
                                          decltype(boat_table)::value_type::capacity + fishing_rod.size(),
                                          decltype(bow_table)::value_type::capacity})>;

/// Where each kit's texts start among every equipment text: none first, then
/// the keys' own texts in key order, the soldier's by experience and then
/// weapon, the fisher's by boat and then without one, the hunter's by bow.
struct EquipmentRows {
    std::array<std::size_t, equipment_table.size()> of_key{};  // a Kit::text key's row
    std::size_t soldier = 0;
    std::size_t fisher = 0;
    std::size_t hunter = 0;
    std::size_t count = 0;
};

inline constexpr EquipmentRows equipment_rows = [] {
    EquipmentRows rows;
    std::size_t row = 1;
    for (std::size_t key = 0; key < equipment_table.size(); ++key) {
        if (equipment_table[key].kit == Kit::text) rows.of_key[key] = row++;
    }
    rows.soldier = row;
    rows.fisher = rows.soldier + experience_die * weapon_die;
    rows.hunter = rows.fisher + boat_table.size() + 1;
    rows.count = rows.hunter + bow_die;
    return rows;
}();

/// Every text the MAA row can show, each once, in the order of
/// equipment_rows. A character's text is a view of its row, and statistics
/// count by row.
inline constexpr std::array<EquipmentText, equipment_rows.count> every_equipment_text = [] {
    std::array<EquipmentText, equipment_rows.count> texts{};
    for (std::size_t key = 0; key < equipment_table.size(); ++key) {
        if (equipment_table[key].kit == Kit::text) texts[equipment_rows.of_key[key]].append(equipment_table[key].text);
    }
    std::size_t row = equipment_rows.soldier;
    for (int experience = 1; experience <= experience_die; ++experience) {
        for (const FixedText<15>& weapon : weapon_table) {
            texts[row++].append_number(experience).append(soldier_experience).append(weapon);
        }
    }
    for (const FixedText<23>& boat : boat_table) texts[row++].append(boat).append(fishing_rod);
    texts[row++].append(fishing_rod);
    for (const FixedText<23>& bow : bow_table) texts[row++].append(bow);
    return texts;
}();

static_assert(texts_differ(every_equipment_text));

/// Roll the experience die and the starting equipment of the character's
/// equipment key, rolling a weapon, bow or boat where it has one; returns
/// the row of every_equipment_text of the equipment's text, 0 (empty) for a key
/// with none.
std::size_t roll_equipment(Character& c, Dice& dice);

/// Draw a d10 and return the index in weapon_table of the weapon it picks.
std::size_t roll_weapon(Dice& dice);

/// Draw a d8 and return the index in bow_table of the bow it picks.
std::size_t roll_bow(Dice& dice);

/// Draw a d100 and return the index in boat_table of the boat it picks;
/// most rolls give no boat: boat_table.size().
std::size_t roll_boat(Dice& dice);

}  // namespace hahmot
