#pragma once

#include <optional>
#include <ostream>

#include "console/console.hpp"
#include "console/format.hpp"
#include "console/run.hpp"
#include "core/stats/stats.hpp"

namespace hahmot {

/// Gather the statistics of race number `race` of the program, or of all
/// its races, over the characters the filter keeps, and write them in a
/// format: text through the console, the others straight to out. Writes
/// nothing and returns false when a filter keeps no character at all.
bool write_stats(const ConsoleVolume& console_volume, std::optional<std::size_t> race, const CharacterFilter& filter,
                 Format format, std::ostream& out, Console& console);

}  // namespace hahmot
