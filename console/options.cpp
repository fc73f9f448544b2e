/*
 * Turns the command line into a checked Options value, or explains on err why it cannot, and
 * writes the help text. parse_options gives read_command_line the table options_taken and the take
 * lambda, which checks one value and stores it in the Options being built. Combinations are judged
 * by conflict only once the whole line is read, since one option alone cannot show them. Helpers
 * such as race_option and conflict only compose a problem's text; the lambdas fail and fail_where
 * write it.
 */
#include "console/options.hpp"

#include <algorithm>
#include <string_view>

#include "core/text/ascii.hpp"
#include "core/text/command_line.hpp"
#include "core/text/printable.hpp"
#include "core/text/whole_number.hpp"

namespace hahmot {

namespace {

// Each option's place in options_taken.
enum OptionId : std::size_t {
    // The order must match the rows of options_taken, because take picks its case by this number;
    // an option added to one list alone shifts the ones after it onto the wrong case.
    opt_seed,
    opt_race,
    opt_count,
    opt_where,
    opt_format,
    opt_encoding,
    opt_stats,
    opt_help,
    opt_version
};

// The flag is true for the options whose case in take reads a value, and 'h' is the short form
// that the help shows as -h.
constexpr CommandLineOption options_taken[] = {
    {"seed", true},     {"race", true},   {"count", true},      {"where", true},    {"format", true},
    {"encoding", true}, {"stats", false}, {"help", false, 'h'}, {"version", false},
};

// "Morstos is a race of hahmot-ho" when another volume has a race of this
// whole name, in any case; "" when none has.
std::string race_elsewhere(std::span<const Volume* const> others, std::string_view value)
{
    for (const Volume* other : others) {
        const RaceLookup lookup = find_race(*other, value);
        if (lookup.kind != RaceLookup::Kind::found) continue;
        const std::string_view name = other->race(lookup.number).name.view();
        // find_race also accepts a number or the start of a name, so a hit is not enough: "Mors"
        // may find Morstos, but only the whole name passes here. Otherwise a number or a few
        // letters could be credited to another volume.
        if (equal_ignoring_case(name, value)) return std::string(name) + " is a race of " + std::string(other->command);
    }
    return "";
}

// A race by its number, its name or a unique prefix of its name, ignoring case.
std::optional<std::size_t> race_option(const ConsoleVolume& console_volume, std::string_view value,
                                       std::string& problem)
{
    const Volume& volume = console_volume.volume;
    const RaceLookup lookup = find_race(volume, value);
    switch (lookup.kind) {
    case RaceLookup::Kind::found: return lookup.number;
    case RaceLookup::Kind::number_out_of_range:
        problem = "invalid race '" + std::string(value) + "' (expected 1 to " + std::to_string(volume.size()) +
                  " or a race's name)";
        break;
    case RaceLookup::Kind::unknown: {
        const std::string elsewhere = race_elsewhere(console_volume.other_volumes, value);
        // With a match elsewhere this reads: unknown race 'morstos': Morstos is a race of
        // hahmot-ho, followed by this volume's own races in parentheses.
        problem = "unknown race '" + std::string(value) + "'" + (elsewhere.empty() ? "" : ": " + elsewhere) +
                  " (races: " + race_names(volume) + ")";
        break;
    }
    case RaceLookup::Kind::ambiguous: {
        std::string candidates;
        for (std::string_view name : lookup.candidates) candidates += (candidates.empty() ? "" : ", ") + std::string(name);
        problem = "ambiguous race '" + std::string(value) + "' (could be " + candidates + ")";
        break;
    }
    }
    // Each case that breaks out of the switch has filled problem, which the caller prints when it
    // gets no number.
    return std::nullopt;
}

// The usage of --help, its options over lines of 80 columns at most.
std::string usage_lines(const ConsoleVolume& console_volume)
{
    const std::string lead = "Usage: " + std::string(console_volume.volume.command);
    constexpr std::string_view groups[] = {
        "[--seed N]", "[--race N|NAME]", "[--count N]", "[--where EXPR]", "[--format text|json|html]",
        "[--encoding utf8|cp437]", "[--stats]", "[--help]", "[--version]",
    };
    std::string lines = lead;
    std::size_t line_start = 0;
    for (std::string_view group : groups) {
        // The 1 is the space before the group. With a nine-character command the lead takes 16
        // columns and four groups bring the line to 70; the format group would make it 96, so it
        // moves to a new line, indented by the lead's width.
        if (lines.size() - line_start + 1 + group.size() > 80) {
            lines += '\n';
            line_start = lines.size();
            lines.append(lead.size(), ' ');
        }
        lines += ' ';
        lines += group;
    }
    lines += '\n';
    return lines;
}

// Whether the menu has an entry that shows a thanks screen.
bool has_thanks(const Menu& menu)
{
    return std::any_of(menu.entries.begin(), menu.entries.end(),
                       [](const MenuEntry& entry) { return entry.action == MenuEntry::Action::thanks; });
}

// A paragraph as lines of 80 columns at most, broken at spaces.
std::string wrapped(std::string_view text)
{
    std::string lines;
    std::size_t line_start = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // find gives npos after the last space, and min turns that into the end of the text, so
        // the last word needs no case of its own.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, end - at);
        // Width is counted in printed columns, not bytes, and only from line_start. An empty line
        // takes its first word whatever the width, so a word wider than 80 gets a line to itself
        // with no blank line before it.
        if (lines.size() > line_start && printable_columns(lines.substr(line_start)) + 1 + printable_columns(word) > 80) {
            lines += "\n";
            line_start = lines.size();
        } else if (lines.size() > line_start) {
            lines += " ";
        }
        lines += word;
        at = end + 1;
    }
    return lines + "\n";
}

// Checks what each option's value cannot show alone.
std::optional<std::string> conflict(const Options& options)
{
    // count_given is tested rather than count, whose default is 1, so an explicit --count 1 is
    // refused as well. When both options are present the message names --seed.
    if (options.stats && (options.seed || options.count_given)) {
        return std::string("--stats cannot be combined with ") + (options.seed ? "--seed" : "--count") +
               ": it covers every seed";
    }
    // Must come before the format check: --stats allows json and html without --race, as it can
    // cover every race.
    if (options.stats) return std::nullopt;
    if (options.format != Format::text && !options.race) {
        return std::string("--format ") + (options.format == Format::json ? "json" : "html") +
               " needs --race (the menu is text only)";
    }
    return std::nullopt;
}

}  // namespace

std::string usage_line(const ConsoleVolume& console_volume) { return usage_line(console_volume.volume.command); }

void print_help(const ConsoleVolume& console_volume, std::ostream& out)
{
    // The number of races follows the volume, but the seed and count limits are written out in the
    // text below and must be changed together with those in parse_options.
    const std::size_t races = console_volume.volume.size();
    out << usage_lines(console_volume)
        << "Roll a new character and print its sheet; with no options, pick the race from\n"
        << "a menu.\n"
        << "\n"
        << "  --seed N         seed the dice with N (0 to 65535) instead of the clock\n"
        << "  --race N|NAME    generate race N (1 to " << races << "), or the race of that name (any\n"
        << "                   case, or the start of one name), at once, without the menu\n"
        << "  --count N        make N characters (1 to 65536) with the seeds S, S+1, ...\n"
        << "  --where EXPR     only the characters for which EXPR holds: the first N from\n"
        << "                   the seed S on (after 65535 comes 0), or with --stats their\n"
        << "                   statistics; EXPR compares values with numbers and \"texts\"\n"
        << "                   (< <= > >= == !=, and, or, not, parentheses); the names\n"
        << "                   are the JSON record's keys and the one-word labels of\n"
        << "                   --stats (VOIMA, KK, Loitsut, ...): 'VOIMA >= 30 and KK > 20'\n"
        << "  --format FORMAT  text (the default), json or html (a printable page); json\n"
        << "                   and html need --race (or --stats) and are always UTF-8\n"
        << "  --encoding ENC   write text in utf8 or cp437 (default: from the locale)\n"
        << "  --stats          exact statistics over all 65536 seeds of the --race race, or\n"
        << "                   of every race; text, json or html; not with --seed or --count\n"
        << "  -h, --help       show this help and exit\n"
        << "  --version        show the version and exit\n"
        << "\n"
        << wrapped(std::string("Exit status: 0 when sheets, statistics, ") +
                   (has_thanks(console_volume.menu) ? "the thanks screen, " : "") +
                   "the goodbye line, the version or this help were printed; 1 when the input ended "
                   "before a choice was made, the input could not be read or the output written, or "
                   "no character fits --where; 2 for a bad command line.")
        << "\n"
        << "Environment: LC_ALL, LC_CTYPE and LANG pick the default encoding (utf8 when the\n"
        << "locale's character set is UTF-8, otherwise cp437); TERM: the screen is cleared\n"
        << "only on a terminal whose TERM is set and not \"dumb\".\n";
}

std::optional<Options> parse_options(const ConsoleVolume& console_volume, std::span<const char* const> args,
                                     std::ostream& err)
{
    // Returns false so that take can report a problem and refuse the value in one statement.
    const auto fail = [&](const std::string& problem) {
        err << usage_error(console_volume.volume.command, problem);
        return false;
    };
    // A bad condition: what is wrong, then the condition with a caret under the fault.
    const auto fail_where = [&](std::string_view condition, const QueryError& error) {
        // The caret line starts with 2 spaces for the indent plus the printed width of what
        // precedes the fault, so an offset of 5 in plain ASCII text gives 7 spaces. The offset may
        // equal the condition's length but not exceed it, or substr throws.
        err << console_volume.volume.command << ": invalid condition: " << printable(error.message) << "\n"
            << "  " << printable(condition) << "\n"
            << std::string(2 + printable_columns(condition.substr(0, error.offset)), ' ') << "^\n";
        return false;
    };

    Options options;
    const auto take = [&](std::size_t id, const std::string& value) {
        switch (id) {
        case opt_seed: {
            // The upper bound of 65535 keeps the cast to 16 bits from losing anything.
            const std::optional<unsigned long> seed = whole_number(value, 65535);
            if (!seed) return fail("invalid seed '" + value + "' (expected 0 to 65535)");
            options.seed = static_cast<std::uint16_t>(*seed);
            break;
        }
        case opt_race: {
            std::string problem;
            options.race = race_option(console_volume, value, problem);
            if (!options.race) return fail(problem);
            break;
        }
        case opt_count: {
            const std::optional<unsigned long> count = whole_number(value, max_count);
            // whole_number is given only an upper bound, so 0 is turned away here.
            if (!count || *count < 1) return fail("invalid count '" + value + "' (expected 1 to 65536)");
            options.count = static_cast<std::uint32_t>(*count);
            options.count_given = true;
            break;
        }
        case opt_where: {
            ParsedQuery parsed = parse_query(value);
            if (!parsed.condition) return fail_where(value, parsed.error);
            options.where = std::move(parsed.condition);
            // The source text is kept because run quotes it in messages and titles.
            options.where_text = value;
            break;
        }
        case opt_format:
            if (value == "text") {
                options.format = Format::text;
            } else if (value == "json") {
                options.format = Format::json;
            } else if (value == "html") {
                options.format = Format::html;
            } else {
                return fail("invalid format '" + value + "' (expected text, json or html)");
            }
            break;
        // Without this option the encoding stays empty and run falls back to the locale's.
        case opt_encoding:
            if (value == "utf8") {
                options.encoding = Encoding::utf8;
            } else if (value == "cp437") {
                options.encoding = Encoding::cp437;
            } else {
                return fail("invalid encoding '" + value + "' (expected utf8 or cp437)");
            }
            break;
        case opt_stats: options.stats = true; break;
        case opt_help: options.help = true; break;
        case opt_version: options.version = true; break;
        }
        return true;
    };
    if (const std::optional<std::string> problem = read_command_line(args, options_taken, take)) {
        // An empty problem prints nothing more but still ends the parse; take has written its own
        // message when it returns false.
        if (!problem->empty()) fail(*problem);
        return std::nullopt;
    }
    // Help and version skip the conflict check, so --stats --seed 5 --help still shows the help
    // instead of an error.
    if (options.help || options.version) return options;
    if (std::optional<std::string> problem = conflict(options)) {
        fail(*problem);
        return std::nullopt;
    }
    return options;
}

}  // namespace hahmot
