// The server's parts that its units share: the connections' state and the
// loops that serve them. Only the server's own units, and its tests, include it.
#pragma once

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "web/http_server.hpp"

namespace hahmot::web {

namespace net = boost::asio;
namespace beast = boost::beast;
using tcp = net::ip::tcp;

namespace server_detail {

constexpr auto nothrow = net::as_tuple(net::use_awaitable);

using Clock = std::chrono::steady_clock;

// A connection's state that the stop and the accept loop reach from another thread.
struct Session {
    Session(tcp::socket socket, std::string client) : stream(std::move(socket)), client(std::move(client)) {}
    beast::tcp_stream stream;
    const std::string client;         // as Request::client
    std::atomic<bool> idle{false};    // waiting for the first byte of a request
    std::atomic<bool> waiting{true};  // without a whole request since...
    std::atomic<Clock::rep> since{Clock::now().time_since_epoch().count()};  // ...this time

    /// From now until its request is whole, the connection may make room for another.
    void wait_for_request()
    {
        since = Clock::now().time_since_epoch().count();
        waiting = true;
    }
};

/// The address a client is known by: an IPv6 one by its /64, which one
/// machine is given whole.
std::string client_of(const net::ip::address& address);

/// A request as read from a connection: whole, or refused with a status, or
/// cut off (the client left or its deadline passed) with nothing to answer.
struct ReadRequest {
    Request request;
    int refusal = 0;
    bool cut_off = false;
    unsigned version = 11;
    bool keep_alive = false;
};

/// Reads one request, whose first bytes are in the buffer, within the limits.
net::awaitable<ReadRequest> read_request(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                                         const ServerLimits& limits);

/// Writes the answer, with no body for HEAD; returns whether it was all written.
net::awaitable<bool> write_response(beast::tcp_stream& stream, Response response, bool head, unsigned version,
                                    bool keep_alive);

}  // namespace server_detail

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
    std::atomic<std::size_t> unsent{0};  // the bytes of the large answers under way
    std::mutex sessions_mutex;
    std::set<std::shared_ptr<server_detail::Session>> sessions;

    net::awaitable<void> accept_loop();
    bool make_room();
    net::awaitable<void> serve(std::shared_ptr<server_detail::Session> session);
    net::awaitable<bool> serve_one(server_detail::Session& session, beast::flat_buffer& buffer);
    net::awaitable<bool> send(server_detail::Session& session, const Request& request, Response response,
                              unsigned version, bool keep_alive, server_detail::Clock::time_point start);
    void begin_stop();
    void finish();
    void ended(const std::shared_ptr<server_detail::Session>& session);
};

}  // namespace hahmot::web
