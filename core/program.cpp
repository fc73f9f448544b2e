/*
 * Runs the command line program: parses the options, answers help and version requests, or else
 * generates a character for the race given or picked from the menu. A usage error ends the run
 * before anything is written to the output. The other paths end in finish, which flushes the
 * output and can replace the status with a failure. The parser relies on the global state of
 * getopt_long, so two runs must not overlap in time.
 */
#include "program.hpp"

#include <getopt.h>

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace hahmot {

namespace {

// An empty optional means the option was not given, which leaves the choice of a default to run.
struct Options {
    std::optional<std::uint16_t> seed;
    std::optional<std::size_t> race;  // a menu number
    std::optional<Encoding> encoding;
    bool help = false;
    bool version = false;
};

// Ids start at 1 so that 0 in optopt can mean that no option is named, and they differ from ':'
// and '?', which getopt_long returns for faults.
enum OptionId : int { opt_seed = 1, opt_race, opt_encoding, opt_help, opt_version };

// getopt_long reads the table up to the all-zero entry. The null third field makes it return the
// id instead of storing it.
constexpr option long_options[] = {
    {"seed", required_argument, nullptr, opt_seed},
    {"race", required_argument, nullptr, opt_race},
    {"encoding", required_argument, nullptr, opt_encoding},
    {"help", no_argument, nullptr, opt_help},
    {"version", no_argument, nullptr, opt_version},
    {nullptr, 0, nullptr, 0},
};

// Accepts digits only, and all of the text: from_chars takes neither a plus sign nor leading
// blanks, "12x" stops short of the end, and a number too large for long sets ec. A minus sign is
// refused by hand since from_chars would accept it, so even "-0" fails.
std::optional<long> parse_whole_number(std::string_view text)
{
    long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || text.front() == '-' || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::size_t race_count(const Menu& menu)
{
    std::size_t count = 0;
    for (const MenuEntry& entry : menu.entries) count += entry.action == MenuEntry::Action::race ? 1 : 0;
    return count;
}

// The race of the n-th race entry of the menu, counting from 1.
const RaceProfile& nth_race(const Menu& menu, std::size_t n)
{
    // Entries of other kinds do not touch n, because && evaluates the decrement for races alone.
    // With race, thanks, race and n = 2, the first entry lowers n to 1, the second is passed over
    // and the third reaches 0.
    for (const MenuEntry& entry : menu.entries) {
        if (entry.action == MenuEntry::Action::race && --n == 0) return *entry.race;
    }
    return *menu.entries.front().race;  // unreachable: n was checked against race_count
}

std::string usage_line(const Program& program)
{
    return "Usage: " + std::string(program.name) + " [--seed N] [--race N] [--encoding utf8|cp437] [--help] [--version]\n";
}

void print_help(const Program& program, std::ostream& out)
{
    const std::size_t races = race_count(program.menu);
    out << usage_line(program) << "Roll a new character and print its sheet; with no options, pick the race from a menu.\n"
        << "\n"
        << "  --seed N            seed the dice with N (0 to 65535) instead of the clock\n"
        << "  --race N            generate race N (1 to " << races << ") at once, without the menu\n"
        << "  --encoding ENC      write the sheet in utf8 or cp437 (default: from the locale)\n"
        << "  --help              show this help and exit\n"
        << "  --version           show the version and exit\n";
}

// Parses the options; on a usage error writes it to err and returns nullopt.
std::optional<Options> parse_options(const Program& program, std::span<const char* const> args, std::ostream& err)
{
    // getopt_long wants mutable pointers and may reorder them, so it works on copies. storage must
    // not grow once the pointers are taken. The first argument has to be the program's name, as
    // scanning starts at index 1.
    std::vector<std::string> storage(args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());

    // Returning the empty optional from here lets each case report its problem and leave in one
    // statement.
    const auto fail = [&](const std::string& problem) -> std::optional<Options> {
        err << program.name << ": " << problem << "\n" << usage_line(program);
        return std::nullopt;
    };

    Options options;
    optind = 0;  // full reinitialisation, so run can be called more than once
    // Silences the messages getopt_long would print itself; faults go to err through fail instead.
    opterr = 0;
    for (;;) {
        // The leading ':' makes a missing argument come back as ':' rather than '?'. No short
        // options are listed, so a short one ends in the default case.
        const int id = getopt_long(argc, argv.data(), ":", long_options, nullptr);
        if (id == -1) break;
        const std::string value = optarg != nullptr ? optarg : "";
        switch (id) {
        case opt_seed: {
            std::optional<long> seed = parse_whole_number(value);
            // The range is checked before the cast, which would otherwise wrap 65536 to 0.
            // Negative numbers were already refused by the parse.
            if (!seed || *seed > 65535) return fail("invalid seed '" + value + "' (expected 0 to 65535)");
            options.seed = static_cast<std::uint16_t>(*seed);
            break;
        }
        case opt_race: {
            const std::size_t races = race_count(program.menu);
            std::optional<long> race = parse_whole_number(value);
            // The lower bound is tested first, so the cast to an unsigned type only sees positive
            // numbers.
            if (!race || *race < 1 || static_cast<std::size_t>(*race) > races) {
                return fail("invalid race '" + value + "' (expected 1 to " + std::to_string(races) + ")");
            }
            options.race = static_cast<std::size_t>(*race);
            break;
        }
        case opt_encoding:
            if (value == "utf8") {
                options.encoding = Encoding::utf8;
            } else if (value == "cp437") {
                options.encoding = Encoding::cp437;
            } else {
                return fail("invalid encoding '" + value + "' (expected utf8 or cp437)");
            }
            break;
        case opt_help: options.help = true; break;
        case opt_version: options.version = true; break;
        // optind already points past the option at fault, hence the - 1.
        case ':': return fail("option '" + std::string(argv[optind - 1]) + "' requires an argument");
        default:
            // getopt_long sets optopt to a long option's id when it was given a value it does not take.
            for (const option& o : long_options) {
                if (o.name != nullptr && optopt == o.val) {
                    return fail("option '--" + std::string(o.name) + "' doesn't allow an argument");
                }
            }
            // An unknown short option leaves its character in optopt; an unknown long one leaves 0
            // and is quoted from argv.
            if (optopt != 0) return fail(std::string("invalid option -- '") + static_cast<char>(optopt) + "'");
            return fail("unrecognized option '" + std::string(argv[optind - 1]) + "'");
        }
    }
    // When the options are used up, optind is the index of the first argument that is not an
    // option.
    if (optind < argc) return fail("unexpected argument '" + std::string(argv[optind]) + "'");
    return options;
}

// Flushes the output so that a failed write is not reported as success.
int finish(const Program& program, std::ostream& out, std::ostream& err, int status)
{
    // A write can fail as late as the flush, so the stream's state is tested only after it.
    out.flush();
    if (!out) {
        err << program.name << ": write error\n";
        return exit_no_character;
    }
    return status;
}

}  // namespace

int run(const Program& program, std::span<const char* const> args, std::istream& in, std::ostream& out,
        std::ostream& err, const Platform& platform)
{
    std::optional<Options> options = parse_options(program, args, err);
    if (!options) return exit_usage;
    if (options->help || options->version) {
        // With both options given, help wins.
        if (options->help) {
            print_help(program, out);
        } else {
            out << program.name << " " << program.version << "\n";
        }
        return finish(program, out, err, exit_ok);
    }

    Console console(out, options->encoding.value_or(platform.locale_encoding), platform.stdout_can_clear);
    LcgDice dice;
    const std::optional<std::uint16_t> seed = options->seed;
    // A given seed becomes a clock that stands still at that number, so generation needs no second
    // way to be seeded. The number fits in 16 bits and so survives the cut to the low 16 bits
    // unchanged.
    const Clock clock = seed ? Clock([s = *seed] { return std::int64_t{s}; }) : platform.clock;

    int status = exit_ok;
    // A race from the command line bypasses the menu, so the input is not read at all.
    if (options->race) {
        Character character;
        generate_character(nth_race(program.menu, *options->race), character, dice, console, clock);
    } else {
        console.clear_screen();
        if (show_menu(program.menu, in, console, dice, clock) == MenuOutcome::end_of_input) {
            console.end_line();  // the shell's prompt then starts on a fresh line
            status = exit_no_character;
        }
    }
    return finish(program, out, err, status);
}

}  // namespace hahmot
