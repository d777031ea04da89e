// Boot to the title scene: from the boot scene's initializer waking (every application-wide
// service, the server and menu contexts one step a frame, the error bindings) to the title
// scene being current, on a fresh engine and account folder each time. Frames are stepped
// without waiting, so the wall time is the start-up's own work.
// Targets: <= 15 frames and <= 50 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "SummaryReporter.h"
#include "app/composition/AppComposition.h"
#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "app/startup/AppInitializer.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "platform/crypto/SecureRandom.h"

namespace {

int g_frames = 0;

void BM_BootToTitle(benchmark::State& state) {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "dungeon-bench-boot";
    for (auto _ : state) {
        const std::filesystem::path folder = base / platform::SecureRandom::NewUuid();
        std::filesystem::create_directories(folder);
        {
            engine::Engine engine;
            const auto start = std::chrono::steady_clock::now();
            App::AppInitializer* boot = App::AppInitializer::Boot({}, {folder, "http://127.0.0.1:9"});
            const App::ComposedServices composed = boot->Composed();
            int frames = 0;
            while (!App::Binder::SceneSystem()->CurrentScene() && frames < 100) {
                engine.Step(1.0 / 30);
                ++frames;
            }
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            g_frames = App::Binder::SceneSystem()->SceneName() == "Title" ? frames : -1;
            App::AppComposition::Decompose(composed);
            engine::Scenes::Clear();
        }
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
}
BENCHMARK(BM_BootToTitle)->UseManualTime()->Iterations(20)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ms = reporter.MedianUs("BM_BootToTitle/iterations:20/repeats:5/manual_time") / 1e3;
    if (g_frames < 0) std::printf("boot to title: the title scene was not reached\n");
    std::printf("boot to the title scene: %d frames (target <= 15), %.2f ms (target <= 50 ms)\n", g_frames, ms);
    return g_frames < 0 ? 1 : 0;
}
