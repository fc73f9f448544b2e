/*
 * Builds streams over the process's own descriptors, gathers what the terminal, locale and clock
 * tell into a Platform, and returns what run makes of them.
 */
#include "console/entry_point.hpp"

#include <unistd.h>

#include <iostream>
#include <vector>

#include "console/fd_streams.hpp"
#include "console/locale_encoding.hpp"

namespace hahmot {

// The buffers come before the streams and the platform because both streams and the write_failure
// lambda refer to them until run returns.
int entry_point(const ConsoleVolume& console_volume, int argc, char** argv)
{
    FdInputBuffer input(STDIN_FILENO);
    FdOutputBuffer output(STDOUT_FILENO);
    std::istream in(&input);
    std::ostream out(&output);
    const bool terminal = stdout_is_terminal();
    const Platform platform{
        .clock = calendar_seconds,
        .locale_encoding = locale_encoding(),
        .stdout_can_clear = terminal && term_can_clear(),
        .stdout_is_terminal = terminal,
        .write_failure = [&output] { return output.error(); },
    };
    const std::vector<const char*> args(argv, argv + argc);
    return run(console_volume, args, in, out, std::cerr, platform);
}

}  // namespace hahmot
