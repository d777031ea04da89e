#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>

#include "support/UiFixture.h"
#include "window/GameWindow.h"
#include "window/RoomFixture.h"
#include "window/Screenshots.h"

namespace {

// A real window on a display (ctest runs this under xvfb-run as window_smoke); without a
// display, and in the sanitizer build, it is skipped.
class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // SDL's run-time loaded drivers leak at exit, out of LeakSanitizer's reach.
        GTEST_SKIP() << "a real window is tested in the release build";
#endif
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        window = window::GameWindow::Create({.title = "window smoke test"});
        ASSERT_TRUE(window) << SDL_GetError();
        window->SetCapture(true);
    }
    // Events as the desktop would send them, through SDL's own queue.
    void Click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y;
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT, e.button.state = SDL_PRESSED, e.button.x = x, e.button.y = y;
        SDL_PushEvent(&e);
    }
    void Release(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT, e.button.state = SDL_RELEASED, e.button.x = x, e.button.y = y;
        SDL_PushEvent(&e);
    }
    std::unique_ptr<window::GameWindow> window;
};

TEST_F(RealWindow, DrawsTheRoomAndTakesClicksAndClosing) {
    window_test::Room room;
    window->Attach(room.engine);
    room.engine.Step(1.0 / 30);
    const window::Snapshot shot = window->Read();
    window_test::Keep(shot, "real_window_room");
    const auto hero = window->lastCamera().ToScreen({0, 0.6f, -2});
    ASSERT_TRUE(hero);
    EXPECT_GT(shot.At(static_cast<int>(hero->x), static_cast<int>(hero->y)).b, 150) << "the hero, drawn in the window";

    Click(375, 1000);
    room.engine.Step(1.0 / 30);
    EXPECT_TRUE(window->input().pointer().pressed);
    EXPECT_EQ(window->input().pointer().position, (engine::Vector2{375, 334}));
    Release(375, 1000);
    room.engine.Step(1.0 / 30);
    EXPECT_TRUE(window->input().pointer().released);

    EXPECT_FALSE(window->closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    room.engine.Step(1.0 / 30);
    EXPECT_TRUE(window->closeRequested());
    window->Detach();
}

TEST_F(RealWindow, ClicksAButtonThroughSdlEvents) {
    UiFixture screen;
    int clicks = 0;
    engine::Button* button = screen.AddButton("Ok", {0, -300}, {300, 120}, nullptr, &clicks);
    button->targetGraphic()->SetColor({0.2f, 0.7f, 0.3f});
    window->Attach(screen.engine);
    screen.Frame();
    const engine::Vector2 centre = screen.CenterOf(button);
    const int x = static_cast<int>(centre.x), y = 1334 - static_cast<int>(centre.y);
    EXPECT_TRUE(window->Read().At(x, y).Near({51, 179, 77, 255}, 3)) << "the button, drawn in the window";
    Click(x, y);
    screen.Frame(); // the window reads SDL's events after the frame...
    Release(x, y);
    screen.Frame(2); // ...and the engine's input takes them at the start of the next
    EXPECT_EQ(clicks, 1);
    Click(20, 20);
    screen.Frame();
    Release(20, 20);
    screen.Frame(2);
    EXPECT_EQ(clicks, 1) << "a click beside the button";
    window_test::Keep(window->Read(), "real_window_button");
    window->Detach();
}

} // namespace
