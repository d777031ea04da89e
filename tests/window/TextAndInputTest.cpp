/*
 * Checks the window's parts one by one: markup parsed into coloured spans, texts painted and read
 * back as pixels, SDL events turned into input state, and the timing of frames. Only the painting
 * needs a window, an offscreen one; the other tests call their class directly with made-up events
 * and clock times, so they do not depend on a display or on real time. Input state belongs to a
 * frame, so those checks rely on the order of BeginFrame and Handle.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "window/FramePacer.h"
#include "window/GameWindow.h"
#include "window/RichText.h"
#include "window/Screenshots.h"
#include "window/WindowInput.h"

namespace {

using window::RichText;
using window_test::Rgb;

// Each case lists the expected lines, and within each line its spans. A dropped tag still ends a
// span, so bold text and the plain text after it stay apart, while an unknown tag stays in the
// text. An empty text gives one line with no spans, not zero lines.
TEST(RichText, ColourSpansAndDroppedTags) {
    const engine::Color white = engine::Color::White();
    struct Case {
        const char* text;
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"plain", {{"plain"}}},
        {"a <color=#ff0000>red</color> b", {{"a ", "red", " b"}}},
        {"<b>bold</b> and <size=40>big</size>", {{"bold", " and ", "big"}}},
        {"one\ntwo", {{"one"}, {"two"}}},
        {"1 < 2 <unknown> x", {{"1 < 2 <unknown> x"}}},
        {"<color=#00ff0080>half</color>", {{"half"}}},
        {"unclosed <color=#0000ff>blue", {{"unclosed ", "blue"}}},
        {"", {{}}},
    };
    for (const Case& c : cases) {
        const auto lines = RichText::Parse(c.text, white);
        // The sizes are asserted before the indexing, so a wrong count ends the test instead of
        // reading past the end of a vector.
        ASSERT_EQ(lines.size(), c.lines.size()) << c.text;
        for (size_t i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines[i].size(), c.lines[i].size()) << c.text;
            for (size_t j = 0; j < lines[i].size(); ++j) EXPECT_EQ(lines[i][j].text, c.lines[i][j]) << c.text;
        }
    }
    // Colours nest: closing the green span returns to the red around it, not to the white the
    // parse started with.
    const auto red = RichText::Parse("a <color=#ff0000>red <color=#00ff00>green</color> again</color>", white);
    ASSERT_EQ(red[0].size(), 4u);
    EXPECT_EQ(red[0][0].color, white);
    EXPECT_EQ(red[0][1].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(red[0][2].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(red[0][3].color, (engine::Color{1, 0, 0, 1}));
    // A bad colour keeps the one around it; without rich text the tags are text.
    EXPECT_EQ(RichText::Parse("<color=#zz>x</color>", white)[0][0].color, white);
    EXPECT_EQ(RichText::Parse("<b>x</b>", white, false)[0][0].text, "<b>x</b>");
}

TEST(Painter, TextsAreDrawnInTheirBoxesWithTheirSpanColours) {
    auto w = window::GameWindow::Create({.offscreen = true});
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->texts().hasFont());
    window::Painter& p = w->painter();
    p.Clear({0.1f, 0.1f, 0.1f});
    const SDL_Rect latin = p.Text("Hello <color=#ff3030>RED</color>", {50, 100, 650, 80}, 48, engine::Color::White(),
                                  window::HAlign::Center, window::VAlign::Middle);
    const SDL_Rect japanese = p.Text("ダンジョンに挑戦", {50, 300, 650, 80}, 48, engine::Color::White());
    // Flushed before the read, so that whatever the painter still holds is in the picture.
    p.Flush();
    const window::Snapshot shot = w->Read();
    window_test::Keep(shot, "texts");
    // Must be the same colour as the Clear above, since the counts below take any pixel far from
    // it as text.
    const window::Rgba back = Rgb(0.1f, 0.1f, 0.1f);
    for (const SDL_Rect& r : {latin, japanese}) {
        ASSERT_GT(r.w, 100);
        // Glyphs cover only part of their box, so a twentieth of its area is enough to prove that
        // text was drawn.
        EXPECT_GT(shot.CountDiffering({r.x, r.y, r.w, r.h}, back, 40), r.w * r.h / 20) << "text pixels in the box";
    }
    // Centred in its box, and nothing drawn outside it.
    EXPECT_NEAR(latin.x + latin.w / 2, 375, 2);
    // The box starts at y 100; the strip stops at 95 to leave a small margin above it.
    EXPECT_EQ(shot.CountDiffering({0, 0, 750, 95}, back, 5), 0);
    // The span's red is there, in the right half of the line only.
    int redLeft = 0, redRight = 0;
    for (int y = latin.y; y < latin.y + latin.h; ++y)
        for (int x = latin.x; x < latin.x + latin.w; ++x) {
            const window::Rgba c = shot.At(x, y);
            // White text fails the green limit and the background, about 26 in each channel, fails
            // the red one, so only the span's pixels count. The split at 375 is the middle of the
            // box, 50 + 650 / 2.
            if (c.r > 180 && c.g < 90) (x < 375 ? redLeft : redRight)++;
        }
    EXPECT_EQ(redLeft, 0);
    EXPECT_GT(redRight, 50);
    // Each text is rendered once whatever the frames.
    const size_t cached = w->texts().size();
    p.Text("Hello <color=#ff3030>RED</color>", {50, 100, 650, 80}, 48, engine::Color::White());
    EXPECT_EQ(w->texts().size(), cached);
}

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position must go into the member that belongs to the event's
    // type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x, e.button.y = y;
    }
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

TEST(WindowInput, PointerTouchesAndKeysFrameByFrame) {
    window::WindowInput in(750, 1334);
    in.BeginFrame();
    // SDL counts y down from the top, so 1334 - 200 is the point 200 above the bottom.
    in.Handle(Mouse(SDL_MOUSEMOTION, 100, 1334 - 200));
    in.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 1334 - 200));
    EXPECT_EQ(in.pointer().position, (engine::Vector2{100, 200})) << "y counts up from the bottom";
    EXPECT_TRUE(in.pointer().pressed && in.pointer().held);
    // A press lasts for one frame: the new frame clears it, while held stays until the button
    // comes up.
    in.BeginFrame();
    EXPECT_FALSE(in.pointer().pressed);
    EXPECT_TRUE(in.pointer().held);
    in.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 1334 - 210));
    EXPECT_TRUE(in.pointer().released && !in.pointer().held);
    // A touch's own mouse copy does not press twice.
    in.BeginFrame();
    SDL_Event copy = Mouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    copy.button.which = SDL_TOUCH_MOUSEID;
    in.Handle(copy);
    EXPECT_FALSE(in.pointer().pressed);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // SDL gives finger positions as fractions of the window from its top left: 0.5 * 750 = 375
    // across, and a quarter down is three quarters up, 1334 * 0.75 = 1000.5.
    finger.tfinger.x = 0.5f, finger.tfinger.y = 0.25f;
    in.Handle(finger);
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, window::TouchPhase::Began);
    EXPECT_EQ(in.touches()[0].position, (engine::Vector2{375, 1334 * 0.75f}));
    in.BeginFrame();
    // A finger with no event in the frame stays listed as stationary.
    EXPECT_EQ(in.touches()[0].phase, window::TouchPhase::Stationary);
    finger.type = SDL_FINGERMOTION;
    in.Handle(finger);
    EXPECT_EQ(in.touches()[0].phase, window::TouchPhase::Moved);
    in.BeginFrame();
    finger.type = SDL_FINGERUP;
    in.Handle(finger);
    // The ended touch is still listed in the frame it ends, so a reader can see it; the next
    // BeginFrame removes it.
    EXPECT_EQ(in.touches()[0].phase, window::TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_TRUE(in.touches().empty());

    // Escape is the back key, pressed once however long it is held.
    in.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    EXPECT_TRUE(in.BackPressed());
    in.BeginFrame();
    // The desktop repeats key-down events while a key is held; the repeat flag keeps them from
    // counting as new presses.
    in.Handle(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true));
    EXPECT_FALSE(in.BackPressed());
    EXPECT_TRUE(in.KeyHeld(window::Key::Escape));
    in.Handle(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    EXPECT_TRUE(in.KeyReleased(window::Key::Escape));
    EXPECT_FALSE(in.closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    in.Handle(quit);
    EXPECT_TRUE(in.closeRequested());
}

TEST(FramePacer, RealTimeAndFaster) {
    const double frame = 1.0 / 30;
    window::FramePacer real(frame, 1);
    double now = 100;
    EXPECT_TRUE(real.ShouldDraw(now));
    EXPECT_NEAR(real.WaitSeconds(now), frame, 1e-9);
    now += real.WaitSeconds(now);
    // Ahead of the schedule: wait out the rest of the frame, and every real-time frame is drawn.
    for (int i = 0; i < 3; ++i) {
        // Stands for 10 ms of work, which leaves about 23.3 ms of the 33.3 ms frame to wait.
        now += 0.010;
        EXPECT_TRUE(real.ShouldDraw(now));
        EXPECT_NEAR(real.WaitSeconds(now), frame - 0.010, 1e-9);
        now += real.WaitSeconds(now);
    }

    // Ten times faster: 2 ms of work a frame, paced to a third of a frame, drawn at the display's rate.
    window::FramePacer fast(frame, 10, 60);
    now = 0;
    int drawn = 0;
    for (int i = 0; i < 300; ++i) { // ten simulated seconds
        // At ten times the speed a frame has 3.33 ms, so 2 ms of work leaves 1.33 ms to wait, and
        // 300 frames take one second.
        now += 0.002;
        drawn += fast.ShouldDraw(now);
        now += fast.WaitSeconds(now);
    }
    EXPECT_NEAR(now, 1.0, 0.01) << "ten simulated seconds in one second of real time";
    // At 60 draws a second a draw is due every 16.67 ms, which is five frames of 3.33 ms. Where
    // rounding delays it to the sixth frame the gap is 20 ms, or 50 draws a second, so the limits
    // leave room for both.
    EXPECT_LE(drawn, 62);
    EXPECT_GE(drawn, 45);
    // Behind the schedule, no frame waits; after a long stall the schedule starts again from
    // now rather than rushing the missed frames undrawn.
    now += 5;
    EXPECT_TRUE(fast.ShouldDraw(now));
    EXPECT_NEAR(fast.WaitSeconds(now), 0, 1e-9);
    now += 0.001;
    // The result is not checked, as only 1 ms has passed since the last draw. The wait below shows
    // the restarted schedule: 3.33 ms less that 1 ms.
    fast.ShouldDraw(now);
    EXPECT_NEAR(fast.WaitSeconds(now), frame / 10 - 0.001, 1e-9);
}

} // namespace
