#pragma once

#include <string_view>

#include "core/sheet/text_stream.hpp"
#include "core/stats/stats.hpp"

namespace hahmot {

/// Write statistics as aligned tables with the sheet's labels, each figure
/// with a small histogram: block characters in UTF-8, '#' in code page 437.
void write_stats_text(const StatsReport& report, std::string_view program, std::string_view version, TextStream& out);

}  // namespace hahmot
