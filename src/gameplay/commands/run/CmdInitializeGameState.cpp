/*
 * Fills the game state in dependency order: the player, then the dungeon built from its master
 * rows, then the hero, its skills and the pause sources. Each step uses what the earlier ones
 * installed, and GameStateInitialized comes last so that its listeners find the whole state. A
 * missing dungeon row or factory stops the command before the event, with the player already
 * installed.
 */
#include "gameplay/commands/run/CmdInitializeGameState.h"

#include <functional>
#include <string>

#include "app/config/ConfigGameplay.h"
#include "app/context/Binder.h"
#include "engine/Log.h"
#include "gamedata/Master.h"
#include "gamedata/UserData.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/master/dungeon/DungeonStatus.h"
#include "gameplay/Binder.h"
#include "gameplay/GameLogicContext.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/systems/ITimePause.h"
#include "gameplay/systems/ITimeSystem.h"
#include "gameplay/commands/skills/CmdAssignActiveSkill.h"
#include "gameplay/commands/characters/CmdSpawnPlayerCharacter.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "ui/Binder.h"
#include "ui/IAdsSystem.h"

namespace GameLogic {

namespace {

// A pause source found through its locator at every query, so a menu layer that comes and goes
// never leaves the time system with a dangling source.
class LocatorTimePause final : public ITimePause {
public:
    explicit LocatorTimePause(bool (*isPause)()) : m_isPause(isPause) {}
    bool IsPause() const override { return m_isPause(); }

private:
    // A plain function pointer is enough because the lambdas below capture nothing; each looks its
    // system up afresh.
    bool (*m_isPause)();
};

// These four sources have static lifetime, because the time system is given their raw addresses. A
// layer that is absent counts as not pausing.
LocatorTimePause s_menuPause([] {
    const AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    return menus && menus->IsPause();
});
LocatorTimePause s_modalMenuPause([] {
    const AppPlayerView::IModalMenuSystem* menus = AppPlayerView::Binder::ModalMenuSystem();
    return menus && menus->IsPause();
});
LocatorTimePause s_connectingPause([] {
    const AppPlayerView::IConnectingViewSystem* connecting = AppPlayerView::Binder::ConnectingViewSystem();
    return connecting && connecting->IsPause();
});
// The controller is reached through the ads system, so either one missing means no pause.
LocatorTimePause s_adsPause([] {
    AppPlayerView::IAdsSystem* ads = App::Binder::AdsSystem();
    const AppPlayerView::IDungeonAdsController* controller = ads ? ads->DungeonAdsController() : nullptr;
    return controller && controller->IsPause();
});

// Issues one assign command for each equipped skill; without equipment, hero or processor the hero
// simply keeps no skills from here.
void SetupAssignedSkill(ICharacterInstance* hero) {
    const UserData* user = Binder::UserData();
    const auto equipment = user ? user->GetUserDungeonEquipment() : nullptr;
    ICommandProcessor* processor = Binder::CommandProcessor();
    if (!equipment || !hero || !processor) return;
    // Id 0 assigns nothing: the ids 12, 0, 7 give two commands, for 12 and then 7.
    for (const int32_t id : equipment->GetActiveSkillIDs())
        if (id != 0) processor->execute(std::make_shared<CmdAssignActiveSkill>(hero, id), 0);
}

} // namespace

engine::Routine CmdInitializeGameState::executeRoutine() {
    GameState* state = Binder::GameState();
    if (!state || !m_player) {
        engine::Log::Error("CmdInitializeGameState: no game state or no player");
        co_return;
    }
    state->Player = m_player;
    m_player->postDeserializeInitialization();

    const Master* master = Binder::Master();
    const auto* dungeons = master ? master->GetTable<Dungeon>() : nullptr;
    const auto* statuses = master ? master->GetTable<DungeonStatus>() : nullptr;
    std::shared_ptr<const DungeonDefs::Data> dungeonRow = dungeons ? dungeons->GetData(m_dungeonId) : nullptr;
    if (!dungeonRow) {
        engine::Log::Error("CmdInitializeGameState: no dungeon " + std::to_string(m_dungeonId) + " in the master data");
        co_return;
    }
    // Unlike the dungeon row, a missing status row is no error here: the factory is called with
    // null in its place.
    std::shared_ptr<const DungeonStatusDefs::Data> statusRow =
        statuses ? statuses->GetData(dungeonRow->DungeonStatusId) : nullptr;
    const std::shared_ptr<ILogicSystemFactory> factory = GameLogicContext::SystemFactory();
    std::shared_ptr<IActiveDungeon> dungeon = factory ? factory->CreateActiveDungeon(dungeonRow, statusRow) : nullptr;
    if (!dungeon) {
        engine::Log::Error("CmdInitializeGameState: nothing makes the run's dungeon");
        co_return;
    }
    state->ActiveDungeon = dungeon;
    // This setting is global, so each run overwrites the value left by the run before.
    App::ConfigGameplay::SPAWN_RARE_ENEMY_PROBABILITY = dungeonRow->RealRareEnemyProbability;

    // Must follow the assignment of ActiveDungeon, since a resumed run's data needs a dungeon to
    // go to.
    if (IDungeonInterruptSystem* store = Binder::DungeonInterruptSystem()) store->UpdateGameplayData();
    CmdSpawnPlayerCharacter::ExecuteStatic();
    m_player->SetIsSuperFrenzy(m_player->isPossibleSuperFrenzy());
    // Depends on the spawn above: without an active character no skill is assigned, and no error
    // is logged.
    SetupAssignedSkill(m_player->ActiveCharacter());

    if (ITimeSystem* time = Binder::TimeSystem()) {
        time->AddTimePause(&s_menuPause);
        time->AddTimePause(&s_modalMenuPause);
        time->AddTimePause(&s_connectingPause);
        time->AddTimePause(&s_adsPause);
    }
    if (IEventBus* bus = Binder::EventBus()) bus->GameStateInitialized();
}

} // namespace GameLogic
