// The UI pass over 2,000 text widgets in 20 vertical layout groups, in a frame where nothing
// changed and in one where every text changed, beside Dear ImGui building the same 2,000
// labels headless (new frame, widgets, render to draw lists). Allocations are counted by a
// replaced operator new.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace {
size_t g_allocations = 0;
}

// The replaced operator new takes its memory from malloc, so free is its match; GCC cannot
// see through the replacement and warns of a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

constexpr int kGroups = 20;
constexpr int kPerGroup = 100;

// Labels per widget: a and b of the same length (a counter's digits changing), c one glyph
// longer than a (every glyph box moves when centred).
struct Labels {
    std::vector<std::string> a, b, c;
    Labels() {
        for (int i = 0; i < kGroups * kPerGroup; ++i) {
            a.push_back("Item " + std::to_string(10000 + i) + " gold");
            b.push_back("Item " + std::to_string(20000 + i) + " gold");
            c.push_back("Item " + std::to_string(100000 + i) + " gold");
        }
    }
};
const Labels& TheLabels() {
    static const Labels labels;
    return labels;
}

struct Scene {
    Engine engine;
    std::vector<Text*> texts;
    Scene() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        for (int g = 0; g < kGroups; ++g) {
            GameObject* group = GameObject::Create("Group", root->transform());
            auto* r = group->AddComponent<RectTransform>();
            r->SetSizeDelta({150, 1300});
            r->SetAnchoredPosition({static_cast<float>((g % 5) * 150 - 300), 0});
            auto* v = group->AddComponent<VerticalLayoutGroup>();
            v->SetSpacing(1);
            v->SetChildForceExpandHeight(false);
            for (int i = 0; i < kPerGroup; ++i) {
                GameObject* item = GameObject::Create("Label", group->transform());
                item->AddComponent<RectTransform>();
                auto* t = item->AddComponent<Text>();
                t->SetFontSize(12);
                t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
                t->SetAlignment(TextAnchor::MiddleCenter);
                t->SetText(TheLabels().a[static_cast<size_t>(g * kPerGroup + i)]);
                texts.push_back(t);
            }
        }
        engine.Ui().RunPass();
    }
};

size_t g_unchangedAllocs = 0, g_changedAllocs = 0, g_resizedAllocs = 0;

void BM_UiPassUnchanged(benchmark::State& state) {
    Scene scene;
    UiSystem& ui = scene.engine.Ui();
    ui.RunPass();
    const size_t before = g_allocations;
    for (auto _ : state) ui.RunPass();
    g_unchangedAllocs = g_allocations - before;
    state.counters["allocs"] = static_cast<double>(g_unchangedAllocs);
}
BENCHMARK(BM_UiPassUnchanged)->Unit(benchmark::kMicrosecond);

// Every frame sets every text to the other of two label sets.
void ChangeAll(benchmark::State& state, const std::vector<std::string>& first, const std::vector<std::string>& second,
               size_t& allocs) {
    Scene scene;
    UiSystem& ui = scene.engine.Ui();
    // A first round through both label sets, so that every buffer has grown.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < scene.texts.size(); ++i) scene.texts[i]->SetText(round ? first[i] : second[i]);
        ui.RunPass();
    }
    const size_t before = g_allocations;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        const std::vector<std::string>& set = flip ? second : first;
        for (size_t i = 0; i < scene.texts.size(); ++i) scene.texts[i]->SetText(set[i]);
        ui.RunPass();
    }
    allocs = g_allocations - before;
    state.counters["allocs"] = static_cast<double>(allocs);
}

void BM_UiPassAllTextsChanged(benchmark::State& state) {
    ChangeAll(state, TheLabels().a, TheLabels().b, g_changedAllocs);
}
BENCHMARK(BM_UiPassAllTextsChanged)->Unit(benchmark::kMicrosecond);

// The same with texts changing length, so that every glyph box moves and every mesh is
// written again.
void BM_UiPassAllTextsResized(benchmark::State& state) {
    ChangeAll(state, TheLabels().a, TheLabels().c, g_resizedAllocs);
}
BENCHMARK(BM_UiPassAllTextsResized)->Unit(benchmark::kMicrosecond);

void BM_ImGuiFrame(benchmark::State& state) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Large enough that no label is clipped away.
    io.DisplaySize = ImVec2(3200, 2000);
    io.DeltaTime = 1.0f / 30.0f;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    const Labels& labels = TheLabels();
    auto frame = [&] {
        ImGui::NewFrame();
        for (int g = 0; g < kGroups; ++g) {
            ImGui::SetNextWindowPos(ImVec2(static_cast<float>(g * 160), 0));
            ImGui::SetNextWindowSize(ImVec2(150, 1950));
            char name[16];
            std::snprintf(name, sizeof name, "Group%d", g);
            ImGui::Begin(name, nullptr, ImGuiWindowFlags_NoSavedSettings);
            for (int i = 0; i < kPerGroup; ++i)
                ImGui::TextUnformatted(labels.a[static_cast<size_t>(g * kPerGroup + i)].c_str());
            ImGui::End();
        }
        ImGui::Render();
        benchmark::DoNotOptimize(ImGui::GetDrawData()->TotalVtxCount);
    };
    for (int i = 0; i < 3; ++i) frame();
    for (auto _ : state) frame();
    state.counters["vertices"] = ImGui::GetDrawData()->TotalVtxCount;
    ImGui::DestroyContext();
}
BENCHMARK(BM_ImGuiFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double unchanged = reporter.Us("BM_UiPassUnchanged"), changed = reporter.Us("BM_UiPassAllTextsChanged");
    const double resized = reporter.Us("BM_UiPassAllTextsResized");
    const double imgui = reporter.Us("BM_ImGuiFrame");
    if (unchanged > 0 && changed > 0 && imgui > 0) {
        std::printf(
            "ui pass, 2000 widgets in 20 layout groups: unchanged %.2f us = %.3fx ImGui's %.1f us (target <= 0.25x); "
            "all texts changed %.1f us = %.2fx (target <= 1x); all texts changed in length %.1f us = %.2fx\n",
            unchanged, unchanged / imgui, imgui, changed, changed / imgui, resized, resized / imgui);
        std::printf(
            "allocations after the first pass: unchanged frames %zu, changed frames %zu, changed in length %zu "
            "(target 0)\n",
            g_unchangedAllocs, g_changedAllocs, g_resizedAllocs);
    }
    return 0;
}
