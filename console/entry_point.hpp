#pragma once

#include "console/program.hpp"

namespace hahmot {

/// Run a program on the real terminal, clock and locale.
int entry_point(const Program& program, int argc, char** argv);

}  // namespace hahmot
