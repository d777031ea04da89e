// The API connector against the local game server over loopback.
//   BM_ConnectorRequestsInARow: 1,000 small GET requests, one after another, each queued,
//     sent from the per-frame update, parsed and imported; frames are stepped back to back
//     with a short sleep between them (a sleeping thread costs no CPU). Counters:
//     requests_per_s (wall clock), cpu_us_per_request (this thread's CPU: the client's
//     work, the server runs on its own threads), user_us_per_request (the same without the
//     kernel's socket work), frames_per_request.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <filesystem>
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
#include "platform/crypto/SecureRandom.h"
#include "server/ApiContext.h"
#include "server/Binder.h"
#include "server/api/connector/APIConnector.h"
#include "server/api/reply/JsonResponseParser.h"
#include "server/api/reply/ResponseCheck.h"
#include "server/api/connector/TemplateApi.h"
#include "server/api/reply/UserTableImport.h"

namespace bench_api {
struct ProfileRow {
    int32_t Id = 0;
    int32_t UserId = 0;
    std::string Name;
    int32_t GetPrimaryKey() const { return Id; }
};
BOOST_DESCRIBE_STRUCT(ProfileRow, (), (Id, UserId, Name))
class Profiles final : public GameLogic::AbstractUser<Profiles, ProfileRow, int32_t> {
public:
    static constexpr std::string_view CLASS_NAME = "UserProfile";
};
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
    std::optional<bench_api::Data> Data;
    void Import() override {
        if (Data && Data->User) Api::UserTableImport::ImportRow<Profiles>(Data->User->Profile);
    }
    BOOST_DESCRIBE_CLASS(Reply, (Api::Response), (Data), (), ())
};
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

double UserSeconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) * 1e-6;
}
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void BM_ConnectorRequestsInARow(benchmark::State& state) {
    engine::Log::SetEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / ("dungeon-bench-" + platform::SecureRandom::NewUuid());
    std::filesystem::create_directories(folder);
    platform::PreferenceStore::SetDefault(std::make_unique<platform::PreferenceStore>(folder / "prefs"));
    {
        engine::Engine engine;
        game_server::LocalGameServer server;
        auto user = std::make_shared<GameLogic::UserData>();
        user->List.push_back(std::make_unique<bench_api::Profiles>());
        GameLogic::Binder::SetUserData(user);
        auto* context = engine::GameObject::Create("ApiContext")->AddComponent<Api::ApiContext>();
        context->StartRoutine(context->initialize(false));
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
                while (!done && !connector->IsPause()) {
                    engine.Step(0.001);
                    ++frames;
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
        if (requests > 0) {
            state.counters["requests_per_s"] = static_cast<double>(requests) / wall;
            state.counters["cpu_us_per_request"] = cpu * 1e6 / static_cast<double>(requests);
            state.counters["user_us_per_request"] = userCpu * 1e6 / static_cast<double>(requests);
            state.counters["frames_per_request"] = static_cast<double>(frames) / static_cast<double>(requests);
        }
        context->cleanup();
        Api::Binder::ClearAll();
        GameLogic::Binder::SetUserData(nullptr);
    }
    platform::PreferenceStore::SetDefault(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ConnectorRequestsInARow)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
