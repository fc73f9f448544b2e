/*
 * Encodes a text with libqrencode and draws the result for a terminal or as SVG. qr_code copies
 * the modules into a QrCode, which both drawings read through at(). Each drawing adds the quiet
 * zone itself, so coordinates in the QrCode start at the code's own corner.
 */
#include "web/qr.hpp"

#include <qrencode.h>

#include <memory>
#include <stdexcept>

namespace hahmot::web {

QrCode qr_code(std::string_view text)
{
    // A string_view need not end in a null, which the C function needs.
    const std::string copy(text);
    // Version 0 leaves the size to the library. The pointer frees its result on every way out,
    // exceptions included.
    const std::unique_ptr<QRcode, void (*)(QRcode*)> encoded(
        QRcode_encodeString(copy.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
    if (!encoded) throw std::runtime_error("cannot make a QR code of the address");
    QrCode code;
    code.width = encoded->width;
    code.dark.resize(static_cast<std::size_t>(code.width) * static_cast<std::size_t>(code.width));
    // The lowest bit of a module's byte is its colour; the others are the library's own flags.
    for (std::size_t i = 0; i < code.dark.size(); ++i) code.dark[i] = (encoded->data[i] & 1) != 0;
    return code;
}

std::string qr_terminal(const QrCode& code, bool colours)
{
    // Black on white, then back to the terminal's own colours at each line end.
    const std::string_view begin = colours ? "\x1b[30;107m" : "";
    const std::string_view end = colours ? "\x1b[0m" : "";
    std::string out;
    const int size = code.width + 2 * qr_quiet_zone;
    // A code's width is odd: 21 modules make 29 rows and 15 lines. The last line's lower half lies
    // outside the code, where at() gives light.
    for (int y = -qr_quiet_zone; y < code.width + qr_quiet_zone; y += 2) {
        out += begin;
        for (int x = -qr_quiet_zone; x < size - qr_quiet_zone; ++x) {
            const bool top = code.at(x, y);
            const bool bottom = code.at(x, y + 1);
            out += top && bottom ? "█" : top ? "▀" : bottom ? "▄" : " ";
        }
        out += end;
        out += '\n';
    }
    return out;
}

std::string qr_svg(const QrCode& code)
{
    const std::string size = std::to_string(code.width + 2 * qr_quiet_zone);
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 ";
    svg.append(size).append(" ").append(size).append("\" shape-rendering=\"crispEdges\"><rect width=\"");
    svg.append(size).append("\" height=\"").append(size).append("\" fill=\"#fff\"/><path fill=\"#000\" d=\"");
    // One rectangle for each run of dark modules in a row.
    for (int y = 0; y < code.width; ++y) {
        for (int x = 0; x < code.width;) {
            if (!code.at(x, y)) {
                ++x;
                continue;
            }
            // The run stops at the right edge too, as at() is false there. Seven dark modules from
            // the top left corner give "M4 4h7v1h-7z".
            int run = 1;
            while (code.at(x + run, y)) ++run;
            const std::string length = std::to_string(run);
            svg.append("M").append(std::to_string(x + qr_quiet_zone)).append(" ");
            svg.append(std::to_string(y + qr_quiet_zone)).append("h").append(length).append("v1h-").append(length);
            svg.append("z");
            x += run;
        }
    }
    svg.append("\"/></svg>");
    return svg;
}

}  // namespace hahmot::web
