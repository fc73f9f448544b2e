#pragma once

#include <ostream>
#include <string_view>

#include "core/stats/stats.hpp"

namespace hahmot {

/// Write statistics as one self-contained, printable HTML page (A4, black on
/// white, no script, nothing fetched): the tables of the text form with an
/// inline SVG bar chart a figure. Always UTF-8.
void write_stats_html(const StatsReport& report, std::string_view program, std::string_view version,
                      std::ostream& out);

}  // namespace hahmot
