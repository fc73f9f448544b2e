// Writing an answer: Beast lays out its header, and the body follows as it
// is, with none for HEAD. Asio's plain write of the two carries them, which
// compiles in half the time of Beast's own serializer.
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_cat.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/write.hpp>

#include "web/http_server_impl.hpp"

namespace hahmot::web::server_detail {

namespace http = beast::http;

net::awaitable<bool> write_response(beast::tcp_stream& stream, Response response, bool head, unsigned version,
                                    bool keep_alive)
{
    http::response<http::empty_body> message{static_cast<http::status>(response.status), version};
    for (const auto& [name, value] : response.headers) message.set(name, value);
    message.content_length(response.body.size());
    message.keep_alive(keep_alive);
    // The header's lines as Beast lays them out, sent from where they are.
    const http::fields::writer header(message, message.version(), message.result_int());
    const auto buffers =
        beast::buffers_cat(header.get(), net::buffer(response.body.data(), head ? 0 : response.body.size()));
    auto [error, n] = co_await net::async_write(stream, buffers, nothrow);
    co_return !error;
}

}  // namespace hahmot::web::server_detail
