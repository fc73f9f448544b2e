#include "console/entry_point.hpp"

#include <unistd.h>

#include <ctime>
#include <iostream>
#include <vector>

#include "console/fd_streams.hpp"
#include "console/locale_encoding.hpp"

namespace hahmot {

int entry_point(const Program& program, int argc, char** argv)
{
    FdInputBuffer input(STDIN_FILENO);
    FdOutputBuffer output(STDOUT_FILENO);
    std::istream in(&input);
    std::ostream out(&output);
    const bool terminal = stdout_is_terminal();
    const Platform platform{
        .clock = [] { return static_cast<std::int64_t>(std::time(nullptr)); },
        .locale_encoding = locale_encoding(),
        .stdout_can_clear = terminal && term_can_clear(),
        .stdout_is_terminal = terminal,
        .write_failure = [&output] { return output.error(); },
    };
    const std::vector<const char*> args(argv, argv + argc);
    return run(program, args, in, out, std::cerr, platform);
}

}  // namespace hahmot
