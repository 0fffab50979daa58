/*
 * Gives download tests a local HTTP peer that runs on its own thread. The constructor binds a port
 * and starts Serve, which takes one connection at a time, reads the request's header, sends a copy
 * of the current reply and closes the connection. The test's thread may swap the reply meanwhile
 * under the mutex and read the atomic request counter.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace engine::testing {

// A tiny HTTP server on 127.0.0.1 for download tests. It answers every
// request with the scripted reply, sent as raw bytes; an empty reply drops
// the connection without answering.
class LocalHttpServer {
  public:
    explicit LocalHttpServer(std::string reply = {}) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;  // any free port
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        // Port 0 let the system choose, so the real port has to be read back for Url to name it.
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, since Serve uses the listener at once. Clients may connect even before the
        // thread runs, because the listening socket queues them.
        thread_ = std::thread([this] { Serve(); });
    }
    ~LocalHttpServer() {
        // Serve sees the flag after its current poll or client. The join must come before the
        // close, or the thread could still poll a closed descriptor.
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    // The running thread holds this object's address and the object owns the socket, so a copy
    // could not work.
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(std::string_view path = "/levels.json") const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    void SetReply(std::string reply) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }
    int requests() const { return requests_; }

    // A whole answer with the given status line and body.
    static std::string Reply(int status, std::string_view reason, std::string_view body) {
        // The length counts bytes: the body "no such file" is announced as 12.
        return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
               "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + std::string(body);
    }

  private:
    void Serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms timeout brings the loop back to its stop check when no client comes.
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ReadRequest(client);
            // Counted before the reply is sent, so a client that has its answer is already
            // included.
            ++requests_;
            std::string reply;
            {
                // Copying under the lock keeps it short: a slow send does not hold up SetReply.
                std::lock_guard lock(mutex_);
                reply = reply_;
            }
            // Without MSG_NOSIGNAL a client that has already hung up could end the whole test
            // program with SIGPIPE.
            if (!reply.empty()) ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(client);
        }
    }
    static void ReadRequest(int client) {
        std::string request;
        char buffer[1024];
        // The blank line that ends the header may be split between two reads, so the search covers
        // everything received so far. A request body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd readable{client, POLLIN, 0};
            // Two seconds of silence end the wait, so a stalled client cannot block the thread and
            // the destructor's join forever.
            if (::poll(&readable, 1, 2000) <= 0) return;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::string reply_;
    std::thread thread_;
};

}  // namespace engine::testing
