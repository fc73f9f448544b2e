#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hahmot::web {

/// The fields of a form as a browser posts it (application/x-www-form-urlencoded).
struct Form {
    std::vector<std::pair<std::string, std::string>> fields;

    /// The value of a field, or nullopt when the form lacks it.
    std::optional<std::string_view> get(std::string_view name) const;
};

/// Decode a form body: '&' between fields, '=' between name and value, '+'
/// a space, %XX a byte. nullopt when a % is not followed by two hex digits
/// or a field comes twice.
std::optional<Form> parse_form(std::string_view body);

/// Percent-decode one segment of an address; nullopt when a % is malformed.
std::optional<std::string> percent_decoded(std::string_view text);

}  // namespace hahmot::web
