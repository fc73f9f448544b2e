#pragma once

#include <cstdint>
#include <istream>
#include <span>
#include <string_view>

#include "console.hpp"
#include "generation.hpp"
#include "race_profile.hpp"

namespace hahmot {

/// What a menu number selects.
struct MenuEntry {
    enum class Action { race, thanks, quit };

    std::string_view line;  // printed exactly as it stands
    Action action;
    const RaceProfile* race = nullptr;  // for Action::race
};

/// A program's banner, menu and prompt.
struct Menu {
    std::string_view banner;  // printed before the line end that closes it
    std::span<const MenuEntry> entries;  // entry i is selected by the number i + 1
    std::string_view prompt;
    void (*show_thanks)(Console&) = nullptr;  // for Action::thanks
};

/// The outcome of reading a number at the prompt.
struct ReadResult {
    enum class Kind { number, not_a_number, end_of_input };

    Kind kind;
    long value = 0;  // for Kind::number; clamped to +-100000 so out-of-range stays out of range
};

/// Read one whole number: skip blanks and line ends, take an optional sign and
/// decimal digits, and leave what follows unread. Text that is not a number
/// is discarded up to the end of its line.
ReadResult read_number(std::istream& in);

/// What became of the menu.
enum class MenuOutcome { done, end_of_input };

/// Show the menu until a number is chosen that is on it, then act on it.
/// Everything a race needs to generate its character comes with the call.
MenuOutcome show_menu(const Menu& menu, std::istream& in, Console& out, Dice& dice, const Clock& clock);

/// The line that says goodbye.
inline constexpr std::string_view goodbye_line = "Käytit juuri Ruvex-hahmonluojaa.\n";

}  // namespace hahmot
