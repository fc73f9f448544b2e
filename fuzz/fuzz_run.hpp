#pragma once

#include <cstdint>
#include <istream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/run.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot::fuzzing {

/// The clock every target pins: a time whose low 16 bits are neither 0 nor 65535.
inline constexpr std::int64_t clock_seconds = 1'700'000'321;

/// A machine with a fixed clock and locale encoding that never clears the screen.
inline Platform pinned(Encoding encoding)
{
    return {.clock = [] { return clock_seconds; }, .locale_encoding = encoding, .stdout_can_clear = false};
}

/// Stop the fuzzer at once on a broken invariant; trapping keeps the stack of the check.
inline void check(bool holds)
{
    if (!holds) __builtin_trap();
}

/// One of the two programs, picked by a byte's lowest bit.
inline const ConsoleVolume& console_volume_for(std::uint8_t byte)
{
    return (byte & 1) == 0 ? volume1::console_volume : volume2::console_volume;
}

/// What one in-process run gave.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

/// Run a program with these arguments after its name, reading this standard input.
inline Outcome run_program(const ConsoleVolume& program, const std::vector<std::string>& options, std::istream& in,
                           const Platform& platform)
{
    const std::string name(program.volume.command);
    std::vector<const char*> args{name.c_str()};
    for (const std::string& option : options) args.push_back(option.c_str());
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(program, args, in, out, err, platform);
    return {status, out.str(), err.str()};
}

/// Run a program with these arguments after its name and this text as standard input.
inline Outcome run_program(const ConsoleVolume& program, const std::vector<std::string>& options,
                           std::string_view input, const Platform& platform)
{
    std::istringstream in{std::string(input)};
    return run_program(program, options, in, platform);
}

}  // namespace hahmot::fuzzing
