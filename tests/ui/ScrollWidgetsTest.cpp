/*
 * Drives the scrolling widgets with simulated drags, clicks and held pointers, and checks where
 * they come to rest. A shared helper builds a horizontal pager, used on its own for snapping and
 * inside a list view for arrows and automatic advance. The last fixture combines a settling scroll
 * view with a recycling list, so one drag goes through both. Drags and glides need frames to play
 * out, so tests step the fixture before reading positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/context/Binder.h"
#include "engine/input/Input.h"
#include "support/UiFixture.h"
#include "ui/RecordingSound.h"
#include "ui/scroll/FixedScrollRect.h"
#include "ui/scroll/InfiniteScroll.h"
#include "ui/scroll/ScrollListView.h"
#include "ui/scroll/ScrollSnapRect.h"

using namespace AppPlayerView;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using SE = ISoundResource::SE;

namespace {

// A 500 x 300 horizontal pager over `pages` pages of its width.
struct PagerScene {
    ScrollSnapRect* snap = nullptr;
    GameObject* content = nullptr;

    PagerScene(UiFixture& ui, int pages, GameObject* parent = nullptr) {
        GameObject* view = ui.Widget("pager", {0, 0}, {500, 300}, parent);
        snap = view->AddComponent<ScrollSnapRect>();
        content = ui.Widget("content", {}, {500.0f * static_cast<float>(pages), 300}, view);
        // Pages are centred on the content: with five of them, page 0 sits at 500 * (0 - 2) =
        // -1000 and page 4 at +1000.
        for (int i = 0; i < pages; ++i)
            ui.AddImage("page" + std::to_string(i),
                        {500.0f * (static_cast<float>(i) - 0.5f * static_cast<float>(pages - 1)), 0}, {500, 300},
                        content);
        snap->SetContent(content->GetComponent<RectTransform>());
        snap->SetHorizontal(true);
        snap->SetVertical(false);
        // Without inertia the content does not coast after a release, so the movement that follows
        // is the snap glide.
        snap->SetInertia(false);
    }
};

struct ScrollSnapTest : ::testing::Test, UiFixture {
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    PagerScene scene{*this, 5};
    ScrollSnapRect* snap = scene.snap;
    std::vector<std::pair<int, int>> arrivals;

    ScrollSnapTest() {
        App::Binder::SetSoundSystem(sound);
        snap->FinishSnapAction = [this](int h, int v) { arrivals.emplace_back(h, v); };
        // The page count has to be known before the default page is set, since page 1 of 5 stands
        // at 1 / 4 = 0.25 of the range.
        snap->SetStatus(5, 0, 0.2f);
        snap->SetDefaultPosition(1, 0);
        Frame();
    }
    ~ScrollSnapTest() override { App::Binder::ClearAll(); }
    // A drag to the left by `pixels` (the content follows: the position grows), then time
    // for the glide.
    void DragLeft(float pixels) {
        const Vector2 c = CenterOf(snap);
        DragFrom(c, {c.x - pixels, c.y}, 10);
        Frame(60);
    }
};

TEST_F(ScrollSnapTest, APageTurnsPastAFifthOfTheWayOverFivePagesAndOnlyOne) {
    EXPECT_FLOAT_EQ(snap->horizontalNormalizedPosition(), 0.25f);
    DragLeft(60); // under 0.04 of the normalized width (2,000 px): back to the same page
    EXPECT_EQ(snap->GetHorizontalIndex(), 1);
    EXPECT_FLOAT_EQ(snap->horizontalNormalizedPosition(), 0.25f);
    // 120 px are 0.06 of the 2,000 px range, past the limit of 0.2 / 5 = 0.04, so the page turns.
    DragLeft(120);
    EXPECT_EQ(snap->GetHorizontalIndex(), 2);
    EXPECT_FLOAT_EQ(snap->horizontalNormalizedPosition(), 0.5f);
    DragLeft(900); // however long the drag
    EXPECT_EQ(snap->GetHorizontalIndex(), 3);
    EXPECT_FLOAT_EQ(snap->horizontalNormalizedPosition(), 0.75f);
    // The short drag is in the list too: gliding back to page 1 counts as an arrival and plays the
    // sound, while placing the default page did not.
    EXPECT_EQ(arrivals, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(sound->played, (std::vector<SE>{SE::No_17_Slide, SE::No_17_Slide, SE::No_17_Slide}));
}

TEST_F(ScrollSnapTest, ArrowStepsGlideAndStopAtTheLastPage) {
    // From page 1 three steps reach the last page and the other two change nothing. No frame runs
    // in between, so there is a single glide and a single arrival.
    for (int i = 0; i < 5; ++i) snap->ShowNextRight();
    EXPECT_TRUE(snap->IsMostRightContents());
    Frame(60);
    EXPECT_FLOAT_EQ(snap->horizontalNormalizedPosition(), 1);
    EXPECT_EQ(arrivals, (std::vector<std::pair<int, int>>{{4, 0}}));
}

TEST(ScrollSnapSinglePageTest, ArrivesInTheEndDragCallItself) {
    UiFixture ui;
    PagerScene scene(ui, 1);
    int arrivals = 0, ends = 0;
    scene.snap->FinishSnapAction = [&](int, int) { ++arrivals; };
    // The arrival count is checked inside the end-drag callback, because a check after the drag
    // could not tell which of the two callbacks came first.
    scene.snap->EndDragAction = [&](int, int) {
        EXPECT_EQ(arrivals, 1) << "arrival first";
        ++ends;
    };
    ui.Frame();
    scene.snap->SetStatus(1, 0, 0.2f);
    const Vector2 c = ui.CenterOf(scene.snap);
    ui.input->Drag(c, {c.x - 200, c.y}, 5);
    ui.Frame(6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(arrivals, 1);
}

struct ListViewTest : ::testing::Test, UiFixture {
    GameObject* root = Widget("list", {0, 0}, {750, 400});
    ScrollListView* list = nullptr;
    PagerScene* scene = nullptr;
    engine::Button* left = nullptr;
    engine::Button* right = nullptr;
    // Held by pointer because the scene must be built after the root has been deactivated, which
    // is too late for a member initializer.
    std::unique_ptr<PagerScene> owned;

    ListViewTest() {
        // Set before the list is created, as the automatic advance is tested with touches.
        engine::Input::SetTouchSupported(true);
        root->SetActive(false); // the template's fields are set before it wakes
        owned = std::make_unique<PagerScene>(*this, 3, root);
        scene = owned.get();
        left = AddButton("left", {-320, 0}, {80, 80}, root);
        right = AddButton("right", {320, 0}, {80, 80}, root);
        list = root->AddComponent<ScrollListView>();
        list->_scrollSnapRect = scene->snap;
        list->_buttonLeft = left;
        list->_buttonRight = right;
        root->SetActive(true);
        Frame();
    }
    int Page() const { return scene->snap->GetHorizontalIndex(); }
};

TEST_F(ListViewTest, ArrowsShowWhereThereIsAPageToGoTo) {
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_TRUE(right->gameObject()->activeSelf());
    Click(right);
    Click(right);
    EXPECT_EQ(Page(), 2);
    EXPECT_TRUE(left->gameObject()->activeSelf());
    EXPECT_FALSE(right->gameObject()->activeSelf());
    // With no pages there is nowhere to go, so both arrows are hidden.
    list->Init(0);
    EXPECT_FALSE(left->gameObject()->activeSelf());
    EXPECT_FALSE(right->gameObject()->activeSelf());
}

TEST_F(ListViewTest, TheAutomaticAdvanceStartsAfterTheFirstTouchAndPausesWhileAFingerIsDown) {
    // Longer than the 301 frames that bring an advance further down, so staying on page 0 shows
    // that the timer has not started.
    Frame(330);
    EXPECT_EQ(Page(), 0); // no touch yet
    ClickAt({375, 100});  // a touch that ends
    EXPECT_TRUE(list->AutoAdvanceRunning());
    Frame(301);
    EXPECT_EQ(Page(), 1);
    // The hold lasts 400 frames. The first 350 exceed a full waiting time without a page turn, and
    // the next 51 carry it past the release.
    input->Hold({375, 100}, 400); // a finger down stops it
    Frame(350);
    EXPECT_FALSE(list->AutoAdvanceRunning());
    EXPECT_EQ(Page(), 1);
    Frame(51); // the finger lifts: ten seconds more
    EXPECT_TRUE(list->AutoAdvanceRunning());
    Frame(301);
    EXPECT_EQ(Page(), 2);
    Frame(300); // from the last page back to the first, gliding
    // The page index changes as soon as the glide begins; the position needs the further 60 frames
    // to reach zero.
    EXPECT_EQ(Page(), 0);
    Frame(60);
    EXPECT_FLOAT_EQ(scene->snap->horizontalNormalizedPosition(), 0);
}

struct RecyclingTest : ::testing::Test, UiFixture {
    GameObject* view = Widget("list view", {0, 0}, {300, 500});
    FixedScrollRect* scroll = view->AddComponent<FixedScrollRect>();
    GameObject* content = Widget("content", {0, 0}, {300, 500}, view);
    InfiniteScroll* list = content->AddComponent<InfiniteScroll>();
    GameObject* prototype = Widget("prototype", {0, 0}, {300, 100});
    std::vector<int> updates;

    RecyclingTest() {
        prototype->SetActive(false);
        for (int i = 0; i < 7; ++i) AddImage("cell" + std::to_string(i), {}, {300, 100}, content);
        list->SetItemPrototype(prototype);
        list->onUpdateItem.Subscribe([this](int index, RectTransform*) { updates.push_back(index); });
        // The content is as tall as the view, so a movement type with limits would hold it back.
        // The recycled list has to scroll beyond that height.
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        scroll->SetInertia(false);
        list->SetupScroll();
        Frame();
    }
    float ContentY() const { return content->GetComponent<RectTransform>()->anchoredPosition().y; }
};

TEST_F(RecyclingTest, ADragOfSeveralItemsMovesSeveralViewsThenTheViewSettlesOnAnItem) {
    // The fixture did not set the axes or the content of the scroll view; they are in place once
    // the list has been set up.
    EXPECT_TRUE(scroll->vertical());
    EXPECT_FALSE(scroll->horizontal());
    EXPECT_EQ(scroll->content(), content->GetComponent<RectTransform>());
    // Up by 330 px in one step of the drag (screen y grows upward): three views move to the end.
    const Vector2 c = CenterOf(view);
    input->PointerDown(c, 0);
    // The first 10 px start the drag, so the next move carries the content by the remaining 330 px
    // in a single frame.
    input->PointerMove({c.x, c.y + 10}, 1);
    input->PointerMove({c.x, c.y + 340}, 2);
    input->PointerUp({c.x, c.y + 340}, 3);
    Frame(3);
    // The seven views start with items 0 to 6, so the three that move take items 7, 8 and 9.
    EXPECT_EQ(updates, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(list->CurrentItemNo(), 3);
    Frame(90);
    EXPECT_NEAR(ContentY(), 300, 0.5f); // 330 settles on the nearer boundary
}

} // namespace
