// Reading a request within the limits, framed strictly (RFC 9112): the
// header is read whole before Beast parses it, so that the limit counts its
// bytes as they were sent and a long request line is told from long headers
// (414, 431); folded lines, a list for a length, a transfer coding other than
// chunked and an expectation other than 100-continue are refused, as a proxy
// in front might read them otherwise.
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include <optional>

#include "core/text/ascii.hpp"
#include "web/http_server_impl.hpp"

namespace hahmot::web::server_detail {

namespace http = beast::http;

namespace {

std::string_view text_of(const beast::flat_buffer& buffer)
{
    return {static_cast<const char*>(buffer.data().data()), buffer.size()};
}

// Where the header ends, after its empty line; npos while it goes on. A bare
// line feed ends a line here too, so that Beast sees the header and refuses it.
std::size_t header_end(std::string_view data)
{
    for (std::size_t at = data.find('\n'); at != std::string_view::npos; at = data.find('\n', at + 1)) {
        if (data.substr(at + 1, 1) == "\n") return at + 2;
        if (data.substr(at + 1, 2) == "\r\n") return at + 3;
    }
    return std::string_view::npos;
}

// A line that starts with a space or a tab continues the line before it.
bool folded(std::string_view header)
{
    for (std::size_t at = header.find('\n'); at != std::string_view::npos && at + 1 < header.size();
         at = header.find('\n', at + 1)) {
        if (header[at + 1] == ' ' || header[at + 1] == '\t') return true;
    }
    return false;
}

bool digits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// An absolute-form target, "http://HOST/PATH", names the host itself, and a
// server takes it in place of the Host header (RFC 9112, 3.2.2). Leaves the
// path, "/" when there is none, and returns the host.
std::optional<std::string_view> absolute_form_host(std::string_view& target)
{
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (!starts_with_ignoring_case(target, scheme)) continue;
        target.remove_prefix(scheme.size());
        const std::size_t end = std::min(target.find_first_of("/?#"), target.size());
        const std::string_view host = target.substr(0, end);
        target.remove_prefix(end);
        if (target.empty() || target.front() != '/') target = "/";
        return host;
    }
    return std::nullopt;
}

// The status that refuses a header Beast has parsed, or 0 when it may be read on.
int refusal_of(const http::request_parser<http::string_body>::value_type& header)
{
    // Two hosts, or two lengths, name two different requests.
    if (header.count(http::field::host) > 1) return 400;
    if (header.count(http::field::content_length) > 1) return 400;
    if (header.count(http::field::content_length) == 1 && !digits(header[http::field::content_length])) return 400;
    const std::size_t codings = header.count(http::field::transfer_encoding);
    if (codings > 1 || (codings == 1 && !beast::iequals(header[http::field::transfer_encoding], "chunked"))) return 501;
    const std::size_t expectations = header.count(http::field::expect);
    if (expectations > 1 || (expectations == 1 && !beast::iequals(header[http::field::expect], "100-continue"))) {
        return 417;
    }
    return 0;
}

}  // namespace

net::awaitable<ReadRequest> read_request(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                                         const ServerLimits& limits)
{
    ReadRequest read;
    Request& request = read.request;
    std::size_t end = std::string_view::npos;
    for (;;) {
        const std::string_view data = text_of(buffer);
        const std::size_t line_end = data.find('\n');
        if (std::min(line_end, data.size()) > limits.request_line_bytes) {
            read.refusal = 414;
            co_return read;
        }
        end = header_end(data);
        if (end != std::string_view::npos || data.size() > limits.header_bytes) {
            if (std::min(end, data.size()) > limits.header_bytes) {
                read.refusal = line_end == std::string_view::npos ? 414 : 431;
                co_return read;
            }
            break;
        }
        auto [read_error, n] = co_await stream.async_read_some(
            buffer.prepare(std::min<std::size_t>(4096, buffer.max_size() - buffer.size())), nothrow);
        if (read_error) {  // the deadline passed, or the client left
            read.cut_off = true;
            co_return read;
        }
        buffer.commit(n);
    }
    if (folded(text_of(buffer).substr(0, end))) {
        read.refusal = 400;
        co_return read;
    }

    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(limits.header_bytes) + 1);
    parser.body_limit(limits.body_bytes);
    beast::error_code error;
    const std::size_t used = parser.put(net::buffer(buffer.data().data(), end), error);
    buffer.consume(used);
    if (error || !parser.is_header_done()) {
        // A Content-Length over the body's limit is refused with the header.
        read.refusal = error == http::error::body_limit ? 413 : 400;
        co_return read;
    }
    const auto& header = parser.get();
    request.method = std::string(header.method_string());
    std::string_view target = header.target();
    request.host = std::string(header[http::field::host]);
    if (const std::optional<std::string_view> host = absolute_form_host(target)) request.host = std::string(*host);
    const std::size_t question = target.find('?');
    request.path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) request.query = std::string(target.substr(question + 1));
    request.origin = std::string(header[http::field::origin]);
    request.sec_fetch_site = std::string(header["Sec-Fetch-Site"]);
    request.content_type = std::string(header[http::field::content_type]);
    request.content_encoding = std::string(header[http::field::content_encoding]);
    request.cookie = std::string(header[http::field::cookie]);
    read.refusal = refusal_of(header);
    if (read.refusal != 0) co_return read;

    if (!parser.is_done()) {
        if (header.count(http::field::expect) == 1) {
            static constexpr std::string_view go_on = "HTTP/1.1 100 Continue\r\n\r\n";
            auto [write_error, n] = co_await net::async_write(stream, net::buffer(go_on), nothrow);
            if (write_error) {
                read.cut_off = true;
                co_return read;
            }
        }
        std::tie(error, std::ignore) = co_await http::async_read(stream, buffer, parser, nothrow);
        if (error == http::error::body_limit) {
            read.refusal = 413;
            co_return read;
        }
        if (error == beast::error::timeout || error == net::error::eof || error == net::error::connection_reset ||
            error == net::error::operation_aborted) {
            read.cut_off = true;
            co_return read;
        }
        if (error) {
            read.refusal = 400;
            co_return read;
        }
    }
    auto message = parser.release();
    request.body = std::move(message.body());
    read.version = message.version();
    read.keep_alive = message.keep_alive();
    co_return read;
}

}  // namespace hahmot::web::server_detail
