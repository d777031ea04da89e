/*
 * Builds the home screen and carries a dungeon challenge from button press to scene switch. The
 * reply's dungeons become buttons with a loadout row under them; a press sends the challenge
 * command, and its answer returns over the event bus. The pending dungeon id is the shared state:
 * while it is not 0, further challenges and loadout changes are ignored. Awake must have built the
 * screen before a list can be shown.
 */
#include "app/scenes/home/HomeHudController.h"

#include "app/context/Binder.h"
#include "app/context/ISceneSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/UserData.h"
#include "gamedata/user/UserMyset.h"
#include "engine/ui/graphics/Image.h"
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
// Its address, paired with the controller's, keys the challenge subscription; the value is not
// used.
const char kChallengeKey = 0;
constexpr engine::Vector2 BUTTON_SIZE{520, 110};
// Offsets from the top centre of the screen, so lower rows have smaller values.
constexpr float FIRST_BUTTON_Y = -320;
constexpr float BUTTON_STEP = 140;
// Dark enough for the buttons' white labels.
constexpr engine::Color DUNGEON_COLOUR{0.22f, 0.44f, 0.42f, 1};
constexpr engine::Vector2 MYSET_BUTTON_SIZE{150, 90};
constexpr float MYSET_BUTTON_STEP = 170;
constexpr engine::Color MYSET_COLOUR{0.36f, 0.46f, 0.70f, 1};
constexpr engine::Color CHOSEN_MYSET_COLOUR{0.86f, 0.56f, 0.16f, 1};
} // namespace

void HomeHudController::Awake() {
    engine::GameObject* screen = Kit::ScreenRoot("HomeScreen", transform());
    Kit::Fill(Kit::Stretched("Background", screen), {0.86f, 0.88f, 0.92f, 1});
    Kit::Label(Kit::Placed("Title", screen, {0.5f, 1}, {0, -120}, {640, 100}), "ホーム", 56);
    m_status = Kit::Label(Kit::Placed("Status", screen, {0.5f, 0}, {0, 120}, {680, 80}), "", 32);
    m_screen = Kit::Finish(screen);
}

// The handler captures this controller, so it must leave the bus before the object goes. Without a
// challenge sent there was no subscription to remove.
void HomeHudController::OnDestroy() {
    if (!m_subscribed) return;
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus())
        bus->UnsubscribeChallengeDungeon(GameLogic::Events::ChallengeDungeon::Keyed(this, &kChallengeKey, nullptr));
    m_subscribed = false;
}

void HomeHudController::InitializeDungeonSelect(const std::shared_ptr<Api::DungeonApiResponse>& response) {
    engine::GameObject* screen = m_screen.Get();
    if (!screen) return;
    // Buttons of an earlier list are destroyed first, so a second call replaces the list instead
    // of adding to it. The references are weak, and a button already gone is skipped.
    for (DungeonButton& old : m_buttons)
        if (engine::Button* button = old.Button.Get()) engine::GameObject::Destroy(button->gameObject());
    m_buttons.clear();
    for (MysetButton& old : m_mysetButtons)
        if (engine::Button* button = old.Button.Get()) engine::GameObject::Destroy(button->gameObject());
    m_mysetButtons.clear();

    std::vector<GameLogic::Dungeon::Data> rows;
    if (response && response->Data && response->Data->Dungeon)
        for (const auto& row : *response->Data->Dungeon)
            if (row) rows.push_back(*row);
    // Also reached when the reply is null or holds only null rows.
    if (rows.empty())
        if (const GameLogic::Master* master = GameLogic::Binder::Master())
            if (const auto* table = master->GetTable<GameLogic::Dungeon>())
                for (const auto& row : table->GetList())
                    if (row) rows.push_back(*row);
    if (rows.empty()) engine::Log::Warning("HomeHudController: the reply names no dungeon");

    float y = FIRST_BUTTON_Y;
    for (const GameLogic::Dungeon::Data& row : rows) {
        // The row's own Id stands in when DungeonId is 0.
        const int32_t dungeonId = row.DungeonId != 0 ? row.DungeonId : row.Id;
        engine::Button* button = Kit::LabelledButton(
            "Dungeon" + std::to_string(dungeonId), screen, {0.5f, 1}, {0, y}, BUTTON_SIZE,
            row.Name.empty() ? "ダンジョン " + std::to_string(dungeonId) : row.Name, DUNGEON_COLOUR);
        button->onClick().AddListener([this, dungeonId] { Challenge(dungeonId); }, this);
        m_buttons.push_back({dungeonId, row.Name, engine::Ref<engine::Button>(button)});
        y -= BUTTON_STEP;
    }
    // The loop leaves y one step below the last button, and half a step more sets the loadouts
    // apart. Three dungeons sit at -320, -460 and -600, y ends at -740, and the row goes to -810.
    BuildMysetRow(y - BUTTON_STEP / 2);
}

void HomeHudController::BuildMysetRow(float top) {
    const GameLogic::UserData* user = GameLogic::Binder::UserData();
    if (!user || !user->UserMysets) return;
    std::vector<int32_t> ids;
    for (const auto& row : user->UserMysets->GetList())
        if (row) ids.push_back(row->MysetId);
    // Also keeps the unsigned size() - 1 below from wrapping around.
    if (ids.empty()) return;
    // Centres the row: three loadouts give -170 * 2 / 2 = -170, so the buttons stand at -170, 0
    // and 170; a single one stands at 0.
    const float left = -MYSET_BUTTON_STEP * static_cast<float>(ids.size() - 1) / 2;
    for (size_t i = 0; i < ids.size(); ++i) {
        const int32_t mysetId = ids[i];
        engine::Button* button = Kit::LabelledButton(
            "Myset" + std::to_string(mysetId), m_screen.Get(), {0.5f, 1},
            {left + MYSET_BUTTON_STEP * static_cast<float>(i), top}, MYSET_BUTTON_SIZE,
            "セット" + std::to_string(mysetId), MYSET_COLOUR);
        button->onClick().AddListener([this, mysetId] { ChooseMyset(mysetId); }, this);
        m_mysetButtons.push_back({mysetId, engine::Ref<engine::Button>(button)});
    }
}

void HomeHudController::ChooseMyset(int32_t mysetId) {
    // The loadout went out with the command, so the highlight must not move until the answer is
    // in.
    if (IsChallenging()) return;
    m_chosenMysetId = mysetId;
    // Repaints the whole row, which also clears the previous choice.
    for (const MysetButton& entry : m_mysetButtons)
        if (engine::Button* button = entry.Button.Get())
            if (auto* image = button->gameObject()->GetComponent<engine::Image>())
                image->SetColor(entry.MysetId == mysetId ? CHOSEN_MYSET_COLOUR : MYSET_COLOUR);
}

// Null for an unknown id and for a button that has been destroyed.
engine::Button* HomeHudController::MysetButtonFor(int32_t mysetId) const {
    for (const MysetButton& entry : m_mysetButtons)
        if (entry.MysetId == mysetId) return entry.Button.Get();
    return nullptr;
}

engine::Button* HomeHudController::ButtonFor(int32_t dungeonId) const {
    for (const DungeonButton& entry : m_buttons)
        if (entry.DungeonId == dungeonId) return entry.Button.Get();
    return nullptr;
}

// Sends one challenge at a time; the outcome arrives in OnChallengeDungeon.
void HomeHudController::Challenge(int32_t dungeonId) {
    if (IsChallenging()) return;
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
    if (!bus || !processor) {
        engine::Log::Error("HomeHudController: no command processor for the challenge");
        return;
    }
    // Subscribed once, on the first challenge, and kept for later tries; the flag prevents a
    // second subscription and tells OnDestroy to remove this one.
    if (!m_subscribed) {
        bus->SubscribeChallengeDungeon(GameLogic::Events::ChallengeDungeon::Keyed(
            this, &kChallengeKey, [this](int errorCode) { OnChallengeDungeon(errorCode); }));
        m_subscribed = true;
    }
    // Set before the command is executed, because OnChallengeDungeon ignores an answer while no
    // challenge is pending.
    m_challengingDungeonId = dungeonId;
    if (engine::Text* status = m_status.Get()) status->SetText("挑戦中…");
    // With no loadout chosen the id is 0, and the command is made without one.
    processor->execute(m_chosenMysetId > 0
                           ? std::make_shared<GameLogic::CmdChallengeDungeon>(dungeonId, m_chosenMysetId)
                           : std::make_shared<GameLogic::CmdChallengeDungeon>(dungeonId),
                       0);
}

void HomeHudController::OnChallengeDungeon(int errorCode) {
    // The event may also be raised for a challenge this screen did not send, such as one from the
    // battle scene's entry; that one must not switch scenes here.
    if (!IsChallenging()) return;
    // Cleared for success and failure alike, so after an error the buttons work again.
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
