#pragma once
#include <boost/json/object.hpp>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game_server/accounts/GameAccount.h"
#include "game_server/faults/Fault.h"

namespace game_server {

// A local game API server on a loopback address. It speaks the client's protocol: requests
// under "/v1/<path>" (POST form fields, or GET with "?" and key=value pairs joined by ","),
// the identity headers checked (the user hash must be the MD5 of the uuid and the request
// salt, the nonce 32 lower-case hexadecimal digits), and replies in the JSON envelope with
// "Data". It holds one account per user, each new one seeded from the sample data folder, in
// an SQLite database when given a folder for it (else in memory), and keeps each across
// requests and restarts. A request resent with its nonce is answered with its first reply.
// It records the latest requests and can be told to misbehave per request.
// Runs on its own threads; every method may be called from the test's thread.
class GameServer {
public:
    struct Options {
        std::filesystem::path dataDir; // the sample data folder (master tables, "user/" seeds)
        std::string salt;              // the request salt; the client's setting when empty
        std::string debugKey{};        // the "Debug/" endpoints answer only when it is set
        // Connections served at once (each on its own thread while it lasts); 0: the default.
        size_t workerThreads = 0;
        // The folder of the accounts database; empty: the accounts live in memory only.
        std::filesystem::path accountsDir{};
        // Run on every account the server creates, after its seeding (a starter account).
        std::function<void(GameAccount&)> prepareNewAccount{};
    };

    // The first account: the one a lone client plays, and WithAccount's.
    static constexpr const char* FIRST_USER_ID = "1000001";
    static constexpr size_t MAX_BODY_BYTES = 1 << 20;
    // The request log keeps the latest requests only.
    static constexpr size_t LOGGED_REQUESTS = 1000;
    static constexpr size_t LOGGED_BODY_BYTES = 16 << 20;
    // Replies each account remembers for resent requests.
    static constexpr size_t REMEMBERED_REPLIES = 32;

    using FaultKind = game_server::FaultKind;
    using Fault = game_server::Fault;

    // What every reply's envelope carries besides the code and the data.
    struct EnvelopeSettings {
        int32_t AssetBundleVersion = 0;
        int32_t MasterVersionSum = 0;
        bool CanLogin = false;
        // The "ServerTime" text; the current UTC time when empty, left out when `omitServerTime`.
        std::optional<std::string> ServerTime{};
        bool omitServerTime = false;
        std::optional<std::string> TelopMessage{}; // a ticker block with this maintenance message
    };

    struct Request {
        std::string method; // "GET" or "POST"
        std::string path;   // after "/v1/"
        std::string target; // the raw request target
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        // The decoded form fields of a POST, or the query pairs of a GET, in order.
        std::vector<std::pair<std::string, std::string>> fields;
        std::string Header(std::string_view name) const; // empty when absent
        const std::string* Field(std::string_view name) const;
    };

    struct Reply {
        int32_t Code = 200;
        std::string Message;
        std::optional<boost::json::object> Data;
        // The "Data" object as JSON text already written (taken when Data is empty), for
        // replies made of texts the server keeps, so that they are not parsed to be written.
        std::optional<std::string> DataText{};
    };
    using Endpoint = std::function<Reply(const Request&, GameAccount&)>;

    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Listens on 127.0.0.1 at the port, or on a free port for 0; false, with the reason in
    // StartError, when it cannot (the port is taken, a master table or the accounts database
    // cannot be read).
    bool Start(int port = 0);
    const std::string& StartError() const;
    void Stop();
    int Port() const;
    // "http://127.0.0.1:<port>": the server base address setting for this server.
    std::string BaseUrl() const;

    // Adds or replaces an endpoint (method "GET" or "POST").
    void SetEndpoint(std::string method, std::string path, Endpoint endpoint);

    void AddFault(Fault fault);
    void ClearFaults();
    void ReleaseHeld();
    size_t HeldCount() const;
    // Moves the simulated clock of SimulatedDelay faults to `seconds` (it only goes forward).
    void AdvanceClock(double seconds);

    void SetEnvelope(EnvelopeSettings settings);

    // The latest requests (at most LOGGED_REQUESTS), oldest first.
    std::vector<Request> Requests() const;
    size_t CountRequests(std::string_view path) const;
    void ClearRequests();
    // Waits (real time) until at least `count` requests arrived since the start or the last
    // ClearRequests; false after `timeoutMs`.
    bool WaitForRequests(size_t count, int timeoutMs) const;

    // Runs the function on the first account under its lock, and keeps what it changed.
    void WithAccount(const std::function<void(GameAccount&)>& f);
    // The same on the account of that user id; false when there is none.
    bool WithAccount(const std::string& userId, const std::function<void(GameAccount&)>& f);
    // The user ids of every account, in order.
    std::vector<std::string> UserIds() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace game_server
