#include "web/security_headers.hpp"

#include <array>
#include <string>
#include <string_view>

#include "core/sheet/sheet_style.hpp"
#include "web/page_style.hpp"
#include "web/summary_style.hpp"

namespace hahmot::web {

namespace {

// The styles the pages have, with their hashes as the build worked them out.
struct KnownStyle {
    std::string_view text;
    std::string_view hash;
};

constexpr std::array known_styles{
    KnownStyle{page_style, page_style_hash},
    KnownStyle{sheet_style, sheet_style_hash},
    KnownStyle{summary_style, summary_style_hash},
};

// Only the page's own inline style, by its hash, and data: images. A style
// the build did not hash is not allowed.
std::string content_security_policy(std::string_view body)
{
    std::string styles;
    constexpr std::string_view open = "<style>\n";
    constexpr std::string_view close = "</style>";
    for (std::size_t at = body.find(open); at != std::string_view::npos; at = body.find(open, at)) {
        at += open.size();
        const std::size_t end = body.find(close, at);
        if (end == std::string_view::npos) break;
        for (const KnownStyle& known : known_styles) {
            if (body.substr(at, end - at) == known.text) styles.append(" ").append(known.hash);
        }
        at = end;
    }
    return "default-src 'none'; style-src" + (styles.empty() ? std::string(" 'none'") : styles) +
           "; img-src data:; form-action 'self'; frame-ancestors 'none'; base-uri 'none'";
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
