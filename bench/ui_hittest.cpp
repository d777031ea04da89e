// A pointer hit test at a screen point through 4 overlay canvases holding 2,000 raycast
// targets between them; the point is over a target of the lowest canvas only, so every
// canvas is searched.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/RaycastResult.h"
#include "engine/ui/graphics/Image.h"

namespace {

using namespace engine;

// Times the search for the first raycast hit among four stacked canvases whose 2,000 tiled targets
// all miss the probe point. The benchmark builds the scene, runs one UI pass, checks that the
// probe finds the corner image, and then times the search alone. The reporter hands the figure to
// main, which prints it beside the target and returns 0 even when the target is missed.
void BM_HitTest(benchmark::State& state) {
    Engine engine;
    for (int c = 0; c < 4; ++c) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>()->SetSortingOrder(c * 100);
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        // 500 targets in 10 panels of 50, tiled over the screen but for the corner probed.
        for (int p = 0; p < 10; ++p) {
            GameObject* panel = GameObject::Create("Panel", root->transform());
            panel->AddComponent<RectTransform>()->SetSizeDelta({700, 120});
            // Panel positions run from -560 to 565 in steps of 125, so panels 120 high leave gaps
            // of 5. They get no image, so they add no targets of their own.
            panel->GetComponent<RectTransform>()->SetAnchoredPosition({0, static_cast<float>(p * 125 - 560)});
            for (int i = 0; i < 50; ++i) {
                GameObject* go = GameObject::Create("Target", panel->transform());
                auto* r = go->AddComponent<RectTransform>();
                r->SetSizeDelta({12, 100});
                r->SetAnchoredPosition({static_cast<float>(i * 14 - 343), 0});
                go->AddComponent<Image>();
            }
        }
        if (c == 0) {
            GameObject* corner = GameObject::Create("Corner", root->transform());
            corner->AddComponent<RectTransform>()->SetSizeDelta({20, 20});
            // Centred here, the 20-wide square spans x -370 to -350 and y 640 to 660. The tiled
            // targets start at x -343 - 6 = -349 and end at y 565 + 50 = 615, so none covers it.
            corner->GetComponent<RectTransform>()->SetAnchoredPosition({-360, 650});
            corner->AddComponent<Image>();
        }
    }
    UiSystem& ui = engine.Ui();
    // The raycast needs finished rectangles, so the pass comes before the check; nothing moves
    // afterwards, so the loop needs no further pass.
    ui.RunPass();
    const Vector2 probe{15, 1319};
    RaycastResult hit;
    // The hit is read only after a successful raycast. A failed check marks the run as an error,
    // and the loop below then does no iterations.
    if (!ui.RaycastFirst(probe, &hit) || hit.gameObject->name() != "Corner")
        state.SkipWithError("probe misses the corner");
    for (auto _ : state) benchmark::DoNotOptimize(ui.RaycastFirst(probe));
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (const double us = reporter.Us("BM_HitTest"); us > 0)
        std::printf("hit test through 4 canvases, 2000 raycast targets: %.2f us (target <= 20)\n", us);
    return 0;
}
