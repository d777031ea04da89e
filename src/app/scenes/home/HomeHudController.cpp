#include "app/scenes/home/HomeHudController.h"

#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/run/CmdChallengeDungeon.h"
#include "gameplay/events/IEventBus.h"
#include "server/api/dungeon/DungeonApiResponse.h"
#include "ui/menus/MenuTemplateKit.h"

namespace App {

namespace {
using Kit = AppPlayerView::MenuTemplateKit;
const char kChallengeKey = 0;
constexpr engine::Vector2 BUTTON_SIZE{520, 110};
constexpr float FIRST_BUTTON_Y = -320;
constexpr float BUTTON_STEP = 140;
} // namespace

void HomeHudController::Awake() {
    engine::GameObject* screen = Kit::ScreenRoot("HomeScreen", transform());
    Kit::Fill(Kit::Stretched("Background", screen), {0.86f, 0.88f, 0.92f, 1});
    Kit::Label(Kit::Placed("Title", screen, {0.5f, 1}, {0, -120}, {640, 100}), "ホーム", 56);
    m_status = Kit::Label(Kit::Placed("Status", screen, {0.5f, 0}, {0, 120}, {680, 80}), "", 32);
    m_screen = Kit::Finish(screen);
}

void HomeHudController::OnDestroy() {
    if (!m_subscribed) return;
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus())
        bus->UnsubscribeChallengeDungeon(GameLogic::Events::ChallengeDungeon::Keyed(this, &kChallengeKey, nullptr));
    m_subscribed = false;
}

void HomeHudController::InitializeDungeonSelect(const std::shared_ptr<Api::DungeonApiResponse>& response) {
    engine::GameObject* screen = m_screen.Get();
    if (!screen) return;
    for (DungeonButton& old : m_buttons)
        if (engine::Button* button = old.Button.Get()) engine::GameObject::Destroy(button->gameObject());
    m_buttons.clear();

    std::vector<GameLogic::Dungeon::Data> rows;
    if (response && response->Data && response->Data->Dungeon)
        for (const auto& row : *response->Data->Dungeon)
            if (row) rows.push_back(*row);
    if (rows.empty())
        if (const GameLogic::Master* master = GameLogic::Binder::Master())
            if (const auto* table = master->GetTable<GameLogic::Dungeon>())
                for (const auto& row : table->GetList())
                    if (row) rows.push_back(*row);
    if (rows.empty()) engine::Log::Warning("HomeHudController: the reply names no dungeon");

    float y = FIRST_BUTTON_Y;
    for (const GameLogic::Dungeon::Data& row : rows) {
        const int32_t dungeonId = row.DungeonId != 0 ? row.DungeonId : row.Id;
        engine::Button* button = Kit::LabelledButton(
            "Dungeon" + std::to_string(dungeonId), screen, {0.5f, 1}, {0, y}, BUTTON_SIZE,
            row.Name.empty() ? "ダンジョン " + std::to_string(dungeonId) : row.Name, {0.98f, 0.96f, 0.90f, 1});
        button->onClick().AddListener([this, dungeonId] { Challenge(dungeonId); }, this);
        m_buttons.push_back({dungeonId, row.Name, engine::Ref<engine::Button>(button)});
        y -= BUTTON_STEP;
    }
}

engine::Button* HomeHudController::ButtonFor(int32_t dungeonId) const {
    for (const DungeonButton& entry : m_buttons)
        if (entry.DungeonId == dungeonId) return entry.Button.Get();
    return nullptr;
}

void HomeHudController::Challenge(int32_t dungeonId) {
    if (IsChallenging()) return;
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
    if (!bus || !processor) {
        engine::Log::Error("HomeHudController: no command processor for the challenge");
        return;
    }
    if (!m_subscribed) {
        bus->SubscribeChallengeDungeon(GameLogic::Events::ChallengeDungeon::Keyed(
            this, &kChallengeKey, [this](int errorCode) { OnChallengeDungeon(errorCode); }));
        m_subscribed = true;
    }
    m_challengingDungeonId = dungeonId;
    if (engine::Text* status = m_status.Get()) status->SetText("挑戦中…");
    processor->execute(std::make_shared<GameLogic::CmdChallengeDungeon>(dungeonId), 0);
}

void HomeHudController::OnChallengeDungeon(int errorCode) {
    if (!IsChallenging()) return;
    m_challengingDungeonId = 0;
    if (errorCode != 0) {
        // The error dialogs have told the player; the list stays for another try.
        if (engine::Text* status = m_status.Get())
            status->SetText("挑戦できませんでした (" + std::to_string(errorCode) + ")");
        return;
    }
    if (ISceneSystem* scenes = Binder::SceneSystem()) scenes->LoadScene(Scene::Battle, {});
}

} // namespace App
