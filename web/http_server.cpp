// The only file that knows the HTTP library: Boost.Beast with C++20
// coroutines. It closes what Beast 1.81 leaves open: the header limit counts
// every header byte (Beast's own counts only the bytes not yet parsed), a long
// request line is told from long headers (414, 431), HEAD gets no body, header
// values are checked for line ends, connections are counted, and a stop lets
// the answers under way finish.
#include "web/http_server.hpp"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace hahmot::web {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

constexpr auto nothrow = net::as_tuple(net::use_awaitable);

using Clock = std::chrono::steady_clock;

// A connection's state that the stop reaches from another thread.
struct Session {
    explicit Session(tcp::socket socket) : stream(std::move(socket)) {}
    beast::tcp_stream stream;
    std::atomic<bool> idle{false};  // waiting for the first byte of a request
};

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

// One event loop a thread, each connection on one of them: no lock is shared
// between the loops. Requests that may wait for the database are handled on
// a pool of workers of their own, so that a slow write stalls no loop.
struct HttpServer::Impl {
    using Guard = net::executor_work_guard<net::io_context::executor_type>;

    explicit Impl(const ServerLimits& limits)
        : limits(limits), contexts(make_contexts(limits.threads)), workers(std::max(1u, limits.workers)),
          control(net::make_strand(*contexts.front())), acceptor(control), grace(control), signals(control)
    {
        for (const auto& context : contexts) guards.emplace_back(context->get_executor());
    }

    static std::vector<std::unique_ptr<net::io_context>> make_contexts(unsigned count)
    {
        std::vector<std::unique_ptr<net::io_context>> made;
        for (unsigned i = 0; i < std::max(1u, count); ++i) made.push_back(std::make_unique<net::io_context>(1));
        return made;
    }

    HttpService* service = nullptr;
    ServerLimits limits;
    std::vector<std::unique_ptr<net::io_context>> contexts;
    std::vector<Guard> guards;  // keep each loop running until the stop is done
    std::size_t next_context = 0;
    net::thread_pool workers;
    net::strand<net::io_context::executor_type> control;  // the acceptor, the stop and its timer
    tcp::acceptor acceptor;
    net::steady_timer grace;
    net::signal_set signals;
    std::atomic<bool> stopping{false};
    std::mutex sessions_mutex;
    std::set<std::shared_ptr<Session>> sessions;

    net::awaitable<void> accept_loop();
    net::awaitable<void> serve(std::shared_ptr<Session> session);
    net::awaitable<bool> serve_one(Session& session, beast::flat_buffer& buffer);
    net::awaitable<bool> send(Session& session, const Request& request, Response response, unsigned version,
                              bool keep_alive, Clock::time_point start);
    void begin_stop();
    void finish();
    void ended(const std::shared_ptr<Session>& session);
};

net::awaitable<void> HttpServer::Impl::accept_loop()
{
    net::steady_timer pause(control);
    for (;;) {
        net::io_context& context = *contexts[next_context++ % contexts.size()];
        auto [error, socket] = co_await acceptor.async_accept(context.get_executor(), nothrow);
        if (stopping) co_return;
        if (error) {
            // Out of descriptors, say: wait a little rather than spin.
            pause.expires_after(std::chrono::milliseconds(50));
            co_await pause.async_wait(nothrow);
            continue;
        }
        auto session = std::make_shared<Session>(std::move(socket));
        {
            std::lock_guard lock(sessions_mutex);
            if (sessions.size() >= limits.max_connections) continue;  // the socket closes with the session
            sessions.insert(session);
        }
        boost::system::error_code ignored;
        session->stream.socket().set_option(tcp::no_delay(true), ignored);
        net::co_spawn(session->stream.get_executor(), serve(session), net::detached);
    }
}

net::awaitable<void> HttpServer::Impl::serve(std::shared_ptr<Session> session)
{
    // Room for a whole request at its limits, and one read more.
    beast::flat_buffer buffer(limits.header_bytes + limits.body_bytes + 4096);
    try {
        for (;;) {
            if (buffer.size() == 0) {
                session->idle = true;
                if (stopping) break;
                session->stream.expires_after(limits.idle_timeout);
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
    session.stream.expires_after(limits.request_deadline);
    http::request_parser<http::string_body> parser;
    parser.header_limit(static_cast<std::uint32_t>(limits.header_bytes));
    parser.body_limit(limits.body_bytes);

    Request request;
    int refusal = 0;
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
        auto [read_error, n] = co_await session.stream.async_read_some(
            buffer.prepare(std::min<std::size_t>(4096, buffer.max_size() - buffer.size())), nothrow);
        if (read_error) co_return false;  // the deadline passed, or the client left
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
            auto [write_error, n] = co_await net::async_write(session.stream, net::buffer(go_on), nothrow);
            if (write_error) co_return false;
        }
        std::tie(error, std::ignore) = co_await http::async_read(session.stream, buffer, parser, nothrow);
        if (error == http::error::body_limit) {
            refusal = 413;
        } else if (error == beast::error::timeout || error == net::error::eof ||
                   error == net::error::connection_reset || error == net::error::operation_aborted) {
            co_return false;
        } else if (error) {
            refusal = 400;
        }
    }
    if (refusal != 0) {
        co_await send(session, request, service->refuse(refusal), 11, false, start);
        co_return false;
    }

    auto message = parser.release();
    request.body = std::move(message.body());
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
    co_return co_await send(session, request, std::move(response), message.version(),
                            message.keep_alive() && !stopping, start);
}

net::awaitable<bool> HttpServer::Impl::send(Session& session, const Request& request, Response response,
                                            unsigned version, bool keep_alive, Clock::time_point start)
{
    bool safe = true;
    for (const auto& [name, value] : response.headers) safe = safe && safe_header_text(name) && safe_header_text(value);
    if (!safe) response = service->refuse(500);

    http::response<http::string_body> message{static_cast<http::status>(response.status), version};
    for (const auto& [name, value] : response.headers) message.set(name, value);
    const std::size_t length = response.body.size();
    if (request.method != "HEAD") message.body() = std::move(response.body);
    message.content_length(length);
    message.keep_alive(keep_alive);

    session.stream.expires_after(limits.write_timeout);
    auto [error, n] = co_await http::async_write(session.stream, message, nothrow);
    service->answered(request, response.status, milliseconds_since(start));
    co_return !error && keep_alive;
}

void HttpServer::Impl::begin_stop()
{
    if (stopping.exchange(true)) return;
    boost::system::error_code ignored;
    acceptor.close(ignored);
    signals.cancel(ignored);
    std::lock_guard lock(sessions_mutex);
    if (sessions.empty()) {
        finish();
        return;
    }
    // Only the idle connections are woken; the others end after their answer.
    for (const auto& session : sessions) {
        net::post(session->stream.get_executor(), [session] {
            if (session->idle) session->stream.cancel();
        });
    }
    grace.expires_after(limits.stop_grace);
    grace.async_wait([this](boost::system::error_code error) {
        if (error) return;
        for (const auto& context : contexts) context->stop();
    });
}

// Lets each loop end once it has nothing left to do.
void HttpServer::Impl::finish()
{
    grace.cancel();
    for (Guard& guard : guards) guard.reset();
}

void HttpServer::Impl::ended(const std::shared_ptr<Session>& session)
{
    std::lock_guard lock(sessions_mutex);
    sessions.erase(session);
    if (stopping && sessions.empty()) net::post(control, [this] { finish(); });
}

HttpServer::HttpServer(const ServerLimits& limits) : impl_(std::make_unique<Impl>(limits))
{
}

HttpServer::~HttpServer() = default;

std::string HttpServer::listen(const std::string& address, std::uint16_t port)
{
    boost::system::error_code error;
    const net::ip::address ip = net::ip::make_address(address, error);
    if (error) return "not an address";
    const tcp::endpoint endpoint(ip, port);
    tcp::acceptor& acceptor = impl_->acceptor;
    acceptor.open(endpoint.protocol(), error);
    // SO_REUSEADDR lets a restart bind while old connections linger; it never
    // shares a port that another server listens on, as SO_REUSEPORT would.
    if (!error) acceptor.set_option(net::socket_base::reuse_address(true), error);
    if (!error) acceptor.bind(endpoint, error);
    if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
    if (!error) return "";
    boost::system::error_code ignored;
    acceptor.close(ignored);
    if (error.value() == EADDRINUSE) return "address in use";
    if (error.value() == EADDRNOTAVAIL) return "address not available";
    if (error.value() == EACCES) return "permission denied";
    return error.message();
}

std::uint16_t HttpServer::port() const
{
    boost::system::error_code error;
    const tcp::endpoint endpoint = impl_->acceptor.local_endpoint(error);
    return error ? 0 : endpoint.port();
}

void HttpServer::run(HttpService& service, bool signals)
{
    Impl& impl = *impl_;
    impl.service = &service;
    net::post(impl.control, [&impl, signals] {
        if (impl.stopping) return;
        net::co_spawn(impl.control, impl.accept_loop(), net::detached);
        if (!signals) return;
        impl.signals.add(SIGINT);
        impl.signals.add(SIGTERM);
        impl.signals.async_wait([&impl](boost::system::error_code error, int) {
            if (!error) impl.begin_stop();
        });
    });
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < impl.contexts.size(); ++i) {
        threads.emplace_back([&impl, i] { impl.contexts[i]->run(); });
    }
    impl.contexts.front()->run();
    for (std::thread& thread : threads) thread.join();
    impl.workers.join();
}

void HttpServer::stop()
{
    Impl& impl = *impl_;
    net::post(impl.control, [&impl] { impl.begin_stop(); });
}

}  // namespace hahmot::web
