#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "dungeon_hud/HudWorld.h"
#include "dungeon_view/hud/menus/HudPanels.h"
#include "dungeon_view/hud/ribbons/AreaProgressContent.h"
#include "dungeon_view/hud/ribbons/FloorProgressionRibbon.h"
#include "dungeon_view/transition/TransitionSystem.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "gamedata/user/UserChallengeDungeon.h"
#include "gameplay/commands/run/CmdCompleteRoom.h"
#include "gameplay/commands/run/CmdStartGameplay.h"
#include "gameplay/records/RoomEndCondition.h"
#include "simulation/room/Room.h"
#include "simulation/room/RoomSceneBuilder.h"

namespace {

using GameLogic::GameplayState;

std::string Names(const std::vector<GameplayState>& states) {
    std::string text;
    for (GameplayState state : states) text += std::string(GameLogic::GameplayStateName(state)) + " ";
    return text;
}

// A run on the real floor commands and the built-in room scenes, shown by the view and its HUD:
// the sample dungeon has ten floors a loop and a background of its own for each loop.
class FloorChangeWorld {
public:
    FloorChangeWorld() {
        GameLogic::RoomSceneBuilder::RegisterAll();
        // A room scene replaces the scene's objects; the run's view and hero live across them.
        if (world.context) engine::GameObject::DontDestroyOnLoad(world.context->gameObject());
        hero = world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
        engine::GameObject::DontDestroyOnLoad(hero->PhysicsBody()->gameObject());
        world.dungeon->SetActiveRoom(nullptr);
        world.bus->SubscribeGameplayStateChanged(
            GameLogic::Events::GameplayStateChanged::Keyed(this, &m_key, [this](GameplayState, GameplayState current) {
                states.push_back(current);
                if (current == GameplayState::START_CEREMONY_STEP1) overlayUpAtFirstCeremony = OverlayShown();
            }));
    }
    ~FloorChangeWorld() {
        world.bus->UnsubscribeGameplayStateChanged(
            GameLogic::Events::GameplayStateChanged::Keyed(this, &m_key, nullptr));
        engine::Scenes::Clear();
    }

    PlayerView::TransitionSystem* Transitions() const {
        return world.context ? world.context->TransitionSystem() : nullptr;
    }
    // The run is at rest in ACTION: no transition runs or waits.
    bool Settled() const {
        PlayerView::TransitionSystem* t = Transitions();
        return world.dungeon->CurrentGameplayState() == GameplayState::ACTION && t && !t->InCriticalTransition() &&
               t->QueuedCount() == 0;
    }
    // Frames until the run is at rest, each one looked at; false when it never got there.
    template <class Look> bool FramesUntilSettled(Look look, int limit = 1500) {
        for (int i = 0; i < limit; ++i) {
            world.Frames(1);
            look();
            if (Settled()) return true;
        }
        return false;
    }
    // The floor the server's challenge row names: the run's next floor once one is cleared.
    void SetChallengeFloor(int floor) {
        world.user->UserChallengeDungeons->ImportJson(boost::json::parse(
            R"({"Id":1,"DungeonId":1,"Floor":)" + std::to_string(floor) + R"(,"MysetId":1,"IsChallenge":1})"));
    }
    // The floor started as a run starts it, through its two start ceremonies into ACTION.
    bool StartAt(int floor) {
        SetChallengeFloor(floor);
        GameLogic::Binder::CommandProcessor()->execute(std::make_shared<GameLogic::CmdStartGameplay>(floor, false), 0);
        return FramesUntilSettled([] {});
    }
    bool OverlayShown() const {
        PlayerView::DungeonHud* hud = world.hud();
        PlayerView::TransitionMenu* overlay = hud ? hud->TransitionAnimation() : nullptr;
        if (!overlay) return false;
        if (engine::CanvasGroup* group = overlay->PanelGroup.Get()) return group->alpha() > 0;
        return overlay->State() != PlayerView::MenuState::HIDE;
    }
    // The ribbon's three floor icons as the player reads them: a number, "boss", or "-" when hidden.
    std::string Ribbon() const {
        PlayerView::DungeonHud* hud = world.hud();
        PlayerView::FloorProgressionRibbon* ribbon = hud ? hud->FloorProgressionRibbonWidget.Get() : nullptr;
        if (!ribbon) return "no ribbon";
        std::string shown;
        for (const engine::Ref<PlayerView::AreaProgressContent>& ref : ribbon->FloorIconList) {
            if (!shown.empty()) shown += "|";
            const PlayerView::AreaProgressContent* icon = ref.Get();
            if (!icon || !icon->gameObject()->activeSelf())
                shown += "-";
            else if (icon->_bossIcon && icon->_bossIcon->gameObject()->activeSelf())
                shown += "boss";
            else
                shown += icon->_areaCount ? icon->_areaCount->text() : "?";
        }
        return shown;
    }

    hud_test::HudWorld world;
    hud_test::HudWorld::Spawned hero;
    std::vector<GameplayState> states;
    bool overlayUpAtFirstCeremony = false;

private:
    const char m_key = 0;
};

// The next floor of the same loop is entered seamlessly: the room, its scene and the floor's
// enemy views stay, and the transition routine itself enters the first ceremony once the
// overlay is gone. The first floor of a new loop loads its own background's scene into a new
// room with new enemy views, and the start command enters the first ceremony behind the
// overlay. Either way the overlay covers the change, the run goes through the same states, and
// the ribbon names the new floor.
TEST(FloorChange, WithinALoopTheRoomStaysAndIntoANewLoopItIsLoadedAnew) {
    struct Case {
        const char* name;
        int from;
        bool seamless;
        const char* sceneAfter;
        int loopAfter;
        const char* ribbonAfter;
    };
    const Case cases[] = {
        {"within the first loop", 1, true, "Layout001", 1, "1|2|boss"},
        {"into the second loop", 10, false, "Layout002", 2, "10|11|boss"},
        {"within the second loop", 11, true, "Layout002", 2, "11|boss|13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FloorChangeWorld t;
        PlayerView::TransitionSystem* transitions = t.Transitions();
        ASSERT_NE(transitions, nullptr);
        ASSERT_NE(t.world.user->UserChallengeDungeons, nullptr);
        ASSERT_TRUE(t.StartAt(c.from)) << "the floor never reached ACTION";
        ASSERT_EQ(t.world.dungeon->Floor(), c.from);
        EXPECT_FALSE(t.OverlayShown());

        GameLogic::Room* roomBefore = t.world.dungeon->GetActiveRoom();
        ASSERT_NE(roomBefore, nullptr);
        const engine::Ref<engine::GameObject> levelBefore(roomBefore->LayoutRoot());
        ASSERT_TRUE(levelBefore);
        PlayerView::RoomView* roomView = PlayerView::RoomView::Current();
        ASSERT_NE(roomView, nullptr);
        const std::weak_ptr<PlayerView::CharacterViewPool> enemyViewsBefore = roomView->DynamicCharacterViewPool();
        ASSERT_FALSE(enemyViewsBefore.expired());

        t.states.clear();
        bool overlaySeen = false, roomLetGo = false;
        GameLogic::Binder::CommandProcessor()->execute(
            std::make_shared<GameLogic::CmdCompleteRoom>(GameLogic::RoomEndCondition::COMPLETION), 0);
        ASSERT_TRUE(t.FramesUntilSettled([&] {
            overlaySeen = overlaySeen || t.OverlayShown();
            roomLetGo = roomLetGo || t.world.dungeon->GetActiveRoom() == nullptr;
        })) << "the next floor never reached ACTION";

        EXPECT_EQ(t.world.dungeon->Floor(), c.from + 1);
        EXPECT_EQ(t.world.dungeon->LoopCount(), c.loopAfter);
        EXPECT_EQ(t.states, (std::vector<GameplayState>{GameplayState::ROOM_COMPLETION, GameplayState::END_CEREMONY,
                                                        GameplayState::ENDED, GameplayState::START_CEREMONY_STEP1,
                                                        GameplayState::START_CEREMONY_STEP2, GameplayState::ACTION}))
            << Names(t.states);
        // The overlay covers every floor change and is gone once the next floor plays.
        EXPECT_TRUE(overlaySeen);
        EXPECT_FALSE(t.OverlayShown());
        EXPECT_EQ(t.overlayUpAtFirstCeremony, !c.seamless);

        GameLogic::Room* roomAfter = t.world.dungeon->GetActiveRoom();
        ASSERT_NE(roomAfter, nullptr);
        EXPECT_EQ(engine::Scenes::ActiveSceneName(), c.sceneAfter);
        EXPECT_EQ(roomAfter->ActiveLayoutId(), std::string(c.sceneAfter) + "_1");
        EXPECT_EQ(roomLetGo, !c.seamless) << "a room left without a seamless change is let go";
        if (c.seamless) {
            EXPECT_EQ(roomAfter, roomBefore);
            EXPECT_EQ(levelBefore.Get(), roomAfter->LayoutRoot()) << "the level's scene stays";
            EXPECT_EQ(enemyViewsBefore.lock(), roomView->DynamicCharacterViewPool()) << "the enemy views stay";
        } else {
            EXPECT_FALSE(levelBefore) << "the old level's scene is gone";
            EXPECT_NE(roomAfter->LayoutRoot(), nullptr);
            EXPECT_TRUE(enemyViewsBefore.expired()) << "the old floor's enemy views are gone";
            EXPECT_NE(roomView->DynamicCharacterViewPool(), nullptr);
        }
        EXPECT_EQ(t.Ribbon(), c.ribbonAfter);
        EXPECT_FALSE(t.hero->ExternallyControlled()) << "the hero is the player's again";
    }
}

} // namespace
