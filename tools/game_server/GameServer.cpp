#include "game_server/GameServer.h"

#include <httplib.h>

#include <algorithm>
#include <boost/json/serialize.hpp>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "app/config/ConfigApi.h"
#include "app/storage/CryptoUtil.h"
#include "engine/Log.h"
#include "game_server/AccountEndpoints.h"
#include "game_server/DungeonAdRewardEndpoints.h"
#include "game_server/DebugEndpoints.h"
#include "game_server/DungeonEndpoints.h"
#include "game_server/EquipmentEndpoints.h"
#include "game_server/TakeOverEndpoints.h"
#include "game_server/DungeonSyncEndpoint.h"
#include "game_server/HomeEndpoints.h"
#include "game_server/MissionEndpoints.h"
#include "game_server/PresentEndpoints.h"
#include "game_server/GachaEndpoints.h"
#include "game_server/ItemEndpoints.h"
#include "game_server/MysetEndpoints.h"
#include "game_server/SkillTreeEndpoints.h"
#include "game_server/ShopEndpoints.h"
#include "game_server/StorageEndpoints.h"

namespace game_server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string FormDecode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

// "a=1&b=2" (form bodies) or "a=1,b=2" (the client's GET queries).
std::vector<std::pair<std::string, std::string>> SplitPairs(std::string_view text, char separator, bool decode) {
    std::vector<std::pair<std::string, std::string>> out;
    while (!text.empty()) {
        size_t end = text.find(separator);
        std::string_view pair = text.substr(0, end);
        size_t eq = pair.find('=');
        std::string_view key = pair.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
        if (!key.empty()) {
            if (decode)
                out.emplace_back(FormDecode(key), FormDecode(value));
            else
                out.emplace_back(std::string(key), std::string(value));
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return out;
}

bool IsNonce(const std::string& text) {
    return text.size() == 32 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string UtcNowText() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return buf;
}

} // namespace

std::string GameServer::Request::Header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (k.size() == name.size() && std::equal(k.begin(), k.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return v;
    return {};
}

const std::string* GameServer::Request::Field(std::string_view name) const {
    for (const auto& [k, v] : fields)
        if (k == name) return &v;
    return nullptr;
}

struct GameServer::State {
    httplib::Server http;
    std::thread thread;
    int port = 0;
    bool running = false;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    GameAccount account;
    std::map<std::pair<std::string, std::string>, Endpoint> endpoints;
    std::deque<Fault> faults;
    EnvelopeSettings envelope;
    std::vector<Request> requests;
    size_t held = 0;
    uint64_t releaseGeneration = 0;
    bool stopping = false;

    std::optional<Fault> TakeFault(const std::string& path) {
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (!it->path.empty() && it->path != path) continue;
            Fault f = *it;
            if (it->times > 0 && --it->times == 0) faults.erase(it);
            return f;
        }
        return std::nullopt;
    }

    std::string Envelope(const Reply& reply) const {
        boost::json::object o;
        o["Status"] = reply.Code == 200 || reply.Code == 0 ? "OK" : "NG";
        o["Message"] = reply.Message;
        o["Code"] = reply.Code;
        if (!envelope.omitServerTime)
            o["ServerTime"] = envelope.ServerTime ? *envelope.ServerTime : !account.FakeTime.empty() ? account.FakeTime : UtcNowText();
        o["AssetBundleVersion"] = envelope.AssetBundleVersion;
        o["MasterVersionSum"] = envelope.MasterVersionSum;
        o["CanLogin"] = envelope.CanLogin;
        if (envelope.TelopMessage)
            o["Telop"] = boost::json::object{{"Maintenance", boost::json::object{{"Message", *envelope.TelopMessage}}}};
        std::string text = boost::json::serialize(o);
        // The serialized object ends with its closing brace; the data goes last, as it would as
        // the last member, and is written from where it is rather than copied in first.
        if (reply.Data || reply.DataText) {
            text.pop_back();
            text += ",\"Data\":";
            if (reply.Data)
                text += boost::json::serialize(*reply.Data);
            else
                text += *reply.DataText;
            text += '}';
        }
        return text;
    }

    // The identity checks every request passes before its endpoint runs.
    std::optional<Reply> CheckIdentity(const Request& req) {
        const std::string uuid = req.Header("User-uuid");
        const std::string hash = req.Header("User-hash");
        if (uuid.empty() || hash != CryptoUtil::Md5Sum(uuid + account.Salt))
            return Reply{100409, "the user hash does not match the uuid", std::nullopt};
        if (!IsNonce(req.Header("Nonce"))) return Reply{106002, "the nonce is malformed", std::nullopt};
        const std::string userId = req.Header("User-id");
        if (!userId.empty() && userId != account.UserId) return Reply{100404, "no such user", std::nullopt};
        if (account.Uuid.empty()) account.Uuid = uuid;
        return std::nullopt;
    }

    void Handle(const httplib::Request& raw, httplib::Response& res, std::string body) {
        Request req;
        req.method = raw.method;
        req.target = raw.target;
        req.path = raw.matches.size() > 1 ? std::string(raw.matches[1]) : std::string();
        for (const auto& [k, v] : raw.headers) req.headers.emplace_back(k, v);
        req.body = std::move(body);
        if (req.method == "POST") {
            req.fields = SplitPairs(req.body, '&', true);
        } else if (size_t q = raw.target.find('?'); q != std::string::npos) {
            req.fields = SplitPairs(std::string_view(raw.target).substr(q + 1), ',', false);
        }

        std::unique_lock lock(mutex);
        requests.push_back(req);
        changed.notify_all();
        std::optional<Fault> fault = TakeFault(req.path);

        if (fault && fault->kind == FaultKind::Hold) {
            ++held;
            const uint64_t generation = releaseGeneration;
            changed.wait(lock, [&] { return stopping || releaseGeneration != generation; });
            --held;
        } else if (fault && (fault->kind == FaultKind::Delay)) {
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(fault->delayMs));
            lock.lock();
        }
        if (fault && fault->kind == FaultKind::Reset) {
            // The status line and headers go out, then the connection is closed instead of the
            // body (a client retries a request whose kept-alive connection closed before any
            // byte came back, so nothing earlier can be dropped reliably).
            res.set_content_provider(64, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (fault && fault->kind == FaultKind::Status500) {
            res.status = 500;
            if (!fault->message.empty()) res.set_content(fault->message, "text/plain");
            return;
        }
        if (fault && fault->kind == FaultKind::NotJson) {
            res.set_content("<html><body>502 Bad Gateway</body></html>", "text/html");
            return;
        }
        if (fault && fault->kind == FaultKind::EmptyBody) {
            res.status = 200;
            return;
        }

        Reply reply;
        if (fault && fault->kind == FaultKind::ErrorCode) {
            reply = Reply{fault->code, fault->message, std::nullopt};
        } else if (auto refused = CheckIdentity(req)) {
            reply = *refused;
        } else {
            auto it = endpoints.find({req.method, req.path});
            if (it == endpoints.end()) {
                res.status = 404;
                return;
            }
            reply = it->second(req, account);
        }
        std::string text = Envelope(reply);
        if (fault && fault->kind == FaultKind::Truncated) text.resize(text.size() / 2);

        if (fault && fault->kind == FaultKind::SlowBody) {
            auto shared = std::make_shared<std::string>(std::move(text));
            const size_t chunk = std::max<size_t>(1, fault->chunkBytes);
            const int delayMs = fault->delayMs;
            res.set_content_provider(shared->size(), "application/json",
                                     [shared, chunk, delayMs](size_t offset, size_t, httplib::DataSink& sink) {
                                         std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                                         size_t n = std::min(chunk, shared->size() - offset);
                                         return sink.write(shared->data() + offset, n);
                                     });
            return;
        }
        res.set_content(text, "application/json");
    }
};

GameServer::GameServer(Options options) : m_state(std::make_unique<State>()) {
    m_state->account.Salt = options.salt.empty() ? App::ConfigApi::CHECK_SALT() : options.salt;
    if (!options.dataDir.empty()) m_state->account.Seed(options.dataDir);
    if (const size_t workers = options.workerThreads; workers > 0)
        m_state->http.new_task_queue = [workers] { return new httplib::ThreadPool(workers); };
    AccountEndpoints::Register(*this);
    DungeonSyncEndpoint::Register(*this);
    DungeonEndpoints::Register(*this);
    TakeOverEndpoints::Register(*this);
    StorageEndpoints::Register(*this);
    MysetEndpoints::Register(*this);
    ItemEndpoints::Register(*this);
    DungeonAdRewardEndpoints::Register(*this);
    SkillTreeEndpoints::Register(*this);
    EquipmentEndpoints::Register(*this);
    MissionEndpoints::Register(*this);
    PresentEndpoints::Register(*this);
    HomeEndpoints::Register(*this);
    GachaEndpoints::Register(*this);
    ShopEndpoints::Register(*this);
    DebugEndpoints::Register(*this, std::move(options.debugKey));

    State* s = m_state.get();
    // Headers and body go out as separate writes; without this each reply waits for the
    // client's delayed acknowledgement.
    s->http.set_tcp_nodelay(true);
    s->http.Get(R"(/v1/(.+))", [s](const httplib::Request& req, httplib::Response& res) { s->Handle(req, res, {}); });
    // Read through a content reader: the plain handlers refuse form bodies over 8 KiB.
    s->http.Post(R"(/v1/(.+))", [s](const httplib::Request& req, httplib::Response& res,
                                    const httplib::ContentReader& read) {
        std::string body;
        read([&](const char* data, size_t n) {
            body.append(data, n);
            return true;
        });
        s->Handle(req, res, std::move(body));
    });
}

GameServer::~GameServer() { Stop(); }

bool GameServer::Start(int port) {
    State& s = *m_state;
    if (s.running) return true;
    s.stopping = false;
    if (port == 0) {
        s.port = s.http.bind_to_any_port("127.0.0.1");
    } else {
        s.port = s.http.bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (s.port <= 0) return false;
    s.thread = std::thread([&s] { s.http.listen_after_bind(); });
    while (!s.http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    s.running = true;
    return true;
}

void GameServer::Stop() {
    State& s = *m_state;
    if (!s.running) return;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.changed.notify_all();
    s.http.stop();
    s.thread.join();
    s.running = false;
}

int GameServer::Port() const { return m_state->port; }

std::string GameServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_state->port); }

void GameServer::SetEndpoint(std::string method, std::string path, Endpoint endpoint) {
    std::lock_guard lock(m_state->mutex);
    m_state->endpoints[{std::move(method), std::move(path)}] = std::move(endpoint);
}

void GameServer::AddFault(Fault fault) {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.push_back(std::move(fault));
}

void GameServer::ClearFaults() {
    std::lock_guard lock(m_state->mutex);
    m_state->faults.clear();
}

void GameServer::ReleaseHeld() {
    {
        std::lock_guard lock(m_state->mutex);
        ++m_state->releaseGeneration;
    }
    m_state->changed.notify_all();
}

size_t GameServer::HeldCount() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->held;
}

void GameServer::SetEnvelope(EnvelopeSettings settings) {
    std::lock_guard lock(m_state->mutex);
    m_state->envelope = std::move(settings);
}

std::vector<GameServer::Request> GameServer::Requests() const {
    std::lock_guard lock(m_state->mutex);
    return m_state->requests;
}

size_t GameServer::CountRequests(std::string_view path) const {
    std::lock_guard lock(m_state->mutex);
    return static_cast<size_t>(std::count_if(m_state->requests.begin(), m_state->requests.end(),
                                             [&](const Request& r) { return r.path == path; }));
}

void GameServer::ClearRequests() {
    std::lock_guard lock(m_state->mutex);
    m_state->requests.clear();
}

bool GameServer::WaitForRequests(size_t count, int timeoutMs) const {
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_state->requests.size() >= count; });
}

void GameServer::WithAccount(const std::function<void(GameAccount&)>& f) {
    std::lock_guard lock(m_state->mutex);
    f(m_state->account);
}

} // namespace game_server
