// The API connector against the local game server over loopback.
//   BM_ConnectorRequestsInARow: 1,000 small GET requests, one after another, each queued,
//     sent from the per-frame update, parsed and imported; frames are stepped back to back
//     with a short sleep between them (a sleeping thread costs no CPU). Counters:
//     requests_per_s (wall clock), cpu_us_per_request (this thread's CPU: the client's
//     work, the server runs on its own threads), user_us_per_request (the same without the
//     kernel's socket work), frames_per_request.
//   BM_Http_Client / BM_Http_CurlMulti: the HTTP client alone (platform::HttpTransfer) beside a
//     bare libcurl multi loop that polls the same way (perform, read the finished transfers, a
//     10 us sleep between polls), each fetching the same small body from the same loopback
//     server 1,000 times over a kept-alive connection, in alternating rounds. Counter:
//     cpu_us_per_request (this thread's CPU). Target: the client <= 1.1x the bare loop.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "app/config/ConfigApi.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game_server/LocalGameServer.h"
#include "gamedata/AbstractUser.h"
#include "gamedata/UserData.h"
#include "gameplay/Binder.h"
#include "platform/PreferenceStore.h"
#include "SummaryReporter.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/http/HttpTransfer.h"
#include "server/ApiContext.h"
#include "server/Binder.h"
#include "server/api/connector/APIConnector.h"
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/reply/ResponseCheck.h"
#include "server/api/connector/TemplateApi.h"
#include "server/api/reply/UserTableImport.h"

namespace bench_api {
// The one row type of the reply. Its primary key is Id, while UserId is plain data.
struct ProfileRow {
    int32_t Id = 0;
    int32_t UserId = 0;
    std::string Name;
    int32_t GetPrimaryKey() const { return Id; }
};
// Reflection sees only the fields listed here, so a new field must be added to this list as well
// as to the struct.
BOOST_DESCRIBE_STRUCT(ProfileRow, (), (Id, UserId, Name))
class Profiles final : public GameLogic::AbstractUser<Profiles, ProfileRow, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserProfile";
};
// UserRows, Data and Reply nest as the JSON does: Data holds User, which holds Profile.
struct UserRows {
    std::string UserId;
    std::shared_ptr<ProfileRow> Profile;
};
BOOST_DESCRIBE_STRUCT(UserRows, (), (UserId, Profile))
struct Data {
    std::optional<UserRows> User;
};
BOOST_DESCRIBE_STRUCT(Data, (), (User))
class Reply final : public Api::Response {
public:
    // The type is written with its namespace because the member has the same name and would
    // otherwise hide it.
    std::optional<bench_api::Data> Data;
    // Hands the parsed profile to the Profiles table. A reply without Data or without User imports
    // nothing.
    void Import() override {
        if (Data && Data->User) Api::UserTableImport::ImportRow<Profiles>(Data->User->Profile);
    }
    // Naming the base class here lets reflection reach the described members of Api::Response as
    // well as Data.
    BOOST_DESCRIBE_CLASS(Reply, (Api::Response), (Data), (), ())
};
// The smallest request the connector can be given: a GET to "User" with its parameters dropped,
// answered by a Reply.
class UserApi final : public Api::TemplateApi {
public:
    UserApi() { m_connectData->Parameters.reset(); }

protected:
    std::string GetUrlApi() const override { return "User"; }
    std::shared_ptr<Api::ResponseParser> GetResponseParser() const override {
        return std::make_shared<Api::JsonResponseParser<Reply>>();
    }
    Api::ConnectType GetConnectType() const override { return Api::ConnectType::Get; }
};
} // namespace bench_api

namespace {

// User-mode time of the calling thread only. RUSAGE_THREAD is specific to Linux and keeps the
// server's threads out of the figure.
double UserSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) * 1e-6;
}
// User and kernel time of the calling thread together, so subtracting UserSeconds leaves the
// kernel's share.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Sets up a private preference folder, a server and a client, times whole batches of requests, and
// then takes everything down in reverse. Only the batch lies between the clock readings; setup and
// teardown are not counted.
void BM_ConnectorRequestsInARow(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    // A fresh identifier in the name keeps runs at the same time from sharing a folder.
    const auto folder = std::filesystem::temp_directory_path() / ("dungeon-bench-" + platform::SecureRandom::NewUuid());
    std::filesystem::create_directories(folder);
    platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(folder / "prefs"));
    {
        // The inner block destroys the server and then the engine before the preference store is
        // dropped and its folder deleted.
        engine::Engine engine;
        game_server::LocalGameServer server;
        auto user = std::make_shared<GameLogic::UserData>();
        // The table that Reply::Import writes to; it must be in the list before the first reply
        // arrives.
        user->List.push_back(std::make_unique<bench_api::Profiles>());
        GameLogic::Binder::SetUserData(user);
        auto* context = engine::GameObject::Create("ApiContext")->AddComponent<Api::ApiContext>();
        context->StartRoutine(context->initialize(false));
        // The routine started above advances with the engine's frames, so two are stepped before
        // the connector is fetched.
        engine.Step(1.0 / 30);
        engine.Step(1.0 / 30);
        auto* connector = dynamic_cast<Api::APIConnector*>(Api::Binder::ApiConnector());

        constexpr int kRequests = 1000;
        double cpu = 0, userCpu = 0, wall = 0;
        int64_t frames = 0, requests = 0, failures = 0;
        for (auto _ : state) {
            const double cpu0 = ThreadCpuSeconds(), user0 = UserSeconds();
            const auto wall0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kRequests; ++i) {
                bool done = false;
                bench_api::UserApi api;
                api.SetSucceededAction([&](const std::shared_ptr<Api::Response>& r) { done = r != nullptr; });
                api.SetFailedAction([&](int32_t) { ++failures; });
                api.Request();
                // Steps frames until the success action has run. A paused connector also ends the
                // wait and is treated below as a failed request.
                while (!done && !connector->IsPause()) {
                    engine.Step(0.001);
                    ++frames;
                    // No sleep after the frame that finished the request, so the next one starts
                    // at once.
                    if (!done) std::this_thread::sleep_for(std::chrono::microseconds(10));
                }
                if (connector->IsPause()) {
                    state.SkipWithError("a request failed");
                    break;
                }
            }
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
            cpu += ThreadCpuSeconds() - cpu0;
            userCpu += UserSeconds() - user0;
            requests += kRequests;
        }
        // Avoids dividing by zero when no batch ran. As an example, 0.05 s of CPU over 1,000
        // requests gives 50 us per request.
        if (requests > 0) {
            state.counters["requests_per_s"] = static_cast<double>(requests) / wall;
            state.counters["cpu_us_per_request"] = cpu * 1e6 / static_cast<double>(requests);
            state.counters["user_us_per_request"] = userCpu * 1e6 / static_cast<double>(requests);
            state.counters["frames_per_request"] = static_cast<double>(frames) / static_cast<double>(requests);
        }
        // Context and binders are cleared while the engine is still alive.
        context->cleanup();
        Api::Binder::ClearAll();
        GameLogic::Binder::SetUserData(nullptr);
    }
    platform::PreferenceStore::SetDefault(nullptr);
    // With an error code, a folder that cannot be removed does not throw and the benchmark still
    // ends normally.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ConnectorRequestsInARow)->Iterations(3)->Unit(benchmark::kMillisecond);

// A loopback server with one small fixed answer, on its own threads.
class PingServer {
public:
    static constexpr std::string_view kBody = R"({"Status":"OK","Code":200,"Data":{"Pong":true}})";
    PingServer() {
        m_server.Get("/ping", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kBody), "application/json");
        });
        // Sends small replies at once instead of letting the kernel hold them back to merge with
        // later data.
        m_server.set_tcp_nodelay(true);
        // Binding happens on the calling thread, so the port is known before Url can be called;
        // only the accept loop runs on the new thread.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    ~PingServer() {
        // Stopping makes listen_after_bind return, without which the join would wait forever. The
        // join is needed because destroying a running std::thread ends the program.
        m_server.stop();
        m_thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/ping"; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
};

// Started on first use and kept until exit, so all rounds talk to the same server and port.
PingServer& Ping() {
    static PingServer server;
    return server;
}

// Shared by both sides, so that they send the same extra headers.
const platform::HttpHeaders& Headers() {
    static const platform::HttpHeaders headers{{"Accept", "application/json"}, {"X-Bench", "1"}};
    return headers;
}

constexpr int kPings = 1000;

// One request through the client, polled as the frame loop polls it; the body received.
std::string ClientFetch(const std::string& url) {
    auto transfer = platform::HttpTransfer::Get(url, Headers());
    while (!transfer->IsDone()) std::this_thread::sleep_for(std::chrono::microseconds(10));
    // An error turns into an empty string, which fails the caller's comparison with the expected
    // body.
    return transfer->Error().empty() ? transfer->Text() : std::string();
}

// The bare loop: one multi handle and one easy handle kept for every request, the same options.
class CurlLoop {
public:
    CurlLoop() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
        m_easy = curl_easy_init();
        // libcurl keeps a pointer to this list and does not copy it, so it is built once and freed
        // only in the destructor.
        for (const auto& [name, value] : Headers())
            m_headers = curl_slist_append(m_headers, (name + ": " + value).c_str());
    }
    ~CurlLoop() {
        curl_slist_free_all(m_headers);
        curl_easy_cleanup(m_easy);
        curl_multi_cleanup(m_multi);
    }
    // Runs one transfer to its end and returns the body, or an empty string on a transfer error or
    // a status of 400 and above. The body is cleared first because OnData only appends.
    std::string Fetch(const std::string& url) {
        m_body.clear();
        curl_easy_setopt(m_easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_NOPROGRESS, 1L);
        curl_easy_setopt(m_easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &CurlLoop::OnData);
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, &m_body);
        curl_multi_add_handle(m_multi, m_easy);
        bool done = false;
        CURLcode result = CURLE_OK;
        int still = 0, left = 0;
        curl_multi_perform(m_multi, &still);
        while (!done) {
            // Drains all waiting messages. The result is copied out here because a message is no
            // longer valid once its handle is removed.
            while (CURLMsg* msg = curl_multi_info_read(m_multi, &left))
                if (msg->msg == CURLMSG_DONE) {
                    done = true;
                    result = msg->data.result;
                }
            if (done) break;
            std::this_thread::sleep_for(std::chrono::microseconds(10));
            curl_multi_perform(m_multi, &still);
        }
        // The easy handle must leave the multi handle before it can be added again. The connection
        // stays in the multi handle's pool, so the next fetch can reuse it.
        curl_multi_remove_handle(m_multi, m_easy);
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        return result == CURLE_OK && status < 400 ? m_body : std::string();
    }

private:
    // libcurl may deliver a body in several pieces. Returning anything but the full byte count
    // would make it abort the transfer.
    static size_t OnData(char* data, size_t size, size_t count, void* user) {
        static_cast<std::string*>(user)->append(data, size * count);
        return size * count;
    }
    CURLM* m_multi = nullptr;
    CURL* m_easy = nullptr;
    curl_slist* m_headers = nullptr;
    std::string m_body;
};

// main calls Ping before Loop, so at exit the loop is destroyed first and closes its connection
// before the server stops.
CurlLoop& Loop() {
    static CurlLoop loop;
    return loop;
}

// The measurement shared by both sides, differing only in the fetch passed in. Only the body's
// size is checked in the loop, which keeps the check cheap; main compares the contents beforehand.
template <class FETCH> void PingRounds(benchmark::State& state, FETCH&& fetch) {
    const std::string url = Ping().Url();
    double cpu = 0;
    int64_t requests = 0;
    for (auto _ : state) {
        const double cpu0 = ThreadCpuSeconds();
        for (int i = 0; i < kPings; ++i)
            if (fetch(url).size() != PingServer::kBody.size()) {
                state.SkipWithError("a request failed");
                return;
            }
        cpu += ThreadCpuSeconds() - cpu0;
        requests += kPings;
    }
    state.counters["cpu_us_per_request"] = cpu * 1e6 / static_cast<double>(requests);
}

// One figure per repetition and side, kept so that main can take medians.
std::map<std::string, std::vector<double>> g_cpuUs;

void BM_Http_Client(benchmark::State& state) {
    PingRounds(state, ClientFetch);
    g_cpuUs["client"].push_back(state.counters["cpu_us_per_request"]);
}
// One iteration and nine repetitions give nine figures of 1,000 requests each.
BENCHMARK(BM_Http_Client)->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);

void BM_Http_CurlMulti(benchmark::State& state) {
    PingRounds(state, [](const std::string& url) { return Loop().Fetch(url); });
    g_cpuUs["curl"].push_back(state.counters["cpu_us_per_request"]);
}
BENCHMARK(BM_Http_CurlMulti)->Iterations(1)->Repetitions(9)->Unit(benchmark::kMillisecond);

// Takes a copy so that sorting leaves the caller's order alone. Nine values give the fifth; 1, 2,
// 3, 10 give (2 + 3) / 2 = 2.5; none give 0.
double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    // Before any figure: both fetch the same body.
    const std::string url = Ping().Url();
    // Also starts the server and opens the bare loop's connection before anything is timed.
    if (ClientFetch(url) != PingServer::kBody || Loop().Fetch(url) != PingServer::kBody) {
        std::fprintf(stderr, "api_connector: the client and the bare curl loop fetch different bodies\n");
        return 1;
    }
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Random interleaving mixes the repetitions of both sides, so that drift in the machine's
    // speed affects both. Placed before the user's own flags, it can still be overridden by them.
    // The string must outlive Initialize, since only its pointer is passed.
    args.insert(args.begin() + 1, interleave.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double client = Median(g_cpuUs["client"]), curl = Median(g_cpuUs["curl"]);
    // A side left out by a filter has a median of 0, and then no ratio is printed.
    if (client > 0 && curl > 0)
        std::printf("HTTP client CPU per request: %.2f us, %.3fx the bare curl multi loop's %.2f us (target <= 1.1x)\n",
                    client, client / curl, curl);
    return 0;
}
