// Title to home against the local servers, with a person's taps: the client booted as a person
// starts it (default options, so the title scene), the local game server and content server on
// loopback, a fresh engine, servers' account and account folder each round. Frames of 1/30 s;
// before each, a game-server reply in flight gets up to 0.2 s of real time, so no game time
// passes while loopback answers (a content transfer only moves on at a frame's poll, so it
// gets a 0.1 ms pause a frame instead). The person taps touch to start, the terms' agree
// button and, as a fresh folder holds no bundles, the download size dialog's OK, each a click
// at the widget's centre through the input source; nothing else is answered.
// The figure is the wall time from the title scene being current to the home scene shown with
// its dungeon list; the frames and the wall time from boot are printed beside it. The splash
// logos and the notice wait out fixed game-time durations (about 9 s, 270 frames); those are
// stepped frames with no sleep, so they cost frames, not wall time. A round that does not
// reach home within the frame limit fails the run with what was on screen.
// Target: <= 2 s.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "SummaryReporter.h"
#include "app/composition/AppComposition.h"
#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "app/scenes/home/HomeHudController.h"
#include "app/startup/AppInitializer.h"
#include "app/storage/GlobalData.h"
#include "app/title/TitleLogoTask.h"
#include "app/title/TitleMenus.h"
#include "app/title/TitleTaskManager.h"
#include "content/LocalContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game_server/LocalGameServer.h"
#include "game_server/accounts/StarterAccount.h"
#include "game_server/endpoints/master/MasterEndpoints.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/http/HttpTransfer.h"
#include "server/Binder.h"
#include "server/api/connector/APIConnector.h"
#include "server/api/connector/ApiBaseConnection.h"
#include "server/content/AssetManager.h"
#include "ui/Binder.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/dialogs/CommonButtonMessageMenu.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 30;
// A round takes about 315 frames, most of them the chain's fixed waits; this is ten times that.
constexpr int kFrameLimit = 3000;
constexpr double kTargetSeconds = 2.0;

// Published once: the content server lives for the process.
int ContentVersion() {
    static const int version = [] {
        content::LocalContent& content = content::LocalContent::Shared();
        auto bytes = [](std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); };
        const int v = content.NextVersion();
        std::string error;
        if (!content.Publish(v, {{"title/probe", {{"probe.txt", bytes("probe")}}}, {"rooms", {{"rooms.txt", bytes("rooms")}}}},
                             &error)) {
            std::fprintf(stderr, "title_to_home: cannot publish the bundles: %s\n", error.c_str());
            std::exit(1);
        }
        return v;
    }();
    return version;
}

App::TitleTaskManager* TitleManager() {
    engine::GameObject* go = engine::GameObject::Find("Canvas/TitleTaskManager");
    return go ? go->GetComponent<App::TitleTaskManager>() : nullptr;
}

App::HomeHudController* HomeHud() {
    engine::GameObject* go = engine::GameObject::Find(App::HomeHudController::OBJECT_NAME);
    return go ? go->GetComponent<App::HomeHudController>() : nullptr;
}

bool SceneShown(const char* name) {
    App::ISceneSystem* scenes = App::Binder::SceneSystem();
    return scenes && scenes->CurrentScene() && !scenes->IsLoading() && scenes->SceneName() == name;
}

bool HomeShown() {
    App::HomeHudController* hud = HomeHud();
    return SceneShown("Home") && hud && !hud->DungeonButtons().empty();
}

// A reply in flight gets up to 0.2 s of real time before the next frame. Only the game
// server's transfer can be polled from here; a content transfer moves on at the next frame's
// poll, so it gets a short pause instead, which keeps the frames spent on it few.
void WaitForReply() {
    auto* connector = dynamic_cast<Api::APIConnector*>(Api::Binder::ApiConnector());
    platform::HttpTransfer* transfer = connector && connector->Connection() ? connector->Connection()->Www() : nullptr;
    const auto until = Clock::now() + std::chrono::milliseconds(200);
    if (transfer && !transfer->IsDone()) {
        while (!transfer->IsDone() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::microseconds(100));
    } else if (platform::HttpTransfer::InFlight() > 0) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

// The person's taps, in order, each once: a second click would fall on whatever replaced it.
enum class Tap { TouchToStart, Agree, ConfirmDownload, Done };

// The button of that tap once it is on screen and takes touches; null before.
engine::Button* Tappable(Tap tap) {
    auto* menus = dynamic_cast<AppPlayerView::MenuSystem*>(AppPlayerView::Binder::MenuSystem());
    if (!menus) return nullptr;
    switch (tap) {
    case Tap::TouchToStart: {
        App::TitleTaskManager* manager = TitleManager();
        App::TitleLogoTask* logo = manager ? manager->_titleLogoTask.Get() : nullptr;
        engine::Button* start = logo ? logo->_button.Get() : nullptr;
        return start && start->gameObject()->activeInHierarchy() && start->interactable() && !menus->IsShowMenu()
                   ? start
                   : nullptr;
    }
    case Tap::Agree: {
        auto* terms = menus->GetMenu<AppPlayerView::TitleAgreementMenu>();
        return terms && terms->IsActive() && !terms->InTransition() && !menus->InTransition() ? terms->AgreeButton()
                                                                                              : nullptr;
    }
    case Tap::ConfirmDownload: {
        auto* dialog = menus->GetMenu<AppPlayerView::CommonButtonMessageMenu>();
        const bool sizeDialog = dialog && dialog->IsActive() && !dialog->InTransition() && !menus->InTransition() &&
                                dialog->TitleText() && dialog->TitleText()->text() == "データダウンロード";
        return sizeDialog ? dialog->OkButton() : nullptr;
    }
    case Tap::Done: return nullptr;
    }
    return nullptr;
}

// What waits on screen, for a failure's message: the screen in front of the menu stack, by
// its title when it has one.
std::string InFront() {
    auto* menus = dynamic_cast<AppPlayerView::MenuSystem*>(AppPlayerView::Binder::MenuSystem());
    const std::vector<AppPlayerView::Menu*> stacked = menus ? menus->StackedMenus() : std::vector<AppPlayerView::Menu*>{};
    AppPlayerView::Menu* front = stacked.empty() ? nullptr : stacked.back();
    if (!front) return "no screen in front";
    std::string what = "in front: " + front->gameObject()->name();
    if (auto* message = dynamic_cast<AppPlayerView::CommonMessageMenu*>(front); message && message->TitleText())
        what += " \"" + message->TitleText()->text() + "\"";
    return what;
}

struct Round {
    bool reached = false;
    std::string failure;
    int frames = 0;
    double titleToHome = 0, bootToHome = 0;
};

// One start from boot to the home screen; the servers, engine and folder are its own.
Round RunOnce(const std::filesystem::path& folder) {
    Round round;
    GlobalData::Get().AssetbundleVersion = 0;
    App::AssetManager::UnloadAllCachedBundles();
    engine::Engine engine;
    game_server::LocalGameServer server;
    std::shared_ptr<game_server::MasterEndpoints> master = game_server::MasterEndpoints::Register(server.Server());
    server->SetEnvelope({.AssetBundleVersion = ContentVersion(), .MasterVersionSum = master->VersionSum()});
    server->WithAccount([](game_server::GameAccount& account) { game_server::StarterAccount::Fill(account); });
    auto input = std::make_shared<engine::ScriptedInputSource>();
    engine.Ui().input().SetSource(input);

    const auto boot = Clock::now();
    App::AppInitializer* initializer = App::AppInitializer::Boot({}, {folder, server->BaseUrl()});
    const App::ComposedServices composed = initializer->Composed();
    std::chrono::time_point<Clock> title{};
    bool titleSeen = false;
    Tap next = Tap::TouchToStart;
    while (!HomeShown()) {
        if (round.frames >= kFrameLimit) {
            App::ISceneSystem* scenes = App::Binder::SceneSystem();
            round.failure = "home not shown after " + std::to_string(kFrameLimit) + " frames (scene \"" +
                            (scenes ? scenes->SceneName() : std::string("none")) + "\", " +
                            (titleSeen ? "title seen" : "title never current") + ", " +
                            std::to_string(static_cast<int>(next)) + " taps, " + InFront() + ")";
            break;
        }
        if (!titleSeen && SceneShown("Title")) {
            titleSeen = true;
            title = Clock::now();
        }
        WaitForReply();
        if (engine::Button* button = Tappable(next)) {
            engine.Ui().RunPass();
            input->Click(button->gameObject()->GetComponent<engine::RectTransform>()->screenCenter());
            next = static_cast<Tap>(static_cast<int>(next) + 1);
        }
        engine.Step(kFrame);
        ++round.frames;
    }
    const auto end = Clock::now();
    if (round.failure.empty() && !titleSeen) round.failure = "home shown, but the title scene was never current";
    if (round.failure.empty()) {
        round.reached = true;
        round.titleToHome = std::chrono::duration<double>(end - title).count();
        round.bootToHome = std::chrono::duration<double>(end - boot).count();
    }
    App::AppComposition::Decompose(composed);
    engine::Scenes::Clear();
    App::AssetManager::UnloadAllCachedBundles();
    GlobalData::Get().AssetbundleVersion = 0;
    return round;
}

// Kept beside the reporter's figures: per repetition, the mean wall time from boot; per round,
// the frames.
std::vector<double> g_bootSeconds;
std::vector<int> g_frames;
std::string g_failure;

template <class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_TitleToHome(benchmark::State& state) {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "dungeon-bench-title-home";
    double bootSum = 0, frameSum = 0;
    int rounds = 0;
    for (auto _ : state) {
        const std::filesystem::path folder = base / platform::SecureRandom::NewUuid();
        std::filesystem::create_directories(folder);
        const Round round = RunOnce(folder);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        if (!round.reached) {
            g_failure = round.failure;
            state.SkipWithError(round.failure.c_str());
            return;
        }
        state.SetIterationTime(round.titleToHome);
        bootSum += round.bootToHome;
        frameSum += round.frames;
        g_frames.push_back(round.frames);
        ++rounds;
    }
    if (rounds == 0) return;
    g_bootSeconds.push_back(bootSum / rounds);
    state.counters["frames"] = frameSum / rounds;
    state.counters["from_boot_ms"] = bootSum / rounds * 1e3;
}
BENCHMARK(BM_TitleToHome)->UseManualTime()->Iterations(3)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    // Before any client code reads the content address.
    ContentVersion();
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!g_failure.empty() || g_bootSeconds.empty()) {
        std::printf("title to home: %s\n", g_failure.empty() ? "did not run" : g_failure.c_str());
        return 1;
    }
    const double ms = reporter.MedianUs("BM_TitleToHome/iterations:3/repeats:5/manual_time") / 1e3;
    const auto [fewest, most] = std::minmax_element(g_frames.begin(), g_frames.end());
    std::printf("title to home with taps: %.1f ms (target <= %.0f ms); %d frames (%d to %d), %.1f ms from boot\n", ms,
                kTargetSeconds * 1e3, Median(g_frames), *fewest, *most, Median(g_bootSeconds) * 1e3);
    return 0;
}
