/*
 * Compares a request's Host and Origin with the server's own names, both through known_host.
 */
#include "web/request_checks.hpp"

namespace hahmot::web {

namespace {

bool same_text_ignoring_case(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only ASCII letters, whatever the locale.
        const auto lower = [](char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch + 32) : ch; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

bool known_host(std::span<const std::string> hosts, std::string_view host)
{
    for (const std::string& known : hosts) {
        if (same_text_ignoring_case(known, host)) return true;
    }
    return false;
}

bool cross_site(std::span<const std::string> hosts, const Request& request)
{
    // Decided before Origin is looked at, so a listed Origin doesn't outweigh it.
    if (request.sec_fetch_site == "cross-site" || request.sec_fetch_site == "same-site") return true;
    if (request.origin.empty()) return false;
    constexpr std::string_view scheme = "http://";
    const std::string_view origin = request.origin;
    return !origin.starts_with(scheme) || !known_host(hosts, origin.substr(scheme.size()));
}

}  // namespace hahmot::web
