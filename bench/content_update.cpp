// Content updates against the local content server over loopback, and the two byte passes.
//   BM_FirstDownload: 200 bundles of 64 KB (incompressible) fetched, checked and saved into an
//     empty folder; BM_NoChangeUpdate: the same content again, nothing to fetch. Each prints
//     "wall" and "client_cpu" (the main thread's CPU time: the frame loop, the HTTP client, the
//     checks and the file writes; the server's threads are not counted) per update, and the
//     frames the update took. Frames run back to back with a 50 us pause while waiting.
//   BM_CRC32 / BM_Unscramble: bytes per second over 64 KB and 16 MB.
#include <benchmark/benchmark.h>
#include <time.h>

#include <any>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <thread>

#include "SummaryReporter.h"
#include "app/context/Binder.h"
#include "app/context/EventBus.h"
#include "app/storage/GlobalData.h"
#include "content/LocalContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/StoragePaths.h"
#include "platform/crypto/SecureRandom.h"
#include "server/content/AssetManager.h"
#include "server/content/CRC32.h"
#include "ui/Binder.h"
#include "ui/ICommonButtonMessageMenu.h"

namespace {

// main prints this count but spells out the 64 KB by hand, so a new kBundleBytes needs its summary
// text changed too. 200 bundles of 65,536 bytes make 13,107,200 bytes per first download.
constexpr int kBundles = 200;
constexpr size_t kBundleBytes = 64 * 1024;

// Presses OK on the size dialog.
class PressOk final : public AppPlayerView::IMenuSystem {
public:
    // Runs the OK action before returning, so the caller gets its answer inside its own call, with
    // no frame in between. No menu object is made.
    AppPlayerView::Menu* TransitionToMenu(std::type_index, std::any parameter) override {
        // The pointer form of any_cast gives null instead of throwing when the parameter is of
        // another type, so other menus pass without any action.
        if (auto* f = std::any_cast<AppPlayerView::ICommonButtonMessageMenu::CommonButtonMessageMenuFormat>(&parameter))
            if (f->okAction) f->okAction();
        return nullptr;
    }
};

// Counts only the calling thread, and not while it sleeps. Readings mean something only as a
// difference between two calls on the same thread.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The static initialiser runs once, on the first call, and later calls return the same version.
// The benchmarks call it before their loops so that publishing stays out of the timings.
int PublishedVersion() {
    static const int version = [] {
        auto& content = content::LocalContent::Shared();
        // The fixed seed gives the same bundle bytes in each run of the program, which keeps runs
        // comparable.
        std::mt19937_64 rng(7);
        // The scene list is a bundle of its own, an empty JSON array, so 201 bundles are published
        // in all.
        std::vector<content::BundleSource> bundles{{"scenes", {{"SceneList.json", {'[', ']'}}}}};
        for (int i = 0; i < kBundles; ++i) {
            // Random bytes, so the archive stays about 64 KB.
            std::vector<uint8_t> bytes(kBundleBytes);
            for (auto& b : bytes) b = static_cast<uint8_t>(rng());
            bundles.push_back({"bench/bundle" + std::to_string(i), {{"data.bytes", std::move(bytes)}}});
        }
        const int v = content.NextVersion();
        std::string error;
        // Without published content there is nothing to measure, so a failure ends the process
        // here.
        if (!content.Publish(v, bundles, &error)) {
            std::fprintf(stderr, "content_update: %s\n", error.c_str());
            std::abort();
        }
        return v;
    }();
    return version;
}

// One client: its own engine, event bus, dialogs and persistent folder.
struct Client {
    // The fresh UUID gives each client a folder of its own, so nothing from an earlier client can
    // count as already downloaded.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dungeon-bench-" + platform::SecureRandom::NewUuid());
    engine::Engine engine;
    std::shared_ptr<App::EventBus> bus = std::make_shared<App::EventBus>();
    App::AssetManager* manager = nullptr;
    // Download-end events seen so far. It is never reset; Update waits for it to grow by one.
    int ends = 0;

    // The folder, the bindings and the version are set before the AssetManager component is added,
    // so they are in place whenever it first reads them.
    Client() {
        std::filesystem::create_directories(folder);
        platform::StoragePaths::SetPersistentDataPath(folder);
        App::Binder::SetEventBus(bus);
        AppPlayerView::Binder::SetMenuSystem(std::make_shared<PressOk>());
        GlobalData::Get().AssetbundleVersion = PublishedVersion();
        // The handler keeps a pointer to this client, so a Client must stay at one address for as
        // long as the bus can raise the event.
        bus->OnAssetBundleDownloadEnd().Subscribe([this] { ++ends; });
        manager = engine::GameObject::Create("AssetManager")->AddComponent<App::AssetManager>();
    }
    // The body runs before the members are destroyed, so the cached bundles and the process-wide
    // bindings are released while the engine and the bus still exist.
    ~Client() {
        App::AssetManager::UnloadAllCachedBundles();
        App::Binder::ClearAll();
        AppPlayerView::Binder::ClearAll();
        std::error_code ec;
        // The error_code overload reports a failed delete without throwing, as an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(folder, ec);
    }

    // Runs one update to its end (and the list rewrite after it); the frames it took.
    int Update() {
        // Taken before the call, so an end event raised inside LoadManifestToCall would count too.
        // On a client's second update ends is 1 and the target is 2.
        const int target = ends + 1;
        manager->LoadManifestToCall();
        int frames = 0;
        while (ends < target) {
            engine.Step(1.0 / 30);
            ++frames;
            // A failed manifest aborts the run instead of leaving the loop waiting for an end
            // event.
            if (manager->IsNetWorkError()) {
                std::fprintf(stderr, "content_update: the manifest failed\n");
                std::abort();
            }
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        // These six frames count in the result and fall inside the callers' timings: a loop of 40
        // frames returns 46.
        for (int i = 0; i < 6; ++i, ++frames) engine.Step(1.0 / 30);
        return frames;
    }
};

struct UpdateFigures {
    double wall = 0, cpu = 0;
};
// Seconds per update, kept for main to print after the run. They stay 0 if a benchmark filter
// leaves the benchmark out.
UpdateFigures g_first, g_noChange;

// Takes totals and stores averages, so updates must not be 0. A wall total of 0.9 s over 3 updates
// is kept as 0.3, which main prints as 300.0 ms.
void Report(benchmark::State& state, double wall, double cpu, double frames, int updates, UpdateFigures& keep) {
    keep = {wall / updates, cpu / updates};
    state.counters["wall"] = benchmark::Counter(wall / updates);
    state.counters["client_cpu"] = benchmark::Counter(cpu / updates);
    state.counters["frames"] = benchmark::Counter(frames / updates);
}

void BM_FirstDownload(benchmark::State& state) {
    PublishedVersion();
    double wall = 0, cpu = 0, frames = 0;
    int updates = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto client = std::make_unique<Client>();
        state.ResumeTiming();
        // The wall clock is read first here and last below, so the wall interval encloses the CPU
        // interval.
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuSeconds();
        frames += client->Update();
        cpu += ThreadCpuSeconds() - c0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        ++updates;
        state.PauseTiming();
        // The old client must be gone before the next one is built: its destructor clears the
        // shared bindings and would wipe those of a newer client.
        client.reset();
        state.ResumeTiming();
    }
    Report(state, wall, cpu, frames, updates, g_first);
}
// UseRealTime reports elapsed time, as the main thread's CPU time would miss the waits for the
// server.
BENCHMARK(BM_FirstDownload)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_NoChangeUpdate(benchmark::State& state) {
    PublishedVersion();
    Client client;
    // This untimed update does the download, so the timed ones on the same client find everything
    // in place.
    client.Update();
    double wall = 0, cpu = 0, frames = 0;
    int updates = 0;
    for (auto _ : state) {
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuSeconds();
        frames += client.Update();
        cpu += ThreadCpuSeconds() - c0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        ++updates;
    }
    Report(state, wall, cpu, frames, updates, g_noChange);
}
BENCHMARK(BM_NoChangeUpdate)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

std::vector<uint8_t> RandomBytes(size_t n) {
    std::vector<uint8_t> out(n);
    std::mt19937_64 rng(3);
    for (auto& b : out) b = static_cast<uint8_t>(rng());
    return out;
}

void BM_CRC32(benchmark::State& state) {
    const auto bytes = RandomBytes(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Vorlan::CRC32::Compute(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// The argument becomes part of the benchmark's name: 16 << 20 is 16,777,216, and main looks up
// "BM_CRC32/16777216". Change both together.
BENCHMARK(BM_CRC32)->Arg(64 << 10)->Arg(16 << 20);

void BM_Unscramble(benchmark::State& state) {
    // One buffer serves all iterations without being refilled, so no copying is timed.
    auto bytes = RandomBytes(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        App::AssetManager::Unscramble(bytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Unscramble)->Arg(64 << 10)->Arg(16 << 20);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Turns microseconds per pass into GB/s: 16,777,216 bytes in 8,000 us give about 2.1. A time
    // of 0 gives 0.0 instead of a division by zero.
    auto gbPerSecond = [&](const std::string& name, double bytes) {
        const double us = reporter.Us(name);
        return us > 0 ? bytes / (us * 1e-6) / 1e9 : 0.0;
    };
    std::printf("first download of %d bundles of 64 KB: wall %.1f ms, client CPU %.1f ms\n", kBundles,
                g_first.wall * 1e3, g_first.cpu * 1e3);
    std::printf("update with nothing changed: wall %.2f ms, client CPU %.2f ms (target <= 20)\n", g_noChange.wall * 1e3,
                g_noChange.cpu * 1e3);
    std::printf("CRC-32 %.2f GB/s, unscrambling %.2f GB/s over 16 MB (targets >= 1)\n",
                gbPerSecond("BM_CRC32/16777216", 16 << 20), gbPerSecond("BM_Unscramble/16777216", 16 << 20));
    return 0;
}
