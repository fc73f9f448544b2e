/*
 * Gathers one statistics report and hands it to the writer for the chosen format. The text writer
 * gets the console, and with it the console's encoding, while the JSON and HTML writers get the
 * stream itself.
 */
#include "console/stats_writer.hpp"

#include <algorithm>

#include "core/stats/stats_html.hpp"
#include "core/stats/stats_json.hpp"
#include "core/stats/stats_text.hpp"

namespace hahmot {

bool write_stats(const ConsoleVolume& console_volume, std::optional<std::size_t> race, const CharacterFilter& filter,
                 Format format, std::ostream& out, Console& console)
{
    const StatsReport report = gather_stats(console_volume.volume, race, filter);
    // Tested before the switch, so an empty result leaves the output untouched. A report without
    // races counts as empty too, since none_of holds for an empty range.
    if (std::none_of(report.races.begin(), report.races.end(),
                     [](const RaceStats& r) { return r.characters > 0; })) {
        return false;
    }
    switch (format) {
    case Format::text:
        write_stats_text(report, console_volume.volume.command, console_volume.volume.version, console);
        break;
    case Format::json:
        write_stats_json(report, console_volume.volume.command, console_volume.volume.version, out);
        break;
    case Format::html:
        write_stats_html(report, console_volume.volume.command, console_volume.volume.version, out);
        break;
    }
    return true;
}

}  // namespace hahmot
