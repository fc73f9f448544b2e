/*
 * Collects the clock, the locale's encoding and the terminal's abilities into a Platform, then
 * runs the program on the standard streams and returns its status.
 */
#include "entry_point.hpp"

#include <ctime>
#include <iostream>
#include <vector>

#include "locale_encoding.hpp"

namespace hahmot {

int entry_point(const Program& program, int argc, char** argv)
{
    // Has to precede any input or output on the standard streams to take effect reliably.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);  // the console flushes the prompt itself
    const Platform platform{
        .clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); },
        .locale_encoding = locale_encoding(),
        .stdout_can_clear = stdout_can_clear(),
        .stdout_is_terminal = stdout_is_terminal(),
    };
    const std::vector<const char*> args(argv, argv + argc);
    return run(program, args, std::cin, std::cout, std::cerr, platform);
}

}  // namespace hahmot
