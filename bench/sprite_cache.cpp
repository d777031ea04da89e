// 1,000 sprite requests that the cache serves: each sets an image's sprite and calls back before
// the request returns. The peer is the bare dictionary lookup of the same keys.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "ui/sprites/SpriteLoader.h"
#include "ui/sprites/SpriteManager.h"

using namespace AppPlayerView;

namespace {

constexpr int kRequests = 1000;
// 1,000 requests over 200 sprites ask for each sprite five times per iteration.
constexpr int kSprites = 200;

// Fills the dictionary with the sprites the requests will ask for, under the keys CacheKey makes,
// and builds 40 images to receive them. engine is the first member, so it exists before the
// constructor creates objects. A second Scene writes the same 200 keys again, so it adds no
// entries.
struct Scene {
    engine::Engine engine;
    std::vector<engine::Image*> images;
    std::vector<std::string> names;
    std::vector<std::string> keys;
    Scene() {
        const std::string atlas = *SpriteManager::GetAtlasPath(Atlas::InAppItem);
        for (int i = 0; i < kSprites; ++i) {
            names.push_back("icon_item_" + std::to_string(1000 + i));
            keys.push_back(SpriteLoader::CacheKey(atlas, names.back()));
            SpriteLoader::SpriteDictionary()[keys.back()] = engine::Sprite::Make(names.back(), 96, 96, "item");
        }
        for (int i = 0; i < 40; ++i) {
            auto* go = engine::GameObject::Create("cell");
            go->AddComponent<engine::RectTransform>();
            images.push_back(go->AddComponent<engine::Image>());
        }
    }
};

void BM_SpriteRequestsFromTheCache(benchmark::State& state) {
    Scene scene;
    int served = 0;
    for (auto _ : state) {
        // 40 divides 200, so an image meets five sprites in turn and is not asked for the same one
        // twice running: image 3 gets sprites 3, 43, 83, 123, 163, then 3 again.
        for (int i = 0; i < kRequests; ++i)
            SpriteManager::GetSpriteAsync(
                Atlas::InAppItem, scene.names[i % kSprites], scene.images[i % 40], {},
                [&served](const std::shared_ptr<engine::Sprite>& s) { served += s != nullptr; });
    }
    benchmark::DoNotOptimize(served);
    // 1000 when each request called back with a sprite.
    state.counters["served"] = static_cast<double>(served) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpriteRequestsFromTheCache)->Unit(benchmark::kMicrosecond);

// Looks up ready-made keys, so building keys, setting images and callbacks stay out of its time.
void BM_DictionaryLookupsPeer(benchmark::State& state) {
    Scene scene;
    const auto& cache = SpriteLoader::SpriteDictionary();
    size_t found = 0;
    for (auto _ : state)
        for (int i = 0; i < kRequests; ++i) found += cache.count(scene.keys[i % kSprites]);
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_DictionaryLookupsPeer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double us = reporter.Us("BM_SpriteRequestsFromTheCache");
    const double peer = reporter.Us("BM_DictionaryLookupsPeer");
    // us covers all 1,000 requests of one iteration, so the 500 us target is 0.5 us per request.
    // The ratio prints as 0 when the peer has no time.
    std::printf(
        "summary: %d sprite requests served from the cache: %.1f us (target <= 500 us) %s; "
        "bare lookups %.1f us, ratio %.1fx\n",
        kRequests, us, us <= 500 ? "ok" : "OVER", peer, peer > 0 ? us / peer : 0.0);
    return 0;
}
