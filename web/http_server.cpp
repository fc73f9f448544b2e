// The server's loops: accepting connections, the stop, and the threads that
// run it. What a connection does is in http_connection.cpp.
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>

#include <algorithm>
#include <cerrno>
#include <map>
#include <thread>

#include "web/http_server_impl.hpp"

namespace hahmot::web {

using server_detail::nothrow;
using server_detail::Session;

std::string server_detail::client_of(const net::ip::address& address)
{
    if (address.is_v4()) return address.to_string();
    const net::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped()) return net::ip::make_address_v4(net::ip::v4_mapped, v6).to_string();
    net::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return net::ip::address_v6(bytes).to_string() + "/64";
}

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
        boost::system::error_code no_peer;
        const tcp::endpoint peer = socket.remote_endpoint(no_peer);
        if (no_peer) continue;
        auto session = std::make_shared<Session>(std::move(socket), server_detail::client_of(peer.address()));
        {
            std::lock_guard lock(sessions_mutex);
            // The socket closes with the session when no room can be made.
            if (sessions.size() >= limits.max_connections && !make_room()) continue;
            sessions.insert(session);
        }
        boost::system::error_code ignored;
        session->stream.socket().set_option(tcp::no_delay(true), ignored);
        session->stream.socket().set_option(net::socket_base::send_buffer_size(limits.send_buffer_bytes), ignored);
        net::co_spawn(session->stream.get_executor(), serve(session), net::detached);
    }
}

// A new client is always let in while any connection waits for a request:
// the address that holds the most connections gives up the one that has
// waited longest, so that no address holds more than its share while others
// wait. Called with the sessions locked; false when every connection is
// busy with an answer.
bool HttpServer::Impl::make_room()
{
    std::map<std::string_view, std::size_t> held;
    for (const auto& session : sessions) ++held[session->client];
    std::shared_ptr<Session> victim;
    std::size_t most = 0;
    for (const auto& session : sessions) {
        if (!session->waiting) continue;
        const std::size_t count = held[session->client];
        if (count > most || (count == most && session->since < victim->since)) {
            victim = session;
            most = count;
        }
    }
    if (!victim) return false;
    sessions.erase(victim);
    net::post(victim->stream.get_executor(), [victim] {
        if (victim->waiting) victim->stream.cancel();
    });
    return true;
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
