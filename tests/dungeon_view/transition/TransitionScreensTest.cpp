#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/context/Binder.h"
#include "app/context/ServerTime.h"
#include "app/storage/GlobalData.h"
#include "dungeon_hud/HudWorld.h"
#include "dungeon_view/hud/screens/DungeonDeadMenus.h"
#include "dungeon_view/transition/TransitionSystem.h"
#include "game_server/LocalGameServer.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gameplay/Binder.h"
#include "gameplay/records/RoomEndCondition.h"
#include "server/ApiContext.h"
#include "server/Binder.h"
#include "ui/Binder.h"
#include "ui/EventBus.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/DialogTemplates.h"
#include "ui/standins/StandIns.h"

namespace {

using GameLogic::GameplayState;

// The transitions that open screens, in a run with the menu layer and the API context talking
// to a local game server on loopback; the screens' buttons are pressed by widget.
class TransitionScreens : public ::testing::Test {
protected:
    TransitionScreens() {
        GlobalData::Get().AssetbundleVersion = 0;
        App::Binder::SetServerTime(serverTime);
        AppPlayerView::MenuSystem::RegisterTemplates();
        AppPlayerView::DialogTemplates::RegisterAll();
        AppPlayerView::RegisterStandInTemplates();
        AppPlayerView::Binder::SetEventBus(menuBus);
        App::Binder::SetSceneSystem(scenes);
        menus = engine::GameObject::Create("MenuSystem")->AddComponent<AppPlayerView::MenuSystem>();
        modal = engine::GameObject::Create("ModalMenuSystem")->AddComponent<AppPlayerView::ModalMenuSystem>();
        AppPlayerView::Binder::SetMenuSystem(menus);
        AppPlayerView::Binder::SetModalMenuSystem(modal);
        api = engine::GameObject::Create("ApiContext")->AddComponent<Api::ApiContext>();
        api->StartRoutine(api->initialize(false));
        world.Frames(2);
        transitions = world.context ? world.context->TransitionSystem() : nullptr;
    }
    ~TransitionScreens() override {
        if (api) api->cleanup();
        Api::Binder::ClearAll();
        AppPlayerView::Binder::ClearAll();
        App::Binder::ClearAll();
    }

    // Loopback takes real time: tiny frames with a short real pause, bounded in real time.
    bool StepUntil(const std::function<bool()>& done, int realLimitMs = 10000) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(realLimitMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.engine.Step(0.01);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    // A run of a penalty dungeon or not, with the hero down on floor 2 and the server's run open.
    void DieOnFloorTwo(bool penalty) {
        auto row =
            std::make_shared<GameLogic::DungeonDefs::Data>(*world.master->GetTable<GameLogic::Dungeon>()->GetData(1));
        row->IsPenalty = penalty;
        auto status = world.master->GetTable<GameLogic::DungeonStatus>()->GetData(row->DungeonStatusId);
        world.dungeon = std::make_shared<GameLogic::ActiveDungeon>(row, status);
        world.state->ActiveDungeon = world.dungeon;
        world.room->SetActiveDungeon(world.dungeon);
        world.dungeon->SetActiveRoom(world.room);
        world.dungeon->SetFloor(2);
        server->WithAccount([](game_server::GameAccount& account) {
            account.Tables["ChallengeDungeon"] =
                boost::json::object{{"DungeonId", 1}, {"IsChallenge", 1}, {"Floor", 2}};
        });
        world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
        world.StartFloor();
        world.EnterAction();
        world.room->SetEndCondition(GameLogic::RoomEndCondition::FAIL);
        world.bus->RoomCompleted(world.room.get());
    }
    template <class TMenu> TMenu* Shown() {
        auto* menu = menus->GetMenu<TMenu>();
        return menu && menu->IsActive() && !menu->InTransition() ? menu : nullptr;
    }

    hud_test::HudWorld world;
    game_server::LocalGameServer server;
    std::shared_ptr<App::ServerTime> serverTime = std::make_shared<App::ServerTime>();
    std::shared_ptr<AppPlayerView::EventBus> menuBus = std::make_shared<AppPlayerView::EventBus>();
    std::shared_ptr<App::RecordingSceneSystem> scenes = std::make_shared<App::RecordingSceneSystem>();
    AppPlayerView::MenuSystem* menus = nullptr;
    AppPlayerView::ModalMenuSystem* modal = nullptr;
    Api::ApiContext* api = nullptr;
    PlayerView::TransitionSystem* transitions = nullptr;
};

// A normal dungeon's death opens the normal death menu once the dead overlay has gone; giving
// up sends "Dungeon/Death" without an item and, once answered, asks for the floor again and
// closes the menu.
TEST_F(TransitionScreens, GivingUpInANormalDungeonSendsTheDeathAndReloadsTheFloor) {
    ASSERT_NE(transitions, nullptr);
    DieOnFloorTwo(false);
    ASSERT_TRUE(StepUntil([&] { return Shown<AppPlayerView::NormalDungeonDeadMenu>() != nullptr; }));
    EXPECT_EQ(Shown<AppPlayerView::NightmareDungeonDeadMenu>(), nullptr);
    EXPECT_EQ(world.dungeon->CurrentGameplayState(), GameplayState::REVIVAL);
    EXPECT_FALSE(transitions->InCriticalTransition()) << "the menu is the way on, not a transition";
    EXPECT_TRUE(server->Requests().empty());

    world.Click(Shown<AppPlayerView::NormalDungeonDeadMenu>()->GiveUpButton.Get());
    ASSERT_TRUE(StepUntil([&] { return transitions->QueuedCount() > 0 || transitions->InCriticalTransition(); }));
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "Dungeon/Death");
    ASSERT_NE(requests[0].Field("UseItem"), nullptr);
    EXPECT_EQ(*requests[0].Field("UseItem"), "0");
    EXPECT_TRUE(StepUntil([&] { return !menus->IsShowMenu(); }));
}

// A penalty dungeon's death opens the nightmare menu; giving up there goes home as a death:
// "Dungeon/BackHome" with the floor and the death flag, then the home scene.
TEST_F(TransitionScreens, APenaltyDungeonsDeathOpensTheNightmareMenuWhoseGiveUpGoesHome) {
    ASSERT_NE(transitions, nullptr);
    DieOnFloorTwo(true);
    ASSERT_TRUE(StepUntil([&] { return Shown<AppPlayerView::NightmareDungeonDeadMenu>() != nullptr; }));
    EXPECT_EQ(Shown<AppPlayerView::NormalDungeonDeadMenu>(), nullptr);

    world.Click(Shown<AppPlayerView::NightmareDungeonDeadMenu>()->GiveUpButton.Get());
    ASSERT_TRUE(StepUntil([&] { return !scenes->requests.empty(); }));
    EXPECT_EQ(scenes->requests, (std::vector<App::Scene>{App::Scene::Home}));
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "Dungeon/BackHome");
    ASSERT_NE(requests[0].Field("LastFloor"), nullptr);
    EXPECT_EQ(*requests[0].Field("LastFloor"), "2");
    ASSERT_NE(requests[0].Field("IsDeath"), nullptr);
    EXPECT_EQ(*requests[0].Field("IsDeath"), "1");
    EXPECT_EQ(transitions->QueuedCount(), 0u) << "no reload on the way home";
}

// Equipment the run took off is told once, at the next start ceremony, which waits for the
// message to be closed; the ceremony after it says nothing.
TEST_F(TransitionScreens, TheForcedUnequipMessageShowsOnceAndHoldsTheCeremony) {
    ASSERT_NE(transitions, nullptr);
    world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
    world.StartFloor();
    world.bus->ForceRemoveEquipped(true);
    for (int ceremony = 0; ceremony < 2; ++ceremony) {
        SCOPED_TRACE(ceremony);
        world.dungeon->SetCurrentGameplayState(GameplayState::START_CEREMONY_STEP1);
        world.bus->GameplayStateChanged(GameplayState::END_CEREMONY, GameplayState::START_CEREMONY_STEP1);
        auto ceremonyOver = [&] { return world.dungeon->CurrentGameplayState() == GameplayState::ACTION; };
        auto message = [&] { return Shown<AppPlayerView::CommonMessageMenu>(); };
        ASSERT_TRUE(StepUntil([&] { return message() != nullptr || ceremonyOver(); }));
        if (ceremony == 0) {
            ASSERT_NE(message(), nullptr);
            EXPECT_EQ(message()->TitleText()->text(), "装備エラー");
            EXPECT_EQ(message()->MessageText()->text(), "装備不可能な武器、防具が装備から外されました。");
            EXPECT_FALSE(transitions->IsForceRemoveEquipped());
            // The ceremony holds while the message is up.
            StepUntil([] { return false; }, 100);
            EXPECT_EQ(world.dungeon->CurrentGameplayState(), GameplayState::START_CEREMONY_STEP1);
            ASSERT_NE(message()->CloseButton(), nullptr);
            world.Click(message()->CloseButton());
        } else {
            EXPECT_EQ(message(), nullptr);
        }
        ASSERT_TRUE(StepUntil(ceremonyOver));
        ASSERT_TRUE(StepUntil([&] { return !transitions->InCriticalTransition() && transitions->QueuedCount() == 0; }));
    }
}

} // namespace
