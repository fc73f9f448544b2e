#pragma once

#include <span>

#include "console/menu.hpp"
#include "core/rules/volume.hpp"
#include "core/sheet/text_layout.hpp"

namespace hahmot {

/// A volume as a console program shows it: its races, their sheets' text
/// layouts and its menu.
struct ConsoleVolume {
    Volume volume;
    TextLayouts text_layouts;
    Menu menu;
    std::span<const Volume* const> other_volumes{};  // whose races --race names as theirs
};

}  // namespace hahmot
