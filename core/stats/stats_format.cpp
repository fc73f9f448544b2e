/*
 * Makes the texts and histogram bars that the HTML and plain-text writers share, so that both
 * round, head and group figures alike. The number texts build on one another: a percentage is a
 * comma number, which is a point number with its point replaced. Bars are laid out first with zero
 * counts and then filled by index.
 */
#include "core/stats/stats_format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>

namespace hahmot {

std::string decimal_point(double value, int places)
{
    // to_chars writes a decimal point whatever the locale.
    std::array<char, 32> text{};
    char* end = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, places).ptr;
    return std::string(text.data(), end);
}

std::string decimal_comma(double value, int places)
{
    std::string text = decimal_point(value, places);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string percent_text(std::uint32_t count, std::uint32_t total)
{
    // A total of zero gives 0,00 % instead of a division by zero. The factor 100.0 makes the
    // division real: 25600 of 65536 is 39.0625, shown as 39,06 %.
    return decimal_comma(total == 0 ? 0.0 : 100.0 * count / total, 2) + " %";
}

std::string race_heading(const RaceStats& race, bool picked)
{
    std::string heading = std::to_string(race.race_number);
    heading.append(" = ").append(race.race->name.view()).append(", ");
    heading.append(std::to_string(race.characters)).append(" hahmoa");
    if (!picked) return heading;
    heading.append(" ").append(std::to_string(seed_count)).append(":sta (");
    return heading.append(percent_text(race.characters, seed_count)).append(")");
}

std::string condition_line(const std::string& condition) { return std::string("ehto: ").append(condition); }

namespace {

// Rounds down to a multiple of width, also below zero.
std::int64_t floor_to(std::int64_t value, std::int64_t width)
{
    // Division truncates towards zero, so a negative value can land above itself: -7 / 5 is -1,
    // and as -5 > -7 the result goes down to -10.
    const std::int64_t q = value / width;
    return (q * width > value ? q - 1 : q) * width;
}

// The smallest width of 1, 2 or 5 times a power of ten whose bars, starting
// at its multiples, cover low to high in at most max_bars.
std::int64_t round_width(std::int64_t low, std::int64_t high, std::size_t max_bars)
{
    for (std::int64_t scale = 1;; scale *= 10) {
        for (std::int64_t width : {scale, 2 * scale, 5 * scale}) {
            // There is one bar more than the widths between the two multiples, hence less than.
            // For 3 to 47 in 5 bars, width 5 gives 45 / 5 = 9 and fails; width 10 gives 40 / 10 =
            // 4 and fits.
            if ((floor_to(high, width) - floor_to(low, width)) / width < std::int64_t(max_bars)) return width;
        }
    }
}

}  // namespace

std::vector<Bar> histogram_bars(const Distribution& values, std::size_t max_bars)
{
    const std::vector<std::pair<std::int32_t, std::uint32_t>> counts = values.counts();
    const std::int64_t low = values.min();
    const std::int64_t high = values.max();
    std::int64_t step = 0;
    for (const auto& [value, count] : counts) step = std::gcd(step, value - low);
    // The gcd stays 0 when a single value occurs, and the step is a divisor below. Distances of 0,
    // 16 and 48 give a step of 16.
    if (step == 0) step = 1;

    std::vector<Bar> bars;
    if ((high - low) / step < std::int64_t(max_bars)) {
        for (std::int64_t v = low; v <= high; v += step) {
            bars.push_back({static_cast<std::int32_t>(v), static_cast<std::int32_t>(v), 0});
        }
        for (const auto& [value, count] : counts) bars[static_cast<std::size_t>((value - low) / step)].count += count;
        return bars;
    }
    const std::int64_t width = round_width(low, high, max_bars);
    const std::int64_t origin = floor_to(low, width);
    for (std::int64_t start = origin; start <= high; start += width) {
        // The outer bars are clipped to low and high: 3 to 47 in tens starts with 3..9 and ends
        // with 40..47. Indexes below therefore count from origin, not from the first bar's value.
        bars.push_back({static_cast<std::int32_t>(std::max(start, low)),
                        static_cast<std::int32_t>(std::min(start + width - 1, high)), 0});
    }
    for (const auto& [value, count] : counts) bars[static_cast<std::size_t>((value - origin) / width)].count += count;
    return bars;
}

std::uint32_t tallest(const std::vector<Bar>& bars)
{
    std::uint32_t most = 0;
    for (const Bar& bar : bars) most = std::max(most, bar.count);
    return most;
}

std::string bar_range(const Bar& bar)
{
    if (bar.first == bar.last) return std::to_string(bar.first);
    return std::to_string(bar.first) + ".." + std::to_string(bar.last);
}

}  // namespace hahmot
