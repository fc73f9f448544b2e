#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/stats/stats.hpp"

namespace hahmot {

/// A number with a decimal point, whatever the locale, as SVG and CSS need it: "16.51".
std::string decimal_point(double value, int places);

/// A number with a decimal comma, as Finnish writes it: "16,51".
std::string decimal_comma(double value, int places);

/// A share of characters in percent with two decimals: "39,06 %".
std::string percent_text(std::uint32_t count, std::uint32_t total);

/// One bar of a histogram: the characters whose value lies from first to last.
struct Bar {
    std::int32_t first;
    std::int32_t last;
    std::uint32_t count;
};

/// The bars of a distribution from its smallest to its largest value: one a
/// value that can occur (values a common step apart, such as heights of
/// 16 × size + 90, give no empty bars between them), or, when there are more
/// than max_bars such values, bars of a round width (1, 2 or 5 times a power
/// of ten) that start at its multiples, at most max_bars of them.
/// REQUIRES: values.total() > 0, max_bars > 0
std::vector<Bar> histogram_bars(const Distribution& values, std::size_t max_bars);

/// The largest count of the bars.
std::uint32_t tallest(const std::vector<Bar>& bars);

/// The range a bar covers: "7" or "40..49".
std::string bar_range(const Bar& bar);

}  // namespace hahmot
