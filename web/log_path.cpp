/*
 * Turns a request's path into text for a log line, with table codes hidden and unprintable bytes
 * escaped. logged_path splits the path and takes the first route that matches it; matched_path
 * then fills that route's pattern, while unmatched_path shows a shortened form when no route
 * matches or the path does not split.
 */
#include "web/log_path.hpp"

#include <optional>
#include <vector>

#include "web/path_match.hpp"
#include "web/routes.hpp"

namespace hahmot::web {

namespace {

constexpr std::size_t shown_segments = 3;
constexpr std::size_t shown_bytes = 64;

bool letter_or_digit(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'); }

// A code, a good part of one or one mistyped: eight letters or digits in a
// row. A code has 26; shorter words ("favicon") are shown.
bool could_be_code(std::string_view segment)
{
    std::size_t run = 0;
    for (const char ch : segment) {
        run = letter_or_digit(ch) ? run + 1 : 0;
        if (run >= 8) return true;
    }
    return false;
}

std::string matched_path(std::string_view pattern, const std::vector<std::string>& args, const TableCodes& codes)
{
    std::string shown;
    std::size_t arg = 0;
    for (std::size_t at = 0; at < pattern.size();) {
        const std::size_t open = pattern.find('{', at);
        // After the last placeholder open is npos, and substr cuts the huge count down to the rest
        // of the pattern.
        shown += pattern.substr(at, open - at);
        if (open == std::string_view::npos) break;
        const std::size_t close = pattern.find('}', open);
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        // The values stand in the pattern's order, one for each placeholder.
        const std::string& value = args[arg++];
        // A value equal to a code is hidden under any placeholder name, not just t and gm.
        const bool code = name == "t" || name == "gm" || value == codes.players || value == codes.game_master;
        shown += code ? std::string("CODE") : loggable(value);
        at = close + 1;
    }
    return shown;
}

std::string unmatched_path(const std::vector<std::string>& segments, const TableCodes& codes)
{
    std::string shown;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::string& segment = segments[i];
        const bool code = segment == codes.players || segment == codes.game_master || could_be_code(segment);
        std::string part = "/";
        part += code ? std::string("CODE") : loggable(segment);
        // The fourth segment is never shown: /a/b/c/d becomes /a/b/c/... instead. The byte limit
        // counts escaped text, where one byte may take three.
        if (i == shown_segments || shown.size() + part.size() > shown_bytes) return shown + "/...";
        shown += part;
    }
    return shown;
}

// The segments as sent, for a path that does not decode to any.
std::vector<std::string> raw_segments(std::string_view path)
{
    std::vector<std::string> segments;
    if (path.starts_with('/')) path.remove_prefix(1);
    // The <= lets a path that ends in a slash yield a last empty segment: "a/" gives "a" and "".
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t slash = std::min(path.find('/', at), path.size());
        segments.emplace_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    return segments;
}

}  // namespace

std::string logged_path(std::string_view path, const TableCodes& codes)
{
    const std::optional<std::vector<std::string>> segments = path_segments(path);
    if (!segments) return unmatched_path(raw_segments(path), codes);
    for (const Route& route : routes()) {
        if (const auto args = match_path(route.pattern, *segments, codes)) return matched_path(route.pattern, *args, codes);
    }
    return unmatched_path(*segments, codes);
}

std::string loggable(std::string_view text)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        // '%' is escaped too, so that a %20 in the text shows as %2520 and not as an escaped
        // space.
        if (byte <= 0x20 || byte >= 0x7F || ch == '%') {
            shown += {'%', hex[byte >> 4], hex[byte & 15]};
        } else {
            shown += ch;
        }
    }
    return shown;
}

}  // namespace hahmot::web
