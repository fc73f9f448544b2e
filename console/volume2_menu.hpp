#pragma once

#include <array>

#include "console/menu.hpp"
#include "console/console_volume.hpp"
#include "core/rules/version.hpp"
#include "volume1/volume.hpp"
#include "volume2/volume.hpp"
#include "console/thanks.hpp"

namespace hahmot::volume2 {

using Action = MenuEntry::Action;

/// The menu of hahmot-ho: its races, then thanks and quit; the number typed picks
/// entry number - 1.
inline constexpr auto menu_entries =
    race_menu(races, std::to_array<MenuEntry>({{"Kiitokset & Quit", Action::thanks}, {"Quit", Action::quit}}));

/// The volume whose races hahmot-ho names as another program's.
inline constexpr std::array<const Volume*, 1> other_volumes{&volume1::volume};

inline constexpr ConsoleVolume console_volume{
    .volume = volume,
    .text_layouts = {text_layouts},
    .menu =
        {
            .banner = "Ruvex-hahmonluoja v" HAHMOT_VERSION ", Hahmot H-Ö\nTekijät: hahmot-työryhmä\n\n",
            .entries = menu_entries,
            .prompt = "\n\n\nAnna numero: ",
            .show_thanks = show_thanks,
        },
    .other_volumes = other_volumes,
};

}  // namespace hahmot::volume2
