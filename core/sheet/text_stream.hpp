#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace hahmot {

/// How the letters ä, ö, Ä and Ö reach the reader of a text; every other
/// character the programs print is ASCII.
enum class Encoding { utf8, cp437 };

/// Encode a UTF-8 text: unchanged for UTF-8; for code page 437 the four
/// letters ä, ö, Ä, Ö become the bytes 0x84, 0x94, 0x8E, 0x99.
std::string encode(std::string_view utf8, Encoding encoding);

/// Writes texts given in UTF-8 in one encoding, as the text writers make them.
class TextStream {
public:
    /// flushes_lines: whether every line end is made visible at once, as a
    /// terminal needs; into a pipe or file that would cost a write a line.
    TextStream(std::ostream& out, Encoding encoding, bool flushes_lines = false)
        : out_(out), encoding_(encoding), flushes_lines_(flushes_lines)
    {
    }

    /// Write a text unchanged but for the encoding of ä, ö, Ä and Ö.
    void put_text(std::string_view utf8);
    /// Write whole lines as put_text does; on a terminal, make them visible.
    void put_lines(std::string_view utf8);
    /// Write a line end; on a terminal, make everything written so far visible.
    void end_line();
    /// Make everything written so far visible, as before waiting for input.
    void flush();
    /// How ä, ö, Ä and Ö are written, and so which characters can be shown.
    Encoding encoding() const { return encoding_; }
    /// Whether every line end is made visible at once, as on a terminal.
    bool flushes_lines() const { return flushes_lines_; }

protected:
    std::ostream& stream() { return out_; }

private:
    std::ostream& out_;
    Encoding encoding_;
    bool flushes_lines_;
};

}  // namespace hahmot
