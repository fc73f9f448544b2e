#pragma once

#include <optional>
#include <ostream>

#include "core/cli/console.hpp"
#include "core/cli/program.hpp"
#include "core/cli/format.hpp"

namespace hahmot {

/// Gather the statistics of race number `race` of the program, or of all
/// its races, and write them in a format: text through the console, the
/// others straight to out.
void write_stats(const Program& program, std::optional<std::size_t> race, Format format, std::ostream& out,
                 Console& console);

}  // namespace hahmot
