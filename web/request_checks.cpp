#include "web/request_checks.hpp"

#include "core/text/ascii.hpp"

namespace hahmot::web {

bool known_host(std::span<const std::string> hosts, std::string_view host)
{
    for (const std::string& known : hosts) {
        if (equal_ignoring_case(known, host)) return true;
    }
    return false;
}

bool cross_site(std::span<const std::string> hosts, const Request& request)
{
    if (request.sec_fetch_site == "cross-site" || request.sec_fetch_site == "same-site") return true;
    if (request.origin.empty()) return false;
    constexpr std::string_view scheme = "http://";
    const std::string_view origin = request.origin;
    return !origin.starts_with(scheme) || !known_host(hosts, origin.substr(scheme.size()));
}

}  // namespace hahmot::web
