#pragma once

#include <ostream>

#include "core/sheet/text_stream.hpp"

namespace hahmot {

/// The one way out to the screen: texts in the console's encoding, and the
/// screen cleared here and nowhere else.
class Console : public TextStream {
public:
    /// clears: whether clear_screen sends the terminal's clearing sequence.
    Console(std::ostream& out, Encoding encoding, bool clears, bool flushes_lines = false)
        : TextStream(out, encoding, flushes_lines), clears_(clears)
    {
    }

    /// Clear the screen and home the cursor; does nothing into a pipe or file.
    void clear_screen();

private:
    bool clears_;
};

/// Whether a terminal, as TERM names it, understands the clearing sequence:
/// TERM is set, not empty and not "dumb".
bool term_can_clear();

/// Whether standard output is a terminal at all.
bool stdout_is_terminal();

}  // namespace hahmot
