/*
 * Plays a seeded one-floor run until a fight is well under way, then draws a single frame and
 * checks that the characters appear where their views stand. After each floor frame a callback
 * tests whether the moment has come. It then projects the centre of each body part through the
 * camera of the drawn frame and compares that pixel with the part's material colour. The
 * comparison allows for lighting, and the run stops once the picture is taken.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "dungeon_view/views/CharacterView.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "main/dungeon_run/StarterAccount.h"
#include "main/dungeon_window/WindowRun.h"
#include "simulation/ActiveDungeon.h"
#include "window/GameWindow.h"
#include "window/Screenshots.h"

namespace {

// The pixel shows the colour under some light: each channel the same fraction of the colour's.
bool Shows(window::Rgba p, engine::Color c) {
    // The pixel's brightness as a share of the colour's. For colour 0.8, 0.4, 0.2 and pixel 102,
    // 51, 26 it is 179 / 357, about 0.5, and half the colour is 102, 51, 26 again: a match.
    const float k = (p.r + p.g + p.b) / (255.0f * (c.r + c.g + c.b));
    // Nearly black pixels would come close to any colour scaled down far enough, so very small
    // shares are refused, as are those brighter than light explains.
    if (k < 0.4f || k > 1.1f) return false;
    // The share may reach 1.1, so a full channel could come to 280; it is capped before the cast
    // to a byte.
    return window::Rgba{static_cast<uint8_t>(std::min(255.0f, c.r * k * 255)),
                        static_cast<uint8_t>(std::min(255.0f, c.g * k * 255)),
                        static_cast<uint8_t>(std::min(255.0f, c.b * k * 255)), 255}
        .Near(p, 28);
}

// A fight of the seeded run, drawn offscreen through the room camera with the dungeon view's
// models: the hero's armour and an enemy's body are where their views stand.
TEST(FightScreenshot, TheHeroAndTheEnemiesAreDrawnFromTheirViewsThroughTheRoomCamera) {
    auto window = window::GameWindow::Create({.offscreen = true});
    ASSERT_TRUE(window);
    // Draws from the views' renderers and not from the controllers, since the views are what this
    // test is about.
    window->world().style().drawControllers = false;
    window->world().style().drawRenderers = true;
    window->SetCamera(Windowed::WindowRun::RoomCameraView);

    Headless::RunOptions options;
    options.floors = 1;
    options.seed = 7;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    run.PrepareAccount(Headless::StarterAccount::MakeVeteran);
    engine::Engine* engine = nullptr;
    run.OnEngineReady([&](engine::Engine& e) { engine = &e; });
    bool shot = false;
    int fightFrames = 0;
    run.AfterEachFloorFrame([&] {
        // The callback goes on being called after the picture, which must be taken only once.
        if (shot) return;
        // Room, state and dungeon may each be absent on a given frame; the test then waits for a
        // later one.
        PlayerView::RoomView* room = PlayerView::RoomView::Current();
        GameLogic::GameState* state = GameLogic::Binder::GameState();
        if (!room || !state || !state->ActiveDungeon ||
            state->ActiveDungeon->CurrentGameplayState() != GameLogic::GameplayState::ACTION)
            return;
        int enemies = 0;
        for (const auto& view : room->CharacterViews())
            enemies += view->Character() && !view->Character()->IsPlayerCharacter() && view->Visible();
        // The counter rises only on frames with three or more visible enemies, because the first
        // condition cuts the second off. The picture falls on the sixtieth such frame; they need
        // not follow one another, as nothing resets the count.
        if (enemies < 3 || ++fightFrames < 60) return;
        shot = true;
        window->DrawFrame(*engine);
        const window::Snapshot picture = window->Read();
        window_test::Keep(picture, "fight");
        // Read after DrawFrame, so that the projection below is that of the picture.
        const window::ViewCamera& camera = window->lastCamera();
        int heroes = 0, monsters = 0;
        for (const auto& view : room->CharacterViews()) {
            if (!view->Character() || !view->Visible()) continue;
            for (const auto& ref : view->Renderers()) {
                engine::Renderer* r = ref.Get();
                if (!r || !r->IsActiveAndEnabled() || !r->sharedMaterial()) continue;
                const std::string& part = r->gameObject()->name();
                // Only parts with these names are probed; others might be too small or hidden to
                // show at their centre.
                if (part != "Mesh" && part != "Body") continue;
                const auto at = camera.ToScreen(r->bounds().center());
                // No screen position means that there is no pixel to read.
                if (!at) continue;
                const window::Rgba pixel = picture.At(static_cast<int>(at->x), static_cast<int>(at->y));
                const bool shows = Shows(pixel, r->sharedMaterial()->GetColor("_BaseColor"));
                if (view->Character()->IsPlayerCharacter())
                    heroes += shows;
                else
                    monsters += shows;
            }
        }
        EXPECT_GE(heroes, 1) << "the hero's armour and helmet are not where its view stands";
        // Enemies may stand in front of one another; most show.
        EXPECT_GE(monsters, 2);
    });
    // Ends the run after the picture. If the fight never came, the run ends by itself and the last
    // check fails with its log.
    run.KeepGoing([&] { return !shot; });
    run.Execute();
    EXPECT_TRUE(shot) << out.str();
}

} // namespace
