/*
 * Plays the client headlessly with a fixed seed and takes two pictures on the way, one of the
 * title and one of the home screen. The run calls back before it goes on; the callback looks for
 * the screen's objects by path, and once they are ready it draws the window and counts pixels near
 * the expected colours. Two flags make each screen be probed once and, after the run, show whether
 * it was reached at all.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/scenes/home/HomeHudController.h"
#include "app/title/TitleLogoTask.h"
#include "app/title/TitleTaskManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/core/UiSystem.h"
#include "main/dungeon_run/HeadlessRun.h"
#include "window/CanvasView.h"
#include "window/GameWindow.h"
#include "window/Screenshots.h"

namespace {

using window::PixelRect;
using window_test::Rgb;

PixelRect Box(const engine::Component* widget, int screenHeight) {
    // The conversion needs the window's height to turn the y-up rect round; the casts then cut
    // fractions off to whole pixels.
    const SDL_FRect r =
        window::CanvasView::ToSdl(widget->gameObject()->GetComponent<engine::RectTransform>()->screenRect(), screenHeight);
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// Takes null as "not shown", so a widget reference that is still empty can be passed straight in.
bool Shown(const engine::Component* widget) { return widget && widget->gameObject()->activeInHierarchy(); }

// Gives null while no object has that path, so it can be asked again on each callback until the
// screen exists.
template <class T> T* Found(const char* path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
}

// Pixels of the rectangle near the colour.
int CountNear(const window::Snapshot& shot, PixelRect r, window::Rgba colour, int tolerance) {
    // The complement of the differing pixels: in a 100 by 50 box with 4200 that differ, 800 are
    // near the colour.
    return r.w * r.h - shot.CountDiffering(r, colour, tolerance);
}

// The client as a person starts it, drawn offscreen as the window draws it: the title screen
// with its picture and touch-to-start, then the home screen with its dungeon list and loadout
// row, each probed in the frame before the player bot presses on.
TEST(ClientScreens, TheTitleAndHomeAreDrawnAsThePlayerMeetsThem) {
    auto window = window::GameWindow::Create({.offscreen = true});
    ASSERT_TRUE(window);
    Headless::RunOptions options;
    options.floors = 1;
    options.seed = 7;
    std::ostringstream out;
    Headless::HeadlessRun run(options, out);
    // Filled by the ready callback below, which must have run before the draw helper uses it.
    engine::Engine* engine = nullptr;
    run.OnEngineReady([&](engine::Engine& e) {
        engine = &e;
        window->Attach(e);
        // Comes after Attach and leaves the engine without a draw hook, so the pictures come from
        // the draw helper alone.
        e.SetDrawHook(nullptr);
    });
    auto draw = [&](const char* name) {
        // Brings the layout up to date, so that the drawn widgets and the boxes measured
        // afterwards agree.
        engine->Ui().RunPass();
        window->DrawFrame(*engine);
        window::Snapshot picture = window->Read();
        window_test::Keep(picture, name);
        return picture;
    };
    bool titleSeen = false, homeSeen = false;
    run.KeepGoing([&] {
        const int height = window->height();
        const auto* title = Found<App::TitleTaskManager>("Canvas/TitleTaskManager");
        const App::TitleLogoTask* logo = title ? title->_titleLogoTask.Get() : nullptr;
        // The prompt may show before a press is accepted; waiting for the button too catches the
        // screen in its finished state.
        if (!titleSeen && logo && Shown(logo->_imgTouchScreen.Get()) && logo->_button->interactable()) {
            titleSeen = true;
            const window::Snapshot picture = draw("client_title");
            // The prompt is drawn in its white over the title picture, and the version line
            // under it.
            const PixelRect prompt = Box(logo->_imgTouchScreen.Get(), height);
            // A share of the box is asked for, so the check holds at any prompt size: 400 by 80
            // needs more than 8000 pixels.
            EXPECT_GT(CountNear(picture, prompt, Rgb(1, 1, 1), 40), prompt.w * prompt.h / 4) << "no touch-to-start drawn";
            const PixelRect info = Box(logo->_infoText.Get(), height);
            // Small letters cover little of their box, so this is a plain count, with a wider
            // tolerance for their soft edges.
            EXPECT_GT(CountNear(picture, info, Rgb(1, 1, 1), 60), 20) << "no version line drawn";
            // A band 100 high that ends 100 above the prompt. Fewer than one pixel in twenty may
            // be near white, which a blank white screen would fail.
            const PixelRect above{prompt.x, prompt.y - 200, prompt.w, 100};
            EXPECT_LT(CountNear(picture, above, Rgb(1, 1, 1), 40), above.w * above.h / 20)
                << "the title picture is not behind the prompt";
        }
        const auto* home = Found<App::HomeHudController>(App::HomeHudController::OBJECT_NAME);
        // Both lists must be filled, as the loops below would check nothing on an empty one.
        if (!homeSeen && home && !home->DungeonButtons().empty() && !home->MysetButtons().empty()) {
            homeSeen = true;
            const window::Snapshot picture = draw("client_home");
            for (const auto& entry : home->DungeonButtons()) {
                const PixelRect box = Box(entry.Button.Get(), height);
                EXPECT_GT(CountNear(picture, box, Rgb(0.22f, 0.44f, 0.42f), 20), box.w * box.h / 2)
                    << "dungeon " << entry.DungeonId;
            }
            for (const auto& entry : home->MysetButtons()) {
                const PixelRect box = Box(entry.Button.Get(), height);
                EXPECT_GT(CountNear(picture, box, Rgb(0.36f, 0.46f, 0.70f), 20), box.w * box.h / 2)
                    << "loadout " << entry.MysetId;
            }
            // False ends the run: nothing after the home screen is needed. A title that was missed
            // is still reported by the flag below.
            return false;
        }
        return true;
    });
    run.Execute();
    // The run's own log is added to a failure, to show how far it came.
    EXPECT_TRUE(titleSeen) << out.str();
    EXPECT_TRUE(homeSeen) << out.str();
}

} // namespace
