/*
 * Serves a single canned HTTP reply over a real loopback socket, so that download code can be
 * tried without a network. The constructor listens and builds the URL, a worker thread answers one
 * client, and the destructor wakes and joins that thread before it closes the socket.
 */
#pragma once

#include <arpa/inet.h>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace Cellblock {

/// Answers the first HTTP request on a free port of this machine; with no status, it never answers.
class LoopbackServer final {
public:
    explicit LoopbackServer(std::optional<int> i_Status, std::string i_Body = {}) {
        // Changes the whole process, and keeps HTTP clients that honour it, such as libcurl, from
        // going through a proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        // The port stays zero, so the system picks a free one; getsockname then writes it back for
        // the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof(address);
        if (bind(m_Socket, generic, size) != 0 || listen(m_Socket, 1) != 0 ||
            getsockname(m_Socket, generic, &size) != 0)
            throw std::runtime_error("cannot listen on the loopback address");
        m_Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/video";
        if (i_Status) m_Worker = std::thread([=, this] { answer(*i_Status, i_Body); });
    }
    ~LoopbackServer() {
        // Wakes a worker still blocked in accept(), which the join would otherwise wait for
        // forever.
        shutdown(m_Socket, SHUT_RDWR);
        if (m_Worker.joinable()) m_Worker.join();
        close(m_Socket);
    }

    const std::string& Url() const { return m_Url; }

private:
    void answer(int i_Status, const std::string& i_Body) const {
        const int client = accept(m_Socket, nullptr, nullptr);
        if (client < 0) return;
        char request[4096];
        recv(client, request, sizeof(request), 0);
        const std::string reply = "HTTP/1.1 " + std::to_string(i_Status) +
                                  " Status\r\nContent-Length: " + std::to_string(i_Body.size()) + "\r\n\r\n" + i_Body;
        // MSG_NOSIGNAL turns a client that has hung up into an error return instead of a fatal
        // SIGPIPE.
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    const int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string m_Url;
    std::thread m_Worker;
};

} // namespace Cellblock
