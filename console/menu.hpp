#pragma once

#include <array>
#include <cstddef>
#include <istream>
#include <span>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "core/rules/race_profile.hpp"

namespace hahmot {

/// What a menu number selects.
struct MenuEntry {
    enum class Action { race, thanks, quit };

    std::string_view label;  // after its number: "Adeveq", "Quit"
    Action action{};
    const RaceProfile* race = nullptr;  // for Action::race
};

/// A menu's entries: a volume's races in its order, each under its name,
/// then the other entries.
template <std::size_t Races, std::size_t Others>
constexpr std::array<MenuEntry, Races + Others> race_menu(const std::array<const RaceProfile*, Races>& races,
                                                          const std::array<MenuEntry, Others>& others)
{
    std::array<MenuEntry, Races + Others> entries{};
    for (std::size_t i = 0; i < Races; ++i) entries[i] = {races[i]->name.view(), MenuEntry::Action::race, races[i]};
    for (std::size_t i = 0; i < Others; ++i) entries[Races + i] = others[i];
    return entries;
}

/// An entry's line on the menu, its number right-aligned: " 1 = Adeveq\n".
std::string menu_line(std::size_t number, const MenuEntry& entry);

/// A program's banner, menu and prompt.
struct Menu {
    std::string_view banner;  // printed before the line end that closes it
    std::span<const MenuEntry> entries;  // entry i is selected by the number i + 1
    std::string_view prompt;
    void (*show_thanks)(Console&) = nullptr;  // for Action::thanks
};

/// The outcome of reading a number at the prompt.
struct ReadResult {
    enum class Kind { number, not_a_number, end_of_input, read_error };

    Kind kind;
    long value = 0;  // for Kind::number; clamped to +-100000 so out-of-range stays out of range
    std::string error{};  // for Kind::read_error: why the input could not be read
};

/// Read one whole number: skip blanks and line ends, take an optional sign and
/// decimal digits, and leave what follows unread. Text that is not a number
/// is discarded up to the end of its line. A failing input is a read error,
/// never an exception.
ReadResult read_number(std::istream& in);

/// What the user chose at the menu.
struct MenuChoice {
    enum class Kind { entry, end_of_input, read_error };

    Kind kind;
    const MenuEntry* entry = nullptr;  // for Kind::entry
    std::string error{};               // for Kind::read_error
};

/// Show the menu until a number is typed that is on it, and return its entry.
MenuChoice choose_from_menu(const Menu& menu, std::istream& in, Console& out);

/// The line that says goodbye.
inline constexpr std::string_view goodbye_line = "Käytit juuri Ruvex-hahmonluojaa.\n";

}  // namespace hahmot
