/*
 * Runs a one-thread HTTP server for tests. The constructor binds a loopback port and starts the
 * thread; serve() takes connections one after another, and handle() reads a request, records it,
 * calls the handler and sends its bytes. The test and the server thread share the request list
 * under a mutex, and the stop flag and counter as atomics. The polling and delay loops check
 * stopping(), so they end soon after the destructor sets the flag or the lifetime runs out.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace enginetest {

// A small HTTP server on 127.0.0.1 inside the test process, answering one connection at a
// time with whatever the test's handler returns, byte for byte, so that tests can also send
// broken answers. It listens on a free port, never longer than its lifetime, and stops by
// itself when the test ends.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        // A header sent twice keeps its last value.
        std::map<std::string, std::string> headers;  // names in lower case
    };
    struct Reply {
        std::string bytes;  // the whole answer as sent
        int delayMs = 0;    // wait this long before answering
    };
    using Handler = std::function<Reply(const Request&)>;

    // Counted from construction. Afterwards serve() returns, but the listener stays open until the
    // destructor.
    static constexpr std::chrono::seconds kLifetime{30};

    // The handler runs on the server's thread, so data it shares with the test needs its own
    // synchronisation and must outlive the server.
    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname below reads back which one.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 8) != 0) {
            ::close(listener_);
            // port_ is still 0 and no thread was started, so ok() is false and the destructor has
            // nothing to join or close.
            listener_ = -1;
            return;
        }
        socklen_t length = sizeof(address);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started in the body, when the members declared after thread_ are initialised as well;
        // serve() uses several of them at once.
        thread_ = std::thread([this] { serve(); });
    }

    ~LocalHttpServer() {
        // The thread polls and accepts on the listener, so it is joined before the socket is
        // closed.
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
        if (listener_ >= 0) {
            ::close(listener_);
        }
    }

    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool ok() const { return port_ != 0; }
    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requestCount() const { return requests_; }
    // A copy, so the test can go through it while the server adds more.
    std::vector<Request> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

    // A well-formed answer.
    static Reply answer(int status, const std::string& body,
                        const std::string& extraHeaders = std::string()) {
        Reply reply;
        // The blank line follows extraHeaders directly, so each header in it must bring its own
        // line end, as in "Location: /b\r\n".
        reply.bytes = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) +
                      "\r\nContent-Length: " + std::to_string(body.size()) +
                      "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
        return reply;
    }

    // A port on which nothing listens (it was free a moment ago).
    static int closedPort() {
        // Bound only to learn a free port number; it never listens.
        const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        socklen_t length = sizeof(address);
        ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        ::close(probe);
        return ntohs(address.sin_port);
    }

private:
    static std::string reason(int status) {
        switch (status) {
            case 200:
                return "OK";
            case 302:
                return "Found";
            case 404:
                return "Not Found";
            case 500:
                return "Internal Server Error";
            default:
                return "Status";
        }
    }

    bool stopping() const {
        return stop_ || std::chrono::steady_clock::now() - started_ > kLifetime;
    }

    void serve() {
        while (!stopping()) {
            pollfd waiting{listener_, POLLIN, 0};
            // Waits at most 20 ms, so a stop is noticed even when nobody connects.
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int connection = ::accept(listener_, nullptr, nullptr);
            if (connection >= 0) {
                handle(connection);
                ::close(connection);
            }
        }
    }

    void handle(int connection) {
        std::string text;
        char buffer[4096];
        // The headers may arrive in several pieces, hence the search over all text so far. Reading
        // also ends at 64 KiB or on a stop, and what has come by then is parsed as it is. A body
        // is not waited for.
        while (text.find("\r\n\r\n") == std::string::npos && text.size() < 65536 && !stopping()) {
            pollfd readable{connection, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0) {
                continue;
            }
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            // The client closed or the read failed before the headers were complete: the request
            // is neither recorded nor answered.
            if (got <= 0) {
                return;
            }
            text.append(buffer, static_cast<size_t>(got));
        }
        const Request request = parse(text);
        {
            // Released before the handler runs, so a handler may call requests() without a
            // deadlock and finds its own request listed.
            std::lock_guard<std::mutex> lock(mutex_);
            seen_.push_back(request);
        }
        ++requests_;
        const Reply reply = handler_(request);
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
        // Sleeps in short steps, so that a long delay does not hold up the destructor's join.
        while (std::chrono::steady_clock::now() < until && !stopping()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        size_t sent = 0;
        // send() may take only part of the bytes; the next round goes on from there. MSG_NOSIGNAL
        // makes a closed connection an error return instead of a SIGPIPE, which would by default
        // end the test process.
        while (sent < reply.bytes.size() && !stopping()) {
            const ssize_t put = ::send(connection, reply.bytes.data() + sent,
                                       reply.bytes.size() - sent, MSG_NOSIGNAL);
            if (put <= 0) {
                return;
            }
            sent += static_cast<size_t>(put);
        }
    }

    static Request parse(const std::string& text) {
        Request request;
        const size_t lineEnd = text.find("\r\n");
        const std::string line = text.substr(0, lineEnd);
        const size_t space = line.find(' ');
        const size_t second = line.find(' ', space + 1);
        request.method = line.substr(0, space);
        if (space != std::string::npos) {
            // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from 4 give "/a".
            // Without a second space the length is huge and substr takes the rest of the line.
            request.path = line.substr(space + 1, second - space - 1);
        }
        size_t start = lineEnd == std::string::npos ? text.size() : lineEnd + 2;
        while (start < text.size()) {
            const size_t end = text.find("\r\n", start);
            const std::string header = text.substr(start, end - start);
            // The blank line ends the headers; what follows it is ignored.
            if (header.empty()) {
                break;
            }
            const size_t colon = header.find(':');
            if (colon != std::string::npos) {
                std::string name = header.substr(0, colon);
                // Header names are case-insensitive in HTTP, so one spelling serves for lookups.
                // The cast to unsigned char matters because tolower is undefined for other
                // negative values.
                for (char& c : name) {
                    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                }
                // Skips the spaces after the colon; a value of nothing but spaces becomes empty.
                const size_t value = header.find_first_not_of(' ', colon + 1);
                request.headers[name] =
                    value == std::string::npos ? std::string() : header.substr(value);
            }
            if (end == std::string::npos) {
                break;
            }
            start = end + 2;
        }
        return request;
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    // Mutable so that the const requests() can lock it.
    mutable std::mutex mutex_;
    std::vector<Request> seen_;
};

}  // namespace enginetest
