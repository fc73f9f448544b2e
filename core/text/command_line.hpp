#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hahmot {

/// One option a program takes: a long name, and perhaps a letter.
struct CommandLineOption {
    std::string_view name;  // without the dashes: "seed"
    bool takes_value = false;
    char letter = '\0';  // its short form ('h' for -h), or none
};

/// Called for each option given, in order, with its index among the
/// program's options and its value ("" for none); false to stop, after
/// saying itself what is wrong with the value.
using TakeOption = std::function<bool(std::size_t option, const std::string& value)>;

/// Read a command line (args[0] is the program) by the GNU conventions, as
/// getopt_long reads it: --name VALUE, --name=VALUE, the unique start of a
/// name, -h; no operands. Returns nullopt when every option was taken, ""
/// when take stopped, or else what is wrong, worded as the GNU tools word
/// it ("option '--seed' requires an argument"), with the closest option to
/// a misspelled one ("unrecognized option '--rase'; did you mean '--race'?").
std::optional<std::string> read_command_line(std::span<const char* const> args,
                                             std::span<const CommandLineOption> options, const TakeOption& take);

/// The line after a usage error: "Usage: NAME [OPTION]...; 'NAME --help' lists the options\n".
std::string usage_line(std::string_view command);

/// What a usage error writes: "NAME: PROBLEM\n", the problem as one
/// harmless line, then the usage line.
std::string usage_error(std::string_view command, std::string_view problem);

}  // namespace hahmot
