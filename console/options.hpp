#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "console/format.hpp"
#include "console/run.hpp"
#include "core/query/query.hpp"
#include "core/rules/dice.hpp"
#include "core/sheet/text_stream.hpp"

namespace hahmot {

/// The command line, parsed and checked.
struct Options {
    std::optional<std::uint16_t> seed;
    std::optional<std::size_t> race;  // the race's number among the menu's races
    std::uint32_t count = 1;
    bool count_given = false;
    Format format = Format::text;
    std::optional<Encoding> encoding;
    bool stats = false;  // statistics over every seed instead of sheets
    std::optional<Query> where;  // only the characters that fit
    std::string where_text;      // as written
    bool help = false;
    bool version = false;
};

/// The most characters one run makes: one for every seed.
inline constexpr std::uint32_t max_count = seed_count;

/// Parse the command line; on a usage error write the problem and the usage
/// line to err and return nullopt.
std::optional<Options> parse_options(const ConsoleVolume& console_volume, std::span<const char* const> args,
                                     std::ostream& err);

/// The line printed after a usage error, within 80 columns.
std::string usage_line(const ConsoleVolume& console_volume);

/// What --help prints.
void print_help(const ConsoleVolume& console_volume, std::ostream& out);

}  // namespace hahmot
