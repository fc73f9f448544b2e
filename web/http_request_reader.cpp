// Reading a request within the limits. It closes what Beast 1.81 leaves
// open: the header limit counts every header byte (Beast's own counts only
// the bytes not yet parsed), and a long request line is told from long
// headers (414, 431).
#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>

#include "web/http_server_impl.hpp"

namespace hahmot::web::server_detail {

namespace http = beast::http;

net::awaitable<ReadRequest> read_request(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                                         const ServerLimits& limits)
{
    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(limits.header_bytes));
    parser.body_limit(limits.body_bytes);

    ReadRequest read;
    Request& request = read.request;
    int& refusal = read.refusal;
    bool line_done = false;
    std::size_t header_used = 0;
    beast::error_code error;
    while (!parser.is_header_done()) {
        if (!line_done) {
            const std::string_view data(static_cast<const char*>(buffer.data().data()), buffer.size());
            const std::size_t end = data.find('\n');
            if (end != std::string_view::npos) line_done = true;
            if (std::min(end, data.size()) > limits.request_line_bytes) {
                refusal = 414;
                break;
            }
        }
        const std::size_t used = parser.put(buffer.data(), error);
        buffer.consume(used);
        header_used += used;
        if (error == http::error::need_more) error = {};
        if (error) {
            // A Content-Length over the body's limit is refused with the header.
            refusal = error == http::error::header_limit ? (line_done ? 431 : 414)
                      : error == http::error::body_limit ? 413
                                                          : 400;
            break;
        }
        if (parser.is_header_done()) break;
        if (header_used + buffer.size() > limits.header_bytes) {
            refusal = line_done ? 431 : 414;
            break;
        }
        if (buffer.size() == buffer.max_size()) {
            refusal = 431;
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
    if (refusal == 0) {
        const auto& header = parser.get();
        request.method = std::string(header.method_string());
        const std::string_view target = header.target();
        const std::size_t question = target.find('?');
        request.path = std::string(target.substr(0, question));
        if (question != std::string_view::npos) request.query = std::string(target.substr(question + 1));
        request.host = std::string(header[http::field::host]);
        request.origin = std::string(header[http::field::origin]);
        request.sec_fetch_site = std::string(header["Sec-Fetch-Site"]);
        request.content_type = std::string(header[http::field::content_type]);
        request.content_encoding = std::string(header[http::field::content_encoding]);
        // Two hosts, or two lengths, name two different requests.
        if (header.count(http::field::host) > 1 || header.count(http::field::content_length) > 1) refusal = 400;
    }
    if (refusal == 0 && !parser.is_done()) {
        if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
            static constexpr std::string_view go_on = "HTTP/1.1 100 Continue\r\n\r\n";
            auto [write_error, n] = co_await net::async_write(stream, net::buffer(go_on), nothrow);
            if (write_error) {
                read.cut_off = true;
                co_return read;
            }
        }
        std::tie(error, std::ignore) = co_await http::async_read(stream, buffer, parser, nothrow);
        if (error == http::error::body_limit) {
            refusal = 413;
        } else if (error == beast::error::timeout || error == net::error::eof ||
                   error == net::error::connection_reset || error == net::error::operation_aborted) {
            read.cut_off = true;
            co_return read;
        } else if (error) {
            refusal = 400;
        }
    }
    if (refusal != 0) co_return read;
    auto message = parser.release();
    request.body = std::move(message.body());
    read.version = message.version();
    read.keep_alive = message.keep_alive();
    co_return read;

}

}  // namespace hahmot::web::server_detail
