#include "console/stats_writer.hpp"

#include <algorithm>

#include "core/stats/stats_html.hpp"
#include "core/stats/stats_json.hpp"
#include "core/stats/stats_text.hpp"

namespace hahmot {

bool write_stats(const Program& program, std::optional<std::size_t> race, const CharacterFilter& filter,
                 Format format, std::ostream& out, Console& console)
{
    const StatsReport report = gather_stats(program.volume, race, filter);
    if (std::none_of(report.races.begin(), report.races.end(),
                     [](const RaceStats& r) { return r.characters > 0; })) {
        return false;
    }
    switch (format) {
    case Format::text: write_stats_text(report, program.volume.program, program.volume.version, console); break;
    case Format::json: write_stats_json(report, program.volume.program, program.volume.version, out); break;
    case Format::html: write_stats_html(report, program.volume.program, program.volume.version, out); break;
    }
    return true;
}

}  // namespace hahmot
