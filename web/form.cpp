/*
 * Decodes percent-encoded text, and splits form bodies into pairs of name and value. Both public
 * functions share one decoder, and parse_form refuses a body whole for one malformed escape or
 * repeated name rather than return part of it.
 */
#include "web/form.hpp"

#include <cstdint>

namespace hahmot::web {

namespace {

int hex_value(char ch)
{
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// plus_is_space is true for form bodies, and false for a segment of an address, where '+' stays a
// plus.
std::optional<std::string> decoded(std::string_view text, bool plus_is_space)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Both digits must lie within the text: "%4" has size 2 and is refused, while "%41"
            // has size 3 and gives 4 * 16 + 1 = 65, an 'A'.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hex_value(text[i + 1]);
            const int low = hex_value(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (text[i] == '+' && plus_is_space) {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::optional<std::string_view> Form::get(std::string_view name) const
{
    for (const auto& [key, value] : fields) {
        if (key == name) return std::string_view(value);
    }
    return std::nullopt;
}

std::optional<Form> parse_form(std::string_view body)
{
    Form form;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view field = body.substr(0, amp);
        body = amp == std::string_view::npos ? std::string_view{} : body.substr(amp + 1);
        if (field.empty()) continue;
        const std::size_t eq = field.find('=');
        // Decoded only after the split, so that an escaped %26 or %3D stays part of the text. A
        // field without '=' gets an empty value.
        auto name = decoded(field.substr(0, eq), true);
        auto value = decoded(eq == std::string_view::npos ? std::string_view{} : field.substr(eq + 1), true);
        if (!name || !value || form.get(*name)) return std::nullopt;
        form.fields.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

std::optional<std::string> percent_decoded(std::string_view text) { return decoded(text, false); }

}  // namespace hahmot::web
