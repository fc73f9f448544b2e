#pragma once

#include <array>

#include "console/menu.hpp"
#include "console/program.hpp"
#include "core/rules/version.hpp"
#include "volume2/volume.hpp"
#include "console/thanks.hpp"

namespace hahmot::volume2 {

using Action = MenuEntry::Action;

/// The menu of hahmot-ho: the number typed picks entry number - 1.
inline constexpr std::array<MenuEntry, 13> menu_entries{{
    {"\n 1 = Morstos\n", Action::race, &morstos},
    {" 2 = Ocif\n", Action::race, &ocif},
    {" 3 = Ortox\n", Action::race, &ortox},
    {" 4 = Qix\n", Action::race, &qix},
    {" 5 = Rogs\n", Action::race, &rogs},
    {" 6 = Slort\n", Action::race, &slort},
    {" 7 = Tyrek\n", Action::race, &tyrek},
    {" 8 = Tyrq\n", Action::race, &tyrq},
    {" 9 = Xiga\n", Action::race, &xiga},
    {"10 = Xuljaf\n", Action::race, &xuljaf},
    {"11 = Zoc\n", Action::race, &zoc},
    {"12 = Kiitokset & Quit\n", Action::thanks},
    {"13 = Quit\n", Action::quit},
}};

inline constexpr Program program{
    .volume = volume,
    .text_layouts = {text_layouts},
    .menu =
        {
            .banner = "Ruvex-hahmonluoja v" HAHMOT_VERSION ", Hahmot H-Ö\nTekijät: hahmot-työryhmä\n\n",
            .entries = menu_entries,
            .prompt = "\n\n\nAnna numero: ",
            .show_thanks = show_thanks,
        },
};

static_assert(lists_volume(program.menu, program.volume));

}  // namespace hahmot::volume2
