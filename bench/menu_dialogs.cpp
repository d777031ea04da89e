// Opening and closing the confirmation dialog on the menu stack: a cached open and close (the
// show and hide frames stepped at once, no waiting), the first open with its template build,
// and 1,000 cycles checked for a growing object count or heap. Thread CPU time.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <new>

#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/dialogs/ConfirmMenu.h"
#include "ui/menus/dialogs/DialogTemplates.h"

namespace {
// Net totals of what operator new has handed out and operator delete has not yet taken back.
// Libraries hold blocks of their own, so only the difference between two readings means anything.
long long g_liveBytes = 0;
long long g_liveBlocks = 0;
} // namespace

// The replaced operator new takes its memory from malloc, so free is its match; GCC cannot
// see through the replacement and warns of a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    // malloc may answer a zero-byte request with null, which would look like exhausted memory here
    // and throw, so one byte is asked for instead.
    if (void* p = std::malloc(size ? size : 1)) {
        // Counts the usable size of the block, which can exceed the size asked for. The release
        // path reads the same figure from the pointer alone, so a block's two entries cancel
        // without its size being stored.
        g_liveBytes += static_cast<long long>(malloc_usable_size(p));
        ++g_liveBlocks;
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept {
    if (!p) return;
    // The size has to be read while the block is still allocated, hence before free.
    g_liveBytes -= static_cast<long long>(malloc_usable_size(p));
    --g_liveBlocks;
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
// The sized forms ignore the size they are given and go through the one counting function, so
// every form subtracts what was added.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using AppPlayerView::ConfirmMenu;
constexpr double kFrame = 1.0 / 30;

// Only differences between two calls are useful. A reading of 3 s and 250,000,000 ns comes back as
// 3.25.
double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The engine is a member, so it exists before the constructor body creates the menu system and is
// still alive while the destructor body clears the Binder.
struct Stage {
    engine::Engine engine;
    AppPlayerView::MenuSystem* menus = nullptr;
    Stage() {
        engine::Log::SetEnabled(false);
        AppPlayerView::MenuSystem::RegisterTemplates();
        AppPlayerView::DialogTemplates::RegisterAll();
        AppPlayerView::Binder::SetEventBus(std::make_shared<AppPlayerView::EventBus>());
        menus = engine::GameObject::Create("MenuSystem")->AddComponent<AppPlayerView::MenuSystem>();
        AppPlayerView::Binder::SetMenuSystem(menus);
    }
    ~Stage() {
        AppPlayerView::Binder::ClearAll();
        engine::Log::SetEnabled(true);
    }
    // Returns once the dialog has finished hiding, so cycles can follow one another directly. The
    // opening is awaited on the menu stack, the closing on the dialog itself, which GetMenu must
    // therefore still find after it has left the stack.
    void Cycle() {
        menus->TransitionToMenu<ConfirmMenu>(
            ConfirmMenu::MakeMenuFormat(AppPlayerView::MenuSize::Minimum, "確認", "よろしいですか?", {}, {}));
        while (menus->InTransition()) engine.Step(kFrame);
        menus->ReturnToPreviousMenu();
        while (menus->GetMenu<ConfirmMenu>()->InTransition()) engine.Step(kFrame);
    }
};

// Results handed from the benchmarks to the summary in main. The library may run a function
// several times while it settles the iteration count; each run overwrites the figure, so the last
// one is printed.
double g_cachedUs = 0, g_firstUs = 0;
long long g_objectGrowth = 0, g_byteGrowth = 0, g_blockGrowth = 0;

void BM_CachedOpenAndClose(benchmark::State& state) {
    Stage stage;
    stage.Cycle(); // the template is built once
    double cpu = 0;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        stage.Cycle();
        cpu += ThreadCpuSeconds() - t0;
    }
    // Seconds per iteration turned into microseconds: 0.05 s over 1,000 iterations gives 50.
    g_cachedUs = cpu / static_cast<double>(state.iterations()) * 1e6;
    state.counters["cpu_us"] = g_cachedUs;
}
BENCHMARK(BM_CachedOpenAndClose)->Unit(benchmark::kMicrosecond);

void BM_FirstOpenWithTemplate(benchmark::State& state) {
    Stage stage;
    double cpu = 0;
    for (auto _ : state) {
        const double t0 = ThreadCpuSeconds();
        stage.menus->TransitionToMenu<ConfirmMenu>(
            ConfirmMenu::MakeMenuFormat(AppPlayerView::MenuSize::Minimum, "確認", "よろしいですか?", {}, {}));
        while (stage.menus->InTransition()) stage.engine.Step(kFrame);
        cpu += ThreadCpuSeconds() - t0;
        // The cpu sum is already closed at this point; the pause keeps the clean-up out of the
        // library's own timing too. Deleting the menus makes the next iteration build the dialog
        // from its template again.
        state.PauseTiming();
        stage.menus->DeleteAll();
        stage.engine.Step(kFrame);
        state.ResumeTiming();
    }
    g_firstUs = cpu / static_cast<double>(state.iterations()) * 1e6;
    state.counters["cpu_us"] = g_firstUs;
}
BENCHMARK(BM_FirstOpenWithTemplate)->Unit(benchmark::kMicrosecond);

void BM_ThousandCyclesLeakNothing(benchmark::State& state) {
    for (auto _ : state) {
        Stage stage;
        for (int i = 0; i < 10; ++i) stage.Cycle(); // caches, pools and scratch lists at their size
        const long long objects = static_cast<long long>(stage.engine.AllObjects().size());
        const long long bytes = g_liveBytes, blocks = g_liveBlocks;
        // Growth is net, so blocks allocated and freed within a cycle cancel out, while a single
        // block kept per cycle would show as 1,000.
        for (int i = 0; i < 1000; ++i) stage.Cycle();
        g_objectGrowth = static_cast<long long>(stage.engine.AllObjects().size()) - objects;
        g_byteGrowth = g_liveBytes - bytes;
        g_blockGrowth = g_liveBlocks - blocks;
    }
    state.counters["object_growth"] = static_cast<double>(g_objectGrowth);
    state.counters["heap_byte_growth"] = static_cast<double>(g_byteGrowth);
    state.counters["heap_block_growth"] = static_cast<double>(g_blockGrowth);
}
// One iteration is fixed because the thousand cycles are already inside it.
BENCHMARK(BM_ThousandCyclesLeakNothing)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nConfirmMenu on the menu stack (thread CPU, show and hide frames included, no waiting)\n");
    std::printf("  cached open and close: %8.1f us   target <= 100 us   %s\n", g_cachedUs,
                g_cachedUs <= 100 ? "met" : "MISSED");
    std::printf("  first open with its template build: %8.1f us   target <= 2000 us   %s\n", g_firstUs,
                g_firstUs <= 2000 ? "met" : "MISSED");
    // All three must be exactly zero: a shrinking heap, shown with a minus sign, counts as missed
    // as well.
    std::printf("  1,000 cycles: objects %+lld, heap bytes %+lld, heap blocks %+lld   target 0   %s\n", g_objectGrowth,
                g_byteGrowth, g_blockGrowth,
                g_objectGrowth == 0 && g_byteGrowth == 0 && g_blockGrowth == 0 ? "met" : "MISSED");
    benchmark::Shutdown();
    return 0;
}
