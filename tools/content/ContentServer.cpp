/*
 * Answers HTTP requests for the files of a version folder and can spoil the answers on demand.
 * Start binds the port and runs the listener on its own thread, and each matching request goes
 * through State::Serve. Serve takes a fault and logs the request under the mutex, waits if it is
 * stalled, reads the file, builds the answer and finally records the status. The control methods
 * change the faults and the log under the same mutex, and a condition variable wakes the stalled
 * requests. Stop wakes them too before it joins the listener.
 */
#include "content/ContentServer.h"

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/SafePath.h"
#include "loopback_http/LoopbackServer.h"
#include "platform/Files.h"

namespace content {

// The mutex guards the faults, the log, the release generation, the stalled count and the stopping
// flag. The root is set before the server starts and not changed after, so Serve reads it without
// the lock.
struct ContentServer::State {
    struct FaultRule {
        Fault fault = Fault::None;
        int times = -1;
    };

    std::filesystem::path root;
    httplib::Server server;
    std::thread thread;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable released;
    std::map<std::string, FaultRule, std::less<>> faults;
    // The latest requests only; `firstLogged` numbers the oldest one kept.
    static constexpr size_t LOGGED_REQUESTS = 1000;
    std::deque<Request> requests;
    size_t firstLogged = 0;
    uint64_t releaseGeneration = 0; // any change of the faults lets stalled answers go
    size_t stalled = 0;
    bool stopping = false;

    // The fault for one request of the file, counting it down.
    Fault TakeFault(const std::string& file) {
        // The caller must hold the mutex. With times 2, the first request leaves 1, the second
        // erases the rule and the third gets None; a negative count is never reduced. Rules are
        // keyed by file alone, so they apply to every version.
        auto it = faults.find(file);
        if (it == faults.end() || it->second.times == 0) return Fault::None;
        const Fault f = it->second.fault;
        if (it->second.times > 0 && --it->second.times == 0) faults.erase(it);
        return f;
    }

    void Serve(const httplib::Request& req, httplib::Response& res) {
        const std::string version = req.matches[1];
        const std::string file = req.matches[2];
        std::string query;
        if (auto q = req.target.find('?'); q != std::string::npos) query = req.target.substr(q + 1);

        Fault fault;
        size_t index;
        {
            std::lock_guard lock(mutex);
            fault = TakeFault(file);
            // A running number that stays valid while old entries drop out. With 1000 entries kept
            // from number 0, the new request is number 1000; after the pop firstLogged is 1 and
            // the request sits at position 999.
            index = firstLogged + requests.size();
            requests.push_back({file, version, query, 0});
            if (requests.size() > LOGGED_REQUESTS) {
                requests.pop_front();
                ++firstLogged;
            }
        }
        if (fault == Fault::Stall) {
            std::unique_lock lock(mutex);
            const uint64_t generation = releaseGeneration;
            ++stalled;
            // Waiting for a changed generation, not a flag, means nothing has to be reset after a
            // release: a request stalled later notes the new number and waits for the next change.
            // The wait gives up the mutex, so other requests go on.
            released.wait(lock, [&] { return stopping || releaseGeneration != generation; });
            --stalled;
        }

        // The file is looked up after the stall, so a released request serves what is on disk by
        // then.
        auto path = engine::JoinConfined(root / version / "EncryptedAndroid", file);
        std::optional<std::vector<uint8_t>> bytes;
        if (path && platform::Files::IsFile(*path)) bytes = platform::Files::ReadAll(*path);
        int status = 200;
        if (fault == Fault::Fail) {
            status = 500;
            res.status = 500;
        } else if (!bytes) {
            status = 404;
            res.status = 404;
        } else {
            std::string body(bytes->begin(), bytes->end());
            // XOR with a nonzero value always changes the byte; in a 10-byte body it is the one at
            // index 5.
            if (fault == Fault::Corrupt && !body.empty())
                body[body.size() / 2] = static_cast<char>(body[body.size() / 2] ^ 0x5A);
            if (fault == Fault::Truncate) {
                const size_t whole = body.size();
                auto shared = std::make_shared<std::string>(std::move(body));
                // For 10 bytes the header announces 10. The first call sends 5, and the next one,
                // at offset 5, returns false and ends the answer early. The shared pointer keeps
                // the body alive, as the provider runs after Serve has returned.
                res.set_content_provider(whole, "application/octet-stream",
                                         [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                             const size_t half = shared->size() / 2;
                                             if (offset >= half) return false; // drops the connection
                                             sink.write(shared->data() + offset, half - offset);
                                             return true;
                                         });
            } else {
                res.set_content(body, "application/octet-stream");
            }
        }
        std::lock_guard lock(mutex);
        // The entry may have been trimmed or cleared during the answer; its number is then below
        // firstLogged and the status is dropped.
        if (index >= firstLogged && index - firstLogged < requests.size() && requests[index - firstLogged].file == file)
            requests[index - firstLogged].status = status;
    }
};

ContentServer::ContentServer(std::filesystem::path root) : m_state(std::make_unique<State>()) {
    m_state->root = std::move(root);
    loopback_http::Configure(m_state->server);
    // The first group takes the digits of the version, the second the rest of the path, slashes
    // included. The handler may hold the raw pointer because the destructor stops the server
    // before m_state goes away.
    m_state->server.Get(
        R"(/(\d+)/EncryptedAndroid/(.+))",
        [s = m_state.get()](const httplib::Request& req, httplib::Response& res) { s->Serve(req, res); });
}

ContentServer::~ContentServer() { Stop(); }

bool ContentServer::Start(int port) {
    // A second Start on a running server succeeds and keeps the old port, whatever port is asked
    // for.
    if (m_state->thread.joinable()) return true;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = false;
    }
    auto& server = m_state->server;
    if (port == 0) {
        // Binding happens on the calling thread, so a failure can be returned and the port is
        // known before the listener starts.
        m_state->port = server.bind_to_any_port("127.0.0.1");
        if (m_state->port <= 0) return false;
    } else {
        if (!server.bind_to_port("127.0.0.1", port)) return false;
        m_state->port = port;
    }
    loopback_http::WidenBacklog(m_state->port);
    m_state->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    return true;
}

void ContentServer::Stop() {
    {
        std::lock_guard lock(m_state->mutex);
        // Must come before the join: stalled handlers occupy server threads, and the listener
        // cannot finish until they return.
        m_state->stopping = true;
    }
    m_state->released.notify_all();
    if (m_state->thread.joinable()) {
        m_state->server.stop();
        m_state->thread.join();
    }
}

int ContentServer::Port() const { return m_state->port; }

std::string ContentServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_state->port); }

void ContentServer::SetFault(std::string_view file, Fault fault, int times) {
    {
        std::lock_guard lock(m_state->mutex);
        if (fault == Fault::None || times == 0)
            m_state->faults.erase(std::string(file));
        else
            m_state->faults[std::string(file)] = {fault, times};
        // Any change lets go of all stalled requests, also those for other files.
        ++m_state->releaseGeneration;
    }
    m_state->released.notify_all();
}

void ContentServer::ClearFaults() {
    {
        std::lock_guard lock(m_state->mutex);
        m_state->faults.clear();
        ++m_state->releaseGeneration;
    }
    m_state->released.notify_all();
}

void ContentServer::ReleaseStalls() {
    {
        std::lock_guard lock(m_state->mutex);
        ++m_state->releaseGeneration;
    }
    m_state->released.notify_all();
}

size_t ContentServer::StalledCount() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->stalled;
}

std::vector<ContentServer::Request> ContentServer::Requests() const {
    std::lock_guard lock(m_state->mutex);
    return {m_state->requests.begin(), m_state->requests.end()};
}

// Counts only entries still in the log, not those trimmed or cleared.
size_t ContentServer::CountRequests(std::string_view file) const {
    std::lock_guard lock(m_state->mutex);
    size_t n = 0;
    for (const auto& r : m_state->requests) n += r.file == file;
    return n;
}

void ContentServer::ClearRequests() {
    std::lock_guard lock(m_state->mutex);
    // Moves the numbering past the removed entries, so an answer still in progress cannot write
    // its status into a newer one.
    m_state->firstLogged += m_state->requests.size();
    m_state->requests.clear();
}

} // namespace content
