/*
 * Sends the clearing sequence only if the Console was built to clear, and holds the two
 * environment checks a caller can base that choice on.
 */
#include "console/console.hpp"

#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace hahmot {

namespace {

constexpr std::string_view clear_sequence = "\x1b[H\x1b[2J";

}  // namespace

void Console::clear_screen()
{
    if (clears_) stream() << clear_sequence;
}

bool stdout_is_terminal() { return isatty(STDOUT_FILENO) != 0; }

bool term_can_clear()
{
    const char* term = std::getenv("TERM");
    return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}

}  // namespace hahmot
