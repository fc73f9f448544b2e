#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "web/http.hpp"

// The shapes of the pages' answers, and the checks every form's handler makes.
namespace hahmot::web {

inline constexpr std::string_view html_type = "text/html; charset=utf-8";
inline constexpr std::string_view json_type = "application/json";
inline constexpr std::string_view text_type = "text/plain; charset=utf-8";

inline Response answer(int status, std::string_view type, std::string body)
{
    return {status, {{"Content-Type", std::string(type)}}, std::move(body)};
}

inline Response see_other(std::string location) { return {303, {{"Location", std::move(location)}}, {}}; }

/// A whole number of at most `most`, written in digits only.
inline std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t most)
{
    std::int64_t value = 0;
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > most) return std::nullopt;
    return value;
}

/// Whether a body's type is a browser's form, in any case, with or without parameters.
inline bool form_encoded(std::string_view type)
{
    constexpr std::string_view form = "application/x-www-form-urlencoded";
    if (type.size() < form.size()) return false;
    for (std::size_t i = 0; i < form.size(); ++i) {
        if ((type[i] | 0x20) != form[i] && type[i] != form[i]) return false;
    }
    return type.size() == form.size() || type[form.size()] == ';' || type[form.size()] == ' ';
}

}  // namespace hahmot::web
