/*
 * Gathers one report and hands it to the writer for the chosen format.
 */
#include "stats_writer.hpp"

#include "stats.hpp"
#include "stats_html.hpp"
#include "stats_json.hpp"
#include "stats_text.hpp"

namespace hahmot {

void write_stats(const Program& program, std::optional<std::size_t> race, Format format, std::ostream& out,
                 Console& console)
{
    const StatsReport report = gather_stats(program.menu, race);
    switch (format) {
    // Text output goes to the console and leaves `out` untouched, whereas JSON and HTML write to
    // `out` alone.
    case Format::text: write_stats_text(report, program.name, program.version, console); break;
    case Format::json: write_stats_json(report, program.name, program.version, out); break;
    case Format::html: write_stats_html(report, program.name, program.version, out); break;
    }
}

}  // namespace hahmot
