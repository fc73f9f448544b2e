#pragma once

#include <array>

#include "console/menu.hpp"
#include "console/program.hpp"
#include "core/rules/version.hpp"
#include "volume1/volume.hpp"

namespace hahmot::volume1 {

using Action = MenuEntry::Action;

/// The menu of hahmot-ag: the number typed picks entry number - 1.
inline constexpr std::array<MenuEntry, 15> menu_entries{{
    {"\n 1 = Adeveq\n", Action::race, &adeveq},
    {" 2 = Bez\n", Action::race, &bez},
    {" 3 = Carh\n", Action::race, &carh},
    {" 4 = Cer\n", Action::race, &cer},
    {" 5 = Chrim\n", Action::race, &chrim},
    {" 6 = Corq\n", Action::race, &corq},
    {" 7 = Crops\n", Action::race, &crops},
    {" 8 = Eferqe\n", Action::race, &eferqe},
    {" 9 = Elen\n", Action::race, &elen},
    {"10 = Flix\n", Action::race, &flix},
    {"11 = Gatra\n", Action::race, &gatra},
    {"12 = Gax\n", Action::race, &gax},
    {"13 = Gezziw\n", Action::race, &gezziw},
    {"14 = Gornox\n", Action::race, &gornox},
    {"15 = Quit\n", Action::quit},
}};

inline constexpr Program program{
    .volume = volume,
    .text_layouts = {text_layouts},
    .menu =
        {
            .banner = "Ruvex-hahmonluoja v" HAHMOT_VERSION ", Hahmot A-G\nTekijät: hahmot-työryhmä\n",
            .entries = menu_entries,
            .prompt = "\n\nAnna numero: ",
        },
};

static_assert(lists_volume(program.menu, program.volume));

}  // namespace hahmot::volume1
