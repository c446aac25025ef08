#pragma once
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace testkit {

// The song body every loopback server serves: `size` bytes of a fixed pattern.
inline std::string SongBytes(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 131 + 7) % 251);
    return body;
}

// An HTTP server on 127.0.0.1 at a port the system picks, run in-process on threads of its own.
// The first path segment chooses how it answers any file below it:
//   /ok/...      200 with the whole body, in 16 KiB pieces
//   /missing/... 404
//   /drop/...    announces the whole body, sends a third of it, then closes the connection
//   /stall/...   announces the whole body, sends 4 KiB, then sends nothing until released
//   /redirect/X  302 to the address in the query's `to`
//   /trickle/... the body without a length, 60 bytes every 100 ms (600 B/s), never stalling long
//                enough for a low-speed limit under 600 B/s
// Stalls and trickles end when the server is released or stopped, or after 60 s at most.
class LoopbackServer {
public:
    static constexpr size_t kBodySize = 300 * 1024;

    // `body` is what every path serves: by default kBodySize bytes of SongBytes; a test that fetches
    // a catalogue song serves that song's real file, so its size and SHA-256 are the catalogue's.
    explicit LoopbackServer(std::string body = SongBytes(kBodySize)) : body_(std::move(body)) {
        server_.Get("/ok/.*", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(body_.size(), "audio/mpeg",
                                     [this](size_t offset, size_t length, httplib::DataSink& sink) {
                                         const size_t piece = std::min<size_t>(length, 16 * 1024);
                                         sink.write(body_.data() + offset, piece);
                                         return true;
                                     });
        });
        server_.Get("/missing/.*", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such object", "text/plain");
        });
        server_.Get("/drop/.*", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(body_.size(), "audio/mpeg",
                                     [this](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset >= body_.size() / 3)
                                             return false;  // closes the connection
                                         sink.write(body_.data() + offset, body_.size() / 3 - offset);
                                         return true;
                                     });
        });
        server_.Get("/stall/.*", [this](const httplib::Request&, httplib::Response& res) {
            ++stalls_;
            res.set_content_provider(
                body_.size(), "audio/mpeg", [this](size_t offset, size_t, httplib::DataSink& sink) {
                    if (offset == 0) {
                        sink.write(body_.data(), 4096);
                        return true;
                    }
                    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                    while (!released_ && sink.is_writable() && std::chrono::steady_clock::now() < until) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    }
                    return false;
                });
        });
        server_.Get("/trickle/.*", [this](const httplib::Request&, httplib::Response& res) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            res.set_chunked_content_provider(
                "audio/mpeg", [this, until](size_t offset, httplib::DataSink& sink) {
                    if (released_ || offset >= body_.size() || std::chrono::steady_clock::now() > until)
                        return false;
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    sink.write(body_.data() + offset, std::min<size_t>(60, body_.size() - offset));
                    return true;
                });
        });
        server_.Get("/redirect/.*", [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect(req.get_param_value("to"));
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServer() {
        released_ = true;
        server_.stop();
        if (thread_.joinable())
            thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:PORT/" followed by `behaviour`.
    std::string Url(const std::string& behaviour) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + behaviour;
    }
    const std::string& Body() const { return body_; }
    int Stalls() const { return stalls_; }

    // Stops listening: new connections are refused, as when the network goes away; a stalled
    // answer stays stalled.
    void StopListening() { server_.stop(); }

private:
    httplib::Server server_;
    std::string body_;
    int port_ = 0;
    std::atomic<bool> released_{false};
    std::atomic<int> stalls_{0};
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens: bound, then let go.
inline int ClosedLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// A one-response server for answers an HTTP library will not give: it reads each request's head and
// writes `response` as it stands, then closes the connection.
class RawResponseServer {
public:
    explicit RawResponseServer(std::string response) : response_(std::move(response)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listen_, 8);
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~RawResponseServer() {
        stopping_ = true;
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        thread_.join();
    }
    RawResponseServer(const RawResponseServer&) = delete;
    RawResponseServer& operator=(const RawResponseServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
    }

private:
    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listen_, nullptr, nullptr);
            if (client < 0)
                return;
            std::string head;
            char c = 0;
            while (head.find("\r\n\r\n") == std::string::npos && ::read(client, &c, 1) == 1) head += c;
            // A HEAD request gets the head only.
            const size_t bodyAt = response_.find("\r\n\r\n");
            const std::string out = head.rfind("HEAD", 0) == 0 ? response_.substr(0, bodyAt + 4) : response_;
            for (size_t sent = 0; sent < out.size();) {
                const ssize_t n = ::send(client, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<size_t>(n);
            }
            ::close(client);
        }
    }

    std::string response_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace testkit
