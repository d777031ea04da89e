#pragma once
// What the local servers (game, content) set on their HTTP library so that they behave as a
// real server would under many clients: each connection on its own thread while it lasts, so
// that idle kept-alive connections hold no worker another client waits for; a kept-alive
// connection serving any number of requests; bounded waits for a client that sends nothing;
// a body cap; and SO_REUSEADDR without SO_REUSEPORT, so that a second server on a busy port
// fails instead of sharing it.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace loopback_http {

class ConnectionThreads final : public httplib::TaskQueue {
public:
    explicit ConnectionThreads(size_t most) : m_most(std::max<size_t>(1, most)) {}
    ~ConnectionThreads() override { shutdown(); }

    void enqueue(std::function<void()> task) override {
        std::unique_lock lock(m_mutex);
        m_room.wait(lock, [&] { return m_running.size() < m_most || m_shutdown; });
        ReapFinished(lock);
        if (m_shutdown) return;
        const uint64_t id = m_nextId++;
        m_running.emplace(id, std::thread([this, id, task = std::move(task)] {
                              task();
                              std::lock_guard done(m_mutex);
                              m_finished.push_back(id);
                              m_room.notify_all();
                          }));
    }

    void shutdown() override {
        std::map<uint64_t, std::thread> running;
        {
            std::lock_guard lock(m_mutex);
            m_shutdown = true;
            running.swap(m_running);
            m_finished.clear();
        }
        m_room.notify_all();
        for (auto& [id, thread] : running) thread.join();
    }

private:
    void ReapFinished(std::unique_lock<std::mutex>& lock) {
        std::vector<std::thread> ended;
        for (uint64_t id : m_finished)
            if (auto it = m_running.find(id); it != m_running.end()) {
                ended.push_back(std::move(it->second));
                m_running.erase(it);
            }
        m_finished.clear();
        lock.unlock();
        for (auto& thread : ended) thread.join();
        lock.lock();
    }

    const size_t m_most;
    std::mutex m_mutex;
    std::condition_variable m_room;
    std::map<uint64_t, std::thread> m_running;
    std::vector<uint64_t> m_finished;
    uint64_t m_nextId = 0;
    bool m_shutdown = false;
};

struct Settings {
    size_t connections = 256; // served at once; more wait to be accepted
    size_t maxBodyBytes = 1 << 20;
    time_t idleSeconds = 2; // a kept-alive connection's wait for the next request
    time_t readSeconds = 2; // a wait for the next bytes of a request
    time_t writeSeconds = 5;
};

inline void Configure(httplib::Server& http, const Settings& settings = {}) {
    const size_t connections = settings.connections;
    http.new_task_queue = [connections] { return new ConnectionThreads(connections); };
    http.set_keep_alive_max_count(1'000'000);
    http.set_keep_alive_timeout(settings.idleSeconds);
    http.set_read_timeout(settings.readSeconds, 0);
    http.set_write_timeout(settings.writeSeconds, 0);
    http.set_payload_max_length(settings.maxBodyBytes);
    // Headers and body go out as separate writes; without this each reply waits for the
    // client's delayed acknowledgement.
    http.set_tcp_nodelay(true);
    http.set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof(yes));
    });
}

// The library listens with a backlog of 5: 32 clients connecting at once overflow it, and a
// connection whose handshake the kernel then drops fails on the client's first read. After the
// bind, the listening socket of the port is found and listens again with a real backlog.
inline void WidenBacklog(int port, int backlog = 512) {
    for (int fd = 0; fd < 4096; ++fd) {
        int listening = 0;
        socklen_t size = sizeof listening;
        if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening) continue;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET)
            continue;
        if (ntohs(address.sin_port) == port && address.sin_addr.s_addr == htonl(INADDR_LOOPBACK)) {
            listen(fd, backlog);
            return;
        }
    }
}

} // namespace loopback_http
