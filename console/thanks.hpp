#pragma once

#include "console/console.hpp"

namespace hahmot::volume2 {

/// Clear the screen, thank the game's people and say goodbye.
void show_thanks(Console& out);

}  // namespace hahmot::volume2
