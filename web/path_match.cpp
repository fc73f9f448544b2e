/*
 * Turns a request's path into decoded segments and matches those against a route's pattern. The
 * two functions run in that order: match_path decodes nothing itself and expects what
 * path_segments returned. It walks pattern and segments side by side, comparing literal parts and
 * collecting the values of placeholders. No state is kept between calls.
 */
#include "web/path_match.hpp"

#include "web/form.hpp"

namespace hahmot::web {

namespace {

// Compares in time that depends only on the lengths, so that the time of a
// refusal tells nothing of how much of a code was right.
bool same_code(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    unsigned char differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
    return differ == 0;
}

bool unreserved(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' || ch == '.' ||
           ch == '_' || ch == '~';
}

// Whether the segment is written as RFC 3986 normalises it: an unreserved
// character percent-encoded is another spelling of the same address.
bool canonical(std::string_view segment)
{
    // Takes each percent sign with the two characters after it: "%41" would be a plain A, so the
    // segment is refused.
    for (std::size_t at = segment.find('%'); at != std::string_view::npos; at = segment.find('%', at + 1)) {
        const std::optional<std::string> byte = percent_decoded(segment.substr(at, 3));
        if (!byte || unreserved(byte->front())) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> path_segments(std::string_view path)
{
    if (!path.starts_with('/')) return std::nullopt;
    std::vector<std::string> segments;
    path.remove_prefix(1);
    // Only the bare "/" gives an empty list. Further on an empty segment is refused, so "/a/" and
    // "//" are no addresses.
    if (path.empty()) return segments;
    for (;;) {
        const std::size_t slash = path.find('/');
        // Checked on the raw text, because decoding loses how the segment was spelled.
        if (!canonical(path.substr(0, slash))) return std::nullopt;
        std::optional<std::string> segment = percent_decoded(path.substr(0, slash));
        if (!segment || segment->empty()) return std::nullopt;
        for (const char ch : *segment) {
            // Where char is signed, a UTF-8 byte from 0x80 up would be negative and fall below
            // 0x21 without the cast.
            const auto byte = static_cast<unsigned char>(ch);
            if (byte < 0x21 || byte == 0x7F || ch == '/') return std::nullopt;
        }
        segments.push_back(std::move(*segment));
        if (slash == std::string_view::npos) return segments;
        path.remove_prefix(slash + 1);
    }
}

std::optional<std::vector<std::string>> match_path(std::string_view pattern, const std::vector<std::string>& segments,
                                                   const TableCodes& codes)
{
    std::vector<std::string> args;
    std::size_t i = 0;
    // Drops the leading slash without looking, so a pattern must not be empty.
    pattern.remove_prefix(1);
    for (; !pattern.empty(); ++i) {
        const std::size_t slash = pattern.find('/');
        const std::string_view part = pattern.substr(0, slash);
        pattern = slash == std::string_view::npos ? std::string_view{} : pattern.substr(slash + 1);
        if (i >= segments.size()) return std::nullopt;
        const std::string& segment = segments[i];
        if (!part.starts_with('{')) {
            if (segment != part) return std::nullopt;
            continue;
        }
        // For "{id}.json" the name is "id" and the suffix ".json", so the segment "7.json" gives
        // the value "7".
        const std::size_t close = part.find('}');
        const std::string_view name = part.substr(1, close - 1);
        const std::string_view suffix = part.substr(close + 1);
        // A segment no longer than the suffix would leave an empty value, so equal lengths are
        // refused too.
        if (segment.size() <= suffix.size() || !std::string_view(segment).ends_with(suffix)) return std::nullopt;
        const std::string value = segment.substr(0, segment.size() - suffix.size());
        // Keeps "{id}" from also taking "7.json", which belongs to a pattern with the suffix.
        if (value.find('.') != std::string::npos) return std::nullopt;
        if (name == "t" && !same_code(value, codes.players)) return std::nullopt;
        if (name == "gm" && !same_code(value, codes.game_master)) return std::nullopt;
        args.push_back(value);
    }
    // Segments left over after the pattern's last part mean a longer address, not a match.
    if (i != segments.size()) return std::nullopt;
    return args;
}

}  // namespace hahmot::web
