/*
 * Drives simulated keys, touches and camera projections through the engine and checks what game
 * code reads back. Input is queued through the fixture, then frames are run, and a component
 * samples the input state from its Update, so a count is the number of frames in which a state was
 * seen. The camera test stands apart: it builds its own engine and runs no frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Transform.h"
#include "engine/input/GestureService.h"
#include "engine/input/Input.h"
#include "engine/view/Camera.h"
#include "support/UiFixture.h"

using namespace engine;

namespace {

// Reads the input in its update, as game code does.
class KeyWatcher : public Component {
public:
    int downs = 0, ups = 0, heldFrames = 0;
    std::vector<TouchPhase> phases;
    // Down, up and held are sampled separately, not as alternatives, because a key pressed and
    // released within one frame must raise both edge counters in the same Update.
    void Update() override {
        downs += Input::GetKeyDown(KeyCode::Escape) ? 1 : 0;
        ups += Input::GetKeyUp(KeyCode::Escape) ? 1 : 0;
        heldFrames += Input::GetKey(KeyCode::Escape) ? 1 : 0;
        if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
    }
};

struct InputTest : ::testing::Test, UiFixture {};

TEST_F(InputTest, KeysCountOncePerPressAndRelease) {
    auto* w = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    PressKey(KeyCode::Escape, 3);
    EXPECT_EQ(w->downs, 1);
    EXPECT_EQ(w->ups, 1);
    EXPECT_EQ(w->heldFrames, 3);
    // Down and up within one frame: both seen.
    PressKey(KeyCode::Escape, 0);
    EXPECT_EQ(w->downs, 2);
    EXPECT_EQ(w->ups, 2);
}

TEST_F(InputTest, TouchPhasesAndMouse) {
    Input::SetTouchSupported(true);
    auto* w = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    input->PointerDown({10, 10});
    // The last argument delays the event by that many frames: Began is seen in the first frame,
    // Stationary in the second, the move in the third and the release in the fourth. The fifth
    // frame has no touch, so nothing is recorded for it.
    input->PointerMove({20, 10}, 2);
    input->PointerUp({20, 10}, 3);
    Frame(5);
    EXPECT_EQ(w->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Moved,
                                                  TouchPhase::Ended}));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector2(20, 10));
    // A tap within one frame reads as ended, having begun.
    w->phases.clear();
    input->Click({5, 5});
    Frame();
    ASSERT_EQ(w->phases.size(), 1u);
    EXPECT_EQ(w->phases[0], TouchPhase::Ended);
}

TEST(CameraTest, ProjectionRoundTrips) {
    Engine engine;
    auto* cam = GameObject::Create("Main")->AddComponent<Camera>();
    cam->gameObject()->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    EXPECT_EQ(Camera::main(), cam);
    const Vector3 s = cam->WorldToScreenPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(s.x, 375);
    EXPECT_FLOAT_EQ(s.y, 667);
    EXPECT_FLOAT_EQ(s.z, 10);
    const Vector3 back = cam->ScreenToWorldPoint({100, 200, 10});
    const Vector3 again = cam->WorldToScreenPoint(back);
    EXPECT_NEAR(again.x, 100, 1e-3);
    EXPECT_NEAR(again.y, 200, 1e-3);
    const Ray ray = cam->ScreenPointToRay({375, 667});
    EXPECT_NEAR(ray.direction.z, 1, 1e-6);
    cam->SetOrthographic(true);
    // Orthographic size is half the visible height, so 667 shows 1334 units over 1334 pixels. At
    // one pixel a unit, x = 100 lands at 375 + 100 = 475.
    cam->SetOrthographicSize(667);
    EXPECT_NEAR(cam->WorldToScreenPoint({100, 0, 0}).x, 475, 1e-3);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(InputTest, GesturesByDistanceAndTime) {
    Screen::SetDpi(254); // 100 pixels a centimetre
    auto* gestures = GameObject::Create("Gestures")->AddComponent<GestureService>();
    auto swipe = std::make_shared<SwipeRecognizer>();
    auto pan = std::make_shared<PanRecognizer>();
    auto tap = std::make_shared<TapRecognizer>();
    int swipes = 0, pans = 0, panEnds = 0, taps = 0;
    swipe->onRecognized = [&](SwipeRecognizer&) { ++swipes; };
    pan->onRecognized = [&](PanRecognizer&) { ++pans; };
    pan->onCompleted = [&](PanRecognizer&) { ++panEnds; };
    tap->onRecognized = [&](TapRecognizer&) { ++taps; };
    gestures->AddRecognizer(swipe);
    gestures->AddRecognizer(pan);
    gestures->AddRecognizer(tap);

    ClickAt({100, 100});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(pans, 0);
    // These 30 pixels count as swipe, pan and tap at once; recognizing one gesture does not shut
    // out the others.
    DragFrom({100, 100}, {130, 100}, 3); // 0.3 cm in 0.1 s
    EXPECT_EQ(swipes, 1);
    EXPECT_EQ(pans, 1);
    EXPECT_EQ(panEnds, 1);
    EXPECT_EQ(taps, 2);      // under 0.5 cm
    HoldAt({100, 100}, 0.5); // too long for a tap
    EXPECT_EQ(taps, 2);
}

} // namespace
