#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hahmot::web {

/// A QR code's modules, row by row, without the quiet zone.
struct QrCode {
    int width = 0;
    std::vector<bool> dark;  // width * width modules

    /// Whether the module at column x, row y is dark; outside the code, false.
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < width && dark[y * width + x]; }
};

/// The modules a QR code of the text has (error correction level M, the
/// text's case kept). Throws std::runtime_error when the text can't be encoded.
QrCode qr_code(std::string_view text);

/// The quiet zone around a code, in modules, as the standard asks.
inline constexpr int qr_quiet_zone = 4;

/// The code drawn in a terminal with UTF-8 half blocks, two module rows a
/// line, the dark modules drawn and the quiet zone around them; with colours,
/// the code is black on white whatever the terminal's own colours.
std::string qr_terminal(const QrCode& code, bool colours);

/// The code as an inline SVG image: black modules on a white square that
/// holds the quiet zone, edges crisp at any size.
std::string qr_svg(const QrCode& code);

}  // namespace hahmot::web
