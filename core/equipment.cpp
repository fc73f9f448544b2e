/*
 * Prints a character's starting equipment while drawing the dice for it. The equipment key picks a
 * table entry, whose kit either prints a fixed text or calls one of the weapon, bow and boat
 * rolls. Those rolls also work on their own, and each takes exactly one draw from the shared dice.
 */
#include "equipment.hpp"

#include <array>
#include <string_view>

namespace hahmot {

namespace {

// The order is the die's order: a roll of 7 picks index 6, "Norm. kirves". The length must match
// the d10 in roll_weapon.
constexpr std::array<std::string_view, 10> weapons{
    "Pieni tikari", "Iso tikari",  "Norm. miekka", "Iso miekka",   "Sotaviikate",
    "Piikkinuija",  "Norm. kirves", "Pistomiekka", "Pitkä keihäs", "Iso kilpi",
};

constexpr std::array<std::string_view, 8> bows{
    "Kevyt pieni jousi", "Raskas pieni jousi", "Kevyt normaali jousi", "Kevyt iso jousi",
    "Raskas iso jousi",  "Kevyt varsijousi",   "Norm. varsijousi",     "Raskas varsijousi",
};

// Boats for a d100 of 1 to 5; each ends so that "Onki" can follow in the list.
constexpr std::array<std::string_view, 5> boats{
    "aika hyvä vene, ", "vene, ", "aika huono vene, ", "huono vene, ", "surkea vene, ",
};

// Says how an entry is printed: text as it stands, while soldier, fisher and hunter draw further
// dice.
enum class Kit { none, text, soldier, fisher, hunter };

// The text is read for Kit::text alone, so the other kits leave it empty.
struct Equipment {
    Kit kit;
    std::string_view text;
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

void roll_weapon(Dice& dice, Console& out) { out.put_text(weapons[dice.roll_die(10) - 1]); }

void roll_bow(Dice& dice, Console& out) { out.put_text(bows[dice.roll_die(8) - 1]); }

void roll_boat(Dice& dice, Console& out)
{
    // A roll of 3 prints "aika huono vene, ", and 6 to 100 print nothing, though the die is drawn
    // all the same.
    const std::int16_t roll = dice.roll_die(100);
    if (roll <= static_cast<std::int16_t>(boats.size())) out.put_text(boats[roll - 1]);
}

void roll_equipment(Character& c, Dice& dice, Console& out)
{
    // Drawn ahead of the key test, so each character uses up this d8 and has the field set, even
    // when the key is out of range and nothing is printed.
    c.experience_roll = dice.roll_die(8);
    if (c.equipment_key < 0 || c.equipment_key >= static_cast<std::int16_t>(equipment_table.size())) return;
    const Equipment& e = equipment_table[c.equipment_key];
    switch (e.kit) {
    case Kit::none: break;
    case Kit::text: out.put_text(e.text); break;
    case Kit::soldier:
        out.put_int(c.experience_roll);
        out.put_text(" 2lk kokemusta ja ");
        roll_weapon(dice, out);
        break;
    case Kit::fisher:
        roll_boat(dice, out);
        out.put_text("Onki");
        break;
    case Kit::hunter: roll_bow(dice, out); break;
    }
}

}  // namespace hahmot
