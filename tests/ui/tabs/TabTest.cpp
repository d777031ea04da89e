/*
 * Drives a strip of three tabs by clicks and by direct calls, and checks the selected index, what
 * the owner is told, the sounds and the look of each tab. A click goes through the button's
 * listener to the tab, which either ignores it or plays the switch sound and, for a new index,
 * redraws the strip and tells the owner. Each change blocks touches for some frames, so a test
 * must step frames before its next click counts. The last test does the same for side tabs under
 * their own manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/context/Binder.h"
#include "support/LogCapture.h"
#include "support/UiFixture.h"
#include "ui/RecordingSound.h"
#include "ui/SoundResource.h"
#include "ui/tabs/MenuTabManager.h"
#include "ui/tabs/Tab.h"
#include "ui/widgets/CircleOutline.h"

using namespace AppPlayerView;
using SE = SoundResource::SE;

namespace {

// The fixture sets colours only for the selected tab; black text and a white outline are what the
// others show without being set.
constexpr engine::Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1}, kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

// A strip of three tab buttons wired to the tab as a template does it, labels with outlines on
// the first two; the owner records the indices it is told.
class TabStrip : public ::testing::Test, public UiFixture {
protected:
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    // The view and the tab are added to this object by the initialisers that follow, so it has to
    // be declared before them.
    engine::GameObject* strip = Widget("ShowStateTab", {0, 400}, {600, 80});
    TabView* view = strip->AddComponent<TabView>();
    Tab* tab = strip->AddComponent<Tab>();
    std::vector<engine::Button*> buttons;
    std::vector<engine::Text*> labels;
    std::vector<int> told;

    TabStrip() {
        App::Binder::SetSoundSystem(sound);
        // The two sprites differ in size, so the width of a tab's image shows that it was resized
        // to its sprite.
        tab->m_activeSprite = engine::Sprite::Make("tab_on", 180, 80);
        tab->m_inActiveSprite = engine::Sprite::Make("tab_off", 160, 70);
        tab->m_activeTextColor = kRed;
        tab->m_activeOutlineColor = kBlue;
        for (int i = 0; i < 3; ++i) {
            engine::Button* b = AddButton("Tab" + std::to_string(i), {-200.0f + 200.0f * i, 0}, {180, 80}, strip);
            engine::Text* label = AddText("Label", "tab " + std::to_string(i), {}, {150, 40}, b->gameObject());
            // The label lies over the button, and touches should land on the button's own image.
            label->SetRaycastTarget(false);
            // The third tab stays without an outline, so a redraw also meets a label that has
            // none.
            if (i < 2) label->gameObject()->AddComponent<Utility::CircleOutline>();
            // The index is captured by value, since the loop variable is gone by the time a click
            // comes.
            b->onClick().AddPersistentListener([this, i] { tab->TouchChangeTab(i); });
            view->TabButtonList.emplace_back(b);
            buttons.push_back(b);
            labels.push_back(label);
        }
        tab->SetAction([this](int index) {
            told.push_back(index);
            // By the time the owner is told, the tab already reports the new index.
            EXPECT_EQ(tab->TabType(), index);
        });
        // Gives the view a frame to take the images and labels from its button list before a test
        // starts.
        Frame();
    }
    ~TabStrip() override { App::Binder::SetSoundSystem(nullptr); }

    engine::Image* ImageOf(int i) {
        return buttons[static_cast<size_t>(i)]->gameObject()->GetComponent<engine::Image>();
    }
    Utility::CircleOutline* OutlineOf(int i) {
        return labels[static_cast<size_t>(i)]->gameObject()->GetComponent<Utility::CircleOutline>();
    }
    // The strip shows tab `selected`: its sprite at native size and its colours, the others'.
    void ExpectShows(int selected) {
        for (int i = 0; i < 3; ++i) {
            const bool on = i == selected;
            SCOPED_TRACE("tab " + std::to_string(i));
            ASSERT_TRUE(ImageOf(i)->sprite());
            EXPECT_EQ(ImageOf(i)->sprite()->name, on ? "tab_on" : "tab_off");
            EXPECT_EQ(ImageOf(i)->rectTransform()->sizeDelta().x, on ? 180.0f : 160.0f);
            EXPECT_EQ(labels[static_cast<size_t>(i)]->color(), on ? kRed : kBlack);
            if (OutlineOf(i)) {
                EXPECT_EQ(OutlineOf(i)->m_EffectColor, on ? kBlue : kWhite);
            }
        }
    }
};

} // namespace

TEST_F(TabStrip, AfterASwitchTouchesAreIgnoredForTenFramesWithoutSound) {
    // The screen shows with its current state; the strip is blocked as after any change.
    tab->ForceChangeTab(0);
    EXPECT_EQ(told, (std::vector<int>{0}));
    ExpectShows(0);
    // Uses up the block that the forced change started, so the first click counts.
    Frame(10);

    Click(buttons[1]);
    EXPECT_EQ(told, (std::vector<int>{0, 1}));
    // One sound in all: the click made it and the forced change was silent.
    EXPECT_EQ(sound->played, std::vector<SE>{SE::No_18_Switch});
    ExpectShows(1);

    // Every click takes a frame, so these nine touches also count the block down.
    for (int frame = 1; frame <= 9; ++frame) {
        Click(buttons[2]);
        EXPECT_EQ(tab->TabType(), 1) << "frame " << frame;
    }
    EXPECT_EQ(told, (std::vector<int>{0, 1}));
    // A blocked touch is silent too, not just without effect.
    EXPECT_EQ(sound->played.size(), 1u);
    ExpectShows(1);

    Click(buttons[2]); // the tenth frame after the switch
    EXPECT_EQ(told, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(sound->played.size(), 2u);
    ExpectShows(2);
}

TEST_F(TabStrip, TheSelectedTabSoundsButChangesNothing) {
    tab->ForceChangeTab(1);
    Frame(10);
    Click(buttons[1]);
    EXPECT_EQ(sound->played, std::vector<SE>{SE::No_18_Switch});
    EXPECT_EQ(told, (std::vector<int>{1}));
    // Touching the selected tab starts no new block, so the next click works at once.
    EXPECT_EQ(tab->Interval(), 0);
    Click(buttons[0]); // not blocked by the touch that changed nothing
    EXPECT_EQ(told, (std::vector<int>{1, 0}));
}

TEST_F(TabStrip, ChangesFromTheOwnerAndADisabledStrip) {
    // Valid indices are 0 to 2. One past the end and a negative one are ignored, and the index
    // stays at -1, which means no tab yet.
    tab->ChangeTab(3);
    tab->ChangeTab(-2);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(tab->TabType(), -1);

    // The first change to any valid tab switches, 0 included; the owner is told while the
    // strip is still disabled.
    tab->SetAction([this](int index) {
        told.push_back(index);
        EXPECT_TRUE(tab->DisableButton());
    });
    tab->ChangeTab(0);
    EXPECT_EQ(told, (std::vector<int>{0}));
    // The strip is enabled again once the owner's callback has returned.
    EXPECT_FALSE(tab->DisableButton());
    tab->ChangeTab(0);
    EXPECT_EQ(told.size(), 1u);
    tab->SetAction([this](int index) { told.push_back(index); });
    tab->ForceChangeTab(0); // redraws and tells again
    EXPECT_EQ(told, (std::vector<int>{0, 0}));

    // Lets the block of the last change run out, so that only the disabled state can explain the
    // ignored click.
    Frame(10);
    tab->SetDisableButton(true);
    Click(buttons[2]);
    EXPECT_TRUE(sound->played.empty());
    EXPECT_EQ(tab->TabType(), 0);

    // Clearing forgets the selection and also empties the view's image list.
    tab->ClearTab();
    EXPECT_EQ(tab->TabType(), -1);
    EXPECT_TRUE(view->TabButtonImageList.empty());
}

// No frame is stepped after the new strip is built, so its view has not taken its buttons yet and
// the forced change has to make it do so.
TEST_F(TabStrip, AForcedChangeBeforeTheViewRanTakesItsButtonsFirst) {
    engine::GameObject* other = Widget("OtherTab", {0, -200}, {600, 80});
    TabView* freshView = other->AddComponent<TabView>();
    Tab* fresh = other->AddComponent<Tab>();
    engine::Button* only = AddButton("Only", {}, {100, 50}, other);
    freshView->TabButtonList.emplace_back(only);
    fresh->m_inActiveSprite = engine::Sprite::Make("off", 10, 10);
    // ChangeTab ignores an index out of range, but the forced change still redraws, and with one
    // button no tab matches index 1.
    fresh->ForceChangeTab(1); // no such tab: every tab shows inactive
    ASSERT_EQ(freshView->TabButtonImageList.size(), 1u);
    EXPECT_EQ(freshView->TabButtonImageList[0].Get(), only->gameObject()->GetComponent<engine::Image>());
    // The missing label keeps an empty entry, so images and labels stay paired by index.
    EXPECT_EQ(freshView->TabButtonTextList[0].Get(), nullptr); // a button without a label
    EXPECT_EQ(only->gameObject()->GetComponent<engine::Image>()->sprite()->name, "off");

    LogCapture log;
    // The log line carries the label's text, and the pair is added as a second entry.
    freshView->Add(ImageOf(0), labels[0]);
    EXPECT_TRUE(log.Contains("tab 0"));
    EXPECT_EQ(freshView->TabButtonImageList.size(), 2u);
}

TEST_F(TabStrip, SideTabsShowTheSelectedObjectOfOneTabAndTheButtonsOfTheOthers) {
    engine::GameObject* row = Widget("SideTabs", {300, 0}, {100, 600});
    auto* manager = row->AddComponent<MenuTabManager>();
    std::vector<MenuTab*> tabs;
    std::vector<engine::Button*> tabButtons;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* tabObject =
            Widget("SideTab" + std::to_string(i), {0, 200.0f - 200.0f * i}, {100, 150}, row);
        auto* menuTab = tabObject->AddComponent<MenuTab>();
        engine::Button* button = AddButton("Button", {}, {100, 150}, tabObject);
        // Each side tab holds two children, of which one shows at a time: this object when
        // selected, the button otherwise.
        menuTab->_SelectedObj = Widget("Selected", {}, {100, 150}, tabObject);
        menuTab->TabIndex = i;
        menuTab->SetTabButton(button);
        manager->_MenuTabs.emplace_back(menuTab);
        tabs.push_back(menuTab);
        tabButtons.push_back(button);
    }
    int pushes = 0;
    // The callback counts touches only; selecting from code on the next line must not raise it, as
    // the count of 1 after the click shows.
    manager->Init([&] { ++pushes; });
    manager->SetSelectedTab(1);
    auto shows = [&](int selected) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(tabs[i]->_SelectedObj->activeSelf(), i == selected) << i;
            EXPECT_EQ(tabButtons[i]->gameObject()->activeSelf(), i != selected) << i;
        }
    };
    shows(1);

    Click(tabButtons[2]);
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(manager->SelectedTabIndex(), 2);
    EXPECT_EQ(sound->played, std::vector<SE>{SE::No_18_Switch});
    shows(2);

    // An index that no tab has selects nothing, so all three show their buttons.
    manager->SetSelectedTab(7);
    shows(-1);
    manager->HideMenuTab(1);
    EXPECT_FALSE(tabs[1]->gameObject()->activeSelf());
    EXPECT_TRUE(tabs[0]->gameObject()->activeSelf());
    // Hiding deactivates the tab's object but keeps it in the list, so the indices of the others
    // do not shift.
    EXPECT_EQ(manager->GetMenuTabs().size(), 3u);
}
