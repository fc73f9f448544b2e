/*
 * Answers each request by passing it through a fixed row of checks and then to one handler. The
 * Host value comes first, then the origin of a POST, then the path and its route. Every answer
 * leaves through with_security_headers, refusals included.
 */
#include "web/site.hpp"

#include <cstdio>
#include <optional>
#include <vector>

#include "web/handlers.hpp"
#include "web/log_path.hpp"
#include "web/path_match.hpp"
#include "web/request_checks.hpp"
#include "web/routes.hpp"
#include "web/security_headers.hpp"

namespace hahmot::web {

// The later members read options_, not the parameter, which has been moved from by then. They
// depend on options_ being declared before them.
Site::Site(Store& store, SiteOptions options)
    : store_(store), options_(std::move(options)), limiter_(options_.rolls_per_minute), started_(options_.clock()),
      log_(options_.log == nullptr ? nullptr : std::make_unique<AccessLog>(*options_.log, options_.clock))
{
}

Response Site::handle(const Request& request)
{
    // Everything but a sheet by its seed counts as a page with a code, so its refusals are not
    // cached either.
    const bool code_page = !request.path.starts_with("/sheet/");
    if (!known_host(options_.hosts, request.host)) return with_security_headers(unknown_host(options_), code_page);
    if (request.method == "POST" && cross_site(options_.hosts, request)) {
        return with_security_headers(refused(403), code_page);
    }

    const std::optional<std::vector<std::string>> segments = path_segments(request.path);
    if (!segments) return with_security_headers(refused(404), code_page);
    Routing routing = find_route(request.method, *segments, store_.codes());
    if (routing.route != nullptr) {
        Context context{store_, options_, limiter_, request, std::move(routing.args), started_};
        try {
            return with_security_headers(routing.route->handler(context), code_page);
        } catch (const StoreError&) {
            return with_security_headers(refused(500), code_page);
        }
    }
    // An empty allow means that no route has this path.
    if (routing.allow.empty()) return with_security_headers(refused(404), code_page);
    Response response = refused(405);
    response.headers.emplace_back("Allow", routing.allow);
    return with_security_headers(std::move(response), code_page);
}

// No request is at hand to judge by, so the stricter headers are used.
Response Site::refuse(int status) { return with_security_headers(refused(status), true); }

void Site::answered(const Request& request, int status, double milliseconds)
{
    if (!log_) return;
    // A live page asks for the change mark every second: those answers would
    // drown the log, and say nothing the next page fetch doesn't.
    if (status == 200 && request.path.ends_with("/events")) return;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.1f", milliseconds);
    // A missing method or path is written as "-", which keeps the fields in place.
    log_->write((request.method.empty() ? "-" : loggable(request.method)) + " " +
                (request.path.empty() ? "-" : logged_path(request.path, store_.codes())) + " " + std::to_string(status) +
                " " + elapsed + " ms");
}

// The qualifier is needed, as the member's name hides the free function.
std::string Site::players_address() const { return web::players_address(options_, store_.codes()); }

std::string Site::game_master_address() const { return options_.base_address + "/gm/" + store_.codes().game_master; }

}  // namespace hahmot::web
