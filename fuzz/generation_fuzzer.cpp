// Characters of any race and seeds, in any encoding and format: the first byte
// picks the program (lowest bit), the encoding (next bit), the format (the two
// bits above: text, json, html, or text again) and how many characters (the
// two bits above those: 1 to 4); the second byte picks the race, the next two
// the first seed (low byte first). A text sheet holds only the encoding's
// bytes and its number of lines, and code page 437 differs from UTF-8 only in
// the four letters; --count gives the sheets of the seeds one after another,
// a form feed line between them. JSON and HTML are the same in either
// encoding; a JSON document parses and holds each seed's UTF-8 text sheet; an
// HTML page has its doctype, escaped texts and no script.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_run.hpp"
#include "fuzz/html_check.hpp"

namespace {

using namespace hahmot;
using hahmot::fuzzing::check;

// The rows from VOIMA to NOX, with the blank line between the two blocks.
constexpr std::size_t sheet_rows = 18;
// At most a line for a random feature, one for natural armour and a blank one.
constexpr std::size_t max_notice_lines = 3;

constexpr std::array<std::string_view, 4> formats{"text", "json", "html", "text"};

// Whether every byte is printable ASCII, a tab, a line end or one of the four
// letters as the encoding writes them.
bool only_encoding_bytes(std::string_view text, Encoding encoding)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\t' || byte == '\n' || (byte >= 0x20 && byte < 0x7F)) continue;
        if (encoding == Encoding::cp437) {
            if (byte != 0x84 && byte != 0x94 && byte != 0x8E && byte != 0x99) return false;
            continue;
        }
        if (byte != 0xC3 || i + 1 == text.size()) return false;
        const auto next = static_cast<unsigned char>(text[++i]);
        if (next != 0xA4 && next != 0xB6 && next != 0x84 && next != 0x96) return false;
    }
    return true;
}

struct Request {
    const ConsoleVolume& program;
    std::size_t race;
    std::uint16_t seed;
    std::uint32_t count;
};

// The request's output; with count, that many characters from its seed on.
std::string output(const Request& request, std::uint16_t seed, std::uint32_t count, Encoding encoding,
                   std::string_view format)
{
    const std::string encoding_name = encoding == Encoding::utf8 ? "utf8" : "cp437";
    // The locale's encoding is the other one, so that the option is seen to win.
    const Encoding locale = encoding == Encoding::utf8 ? Encoding::cp437 : Encoding::utf8;
    const fuzzing::Outcome outcome = fuzzing::run_program(
        request.program,
        {"--race", std::to_string(request.race), "--seed", std::to_string(seed), "--count", std::to_string(count),
         "--encoding", encoding_name, "--format", std::string(format)},
        "", fuzzing::pinned(locale));
    check(outcome.status == exit_ok && outcome.err.empty());
    return outcome.out;
}

// The seed of the request's n-th character, counting from 0: seeds wrap after 65535.
std::uint16_t nth_seed(const Request& request, std::uint32_t n)
{
    return static_cast<std::uint16_t>((request.seed + n) % 65536);
}

void check_sheet(const Request& request, const std::string& text, Encoding encoding)
{
    check(only_encoding_bytes(text, encoding));
    check(text.ends_with('\n'));
    const std::string_view header = request.program.text_layouts.of(request.program.volume.race(request.race)).header;
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    const auto header_lines = static_cast<std::size_t>(std::count(header.begin(), header.end(), '\n'));
    check(lines >= header_lines + sheet_rows && lines <= header_lines + max_notice_lines + sheet_rows);
    check(text.starts_with(encode(header, encoding)));
}

void check_text(const Request& request, const std::string& text, Encoding encoding)
{
    std::string sheets;
    for (std::uint32_t n = 0; n < request.count; ++n) {
        const std::string sheet = output(request, nth_seed(request, n), 1, encoding, "text");
        check_sheet(request, sheet, encoding);
        if (encoding != Encoding::utf8) {
            check(encode(output(request, nth_seed(request, n), 1, Encoding::utf8, "text"), encoding) == sheet);
        }
        sheets += (n == 0 ? "" : "\f\n") + sheet;
    }
    check(text == sheets);
}

void check_json(const Request& request, const std::string& document)
{
    const nlohmann::json json = nlohmann::json::parse(document, nullptr, false);
    check(!json.is_discarded());
    const nlohmann::json& characters = json["characters"];
    check(characters.is_array() && characters.size() == request.count);
    for (std::uint32_t n = 0; n < request.count; ++n) {
        const nlohmann::json& character = characters[n];
        check(character["race"] == request.program.volume.race(request.race).name);
        check(character["race_number"] == request.race && character["seed"] == nth_seed(request, n));
        check(character["sheet"] == output(request, nth_seed(request, n), 1, Encoding::utf8, "text"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 4> bytes{};
    std::copy_n(data, std::min(size, bytes.size()), bytes.begin());
    const ConsoleVolume& program = fuzzing::console_volume_for(bytes[0]);
    const Request request{
        .program = program,
        .race = bytes[1] % program.volume.size() + 1,
        .seed = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8),
        .count = ((bytes[0] >> 4) & 3) + 1U,
    };
    const Encoding encoding = (bytes[0] & 2) == 0 ? Encoding::utf8 : Encoding::cp437;
    const std::string_view format = formats[(bytes[0] >> 2) & 3];

    const std::string out = output(request, request.seed, request.count, encoding, format);
    if (format == "text") {
        check_text(request, out, encoding);
        return 0;
    }
    // Always UTF-8, whatever the encoding.
    if (encoding != Encoding::utf8) check(output(request, request.seed, request.count, Encoding::utf8, format) == out);
    if (format == "json") check_json(request, out);
    if (format == "html") check(fuzzing::well_formed_page(out));
    return 0;
}
