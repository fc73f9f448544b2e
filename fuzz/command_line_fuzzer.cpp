// Any argument vector: the first byte picks the program (lowest bit), its
// standard input (next bit: none, or "1\n") and the machine (the bits above:
// the locale's encoding, whether standard output is a terminal and whether it
// is cleared); the rest, split at NUL bytes, is the arguments after the
// program's name. Every run is either a usage error (status 2, nothing on
// standard output, a line naming the program and the usage line on standard
// error, or for a bad --where condition the condition and a caret under it)
// or a valid run (status 0 or 1, output, no error but the one line that says
// how few characters fit --where; a JSON document parses, an HTML page is
// well formed), and a second run with the same arguments gives the same result.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "console/options.hpp"
#include "fuzz/fuzz_run.hpp"
#include "fuzz/html_check.hpp"

namespace {

using namespace hahmot;
using hahmot::fuzzing::check;

constexpr std::size_t max_arguments = 32;
constexpr std::size_t max_argument_size = 64;
// --count above this is rewritten to it, so that no run rolls thousands of sheets.
constexpr long max_count = 64;

struct LongOption {
    std::string_view name;
    bool takes_value;
};

// The options as getopt_long sees them, to find which one an argument names.
constexpr LongOption long_options[] = {
    {"seed", true},     {"race", true},     {"count", true}, {"where", true},   {"format", true},
    {"encoding", true}, {"stats", false}, {"help", false}, {"version", false},
};

// The option that "--name" names, as getopt_long matches it: exactly, or as the
// unique option it abbreviates; nullptr when none or ambiguous.
const LongOption* named_option(std::string_view name)
{
    const LongOption* found = nullptr;
    for (const LongOption& option : long_options) {
        if (option.name == name) return &option;
        if (!option.name.starts_with(name)) continue;
        if (found != nullptr) return nullptr;
        found = &option;
    }
    return found;
}

// A count that parses as the program parses counts and is above max_count.
bool too_many(std::string_view value)
{
    long count = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, count);
    return !value.empty() && value.front() != '-' && ec == std::errc{} && ptr == end && count > max_count;
}

struct Bounded {
    bool stats = false;  // --stats is named
    bool count_or_seed = false;  // --count or --seed is named
};

// Rewrites every --count value above max_count to max_count, and says which
// options are named. Its reading of the arguments only has to be right for
// valid runs: for one that is a usage error a rewrite changes only the message.
Bounded bound_counts(std::vector<std::string>& args)
{
    Bounded bounded;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string& arg = args[i];
        if (arg == "--") break;
        if (!arg.starts_with("--") || arg.size() == 2) continue;
        const std::size_t equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(2, equals == std::string::npos ? arg.npos : equals - 2);
        const LongOption* option = named_option(name);
        if (option == nullptr) continue;
        bounded.stats = bounded.stats || option->name == "stats";
        bounded.count_or_seed = bounded.count_or_seed || option->name == "count" || option->name == "seed";
        if (!option->takes_value) continue;
        if (equals != std::string::npos) {
            if (option->name == "count" && too_many(std::string_view(arg).substr(equals + 1))) {
                arg = arg.substr(0, equals + 1) + std::to_string(max_count);
            }
        } else if (i + 1 < args.size()) {
            ++i;
            if (option->name == "count" && too_many(args[i])) args[i] = std::to_string(max_count);
        }
    }
    return bounded;
}

bool has_control_bytes(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char ch) {
        return static_cast<unsigned char>(ch) < 0x20 || static_cast<unsigned char>(ch) == 0x7F;
    });
}

// The lines of a text that ends with a line end, without their line ends.
std::vector<std::string_view> lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        check(end != std::string_view::npos);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// The columns of a UTF-8 text: one a character.
std::size_t columns(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

// A usage error: a line naming the program, then the usage line, or for a bad
// condition the condition shown and a caret within it or just after it.
void check_usage_error(const ConsoleVolume& program, const std::string& err)
{
    const std::string prefix = std::string(program.volume.command) + ": ";
    check(err.starts_with(prefix));
    const std::vector<std::string_view> lines = lines_of(err);
    for (std::string_view line : lines) check(!has_control_bytes(line));
    if (lines.size() == 3 && lines[0].starts_with(prefix + "invalid condition: ")) {
        check(lines[1].starts_with("  ") && lines[2].ends_with('^'));
        check(lines[2].find_first_not_of(' ') == lines[2].size() - 1);
        check(lines[2].size() <= columns(lines[1]) + 1);
        return;
    }
    check(lines.size() == 2 && lines[0].size() > prefix.size());
    check(std::string(lines[1]) + "\n" == usage_line(program));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const ConsoleVolume& program = fuzzing::console_volume_for(data[0]);
    const std::string_view input = (data[0] & 2) == 0 ? "" : "1\n";
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<std::string> args;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t nul = std::min(bytes.find('\0', pos), bytes.size());
        args.emplace_back(bytes.substr(pos, nul - pos));
        pos = nul + 1;
        if (nul + 1 == bytes.size()) args.emplace_back();
    }
    if (args.size() > max_arguments) return 0;
    for (const std::string& arg : args) {
        if (arg.size() > max_argument_size) return 0;
    }
    // Statistics roll every seed: only runs that name --count or --seed as
    // well, a usage error, are quick enough to try. A --where run may try
    // every seed too, which is quick enough.
    const Bounded bounded = bound_counts(args);
    if (bounded.stats && !bounded.count_or_seed) return 0;

    Platform platform = fuzzing::pinned((data[0] & 4) == 0 ? Encoding::utf8 : Encoding::cp437);
    platform.stdout_is_terminal = (data[0] & 8) != 0;
    platform.stdout_can_clear = (data[0] & 16) != 0;
    const fuzzing::Outcome outcome = fuzzing::run_program(program, args, input, platform);
    const std::string prefix = std::string(program.volume.command) + ": ";
    if (outcome.status == exit_usage) {
        check(outcome.out.empty());
        check_usage_error(program, outcome.err);
    } else if (outcome.err.starts_with(prefix + "no ")) {
        // No character fits --where: one line names the race and the condition.
        check(outcome.status == exit_no_character);
        check(lines_of(outcome.err).size() == 1 && !has_control_bytes(outcome.err.substr(0, outcome.err.size() - 1)));
    } else {
        check(outcome.status == exit_ok || (outcome.status == exit_no_character && input.empty()));
        check(!outcome.out.empty());
        // Fewer characters than --count fit: one line says how many.
        check(outcome.err.empty() || (lines_of(outcome.err).size() == 1 && outcome.err.starts_with(prefix + "only ") &&
                                      !has_control_bytes(outcome.err.substr(0, outcome.err.size() - 1))));
        if (outcome.out.starts_with('{')) {
            const nlohmann::json json = nlohmann::json::parse(outcome.out, nullptr, false);
            check(!json.is_discarded());
            check(!json.contains("characters") || !json["characters"].empty());
        }
        if (outcome.out.starts_with("<!")) check(fuzzing::well_formed_page(outcome.out));
    }

    const fuzzing::Outcome again = fuzzing::run_program(program, args, input, platform);
    check(again.status == outcome.status && again.out == outcome.out && again.err == outcome.err);
    return 0;
}
