// A connection: its requests read one after another, each answered by the
// service, and a stop that lets the answers under way finish.
#include <boost/asio/co_spawn.hpp>

#include "web/http_server_impl.hpp"

namespace hahmot::web {

namespace {

using server_detail::Clock;
using server_detail::nothrow;
using server_detail::Session;

constexpr std::size_t small_answer = 16 * 1024;

bool safe_header_text(std::string_view text)
{
    for (const char ch : text) {
        if (ch == '\r' || ch == '\n' || ch == '\0') return false;
    }
    return true;
}

double milliseconds_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

net::awaitable<void> HttpServer::Impl::serve(std::shared_ptr<Session> session)
{
    // Room for a whole request at its limits, and one read more.
    beast::flat_buffer buffer(limits.header_bytes + limits.body_bytes + 4096);
    try {
        for (;;) {
            session->wait_for_request();
            session->stream.expires_after(limits.request_deadline);
            if (buffer.size() == 0) {
                session->idle = true;
                if (stopping) break;
                auto [error, n] = co_await session->stream.async_read_some(buffer.prepare(4096), nothrow);
                session->idle = false;
                if (error) break;
                buffer.commit(n);
            }
            if (!co_await serve_one(*session, buffer)) break;
        }
    } catch (const std::exception&) {
        // A failure of the connection itself, e.g. out of memory: drop it.
    }
    boost::system::error_code ignored;
    session->stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    session->stream.close();
    ended(session);
}

// Reads one request, whose first bytes are in the buffer, and answers it.
// Returns whether the connection stays open for the next.
net::awaitable<bool> HttpServer::Impl::serve_one(Session& session, beast::flat_buffer& buffer)
{
    const Clock::time_point start = Clock::now();
    server_detail::ReadRequest read = co_await server_detail::read_request(session.stream, buffer, limits);
    session.waiting = false;
    if (read.cut_off) co_return false;
    Request& request = read.request;
    request.client = session.client;
    if (read.refusal != 0) {
        co_await send(session, request, service->refuse(read.refusal), 11, false, start);
        co_return false;
    }

    Response response;
    try {
        if (service->may_wait(request)) {
            response = co_await net::co_spawn(
                workers, [&]() -> net::awaitable<Response> { co_return service->handle(request); }, net::use_awaitable);
        } else {
            response = service->handle(request);
        }
    } catch (const std::exception&) {
        response = service->refuse(500);
    }
    co_return co_await send(session, request, std::move(response), read.version, read.keep_alive && !stopping, start);
}

net::awaitable<bool> HttpServer::Impl::send(Session& session, const Request& request, Response response,
                                            unsigned version, bool keep_alive, Clock::time_point start)
{
    bool safe = true;
    for (const auto& [name, value] : response.headers) safe = safe && safe_header_text(name) && safe_header_text(value);
    if (!safe) response = service->refuse(500);
    // Only the large answers count against the budget: the small ones, a
    // refusal among them, are bounded by the number of connections.
    std::size_t held = request.method == "HEAD" || response.body.size() <= small_answer ? 0 : response.body.size();
    if (held > 0 && unsent.fetch_add(held) + held > limits.unsent_bytes) {
        unsent -= held;
        held = 0;
        response = service->refuse(503);
        response.headers.emplace_back("Retry-After", "1");
        keep_alive = false;
    }
    const int status = response.status;
    session.stream.expires_after(limits.write_timeout);
    const bool written = co_await server_detail::write_response(session.stream, std::move(response),
                                                                request.method == "HEAD", version, keep_alive);
    unsent -= held;
    service->answered(request, status, milliseconds_since(start));
    co_return written && keep_alive;
}

}  // namespace hahmot::web
