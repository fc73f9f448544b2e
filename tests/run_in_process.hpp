#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/cli/program.hpp"

namespace hahmot::testing {

/// What one in-process run of a program left.
struct RunResult {
    int status;
    std::string out;
    std::string err;
};

/// Run a program through run() with these options and no input, a fixed
/// clock, the locale's encoding given, and standard output a terminal that
/// could be cleared, so that a document shows it is never cleared.
inline RunResult run_program(const Program& program, const std::vector<std::string>& options,
                             Encoding locale_encoding = Encoding::cp437)
{
    const std::string name(program.volume.program);
    std::vector<const char*> args{name.c_str()};
    for (const std::string& option : options) args.push_back(option.c_str());
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const Platform platform{.clock = [] { return std::int64_t{1'700'000'000}; },
                            .locale_encoding = locale_encoding,
                            .stdout_can_clear = true};
    const int status = run(program, args, in, out, err, platform);
    return {status, out.str(), err.str()};
}

}  // namespace hahmot::testing
