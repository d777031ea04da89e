/*
 * Scrolls a recycling list of five cells and checks which view is reused for which item, and where
 * it lands. The fixture builds the cells, subscribes to the list's updates, sets the list up and
 * steps one frame; tests then move the content and compare the recorded pairs of item number and
 * view name. Setup fills go to the filler component, later moves to the update event, so the two
 * can be checked apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "support/LogCapture.h"
#include "ui/scroll/IInfiniteScrollSetup.h"
#include "ui/scroll/InfiniteScroll.h"

using AppPlayerView::InfiniteScroll;
using engine::GameObject;
using engine::RectTransform;

namespace {

struct Filler : engine::Component, AppPlayerView::IInfiniteScrollSetup {
    std::vector<int> filled;
    int posts = 0;
    void OnPostSetupItems() override { ++posts; }
    void OnUpdateItem(int itemCount, RectTransform*) override { filled.push_back(itemCount); }
};

// A vertical list of 5 views of 100 units on a content that scrolls down as its y grows.
struct InfiniteScrollTest : ::testing::Test {
    // Declared first so that the engine exists before the objects below are created, and is
    // destroyed after the other members.
    engine::Engine engine;
    GameObject* content = GameObject::Create("content");
    RectTransform* contentRect = content->AddComponent<RectTransform>();
    Filler* filler = content->AddComponent<Filler>();
    InfiniteScroll* list = content->AddComponent<InfiniteScroll>();
    GameObject* prototype = GameObject::Create("cell");
    std::vector<std::pair<int, std::string>> updates;

    InfiniteScrollTest() {
        prototype->AddComponent<RectTransform>()->SetSizeDelta({300, 100});
        for (int i = 0; i < 5; ++i) {
            GameObject* cell = GameObject::Create("cell" + std::to_string(i), content->transform());
            cell->AddComponent<RectTransform>();
            cell->SetActive(false);
        }
        list->SetItemPrototype(prototype);
        // Subscribed before setup runs, so an empty record afterwards shows that the first fill
        // does not raise this event.
        list->onUpdateItem.Subscribe(
            [this](int index, RectTransform* view) { updates.emplace_back(index, view->gameObject()->name()); });
        list->SetupScroll();
        engine.Step(1.0 / 30);
    }
    void ScrollTo(float y) {
        contentRect->SetAnchoredPosition({0, y});
        engine.Step(1.0 / 30);
    }
    // Names the views from front to back. A recycled view keeps its object name, so the names show
    // how the order rotated.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (int i = 0; i < list->ItemCount(); ++i) names.push_back(list->ItemAt(i)->gameObject()->name());
        return names;
    }
};

TEST_F(InfiniteScrollTest, SetUpPlacesTheChildrenEndToEndAndFillsThem) {
    EXPECT_EQ(list->instantateItemCount, 5);
    EXPECT_EQ(filler->filled, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(filler->posts, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(list->ItemAt(i)->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(list->ItemAt(i)->anchoredPosition().y, -100.0f * static_cast<float>(i));
    }
    EXPECT_TRUE(updates.empty());
}

TEST_F(InfiniteScrollTest, AScrollOfSeveralItemsInOneFrameMovesSeveralViews) {
    // 350 units are three whole items of 100, so the first three views move behind the last one.
    // The list held items 0 to 4, so they become items 5, 6 and 7, and item 7 sits at y = -700.
    ScrollTo(350);
    using U = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(updates, (U{{5, "cell0"}, {6, "cell1"}, {7, "cell2"}}));
    EXPECT_EQ(list->CurrentItemNo(), 3);
    EXPECT_EQ(Order(), (std::vector<std::string>{"cell3", "cell4", "cell0", "cell1", "cell2"}));
    EXPECT_FLOAT_EQ(list->ItemAt(4)->anchoredPosition().y, -700);
    updates.clear();
    ScrollTo(350); // no move, no update
    EXPECT_TRUE(updates.empty());
    // 120 units leave one whole item above the view, so the front goes from item 3 back to item 1
    // and two views return.
    ScrollTo(120); // back up: views return to the front, nearest first
    EXPECT_EQ(updates, (U{{2, "cell2"}, {1, "cell1"}}));
    EXPECT_EQ(list->CurrentItemNo(), 1);
    EXPECT_FLOAT_EQ(list->ItemAt(0)->anchoredPosition().y, -100);
}

TEST_F(InfiniteScrollTest, WithoutAnExtentTheListStaysStillAndSaysSoOnce) {
    LogCapture log;
    prototype->GetComponent<RectTransform>()->SetSizeDelta({300, 0});
    // Handed over again after the size change, so that the list works with the zero height. Two
    // scrolls follow to show that the warning is not repeated.
    list->SetItemPrototype(prototype);
    ScrollTo(500);
    ScrollTo(900);
    EXPECT_TRUE(updates.empty());
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.text.find("no item prototype") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(InfiniteScrollTest, ClearForgetsTheViewsAndDestroysTheChildren) {
    ScrollTo(250);
    list->Clear();
    engine.Step(1.0 / 30);
    EXPECT_EQ(list->ItemCount(), 0);
    EXPECT_EQ(list->CurrentItemNo(), 0);
    EXPECT_EQ(content->transform()->childCount(), 0);
    ScrollTo(900); // nothing left to move
    // Both updates come from the scroll to 250 before Clear, which moved two views; the scroll to
    // 900 added none.
    EXPECT_EQ(updates.size(), 2u);
}

} // namespace
