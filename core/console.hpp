#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

namespace hahmot {

/// How the letters ä, ö, Ä and Ö reach the terminal; every other character
/// the programs print is ASCII.
enum class Encoding { utf8, cp437 };

/// The one way out to the screen. Texts are given as UTF-8 and encoded here;
/// clearing and flushing happen here and nowhere else.
class Console {
public:
    /// clears: whether clear_screen sends the terminal's clearing sequence.
    /// flushes_lines: whether every line end is made visible at once, as a
    /// terminal needs; into a pipe or file that would cost a write a line.
    Console(std::ostream& out, Encoding encoding, bool clears, bool flushes_lines = false)
        : out_(out), encoding_(encoding), clears_(clears), flushes_lines_(flushes_lines)
    {
    }

    /// Write a text unchanged but for the encoding of ä, ö, Ä and Ö.
    void put_text(std::string_view utf8);
    /// Write whole lines as put_text does; on a terminal, make them visible.
    void put_lines(std::string_view utf8);
    /// Write a signed 16-bit value in decimal, with no padding.
    void put_int(std::int16_t value);
    /// Write a signed 32-bit value in decimal, with no padding.
    void put_long(std::int32_t value);
    /// Write a line end; on a terminal, make everything written so far visible.
    void end_line();
    /// Make everything written so far visible, as before waiting for input.
    void flush();
    /// Clear the screen and home the cursor; does nothing into a pipe or file.
    void clear_screen();
    /// How the console writes ä, ö, Ä and Ö, and so which characters it can show.
    Encoding encoding() const { return encoding_; }
    /// Whether every line end is made visible at once, as on a terminal.
    bool flushes_lines() const { return flushes_lines_; }

private:
    std::ostream& out_;
    Encoding encoding_;
    bool clears_;
    bool flushes_lines_;
};

/// Encode a UTF-8 text: unchanged for UTF-8; for code page 437 the four
/// letters ä, ö, Ä, Ö become the bytes 0x84, 0x94, 0x8E, 0x99.
std::string encode(std::string_view utf8, Encoding encoding);

/// Whether a terminal, as TERM names it, understands the clearing sequence:
/// TERM is set, not empty and not "dumb".
bool term_can_clear();

/// Whether standard output is a terminal at all.
bool stdout_is_terminal();

}  // namespace hahmot
