/*
 * Builds small screens with the UI fixture, lets an offscreen window draw them, and probes the
 * pixels read back. Each test lays out its widgets, calls Draw once for a snapshot, then turns
 * widget rects into pixel boxes and compares colours at chosen points. The UI counts y upwards
 * from the bottom of a 1334-high screen and the pixels count downwards from the top, so each
 * crossing between them flips y. Clicks go the other way, as SDL events given to the window's
 * input and followed by a frame.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectMask2D.h"
#include "engine/ui/core/Sprite.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "support/UiFixture.h"
#include "window/GameWindow.h"
#include "window/Screenshots.h"

namespace {

using engine::Color;
using engine::Vector2;
using window::Rgba;
using window_test::Rgb;

// Alpha is dropped, so this suits opaque colours; blended ones are worked out by hand in the
// tests.
Rgba ToRgba(Color c) { return Rgb(c.r, c.g, c.b); }

// Screens drawn offscreen by the window, on the toolkit's own fixture, and clicked through the
// window's input as SDL's events come.
struct CanvasView : ::testing::Test, UiFixture {
    // As a member of the derived struct it is destroyed before the fixture base, so the window
    // goes before the engine it is attached to.
    std::unique_ptr<window::GameWindow> w = window::GameWindow::Create({.offscreen = true});

    // A fatal failure here keeps the test body from running, so the tests use the window without
    // checking it again.
    void SetUp() override {
        ASSERT_TRUE(w);
        w->Attach(engine);
    }
    // The frame has to come before the read, or the snapshot would show the screen as it was
    // before the test's latest changes.
    window::Snapshot Draw(const char* name) {
        Frame();
        window::Snapshot shot = w->Read();
        window_test::Keep(shot, name);
        return shot;
    }
    // The widget's screen rect in SDL's pixels.
    window::PixelRect Box(const engine::Component* c) {
        // Positions set since the last pass reach the rect only through a layout pass.
        ui().RunPass();
        const engine::Rect r = c->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
        // The top edge in pixels is the screen height less the rect's upper edge: y 412 with
        // height 110 starts at row 1334 - 412 - 110 = 812.
        return {static_cast<int>(r.x), static_cast<int>(1334 - r.y - r.height), static_cast<int>(r.width),
                static_cast<int>(r.height)};
    }
    Rgba Centre(const window::Snapshot& s, const window::PixelRect& r, int dx = 0, int dy = 0) {
        return s.At(r.x + r.w / 2 + dx, r.y + r.h / 2 + dy);
    }
    // A left click at a point of the screen (y up), as the desktop sends it.
    void SdlClick(Vector2 p) {
        // The same flip for a point: y 10, near the bottom, becomes row 1324.
        const int x = static_cast<int>(p.x), y = static_cast<int>(1334 - p.y);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x, e.motion.y = y;
        w->input().Handle(e);
        // SDL_Event is a union, so the motion's fields are cleared before the button's are written
        // over the same memory.
        e = {};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
        w->input().Handle(e);
        // The release keeps the button and the position of the press; a click needs both on the
        // same widget.
        e.type = SDL_MOUSEBUTTONUP;
        w->input().Handle(e);
        // Runs a frame after the events, so a caller can check the result at once.
        Frame();
    }
};

TEST_F(CanvasView, ButtonFillTextAndClick) {
    int clicks = 0;
    const Color fill{0.15f, 0.55f, 0.25f};
    engine::Button* button = AddButton("Start", {0, -200}, {360, 110}, nullptr, &clicks);
    button->targetGraphic()->SetColor(fill);
    engine::Text* label = AddText("Label", "Start <color=#ffd040>now</color>", {}, {360, 110}, button->gameObject());
    label->SetFontSize(44);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Without this the label, which covers the whole button, could be hit in its place.
    label->SetRaycastTarget(false);
    const Color greyBase{0.2f, 0.4f, 0.9f};
    engine::Button* off = AddButton("Locked", {0, 200}, {360, 110});
    off->targetGraphic()->SetColor(greyBase);
    off->SetInteractable(false);
    const window::Snapshot shot = Draw("button");

    const window::PixelRect box = Box(button);
    // The fill shows at the button's corners, clear of the text.
    EXPECT_TRUE(shot.At(box.x + 4, box.y + 4).Near(ToRgba(fill), 3));
    // The last pixel is at w - 1, so w - 5 lies as far inside this corner as the 4 does in the
    // opposite one.
    EXPECT_TRUE(shot.At(box.x + box.w - 5, box.y + box.h - 5).Near(ToRgba(fill), 3));
    // The text's pixels differ from the fill inside the text's box, and its span is yellow.
    const window::PixelRect textBox{box.x + 40, box.y + 20, box.w - 80, box.h - 40};
    EXPECT_GT(shot.CountDiffering(textBox, ToRgba(fill), 40), 200);
    // The span's colour is 255, 208, 64. The fill fails on red (about 38) and white fails on blue,
    // so neither is counted.
    int yellow = 0;
    for (int y = textBox.y; y < textBox.y + textBox.h; ++y)
        for (int x = textBox.x; x < textBox.x + textBox.w; ++x)
            yellow += shot.At(x, y).r > 200 && shot.At(x, y).g > 160 && shot.At(x, y).b < 110;
    EXPECT_GT(yellow, 30);
    // A button that cannot be pressed is greyed: its colour times the disabled tint, half seen.
    const Color tint = off->colors().disabledColor;
    const Rgba bg = ToRgba(w->world().style().fog);
    const Rgba greyed = shot.At(Box(off).x + 4, Box(off).y + 4);
    // Ordinary alpha blending on the 0 to 255 scale: a channel of 0.4 at alpha 0.5 over a
    // background of 100 gives 51 + 50 = 101. The callers multiply in the tint's colour first.
    const auto mix = [&](float c, uint8_t back) { return static_cast<int>(c * 255 * tint.a + back * (1 - tint.a)); };
    EXPECT_NEAR(greyed.r, mix(greyBase.r * tint.r, bg.r), 3);
    EXPECT_NEAR(greyed.b, mix(greyBase.b * tint.b, bg.b), 3);

    SdlClick(CenterOf(button));
    EXPECT_EQ(clicks, 1);
    SdlClick(CenterOf(off)); // nothing happens on the locked one
    SdlClick({10, 10});      // nor beside the button
    // The count runs on from the first click, so 1 means that neither later click reached the
    // button.
    EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasView, DialogAboveTheHudAndGroupAlpha) {
    const Color hudColour{0.9f, 0.3f, 0.1f}, dialogColour{0.95f, 0.95f, 0.85f};
    engine::Image* hudBar = AddImage("HudBar", {0, 500}, {750, 200});
    hudBar->SetColor(hudColour);
    // The high order puts this canvas over the fixture's own, whatever order the widgets were made
    // in.
    engine::Canvas* modal = MakeCanvas("Modal", 2000);
    // The dialog spans 500 of the bar's 750 pixels across and its full height, so it hides the
    // bar's centre and leaves 125 pixels free at either side.
    engine::Image* dialog = AddImage("Dialog", {0, 450}, {500, 400}, modal->gameObject());
    dialog->SetColor(dialogColour);
    engine::Image* faded = AddImage("Faded", {0, -300}, {300, 150});
    faded->SetColor(Color::White());
    // The image stays opaque white itself; only the group halves it, so a grey pixel proves that
    // the group's alpha reaches the drawing.
    faded->gameObject()->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
    engine::Image* sprite = AddImage("Icon", {-250, -300}, {160, 90});
    sprite->SetSprite(engine::Sprite::Make("icon_coin", 160, 90));
    sprite->SetColor({0.3f, 0.3f, 0.6f});
    const window::Snapshot shot = Draw("dialog");

    const window::PixelRect bar = Box(hudBar);
    EXPECT_TRUE(Centre(shot, bar).Near(ToRgba(dialogColour), 3)) << "the modal dialog covers the HUD";
    EXPECT_TRUE(shot.At(bar.x + 10, bar.y + 10).Near(ToRgba(hudColour), 3)) << "the HUD beside it";
    // Half of white over the background.
    const Rgba bg = ToRgba(w->world().style().fog);
    const Rgba half = Centre(shot, Box(faded));
    EXPECT_NEAR(half.r, (255 + bg.r) / 2, 3);
    EXPECT_NEAR(half.b, (255 + bg.b) / 2, 3);
    // An image without art: its colour, and its sprite's name written on it.
    const window::PixelRect icon = Box(sprite);
    EXPECT_TRUE(shot.At(icon.x + 3, icon.y + 3).Near(Rgb(0.3f, 0.3f, 0.6f), 3));
    // The margins leave the middle 140 by 40 of the 160 by 90 icon, where the name is written;
    // more than 30 pixels must stand out from the icon's colour.
    EXPECT_GT(shot.CountDiffering({icon.x + 10, icon.y + 25, icon.w - 20, icon.h - 50}, Rgb(0.3f, 0.3f, 0.6f), 40), 30);
}

TEST_F(CanvasView, FilledImagesAtAQuarter) {
    const Color fill{0.1f, 0.8f, 0.9f};
    engine::Image* bar = AddImage("Bar", {0, 300}, {400, 60});
    bar->SetColor(fill);
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // A quarter of 400 is 100 pixels from the left. The probes below sit at 50, inside, and at
    // 150, past the edge.
    bar->SetFillAmount(0.25f);
    engine::Image* pie = AddImage("Pie", {0, -100}, {300, 300});
    pie->SetColor(fill);
    pie->SetType(engine::Image::Type::Filled);
    pie->SetFillMethod(engine::Image::FillMethod::Radial360);
    pie->SetFillOrigin(2); // from the top, clockwise
    pie->SetFillAmount(0.25f);
    const window::Snapshot shot = Draw("fills");

    const window::PixelRect b = Box(bar);
    EXPECT_TRUE(shot.At(b.x + b.w / 8, b.y + b.h / 2).Near(ToRgba(fill), 3)) << "inside the first quarter";
    // With a tolerance of 40 the pixel must be clearly another colour; a slightly different shade
    // of the fill would still fail.
    EXPECT_FALSE(shot.At(b.x + b.w * 3 / 8, b.y + b.h / 2).Near(ToRgba(fill), 40)) << "past it";
    const window::PixelRect p = Box(pie);
    const int cx = p.x + p.w / 2, cy = p.y + p.h / 2;
    // Rows grow downwards, so cy - 50 is above the centre; this point is halfway round the quarter
    // from twelve to three o'clock.
    EXPECT_TRUE(shot.At(cx + 50, cy - 50).Near(ToRgba(fill), 3)) << "the upper right quarter";
    for (auto [dx, dy] : {std::pair{-50, -50}, {-50, 50}, {50, 50}})
        EXPECT_FALSE(shot.At(cx + dx, cy + dy).Near(ToRgba(fill), 40)) << dx << "," << dy;
}

TEST_F(CanvasView, ScrollViewClippedToItsViewport) {
    engine::GameObject* view = Widget("Scroll", {0, 0}, {400, 300});
    view->AddComponent<engine::Image>()->SetColor({0.2f, 0.2f, 0.25f});
    // The mask sits on the viewport and clips the children to its rect, which the last two checks
    // rely on.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    engine::GameObject* content = Widget("Content", {}, {400, 1200}, view);
    auto* contentRect = content->GetComponent<engine::RectTransform>();
    // Anchored along the viewport's top edge and stretched across it: a size delta of 0 keeps the
    // width at 400, and the top pivot at position 0 lines up the two upper edges.
    contentRect->SetAnchorMin({0, 1});
    contentRect->SetAnchorMax({1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 1200});
    contentRect->SetAnchoredPosition({0, 0});
    scroll->SetContent(contentRect);
    const Color rows[2] = {{0.9f, 0.2f, 0.6f}, {0.2f, 0.9f, 0.3f}};
    // Each row takes 100 with a height of 90, so row 0 covers 5 to 95 below the top and row 1
    // covers 105 to 195. The probes at 45 and 145 fall inside them; row 3 starts at 305, outside
    // the 300-high viewport.
    for (int i = 0; i < 12; ++i) {
        engine::Image* row =
            AddImage("Row" + std::to_string(i), {0, -50.0f - 100.0f * static_cast<float>(i)}, {380, 90}, content);
        // The anchors go to the content's top centre, so that a row's negative y counts down from
        // the top.
        row->gameObject()->GetComponent<engine::RectTransform>()->SetAnchorMin({0.5f, 1});
        row->gameObject()->GetComponent<engine::RectTransform>()->SetAnchorMax({0.5f, 1});
        row->SetColor(rows[i % 2]);
    }
    const window::Snapshot shot = Draw("scroll");
    const window::PixelRect v = Box(scroll);
    EXPECT_TRUE(shot.At(v.x + v.w / 2, v.y + 45).Near(ToRgba(rows[0]), 3)) << "the first row, inside";
    EXPECT_TRUE(shot.At(v.x + v.w / 2, v.y + 145).Near(ToRgba(rows[1]), 3)) << "the second row";
    // The content goes on far below the viewport, but nothing of it is drawn there.
    const Rgba bg = ToRgba(w->world().style().fog);
    // Unclipped, the content would reach 900 pixels below the viewport, so rows would show in this
    // band. The one-pixel gap leaves out the border row.
    EXPECT_EQ(shot.CountDiffering({v.x, v.y + v.h + 1, v.w, 500}, bg, 3), 0);
    EXPECT_EQ(shot.CountDiffering({v.x, 0, v.w, v.y - 1}, bg, 3), 0);
}

} // namespace
