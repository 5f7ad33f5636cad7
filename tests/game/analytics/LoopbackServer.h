/*
 * Notes the POST and DELETE requests sent to a free loopback port and lets a test choose the
 * status and the moment of the reply. Handlers run off the test's thread, so one mutex guards the
 * request list and the hold flag, while the status is atomic.
 */
#pragma once

#include <condition_variable>
#include <httplib.h>

namespace Tovemark::Games {

/// A real web server on this machine that notes what it is sent, and answers when and as it is told to.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
    };

    LoopbackServer() {
        setenv("no_proxy", "127.0.0.1", 1);
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(m_mutex);
            m_requests.push_back(
                {request.method, request.path, request.get_header_value("Content-Type"), request.body});
            // Waiting gives up the mutex, so other requests are still noted during a hold. The
            // status is read afterwards, so a value set meanwhile applies.
            m_released.wait(lock, [this] { return !m_isHolding; });
            response.status = status;
        };
        m_server.Post(".*", handle).Delete(".*", handle);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~LoopbackServer() {
        // A handler still waiting would keep the server's thread from ending, so the hold is
        // lifted before the stop.
        Hold(false);
        m_server.stop();
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

    std::vector<Request> Requests() const {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    /// While it holds, no request gets its answer.
    void Hold(bool hold) {
        const std::lock_guard lock(m_mutex);
        m_isHolding = hold;
        m_released.notify_all();
    }

    std::atomic<int> status = 200;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_isHolding = false;
    std::vector<Request> m_requests;
    httplib::Server m_server;
    int m_port = 0;
    // Declared last and so destroyed first: it joins while the server and the mutex still exist.
    std::jthread m_thread;
};

} // namespace Tovemark::Games
