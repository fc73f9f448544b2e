#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/ascii.hpp"
#include "core/text/whole_number.hpp"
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

/// A whole number of at most `most`, written in digits only, in the store's type.
inline std::optional<std::int64_t> whole_number(std::string_view text, std::int64_t most)
{
    const std::optional<unsigned long> value = hahmot::whole_number(text, static_cast<unsigned long>(most));
    if (!value) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

/// Whether a body's type is a browser's form, in any case, with or without parameters.
inline bool form_encoded(std::string_view type)
{
    constexpr std::string_view form = "application/x-www-form-urlencoded";
    if (!starts_with_ignoring_case(type, form)) return false;
    return type.size() == form.size() || type[form.size()] == ';' || type[form.size()] == ' ';
}

}  // namespace hahmot::web
