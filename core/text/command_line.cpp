#include "core/text/command_line.hpp"

#include <getopt.h>

#include <vector>

#include "core/text/closest.hpp"
#include "core/text/printable.hpp"

namespace hahmot {

namespace {

// getopt_long's id of a long option: beyond every byte a letter can be.
constexpr int first_long_id = 256;

// The long options that the start of one may be, as "--seed, --stats".
std::string options_starting(std::span<const CommandLineOption> options, std::string_view start)
{
    std::string names;
    for (const CommandLineOption& o : options) {
        if (o.name.starts_with(start)) names += (names.empty() ? "--" : ", --") + std::string(o.name);
    }
    return names;
}

// "; did you mean '--race'?" for a name a letter or two from an option's,
// and "" for one that is nothing like any.
std::string suggestion(std::span<const CommandLineOption> options, std::string_view name)
{
    std::vector<std::string_view> names;
    for (const CommandLineOption& o : options) names.push_back(o.name);
    const std::vector<std::size_t> nearest = closest(name, names, 1);
    if (nearest.empty()) return "";
    const std::string_view candidate = names[nearest.front()];
    const std::size_t distance = edit_distance(name, candidate);
    if (distance > 2 || 2 * distance >= name.size()) return "";
    return "; did you mean '--" + std::string(candidate) + "'?";
}

// What getopt_long's '?' stands for: a value given to an option without
// one, a letter that is no option, or a long name that is ambiguous or none.
std::string refused(std::span<const CommandLineOption> options, std::string_view given)
{
    if (optopt >= first_long_id) {
        return "option '--" + std::string(options[static_cast<std::size_t>(optopt - first_long_id)].name) +
               "' doesn't allow an argument";
    }
    if (optopt != 0) return std::string("invalid option -- '") + static_cast<char>(optopt) + "'";
    const std::string unknown = "unrecognized option '" + std::string(given) + "'";
    if (!given.starts_with("--")) return unknown;
    const std::string_view start = given.substr(2, given.find('=') - 2);
    const std::string candidates = options_starting(options, start);
    if (candidates.find(',') != std::string::npos) {
        return "ambiguous option '--" + std::string(start) + "' (could be " + candidates + ")";
    }
    return unknown + suggestion(options, start);
}

}  // namespace

std::optional<std::string> read_command_line(std::span<const char* const> args,
                                             std::span<const CommandLineOption> options, const TakeOption& take)
{
    // getopt_long reorders the pointers it is given: it gets copies.
    std::vector<std::string> storage(args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage) argv.push_back(arg.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(storage.size());

    std::vector<std::string> names;
    names.reserve(options.size());
    std::vector<option> table;
    std::string letters = ":";  // a missing value is told apart from an unknown option
    for (std::size_t i = 0; i < options.size(); ++i) {
        const CommandLineOption& o = options[i];
        names.emplace_back(o.name);
        table.push_back({names.back().c_str(), o.takes_value ? required_argument : no_argument, nullptr,
                         first_long_id + static_cast<int>(i)});
        if (o.letter != '\0') letters += o.letter;
    }
    table.push_back({nullptr, 0, nullptr, 0});

    optind = 0;  // full reinitialisation, so that a program may read more than one command line
    opterr = 0;
    for (;;) {
        const int id = getopt_long(argc, argv.data(), letters.c_str(), table.data(), nullptr);
        if (id == -1) break;
        if (id == ':')
            return "option '" + std::string(argv[static_cast<std::size_t>(optind - 1)]) + "' requires an argument";
        if (id == '?') return refused(options, argv[static_cast<std::size_t>(optind - 1)]);
        std::size_t index = 0;
        if (id >= first_long_id) {
            index = static_cast<std::size_t>(id - first_long_id);
        } else {
            while (options[index].letter != static_cast<char>(id)) ++index;
        }
        if (!take(index, optarg != nullptr ? optarg : "")) return "";
    }
    if (optind < argc) return "unexpected argument '" + std::string(argv[static_cast<std::size_t>(optind)]) + "'";
    return std::nullopt;
}

std::string usage_line(std::string_view command)
{
    const std::string name(command);
    return "Usage: " + name + " [OPTION]...; '" + name + " --help' lists the options\n";
}

std::string usage_error(std::string_view command, std::string_view problem)
{
    return std::string(command) + ": " + printable(problem) + "\n" + usage_line(command);
}

}  // namespace hahmot
