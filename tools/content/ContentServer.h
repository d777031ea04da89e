#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// A local content server on a loopback address: serves a folder built by ContentBuilder under
// "/{version}/EncryptedAndroid/" (the query is ignored) and can be told to misbehave for one
// file. Runs on its own threads; every method may be called from the test's thread.
class ContentServer {
public:
    enum class Fault {
        None,
        Fail,     // answers 500 with no body
        Truncate, // announces the whole length, sends half and closes the connection
        Corrupt,  // the whole body with one byte changed (the CRC no longer matches)
        Stall,    // holds the answer until the faults change, ReleaseStalls or Stop
    };

    struct Request {
        std::string file; // the path after "EncryptedAndroid/"
        std::string version;
        std::string query; // the raw query text, without "?"
        int status = 0;    // 0 until answered
    };

    explicit ContentServer(std::filesystem::path root);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Listens on 127.0.0.1 at the port, or on a free port for 0; false when it cannot.
    bool Start(int port = 0);
    void Stop();
    int Port() const;
    // "http://127.0.0.1:<port>", the content base address setting for this server.
    std::string BaseUrl() const;

    // The fault applies to the next `times` requests of the file (negative: until cleared).
    void SetFault(std::string_view file, Fault fault, int times = -1);
    void ClearFaults();
    // Lets every stalled answer go on (it is then sent whole).
    void ReleaseStalls();
    // Answers held right now.
    size_t StalledCount() const;

    // In the order they arrived (a stalled one counts from its arrival).
    // The latest requests (the last 1,000), oldest first.
    std::vector<Request> Requests() const;
    size_t CountRequests(std::string_view file) const;
    void ClearRequests();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace content
