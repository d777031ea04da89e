// One full 750 x 1334 frame offscreen: the room with 40 characters and their health bars, 300
// translucent widgets and 200 texts (60 different labels), through the window library, beside
// a lean SDL2 program drawing the same kinds of primitives from cached labels in the same run.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "SummaryReporter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/GroundCollider.h"
#include "engine/ui/core/Canvas.h"
#include "engine/ui/core/CanvasScaler.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "window/GameWindow.h"
#include "window/TextCache.h"

namespace {

constexpr int kWidth = 750, kHeight = 1334;
// Both benchmarks take these counts, so a change here alters the two frames alike.
constexpr int kCharacters = 40, kWidgets = 300, kTexts = 200, kLabels = 60;

// Mixes Japanese and Latin labels: 3 gives "報酬 1111" and 1 gives "Coins 1037". The number differs
// for every i, so kLabels indices give kLabels different texts.
std::string LabelText(int i) { return (i % 3 == 0 ? "報酬 " : "Coins ") + std::to_string(1000 + i * 37); }

struct Widget {
    SDL_FRect rect;
    engine::Color colour;
};

// Scatters the widgets by multiplication and remainder, so both programs get the same layout in
// every run. Widget 10 stands at x = 970 % 690 = 280 and y = 120 + 530 = 650, is 60 x 50 in size
// and has red 0.5 and blue 0.8. The alpha of 0.6 forces blending on each one.
std::vector<Widget> Widgets() {
    std::vector<Widget> out;
    for (int i = 0; i < kWidgets; ++i) {
        const float x = static_cast<float>((i * 97) % 690), y = static_cast<float>(120 + (i * 53) % 1150);
        out.push_back({{x, y, 60.0f + static_cast<float>(i % 5) * 10, 40.0f + static_cast<float>(i % 3) * 10},
                       {0.2f + 0.1f * static_cast<float>(i % 7), 0.4f, 0.8f - 0.1f * static_cast<float>(i % 5), 0.6f}});
    }
    return out;
}

// Top left corner of a text in pixels, with y growing downwards. Text 5 stands at 655 % 600 = 55
// and 130 + 355 = 485.
SDL_FPoint TextPoint(int i) { return {static_cast<float>((i * 131) % 600), static_cast<float>(130 + (i * 71) % 1150)}; }

// The room: a 16 x 24 floor, six obstacles and forty characters.
struct Scene {
    // As a member it is constructed before the constructor body runs, so the engine exists before
    // the first GameObject::Create.
    engine::Engine engine;
    Scene() {
        engine::GameObject::Create("Ground")->AddComponent<engine::GroundCollider>()->SetSize({16, 24});
        for (int i = 0; i < 6; ++i) {
            auto* go = engine::GameObject::Create("Obstacle");
            // Integer division makes two rows of three: obstacle 4 stands at x = 0, z = 6. At y =
            // 1 a box 2 high rests on the floor, as the lean program draws it from 0 to 2.
            go->transform()->SetPosition(
                {-6.0f + static_cast<float>(i % 3) * 6, 1, -8.0f + static_cast<float>(i / 3) * 14});
            go->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
        }
        for (int i = 0; i < kCharacters; ++i) {
            auto* go = engine::GameObject::Create("Character");
            // These tags are the keys of tagColours in BM_WindowFrame; a tag spelt differently
            // there would miss its colour.
            go->SetTag(i == 0 ? "Hero" : "Enemy");
            // Five rows of eight, from (-7, -10) for the first to (7, 10) for number 39, all
            // inside the 16 x 24 floor. BM_LeanSdlFrame repeats this formula and the obstacles'
            // one, so they must change together.
            go->transform()->SetPosition(
                {-7.0f + static_cast<float>(i % 8) * 2, 0, -10.0f + static_cast<float>(i / 8) * 5});
            auto* body = go->AddComponent<engine::CharacterController>();
            body->SetRadius(0.4f);
            body->SetHeight(1.8f);
            // Half of the height 1.8, which puts the bottom of the body at the object's own
            // position on the floor.
            body->SetCenter({0, 0.9f, 0});
        }
    }
};

// The widgets and texts as a screen has them: images and texts on an overlay canvas.
void AddScreen() {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::CanvasScaler>();
    // Places a child by a rectangle measured from the top left of the screen, the form in which
    // Widgets and TextPoint give it.
    auto place = [&](const char* name, SDL_FRect r) {
        engine::GameObject* go = engine::GameObject::Create(name, root->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({r.w, r.h});
        // Anchors and pivot are at the bottom left and y grows upwards, so the y axis is flipped:
        // a widget 40 high at y = 120 gets 1334 - 120 - 40 = 1174.
        rt->SetAnchoredPosition({r.x, static_cast<float>(kHeight) - r.y - r.h});
        return go;
    };
    for (const Widget& w : Widgets()) place("Widget", w.rect)->AddComponent<engine::Image>()->SetColor(w.colour);
    for (int i = 0; i < kTexts; ++i) {
        const SDL_FPoint at = TextPoint(i);
        auto* text = place("Text", {at.x, at.y, 150, 30})->AddComponent<engine::Text>();
        // The 200 texts share 60 labels, so text 60 shows label 0 again and a text cache has
        // something to reuse.
        text->SetText(LabelText(i % kLabels));
        text->SetFontSize(22);
        // Lets a label wider than its 150 pixel box run on in one line instead of wrapping.
        text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    }
}

// The scene, the screen and the window are set up outside the loop, so only DrawFrame is timed.
// The library may call this function several times to settle the iteration count, and each call
// builds everything anew.
void BM_WindowFrame(benchmark::State& state) {
    Scene scene;
    AddScreen();
    auto w = window::GameWindow::Create({.offscreen = true});
    if (!w) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    w->world().style().tagColours = {{"Hero", {0.25f, 0.55f, 1}}, {"Enemy", {0.9f, 0.25f, 0.22f}}};
    // Gives every object a health of 0.6, the same share to which the lean program fills its bars.
    w->world().style().healthOf = [](const engine::GameObject&) -> std::optional<float> { return 0.6f; };
    w->Attach(scene.engine);
    // One frame of the engine: the UI pass places the widgets and the labels are rendered
    // once, as a running game has them.
    scene.engine.Step(1.0 / 30);
    // The engine is not stepped between rounds, so each round draws the same state.
    for (auto _ : state) w->DrawFrame(scene.engine);
    state.counters["labels"] = static_cast<double>(w->texts().size());
    // Saved after the loop, so reading the pixels back and encoding them are not timed.
    w->Read().SavePng("window_frame.png");
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond);

// The lean program: the same floor, boxes, characters (shadow, body, bar), widgets and texts,
// projected once and drawn straight through SDL.
void BM_LeanSdlFrame(benchmark::State& state) {
    TTF_Init();
    // The software renderer draws into this surface, which therefore has to stay alive until the
    // renderer is destroyed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    // SDL draws untextured shapes without blending by default; the translucent shadows, bars and
    // widgets would come out solid.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    TTF_Font* font = TTF_OpenFont(window::TextCache::DefaultFontFile().c_str(), 22);
    std::vector<SDL_Texture*> labels;
    std::vector<SDL_Rect> sizes;
    // Each label is rendered once here and only copied in the loop. The texture keeps its own
    // pixels, so the surface can be freed at once, after its size has been noted.
    for (int i = 0; i < kLabels; ++i) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, LabelText(i).c_str(), {255, 255, 255, 255});
        labels.push_back(SDL_CreateTextureFromSurface(r, s));
        sizes.push_back({0, 0, s->w, s->h});
        SDL_FreeSurface(s);
    }
    Scene scene;
    // The view the window's default camera takes of this room.
    const window::ViewCamera cam =
        window::ViewCamera::AboveRoom(*window::GameWindow::FightFocus(scene.engine), kWidth, kHeight);
    std::vector<SDL_Vertex> world;
    // Projects four corners and adds two triangles, a b c and a c d, so the corners must be given
    // in order around the edge. If one corner has no screen position, the whole quad is left out.
    auto quad = [&](engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, SDL_Color col) {
        const auto pa = cam.ToScreen(a), pb = cam.ToScreen(b), pc = cam.ToScreen(c), pd = cam.ToScreen(d);
        if (!pa || !pb || !pc || !pd) return;
        for (const auto* p : {&pa, &pb, &pc, &pa, &pc, &pd}) world.push_back({{(*p)->x, (*p)->y}, col, {0, 0}});
    };
    // Eight by twelve tiles of 2 x 2 cover x from -8 to 8 and z from -12 to 12, the size of the
    // ground in Scene. The parity of x + z alternates the two colours.
    for (int z = 0; z < 12; ++z)
        for (int x = 0; x < 8; ++x) {
            const float x0 = -8.0f + static_cast<float>(x) * 2, z0 = -12.0f + static_cast<float>(z) * 2;
            quad({x0, 0, z0}, {x0 + 2, 0, z0}, {x0 + 2, 0, z0 + 2}, {x0, 0, z0 + 2},
                 (x + z) % 2 ? SDL_Color{92, 84, 71, 255} : SDL_Color{79, 74, 64, 255});
        }
    // SDL_RenderGeometry has no depth test, so later triangles cover earlier ones. That is why the
    // floor comes first, then the obstacles and then the characters. Of each box, the top and the
    // sides at cz - 1 and cx - 1 are drawn.
    for (int i = 0; i < 6; ++i) {
        const float cx = -6.0f + static_cast<float>(i % 3) * 6, cz = -8.0f + static_cast<float>(i / 3) * 14;
        quad({cx - 1, 2, cz - 1}, {cx + 1, 2, cz - 1}, {cx + 1, 2, cz + 1}, {cx - 1, 2, cz + 1}, {140, 133, 120, 255});
        quad({cx - 1, 0, cz - 1}, {cx + 1, 0, cz - 1}, {cx + 1, 2, cz - 1}, {cx - 1, 2, cz - 1}, {100, 95, 85, 255});
        quad({cx - 1, 0, cz - 1}, {cx - 1, 0, cz + 1}, {cx - 1, 2, cz + 1}, {cx - 1, 2, cz - 1}, {90, 85, 76, 255});
    }
    std::vector<SDL_FRect> bars;
    for (int i = 0; i < kCharacters; ++i) {
        const float x = -7.0f + static_cast<float>(i % 8) * 2, z = -10.0f + static_cast<float>(i / 8) * 5;
        const auto foot = cam.ToScreen({x, 0, z}), mid = cam.ToScreen({x, 0.9f, z}), head = cam.ToScreen({x, 2.2f, z});
        // Perspective scaling: the radius in pixels is 0.4 times the focal length over the depth.
        // A focal length of 1000 at depth 20 would give 20 pixels.
        const float rad = 0.4f * cam.Focal() / mid->z;
        const SDL_Color body = i == 0 ? SDL_Color{64, 140, 255, 255} : SDL_Color{230, 64, 56, 255};
        // Two fans of 24 slices, 15 degrees each: a shadow flattened to half height around the
        // foot and a body stretched to 1.6 around the middle. That makes 144 vertices for each
        // character.
        for (int k = 0; k < 24; ++k) {
            const float a0 = static_cast<float>(k) * 6.2831853f / 24, a1 = static_cast<float>(k + 1) * 6.2831853f / 24;
            world.push_back({{foot->x, foot->y}, {0, 0, 0, 115}, {0, 0}});
            world.push_back(
                {{foot->x + rad * std::cos(a0), foot->y + rad * 0.5f * std::sin(a0)}, {0, 0, 0, 115}, {0, 0}});
            world.push_back(
                {{foot->x + rad * std::cos(a1), foot->y + rad * 0.5f * std::sin(a1)}, {0, 0, 0, 115}, {0, 0}});
            world.push_back({{mid->x, mid->y}, body, {0, 0}});
            world.push_back({{mid->x + rad * std::cos(a0), mid->y + rad * 1.6f * std::sin(a0)}, body, {0, 0}});
            world.push_back({{mid->x + rad * std::cos(a1), mid->y + rad * 1.6f * std::sin(a1)}, body, {0, 0}});
        }
        bars.push_back({head->x - 20, head->y - 7, 40, 7});
    }
    const std::vector<Widget> widgets = Widgets();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 23, 26, 36, 255);
        SDL_RenderClear(r);
        SDL_RenderGeometry(r, nullptr, world.data(), static_cast<int>(world.size()), nullptr, 0);
        for (const SDL_FRect& b : bars) {
            SDL_SetRenderDrawColor(r, 25, 25, 25, 217);
            SDL_RenderFillRectF(r, &b);
            SDL_SetRenderDrawColor(r, 77, 230, 89, 255);
            // Leaves a border of one pixel: a 40 x 7 bar gets a fill of 38 * 0.6 = 22.8 by 5.
            const SDL_FRect fill{b.x + 1, b.y + 1, (b.w - 2) * 0.6f, b.h - 2};
            SDL_RenderFillRectF(r, &fill);
        }
        for (const Widget& wd : widgets) {
            // The channels from Widgets stay between 0.2 and 0.8, so the products fit a Uint8;
            // alpha 0.6 becomes 153.
            SDL_SetRenderDrawColor(r, static_cast<Uint8>(wd.colour.r * 255), static_cast<Uint8>(wd.colour.g * 255),
                                   static_cast<Uint8>(wd.colour.b * 255), static_cast<Uint8>(wd.colour.a * 255));
            SDL_RenderFillRectF(r, &wd.rect);
        }
        for (int i = 0; i < kTexts; ++i) {
            const SDL_FPoint at = TextPoint(i);
            const SDL_Rect& s = sizes[static_cast<size_t>(i % kLabels)];
            // Takes the label's own size, so the copy is not scaled.
            const SDL_FRect dst{at.x, at.y, static_cast<float>(s.w), static_cast<float>(s.h)};
            SDL_RenderCopyF(r, labels[static_cast<size_t>(i % kLabels)], nullptr, &dst);
        }
        // SDL may queue draw calls. The flush carries them out within the round, so their cost is
        // counted.
        SDL_RenderFlush(r);
    }
    // Textures go before the renderer that made them, the font before TTF_Quit and the surface
    // after its renderer.
    for (SDL_Texture* t : labels) SDL_DestroyTexture(t);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
    TTF_Quit();
}
BENCHMARK(BM_LeanSdlFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    engine::Log::SetEnabled(false);
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double ours = reporter.Us("BM_WindowFrame") / 1000, peer = reporter.Us("BM_LeanSdlFrame") / 1000;
    // Here the client's time is divided by the peer's, so lower is better: 12 ms against 10 ms
    // prints 1.20, within the target. The guard also keeps the divisor above zero.
    if (ours > 0 && peer > 0)
        std::printf(
            "window frame offscreen: %.2f ms (target <= 16), lean SDL2 program %.2f ms, ratio %.2f (target <= 1.3)\n",
            ours, peer, ours / peer);
    return 0;
}
