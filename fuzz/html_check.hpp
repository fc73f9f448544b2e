#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace hahmot::fuzzing {

namespace html_detail {

inline bool is_alpha(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }

inline bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

inline bool is_alnum(char ch) { return is_alpha(ch) || is_digit(ch); }

inline bool is_hex(char ch) { return is_digit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F'); }

// Whether text starts with a character reference: &name; &#digits; or &#xhex;.
inline bool starts_reference(std::string_view text)
{
    std::size_t i = 1;
    bool (*allowed)(char) = is_alnum;
    if (i < text.size() && text[i] == '#') {
        ++i;
        allowed = is_digit;
        if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
            ++i;
            allowed = is_hex;
        }
    }
    const std::size_t first = i;
    while (i < text.size() && allowed(text[i])) ++i;
    return i > first && i < text.size() && text[i] == ';';
}

// Whether a text holds no '<' (nor '>', outside an attribute value) and no
// '&' but those that start a character reference.
inline bool escaped(std::string_view text, bool attribute_value)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' || (!attribute_value && text[i] == '>')) return false;
        if (text[i] == '&' && !starts_reference(text.substr(i))) return false;
    }
    return true;
}

}  // namespace html_detail

/// Whether a page is "<!DOCTYPE html>" and then only tags, comments and texts,
/// with every text and quoted attribute value escaped, and has no script but
/// own_script, in a <script> element of its own after a line end. A style
/// element holds CSS, not text, and is passed over.
inline bool well_formed_page(std::string_view html, std::string_view own_script = {})
{
    using namespace html_detail;
    constexpr std::string_view doctype = "<!DOCTYPE html>";
    if (!html.starts_with(doctype)) return false;
    std::size_t pos = doctype.size();
    while (pos < html.size()) {
        const std::size_t open = std::min(html.find('<', pos), html.size());
        if (!escaped(html.substr(pos, open - pos), false)) return false;
        if (open == html.size()) return true;
        if (html.substr(open).starts_with("<!--")) {
            const std::size_t close = html.find("-->", open + 4);
            if (close == std::string_view::npos) return false;
            pos = close + 3;
            continue;
        }
        std::size_t i = open + 1;
        const bool closing = i < html.size() && html[i] == '/';
        if (closing) ++i;
        const std::size_t name_start = i;
        while (i < html.size() && is_alnum(html[i])) ++i;
        if (i == name_start || !is_alpha(html[name_start])) return false;  // a '<' that starts no tag
        const std::string_view name = html.substr(name_start, i - name_start);
        // The attributes, up to the first '>' outside quotes.
        for (; i < html.size() && html[i] != '>'; ++i) {
            if (html[i] == '<') return false;
            if (html[i] == '"' || html[i] == '\'') {
                const std::size_t end = html.find(html[i], i + 1);
                if (end == std::string_view::npos || !escaped(html.substr(i + 1, end - i - 1), true)) return false;
                i = end;
            }
        }
        if (i == html.size()) return false;
        pos = i + 1;
        if (name == "script") {
            const std::size_t tag_end = pos;
            if (closing || own_script.empty() || html.substr(open, tag_end - open) != "<script>") return false;
            if (!html.substr(tag_end).starts_with("\n") || !html.substr(tag_end + 1).starts_with(own_script)) return false;
            pos = tag_end + 1 + own_script.size();
            if (!html.substr(pos).starts_with("</script>")) return false;
            pos += 9;
            continue;
        }
        if (name == "style" && !closing) {
            pos = html.find("</style>", pos);
            if (pos == std::string_view::npos) return false;
        }
    }
    return true;
}

}  // namespace hahmot::fuzzing
