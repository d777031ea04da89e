#include <gtest/gtest.h>

#include <cmath>

#include "window/GameWindow.h"
#include "window/RoomFixture.h"
#include "window/Screenshots.h"

namespace {

using window::GameWindow;
using window_test::Rgb;

const engine::Color kHero{0.2f, 0.45f, 1.0f};
const engine::Color kEnemy{0.95f, 0.2f, 0.2f};

std::unique_ptr<GameWindow> Offscreen() {
    auto w = GameWindow::Create({.offscreen = true});
    if (w) {
        w->world().style().tagColours = {{"Hero", kHero}, {"Enemy", kEnemy}};
        w->world().style().healthOf = [](const engine::GameObject& go) -> std::optional<float> {
            return go.name() == "Hero" ? std::optional<float>(0.25f) : std::nullopt;
        };
    }
    return w;
}

window::Rgba ToRgba(engine::Color c) { return Rgb(c.r, c.g, c.b); }

TEST(WorldView, DefaultCameraLooksDownAtTheWholeRoom) {
    window_test::Room room;
    const auto bounds = window::WorldView::RoomBounds(room.engine);
    ASSERT_TRUE(bounds);
    const auto camera = window::ViewCamera::AboveRoom(*bounds, 750, 1334);
    EXPECT_LT((camera.rotation * engine::Vector3::Forward()).y, -0.5f);
    // Every corner of the floor is in the picture.
    for (float x : {-6.0f, 6.0f})
        for (float z : {-8.0f, 8.0f}) {
            const auto s = camera.ToScreen({x, 0, z});
            ASSERT_TRUE(s) << x << "," << z;
            EXPECT_GE(s->x, 0);
            EXPECT_LE(s->x, 750);
            EXPECT_GE(s->y, 0);
            EXPECT_LE(s->y, 1334);
        }
    // Behind the camera there is nothing to draw.
    EXPECT_FALSE(camera.ToScreen(camera.position - camera.rotation * engine::Vector3::Forward()));
}

TEST(WorldView, RoomWithCharactersInView) {
    window_test::Room room;
    auto w = Offscreen();
    ASSERT_TRUE(w);
    room.engine.Step(1.0 / 30);
    w->DrawFrame(room.engine);
    const window::Snapshot shot = w->Read();
    window_test::Keep(shot, "room");
    const window::ViewCamera& cam = w->lastCamera();
    auto at = [&](engine::Vector3 p) {
        const auto s = cam.ToScreen(p);
        EXPECT_TRUE(s);
        return s ? shot.At(static_cast<int>(s->x), static_cast<int>(s->y)) : window::Rgba{};
    };
    // Characters in their tag colours at their bodies' middle (a little below, clear of the facing tick).
    EXPECT_TRUE(at({0, 0.6f, -2}).Near(ToRgba(kHero), 12)) << int(at({0, 0.6f, -2}).b);
    EXPECT_TRUE(at({2, 0.6f, 3}).Near(ToRgba(kEnemy), 12));
    // The floor's checks, in one of the two ground colours.
    const auto& style = w->world().style();
    const window::Rgba floor = at({5, 0, 7});
    EXPECT_TRUE(floor.Near(ToRgba(style.groundA), 3) || floor.Near(ToRgba(style.groundB), 3));
    // The wall's top face, lit: lighter than its sides and not the floor.
    const window::Rgba top = at({-4, 2, 5});
    EXPECT_GT(top.r, floor.r + 20);
    // The projectile.
    EXPECT_TRUE(at({1, 1, 0.5f}).Near(ToRgba(style.projectile), 12));
    // Beyond the room, the fog.
    EXPECT_TRUE(shot.At(2, 1330).Near(ToRgba(style.fog), 3) || shot.At(2, 1330).Near(ToRgba(style.sky), 3));
    // The hero's bar shows a quarter of its health: filled at its left end, empty at its right.
    const auto head = cam.ToScreen({0, 1.5f + 0.8f, -2});
    ASSERT_TRUE(head);
    const float f = cam.Focal() / head->z;
    const float barW = std::max(36.0f, 0.5f * 2.4f * f);
    const int y = static_cast<int>(head->y) - 4;
    EXPECT_TRUE(shot.At(static_cast<int>(head->x - barW * 0.5f + 3), y).Near(ToRgba(style.hpFill), 12));
    EXPECT_TRUE(shot.At(static_cast<int>(head->x + barW * 0.5f - 3), y).Near(window::Rgba{25, 25, 25, 255}, 30));
}

TEST(WorldView, HiddenAndDisabledObjectsAreNotDrawn) {
    window_test::Room room;
    auto w = Offscreen();
    ASSERT_TRUE(w);
    room.enemy->SetActive(false);
    room.shot->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    w->DrawFrame(room.engine);
    const window::Snapshot shot = w->Read();
    const auto enemy = w->lastCamera().ToScreen({2, 0.6f, 3});
    const auto projectile = w->lastCamera().ToScreen({1, 1, 0.5f});
    ASSERT_TRUE(enemy && projectile);
    EXPECT_FALSE(shot.At(static_cast<int>(enemy->x), static_cast<int>(enemy->y)).Near(ToRgba(kEnemy), 40));
    EXPECT_FALSE(shot.At(static_cast<int>(projectile->x), static_cast<int>(projectile->y))
                     .Near(ToRgba(w->world().style().projectile), 40));
}

} // namespace
