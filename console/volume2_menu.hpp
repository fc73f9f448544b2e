#pragma once

#include <array>

#include "console/menu.hpp"
#include "console/console_volume.hpp"
#include "volume1/volume.hpp"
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

/// The volume whose races hahmot-ho names as another program's.
inline constexpr std::array<const Volume*, 1> other_volumes{&volume1::volume};

inline constexpr ConsoleVolume console_volume{
    .volume = volume,
    .text_layouts = {text_layouts},
    .menu =
        {
            .banner = "Ruvex-hahmonluoja v1.20, Hahmot H-Ö\nTekijät: hahmot-työryhmä\n\n",
            .entries = menu_entries,
            .prompt = "\n\n\nAnna numero: ",
            .show_thanks = show_thanks,
        },
    .other_volumes = other_volumes,
};

static_assert(lists_volume(console_volume.menu, console_volume.volume));

}  // namespace hahmot::volume2
