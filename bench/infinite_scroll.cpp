// A recycling list of 1,000 items over 12 item views, scrolled by one viewport (10 items) per
// frame: 100 frames to the end, then 100 back, each frame a whole engine frame in which 10
// views move and are refilled. Target: <= 30 us per frame and no allocation.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/scroll/InfiniteScroll.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// Counting replacements of the global allocation functions: new takes from malloc, so
// delete gives back to free (GCC cannot see the pairing across the replacement).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

using namespace engine;

namespace {

constexpr int kItems = 1000, kCells = 12, kVisible = 10;
constexpr float kExtent = 100;

struct ScrollScene {
    Engine engine;
    RectTransform* content = nullptr;
    AppPlayerView::InfiniteScroll* list = nullptr;
    std::vector<RectTransform*> cells;
    std::vector<int> shown = std::vector<int>(kCells, -1); // the data item each view shows
    int frame = 0;
    long long updates = 0;

    ScrollScene() {
        GameObject* go = GameObject::Create("content");
        content = go->AddComponent<RectTransform>();
        list = go->AddComponent<AppPlayerView::InfiniteScroll>();
        GameObject* proto = GameObject::Create("cell prototype");
        proto->AddComponent<RectTransform>()->SetSizeDelta({300, kExtent});
        for (int i = 0; i < kCells; ++i) {
            GameObject* cell = GameObject::Create("cell", go->transform());
            cells.push_back(cell->AddComponent<RectTransform>());
        }
        list->SetItemPrototype(proto);
        list->onUpdateItem.Subscribe([this](int index, RectTransform* view) {
            ++updates;
            for (size_t c = 0; c < cells.size(); ++c)
                if (cells[c] == view) shown[c] = index;
        });
        list->SetupScroll();
        engine.Step(1.0 / 30);
    }
    // Down for 100 frames to the end of the list, then back up.
    void Frame() {
        const int leg = frame % 200;
        const int step = leg < 100 ? leg + 1 : 199 - leg;
        const float maxOffset = (kItems - kVisible) * kExtent;
        const float y = std::min(static_cast<float>(step) * kVisible * kExtent, maxOffset);
        content->SetAnchoredPosition({0, y});
        engine.Step(1.0 / 30);
        ++frame;
    }
};

void BM_InfiniteScrollFrame(benchmark::State& state) {
    ScrollScene scene;
    for (int i = 0; i < 200; ++i) scene.Frame(); // warm up: every path once
    const long long before = g_allocations.load();
    const long long updatesBefore = scene.updates;
    for (auto _ : state) scene.Frame();
    const long long allocations = g_allocations.load() - before;
    state.counters["views_moved_per_frame"] =
        static_cast<double>(scene.updates - updatesBefore) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(scene.shown.data());
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["current_item"] = scene.list->CurrentItemNo();
}
BENCHMARK(BM_InfiniteScrollFrame)->Unit(benchmark::kMicrosecond);

long long AllocationsOver100Frames() {
    ScrollScene scene;
    for (int i = 0; i < 200; ++i) scene.Frame();
    const long long before = g_allocations.load();
    for (int i = 0; i < 100; ++i) scene.Frame();
    return g_allocations.load() - before;
}

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double us = reporter.Us("BM_InfiniteScrollFrame");
    const long long allocations = AllocationsOver100Frames();
    std::printf(
        "summary: InfiniteScroll of %d items over %d views, one viewport per frame: %.2f us per frame "
        "(target <= 30 us) %s; allocations in 100 frames: %lld (target 0) %s\n",
        kItems, kCells, us, us <= 30 ? "ok" : "OVER", allocations, allocations == 0 ? "ok" : "OVER");
    return 0;
}
