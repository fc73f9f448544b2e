#pragma once

#include <array>

#include "console/menu.hpp"
#include "console/console_volume.hpp"
#include "core/rules/version.hpp"
#include "volume1/volume.hpp"
#include "volume2/volume.hpp"

namespace hahmot::volume1 {

using Action = MenuEntry::Action;

/// The menu of hahmot-ag: its races, then quit; the number typed picks entry number - 1.
inline constexpr auto menu_entries = race_menu(races, std::to_array<MenuEntry>({{"Quit", Action::quit}}));

/// The volume whose races hahmot-ag names as another program's.
inline constexpr std::array<const Volume*, 1> other_volumes{&volume2::volume};

inline constexpr ConsoleVolume console_volume{
    .volume = volume,
    .text_layouts = {text_layouts},
    .menu =
        {
            .banner = "Ruvex-hahmonluoja v" HAHMOT_VERSION ", Hahmot A-G\nTekijät: hahmot-työryhmä\n",
            .entries = menu_entries,
            .prompt = "\n\nAnna numero: ",
        },
    .other_volumes = other_volumes,
};

}  // namespace hahmot::volume1
