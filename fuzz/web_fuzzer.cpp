// Feeds arbitrary requests to the table's site in process, as the server
// would hand them over: no crash, and every answer well formed (a status the
// site gives, its content type, the headers every page carries, HTML that
// parses, JSON that parses), and none larger than the pages' bounds allow.
//
// Input: a byte choosing the Host, where the request says it comes from,
// whether it sends the players' form cookie and which of four client
// addresses sends it, then method, path, content type and body separated by
// NUL bytes. In the path, "{T}" and "{G}" stand for the players' and the game
// master's codes, so that the fuzzer reaches the pages behind them.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "web/live_page.hpp"
#include "web/site.hpp"
#include "web/store.hpp"
#include "fuzz/html_check.hpp"

namespace {

using hahmot::web::Request;
using hahmot::web::Response;

constexpr std::string_view host = "127.0.0.1:8420";

std::string replaced(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string_view next_part(std::string_view& input)
{
    const std::size_t nul = input.find('\0');
    const std::string_view part = input.substr(0, nul);
    input = nul == std::string_view::npos ? std::string_view{} : input.substr(nul + 1);
    return part;
}

// Stop the fuzzer at once on a broken invariant; trapping keeps the stack of the check.
void check(bool holds)
{
    if (!holds) __builtin_trap();
}

bool has_line_end(std::string_view text) { return text.find_first_of("\r\n", 0) != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One table for the whole run; its clock stands still, so the roll limit
    // keeps the store small however long the fuzzer runs.
    static hahmot::web::Store store(":memory:", [n = 0]() mutable { return "code" + std::to_string(++n); });
    static hahmot::web::Site site(store, {.hosts = {std::string(host)},
                                          .base_address = "http://" + std::string(host),
                                          .rolls_per_minute = 60,
                                          .clock = [] { return std::int64_t{1'798'000'000}; },
                                          .seeds = [] { return std::uint16_t{2026}; },
                                          .log = nullptr});
    if (size == 0) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto choice = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);

    Request request;
    request.method = next_part(input);
    request.path = replaced(replaced(std::string(next_part(input)), "{T}", store.codes().players), "{G}",
                            store.codes().game_master);
    const std::size_t question = request.path.find('?');
    if (question != std::string::npos) {
        request.query = request.path.substr(question + 1);
        request.path.resize(question);
    }
    request.content_type = next_part(input);
    request.body = input;
    request.host = (choice & 1) != 0 ? "evil.example" : std::string(host);
    if ((choice & 2) != 0) request.origin = (choice & 4) != 0 ? "http://evil.example" : "http://" + std::string(host);
    if ((choice & 8) != 0) request.sec_fetch_site = (choice & 16) != 0 ? "cross-site" : "same-origin";
    request.client = "127.0.0." + std::to_string(2 + (choice >> 6));
    // The players' form cookie, as the body's bytes, so that the form is
    // filled in from whatever a browser sends back.
    if ((choice & 32) != 0) request.cookie = "other=1; lomake=" + request.body;

    const Response response = site.handle(request);
    for (const auto& [name, value] : response.headers) check(!has_line_end(name) && !has_line_end(value));
    check(response.header("X-Content-Type-Options") == "nosniff");
    check(response.header("Referrer-Policy") == "same-origin");
    check(response.header("Content-Security-Policy").starts_with("default-src 'none'"));
    // The largest page, the party's print of 100 sheets, is well under it.
    check(response.body.size() < 2 * 1024 * 1024);
    switch (response.status) {
    case 200: case 400: case 403: case 404: case 405: case 409: case 413: case 415: case 429: case 500: break;
    case 303: {
        check(response.header("Location").starts_with("/"));
        check(response.body.empty());
        // Only a roll sets the cookie, for its table's pages alone.
        const std::string cookie = response.header("Set-Cookie");
        check(cookie.empty() || (cookie.starts_with("lomake=race=") &&
                                 cookie.ends_with("; Path=/t/" + store.codes().players +
                                                  "; Max-Age=2592000; HttpOnly; SameSite=Strict")));
        return 0;
    }
    default: check(false);
    }
    const std::string type = response.header("Content-Type");
    check(response.header("Set-Cookie").empty());
    if (type == "text/html; charset=utf-8") {
        check(hahmot::fuzzing::well_formed_page(response.body, hahmot::web::live_page));
    } else if (type == "application/json") {
        check(nlohmann::json::accept(response.body));
    } else {
        check(type == "text/plain; charset=utf-8" && response.status == 200);
        // A live page's change mark: the site's start and the count of changes.
        if (request.path.ends_with("/events")) {
            check(response.body.find_first_not_of("0123456789-\n") == std::string::npos && response.body.ends_with("\n"));
        }
    }
    if (response.status == 405) check(!response.header("Allow").empty());
    if (response.status == 429) check(!response.header("Retry-After").empty());
    return 0;
}
