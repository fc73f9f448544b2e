#pragma once

#include "console/run.hpp"

namespace hahmot {

/// Run a program on the real terminal, clock and locale.
int entry_point(const ConsoleVolume& console_volume, int argc, char** argv);

}  // namespace hahmot
