#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/context/Binder.h"
#include "app/context/ServerTime.h"
#include "app/events/EventMapBinder.h"
#include "app/storage/GlobalData.h"
#include "dungeon_hud/HudWorld.h"
#include "dungeon_view/hud/menus/FooterMenu.h"
#include "dungeon_view/hud/widgets/UIBoxes.h"
#include "gamedata/run/CharacterResources.h"
#include "game_server/LocalGameServer.h"
#include "gameplay/Binder.h"
#include "gameplay/records/DungeonDropType.h"
#include "gameplay/records/VisualBossRewardData.h"
#include "simulation/rewards/VisualBossRewards.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "server/ApiContext.h"
#include "server/Binder.h"
#include "server/api/connector/APIConnector.h"
#include "support/LogCapture.h"
#include "ui/Binder.h"
#include "ui/IReceiveEquipmentMenu.h"
#include "ui/EventBus.h"
#include "ui/RecordingSound.h"
#include "ui/menus/MenuSystem.h"
#include "ui/menus/ModalMenuSystem.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/menus/dialogs/ConfirmMenu.h"
#include "ui/menus/dialogs/DialogTemplates.h"
#include "ui/standins/StandIns.h"

namespace {

using PlayerView::DungeonHudState;

// The HUD's run with the menu layer, a recording scene switcher and the API context talking to
// a local game server on loopback.
class HudServer : public ::testing::Test {
protected:
    HudServer() {
        GlobalData::Get().AssetbundleVersion = 0;
        App::Binder::SetServerTime(serverTime);
        AppPlayerView::MenuSystem::RegisterTemplates();
        AppPlayerView::DialogTemplates::RegisterAll();
        AppPlayerView::RegisterStandInTemplates();
        AppPlayerView::Binder::SetEventBus(menuBus);
        App::Binder::SetSoundSystem(sound);
        App::Binder::SetSceneSystem(scenes);
        menus = engine::GameObject::Create("MenuSystem")->AddComponent<AppPlayerView::MenuSystem>();
        modal = engine::GameObject::Create("ModalMenuSystem")->AddComponent<AppPlayerView::ModalMenuSystem>();
        AppPlayerView::Binder::SetMenuSystem(menus);
        AppPlayerView::Binder::SetModalMenuSystem(modal);

        api = engine::GameObject::Create("ApiContext")->AddComponent<Api::ApiContext>();
        api->StartRoutine(api->initialize(false));
        world.Frames(2);
        connector = dynamic_cast<Api::APIConnector*>(Api::Binder::ApiConnector());
    }
    ~HudServer() override {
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
            world.engine.Step(0.001);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
    void SettleMenus() {
        for (int i = 0; i < 60 && (menus->InTransition() || modal->InTransition()); ++i) world.Frames(1);
        world.Frames(2);
    }
    // The hero on the floor with the HUD usable.
    void Play(int floor) {
        world.dungeon->SetFloor(floor);
        hero = world.SpawnWithView({0, 0, 0}, hud_test::kHeroKey, true);
        world.StartFloor();
        world.EnterAction();
        ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::MAIN);
    }
    // The account is in a run of dungeon 1 on the server's side.
    void ServerRunInProgress() {
        server->WithAccount([](game_server::GameAccount& account) {
            account.Tables["ChallengeDungeon"] =
                boost::json::object{{"DungeonId", 1}, {"IsChallenge", 1}, {"Floor", 1}};
        });
    }
    boost::json::object ChallengeRow() {
        boost::json::object row;
        server->WithAccount([&](game_server::GameAccount& account) {
            if (auto* obj = account.Tables["ChallengeDungeon"].if_object()) row = *obj;
        });
        return row;
    }

    hud_test::HudWorld world;
    game_server::LocalGameServer server;
    PlayerView::DungeonHud* hud = world.hud();
    hud_test::HudWorld::Spawned hero;
    std::shared_ptr<App::ServerTime> serverTime = std::make_shared<App::ServerTime>();
    std::shared_ptr<AppPlayerView::EventBus> menuBus = std::make_shared<AppPlayerView::EventBus>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<App::RecordingSceneSystem> scenes = std::make_shared<App::RecordingSceneSystem>();
    AppPlayerView::MenuSystem* menus = nullptr;
    AppPlayerView::ModalMenuSystem* modal = nullptr;
    Api::ApiContext* api = nullptr;
    Api::APIConnector* connector = nullptr;
};

TEST_F(HudServer, RetiringAfterTheConfirmationSendsTheFloorDropsTheSavedRunAndGoesHome) {
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(connector, nullptr);
    ServerRunInProgress();
    Play(2);
    GameLogic::IDungeonInterruptSystem* store = GameLogic::Binder::DungeonInterruptSystem();
    ASSERT_NE(store, nullptr);
    store->SaveDungeonInterruptData();
    ASSERT_TRUE(store->ExistDungeonInterruptData());

    // With the tools menu open the press opens no dialog: the overlay over the HUD takes it and
    // returns to MAIN.
    world.Click(hud->_footerMenu->SwitchButton.Get());
    ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::TOOLS);
    world.Click(hud->RetireButton.Get());
    SettleMenus();
    EXPECT_FALSE(menus->IsActive<AppPlayerView::ConfirmMenu>());
    ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::MAIN);

    world.Click(hud->RetireButton.Get());
    SettleMenus();
    auto* dialog = dynamic_cast<AppPlayerView::ConfirmMenu*>(menus->GetMenu(typeid(AppPlayerView::ConfirmMenu)));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->TitleText()->text(), "帰還確認");
    EXPECT_EQ(dialog->MessageText()->text(), "ホームへ帰還しますか？");
    // Nothing is sent before the player says yes.
    EXPECT_TRUE(server->Requests().empty());

    world.Click(dialog->OkayButton());
    ASSERT_TRUE(StepUntil([&] { return !scenes->requests.empty(); }));

    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "Dungeon/BackHome");
    ASSERT_NE(requests[0].Field("LastFloor"), nullptr);
    EXPECT_EQ(*requests[0].Field("LastFloor"), "2");
    const boost::json::object row = ChallengeRow();
    EXPECT_EQ(row.at("IsChallenge").to_number<int64_t>(), 0);
    EXPECT_EQ(row.at("Floor").to_number<int64_t>(), 2);
    EXPECT_FALSE(store->ExistDungeonInterruptData());
    EXPECT_EQ(scenes->requests, (std::vector<App::Scene>{App::Scene::Home}));
}

// A retire the server refuses: the error dialog says so, and closing it leaves the player in
// the run with the unfinished-run record kept and no scene switch; the button works again.
TEST_F(HudServer, ARefusedRetireShowsTheErrorAndKeepsTheRun) {
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(connector, nullptr);
    App::EventMapBinder::Execute();
    ServerRunInProgress();
    Play(2);
    GameLogic::IDungeonInterruptSystem* store = GameLogic::Binder::DungeonInterruptSystem();
    ASSERT_NE(store, nullptr);
    store->SaveDungeonInterruptData();
    server->AddFault(
        {.kind = game_server::FaultKind::ErrorCode, .path = "Dungeon/BackHome", .code = 100999, .message = "refused"});

    world.Click(hud->RetireButton.Get());
    SettleMenus();
    auto* confirm = menus->GetMenu<AppPlayerView::ConfirmMenu>();
    ASSERT_NE(confirm, nullptr);
    world.Click(confirm->OkayButton());
    auto error = [&] { return modal->GetModalMenu<AppPlayerView::CommonMessageMenu>(); };
    ASSERT_TRUE(StepUntil([&] { return error() && error()->IsActive() && !modal->InTransition(); }));
    EXPECT_NE(error()->MessageText()->text().find("100999"), std::string::npos);
    EXPECT_EQ(server->Requests().size(), 1u);

    world.Click(error()->CloseButton());
    ASSERT_TRUE(StepUntil([&] { return !error()->IsActive() && !modal->InTransition(); }));
    SettleMenus();
    EXPECT_TRUE(scenes->requests.empty());
    EXPECT_TRUE(store->ExistDungeonInterruptData());
    EXPECT_EQ(ChallengeRow().at("IsChallenge").to_number<int64_t>(), 1);
    EXPECT_EQ(hud->Fsm()->Current(), DungeonHudState::MAIN);

    // Pressed again, the question comes back and this time the way home goes through.
    world.Click(hud->RetireButton.Get());
    SettleMenus();
    ASSERT_TRUE(confirm->IsActive());
    world.Click(confirm->OkayButton());
    ASSERT_TRUE(StepUntil([&] { return !scenes->requests.empty(); }));
    EXPECT_FALSE(store->ExistDungeonInterruptData());
}

// The question warns in red that unopened chests are discarded, only when some wait; saying
// no sends nothing and stays in the run.
TEST_F(HudServer, TheRetireQuestionWarnsOfUnopenedChestsAndNoKeepsTheRun) {
    ASSERT_NE(hud, nullptr);
    Play(2);
    const std::string question = "ホームへ帰還しますか？";
    for (int chests : {0, 1}) {
        SCOPED_TRACE(std::to_string(chests) + " chests");
        if (chests)
            world.dungeon->VisualBossReward().EnqueueReward(std::make_shared<GameLogic::VisualBossRewardData>());
        world.Click(hud->RetireButton.Get());
        SettleMenus();
        auto* dialog = menus->GetMenu<AppPlayerView::ConfirmMenu>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->IsActive());
        EXPECT_EQ(dialog->MessageText()->text(),
                  chests ? question + "\n<color=#ff0000>※開封されてない宝箱は破棄されます</color>" : question);
        world.Click(dialog->CancelButton());
        SettleMenus();
        EXPECT_FALSE(dialog->IsActive());
    }
    StepUntil([&] { return connector->ConnectList().empty(); }, 200);
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_TRUE(scenes->requests.empty());
    EXPECT_EQ(hud->Fsm()->Current(), DungeonHudState::MAIN);
}

// The floor ribbon shows the boss button once a boss floor's kill goal is met; pressing it
// summons the boss and enters the boss start, and the button goes away.
TEST_F(HudServer, TheBossButtonOfAMetGoalStartsTheBossFight) {
    ASSERT_NE(hud, nullptr);
    auto resources = [] {
        LogCapture quiet; // a catalogue built without a run says so
        return std::make_shared<GameLogic::CharacterResources>();
    }();
    GameLogic::Binder::SetCharacterResources(resources);
    world.dungeon->SetFloor(3);
    world.dungeon->RefreshLoop(); // the floor band names the boss
    const std::string bossId = world.dungeon->GetBossId();
    ASSERT_FALSE(bossId.empty());
    resources->addResource(bossId, std::make_shared<GameLogic::Character>());
    world.player->setMinionsKilledSinceLastRoomCompletion(1000);
    Play(3);
    engine::GameObject* button = hud->BossChallengeButton->gameObject();
    ASSERT_TRUE(button->activeInHierarchy());

    world.Click(hud->BossChallengeButton.Get());
    world.Frames(2);
    EXPECT_TRUE(world.room->MainBossSummoned());
    EXPECT_EQ(world.dungeon->CurrentGameplayState(), GameLogic::GameplayState::BOSS_START);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_NE(std::find(sound->played.begin(), sound->played.end(), AppPlayerView::ISoundResource::SE::No_5_Encounter),
              sound->played.end());

    // With the boss summoned, retiring is refused without a dialog or a request.
    ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::MAIN);
    world.Click(hud->RetireButton.Get());
    SettleMenus();
    EXPECT_FALSE(menus->IsActive<AppPlayerView::ConfirmMenu>());
    EXPECT_TRUE(server->Requests().empty());
    GameLogic::Binder::SetCharacterResources(nullptr);
}

// The receive screen as the chest box meets it: it records the queues it is opened on.
class RecordingReceiveScreen final : public AppPlayerView::IReceiveEquipmentMenu {
public:
    void Transition(AppPlayerView::IEquipmentRewards& rewards) override { openedWith.push_back(rewards.Count()); }
    std::vector<int> openedWith;
};

// A stocked chest shows on the chest box; a click on the box opens the receive screen on the
// run's queue, but not while a HUD menu is open.
TEST_F(HudServer, TheChestBoxOpensTheReceiveScreenOnTheStockedChests) {
    ASSERT_NE(hud, nullptr);
    auto screen = std::make_shared<RecordingReceiveScreen>();
    AppPlayerView::Binder::SetReceiveEquipmentMenu(screen);
    Play(2);
    auto reward = std::make_shared<GameLogic::VisualBossRewardData>();
    reward->EquipmentActionData.DropType = GameLogic::DungeonDropType::BackgroundReward; // refreshed at once
    world.dungeon->VisualBossReward().AddReward(reward);
    ASSERT_TRUE(hud->ChestBox->_SceneObject->activeSelf());
    EXPECT_EQ(hud->ChestBox->_AmountText->text(), "1");

    world.Click(hud->_footerMenu->SwitchButton.Get());
    ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::TOOLS);
    world.Click(hud->ChestBox->Button());
    EXPECT_TRUE(screen->openedWith.empty());
    // The overlay behind the menu may have taken the press and closed the menu already.
    if (hud->Fsm()->Current() == DungeonHudState::TOOLS) world.Click(hud->_footerMenu->SwitchButton.Get());
    ASSERT_EQ(hud->Fsm()->Current(), DungeonHudState::MAIN);

    world.Click(hud->ChestBox->Button());
    EXPECT_EQ(screen->openedWith, (std::vector<int>{1}));
}

} // namespace
