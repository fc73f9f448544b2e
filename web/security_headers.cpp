#include "web/security_headers.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/sheet/sheet_style.hpp"
#include "web/live_page.hpp"
#include "web/page_style.hpp"
#include "web/summary_style.hpp"

namespace hahmot::web {

namespace {

// The styles and scripts the pages have, with their hashes as the build
// worked them out.
struct Known {
    std::string_view text;
    std::string_view hash;
};

constexpr std::array known_styles{
    Known{page_style, page_style_hash},
    Known{sheet_style, sheet_style_hash},
    Known{summary_style, summary_style_hash},
};

constexpr std::array known_scripts{
    Known{live_page, live_page_hash},
};

// The hashes of the known texts the page holds in elements opened by open
// (which ends in a line end) and closed by close, each after a space.
template <std::size_t n>
std::string hashes_in(std::string_view body, std::string_view open, std::string_view close,
                      const std::array<Known, n>& known)
{
    std::string hashes;
    for (std::size_t at = body.find(open); at != std::string_view::npos; at = body.find(open, at)) {
        at += open.size();
        const std::size_t end = body.find(close, at);
        if (end == std::string_view::npos) break;
        for (const Known& text : known) {
            if (body.substr(at, end - at) == text.text) hashes.append(" ").append(text.hash);
        }
        at = end;
    }
    return hashes;
}

// Only the page's own inline style and script, by their hashes, and data:
// images; a page with a script may ask its own site for more. A style or
// script the build did not hash is not allowed.
std::string content_security_policy(std::string_view body)
{
    const std::string styles = hashes_in(body, "<style>\n", "</style>", known_styles);
    const std::string scripts = hashes_in(body, "<script>\n", "</script>", known_scripts);
    std::string policy = "default-src 'none'; style-src" + (styles.empty() ? std::string(" 'none'") : styles);
    if (!scripts.empty()) policy += "; script-src" + scripts + "; connect-src 'self'";
    return policy + "; img-src data:; form-action 'self'; frame-ancestors 'none'; base-uri 'none'";
}

}  // namespace

Response with_security_headers(Response response, bool carries_code)
{
    const std::string type = response.header("Content-Type");
    if (type.starts_with("text/html")) {
        response.headers.emplace_back("Content-Security-Policy", content_security_policy(response.body));
    } else {
        response.headers.emplace_back("Content-Security-Policy",
                                      "default-src 'none'; form-action 'none'; frame-ancestors 'none'; base-uri 'none'");
    }
    response.headers.emplace_back("Referrer-Policy", "same-origin");
    response.headers.emplace_back("X-Content-Type-Options", "nosniff");
    if (carries_code) response.headers.emplace_back("Cache-Control", "no-store");
    return response;
}

}  // namespace hahmot::web
