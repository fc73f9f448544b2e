#pragma once

#include <ostream>
#include <string_view>

#include "core/stats/stats.hpp"

namespace hahmot {

/// Write statistics as one JSON document: per race, every figure's smallest
/// and largest value, mean, median and the count of characters of each value,
/// and every line's count and share. Always UTF-8.
void write_stats_json(const StatsReport& report, std::string_view program, std::string_view version,
                      std::ostream& out);

/// The version of the statistics document's shape; it changes only when a key's meaning does.
inline constexpr int stats_format_version = 1;

}  // namespace hahmot
