// Load on the local game server: 32 clients, each with its own account, play runs against one
// server ("User", "Dungeon/Challenge", three "Dungeon/Sync", "Dungeon/BackHome") for 60 s, over
// kept-alive connections. Printed beside a minimal server on the same HTTP library that parses
// the form and the headers, checks the user hash and answers a fixed reply, loaded the same way
// in the same run. Both servers run as their own processes, so that each one's memory is its
// own. Targets: at least 0.9x the minimal server's requests per second; memory flat (measured
// from 3 s into the load, once what the server keeps bounded is full).
//
// `server_load [--seconds N] [--clients N]` (a shorter run for a quick look).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/config/ConfigApi.h"
#include "loopback_http/LoopbackServer.h"
#include "app/storage/CryptoUtil.h"
#include "platform/crypto/SecureRandom.h"
#include "server/local/ChildProcess.h"

namespace {

// Guards g_firstFailure while client threads run; main reads the string without it, after Measure
// has joined them.
std::mutex g_failureMutex;
std::string g_firstFailure; // what the first failed request got, for the summary

int g_seconds = 60;
int g_clients = 32;
// Resolved path of this program, set at the start of main. The minimal server is this same program
// started again, and game_server is looked for in the same directory.
std::filesystem::path g_self;

using local_server_test::ChildProcess;

// The minimal peer: what any server of this protocol must do for a request, and nothing more.
int RunMinimalServer() {
    httplib::Server http;
    // The same connection handling as the game server's.
    loopback_http::Configure(http);
    const std::string salt = App::ConfigApi::CHECK_SALT();
    const auto answer = [salt](const httplib::Request& req, httplib::Response& res) {
        const std::string uuid = req.get_header_value("User-uuid");
        // A request is accepted when it names a device, its hash matches the device id plus salt,
        // and the nonce has 32 characters, the length of the hex MD5 that Play sends. A refusal
        // still goes out with HTTP status 200, so only the Code in the body tells the two apart.
        const bool known = !uuid.empty() && req.get_header_value("User-hash") == CryptoUtil::Md5Sum(uuid + salt) &&
                           req.get_header_value("Nonce").size() == 32;
        size_t fields = req.params.size();
        benchmark::DoNotOptimize(fields);
        res.set_content(known
                            ? R"({"Status":"OK","Message":"","Code":200,"ServerTime":"2026-01-01T00:00:00Z","Data":{}})"
                            : R"({"Status":"NG","Message":"","Code":100409})",
                        "application/json");
    };
    http.Get(R"(/v1/(.+))", answer);
    http.Post(R"(/v1/(.+))", answer);
    const int port = http.bind_to_any_port("127.0.0.1");
    // The port is chosen at bind time, so it can be printed before serving begins. StartServer
    // waits for this line, and endl flushes it at once even into a pipe.
    std::cout << "minimal server: listening on http://127.0.0.1:" << port << std::endl;
    http.listen_after_bind();
    return 0;
}

// Resident memory of a process in kB. After the six characters of the label, stol skips the blanks
// and stops before the unit: "VmRSS:   20480 kB" gives 20480. Returns 0 when the file cannot be
// opened or has no such line.
long RssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Form body for one Sync: three JSON texts, each percent-encoded so that its quotes and braces
// stay inside one form value. Nothing in it varies, so Play builds it once per client. Its floor
// agrees with the LastFloor=2 that BackHome sends.
std::string SyncForm() {
    const std::string data =
        R"({"Drop":{"Weapon":[],"Armor":[],"EquipmentDropCount":null},"Lost":{"Item":[]},"DungeonEquipment":null,"Coin":120.0,"UnitExp":40.0,"Floor":2})";
    const std::string check =
        R"({"KillCountData":{"FloorCountDatas":[{"Floor":2,"EnemyCount":12,"RareEnemyCount":0,"BossCount":0,"EliteBossCount":0,)"
        R"("BackgroundEnemyCount":0,"MultiKillCount":0,"EffectBonusCount":0,"AdRewardEnemyCount":0,"EffectCoinBonusCount":0}]},)"
        R"("DropData":{"Weapons":[],"Armors":[]},"SellData":{"Weapons":[],"Armors":[]}})";
    const std::string mission =
        R"({"DefeatData":{"NormalEnemies":[],"RareEnemies":[]},"DropData":{"Weapons":[],"Armors":[]},"UseItemData":[],"OtherData":{"Floor":2,"Coin":120.0}})";
    return "Data=" + httplib::detail::encode_query_param(data) +
           "&Check=" + httplib::detail::encode_query_param(check) +
           "&Mission=" + httplib::detail::encode_query_param(mission);
}

// Result of one Measure call. Only requests answered inside the counted window enter the rate and
// the failures.
struct Load {
    double requestsPerSecond = 0;
    long rssStartKb = 0, rssEndKb = 0;
    long failures = 0;
};

// One device: plays runs until the deadline, counting the requests answered with code 200.
void Play(int port, std::atomic<bool>& warm, std::atomic<int>& warmed, std::atomic<bool>& stop, std::atomic<long>& done,
          std::atomic<long>& failed) {
    httplib::Client http("127.0.0.1", port);
    http.set_keep_alive(true);
    http.set_tcp_nodelay(true);
    http.set_read_timeout(30, 0);
    const std::string uuid = platform::SecureRandom::NewUuid();
    std::string userId;
    const std::string sync = SyncForm();
    // Sends one request with the identity headers, records how it went and returns whether it was
    // accepted. User-id stays empty until an answer carries one; the Nonce is new each time.
    auto send = [&](const char* method, const char* path, const std::string& form) {
        httplib::Headers headers{{"User-id", userId},
                                 {"User-uuid", uuid},
                                 {"User-hash", CryptoUtil::Md5Sum(uuid + App::ConfigApi::CHECK_SALT())},
                                 {"Nonce", CryptoUtil::Md5Sum(platform::SecureRandom::NewUuid())}};
        auto res = std::string(method) == "GET" ? http.Get(path, headers)
                                                : http.Post(path, headers, form, "application/x-www-form-urlencoded");
        // Both checks are needed, since a refusal can arrive with HTTP status 200 and another Code
        // in the body. A null res means that no answer came.
        const bool ok = res && res->status == 200 && res->body.find("\"Code\":200") != std::string::npos;
        if (ok && userId.empty()) {
            // The label with its quotes and colon is 10 characters, so the value starts at at + 10
            // and runs to the next quote: for "UserId":"123" that quote is at at + 13, which
            // leaves 3 characters.
            const size_t at = res->body.find("\"UserId\":\"");
            if (at != std::string::npos) userId = res->body.substr(at + 10, res->body.find('"', at + 10) - at - 10);
        }
        if (!ok) {
            // Only failures take the lock, so accepted requests do not wait on one another here.
            std::lock_guard lock(g_failureMutex);
            if (g_firstFailure.empty())
                g_firstFailure = std::string(path) + ": " +
                                 (res ? std::to_string(res->status) + " " + res->body.substr(0, 200)
                                      : httplib::to_string(res.error()));
        }
        // The flag is read after the answer: a request begun before the window but answered inside
        // it counts, and one answered after the window does not.
        if (warm.load()) (ok ? done : failed).fetch_add(1);
        return ok;
    };
    bool first = true;
    // stop is looked at only between runs, so a client finishes its run of six requests before
    // Measure can join it.
    while (!stop.load()) {
        send("GET", "/v1/User", "");
        send("POST", "/v1/Dungeon/Challenge", "DungeonId=1&MysetId=1");
        for (int i = 0; i < 3; ++i) send("POST", "/v1/Dungeon/Sync", sync);
        send("POST", "/v1/Dungeon/BackHome", "LastFloor=2&IsDeath=0&UseTicket=0");
        if (first) {
            // Reported after the first run whether or not its requests succeeded, so Measure's
            // wait also ends when the server refuses everything.
            first = false;
            ++warmed;
        }
    }
}

// Loads one server in phases: warm up, read memory, count for g_seconds, read memory again, stop
// the clients. The atomics are locals that the threads hold by reference, so the joins must come
// before the return.
Load Measure(ChildProcess& server, int port, pid_t pid) {
    std::atomic<bool> warm{false}, stop{false};
    std::atomic<int> warmed{0};
    std::atomic<long> done{0}, failed{0};
    std::vector<std::thread> clients;
    for (int i = 0; i < g_clients; ++i)
        clients.emplace_back(Play, port, std::ref(warm), std::ref(warmed), std::ref(stop), std::ref(done),
                             std::ref(failed));
    // Every account exists and every connection is open before the count starts, and the
    // server has served long enough to fill what it keeps bounded (request log, remembered
    // replies, database caches): the memory then says whether anything grows per request.
    while (warmed.load() < g_clients) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    Load load;
    load.rssStartKb = RssKb(pid);
    warm = true;
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_until(start + std::chrono::seconds(g_seconds));
    warm = false;
    // The real elapsed time is used, since the sleep can end late: 90,300 answers in 60.2 s give
    // 1,500 per second, not 1,505.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Read while the clients are still sending, as at the start, so both figures show a server
    // under load.
    load.rssEndKb = RssKb(pid);
    stop = true;
    for (auto& c : clients) c.join();
    load.requestsPerSecond = static_cast<double>(done.load()) / seconds;
    load.failures = failed.load();
    (void)server;
    return load;
}

// Starts a server process and takes the port from the first line it prints, just after the 17
// characters of the searched prefix. port is 0 when the line holds no such prefix, which the
// callers test for. The caller owns the returned child.
std::unique_ptr<ChildProcess> StartServer(const std::vector<std::string>& args, const std::string& program, int& port,
                                          pid_t& pid) {
    auto child = std::make_unique<ChildProcess>(program, args);
    const std::string out = child->ReadUntil("\n");
    const size_t at = out.find("http://127.0.0.1:");
    port = at == std::string::npos ? 0 : std::stoi(out.substr(at + 17));
    pid = child->Pid();
    return child;
}

Load g_game, g_minimal;

void BM_MinimalServer(benchmark::State& state) {
    for (auto _ : state) {
        int port = 0;
        pid_t pid = 0;
        auto child = StartServer({"--minimal-server"}, g_self.string(), port, pid);
        if (port == 0) {
            state.SkipWithError("the minimal server did not start");
            return;
        }
        g_minimal = Measure(*child, port, pid);
    }
    state.counters["requests/s"] = g_minimal.requestsPerSecond;
    state.counters["rss_start_kB"] = static_cast<double>(g_minimal.rssStartKb);
    state.counters["rss_end_kB"] = static_cast<double>(g_minimal.rssEndKb);
}

void BM_GameServer(benchmark::State& state) {
    const std::filesystem::path accounts =
        std::filesystem::temp_directory_path() / ("server-load-" + platform::SecureRandom::NewUuid());
    std::filesystem::create_directories(accounts);
    for (auto _ : state) {
        int port = 0;
        pid_t pid = 0;
        auto child = StartServer({"--port", "0", "--data", accounts.string()},
                                 (g_self.parent_path() / "game_server").string(), port, pid);
        if (port == 0) {
            state.SkipWithError("the game server did not start (build the game_server target)");
            // Leaves the loop rather than the function, so that the accounts directory is still
            // removed.
            break;
        }
        g_game = Measure(*child, port, pid);
    }
    std::error_code ec;
    // The child is local to the loop body, so it is destroyed before its directory is removed. The
    // error_code overload keeps a failed removal from throwing.
    std::filesystem::remove_all(accounts, ec);
    state.counters["requests/s"] = g_game.requestsPerSecond;
    state.counters["rss_start_kB"] = static_cast<double>(g_game.rssStartKb);
    state.counters["rss_end_kB"] = static_cast<double>(g_game.rssEndKb);
    state.counters["failures"] = static_cast<double>(g_game.failures);
}

} // namespace

int main(int argc, char** argv) {
    g_self = std::filesystem::canonical("/proc/self/exe");
    // Arguments for the benchmark library: the program name plus whatever the loop below does not
    // take. With "--seconds 5 --benchmark_list_tests", 5 goes to g_seconds and rest holds two
    // entries.
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--minimal-server") return RunMinimalServer();
        if ((arg == "--seconds" || arg == "--clients") && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so the next test refuses that too.
            const int value = std::atoi(argv[++i]);
            if (value <= 0) {
                std::cerr << arg << " takes a positive number\n";
                return 2;
            }
            (arg == "--seconds" ? g_seconds : g_clients) = value;
        } else {
            rest.push_back(argv[i]);
        }
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    // One iteration, because Measure sets its own duration; real time, because the work happens in
    // other threads and processes while this thread sleeps.
    benchmark::RegisterBenchmark("BM_MinimalServer", BM_MinimalServer)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("BM_GameServer", BM_GameServer)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // 0 when the minimal server has no result, which then prints as below target. Otherwise 47,500
    // against 50,000 requests per second gives 0.95, which meets it.
    const double ratio = g_minimal.requestsPerSecond > 0 ? g_game.requestsPerSecond / g_minimal.requestsPerSecond : 0;
    std::printf("\n%d clients, %d s each:\n", g_clients, g_seconds);
    std::printf("  game server     %9.0f requests/s, %.2fx the minimal server's %.0f (target >= 0.90x)%s\n",
                g_game.requestsPerSecond, ratio, g_minimal.requestsPerSecond, ratio >= 0.9 ? "" : "  BELOW TARGET");
    std::printf(
        "  game server memory: %.1f MB at the start, %.1f MB at the end (target: flat); minimal server %.1f -> %.1f "
        "MB\n",
        static_cast<double>(g_game.rssStartKb) / 1024, static_cast<double>(g_game.rssEndKb) / 1024,
        static_cast<double>(g_minimal.rssStartKb) / 1024, static_cast<double>(g_minimal.rssEndKb) / 1024);
    if (g_game.failures > 0 || g_minimal.failures > 0)
        std::printf("  %ld and %ld requests failed; the first: %s\n", g_game.failures, g_minimal.failures,
                    g_firstFailure.c_str());
    return 0;
}
