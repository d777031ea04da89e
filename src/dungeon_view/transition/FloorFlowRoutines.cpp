// The routines that carry a run from floor to floor and through the hero's death.
#include <algorithm>
#include <memory>
#include <vector>

#include "app/config/ConfigGameplay.h"
#include "app/config/ConfigMeta.h"
#include "app/context/Binder.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/menus/HudPanels.h"
#include "dungeon_view/hud/screens/HudPlaceholderScreens.h"
#include "dungeon_view/hud/screens/HudScreenDirectory.h"
#include "dungeon_view/transition/TransitionSystem.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/media/MediaAssets.h"
#include "foundation/collections/ListPool.h"
#include "gamedata/master/GameString.h"
#include "gamedata/master/dungeon/Dungeon.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/IActionHistorySystem.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/characters/CmdReviveCharacter.h"
#include "gameplay/commands/combat/CmdPushCharacter.h"
#include "gameplay/commands/run/CmdDungeonRestart.h"
#include "gameplay/commands/run/CmdStartGameplay.h"
#include "gameplay/commands/run/CmdStartSuperFrenzy.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IDeathSystem.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/systems/ISkillSystem.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/Player.h"
#include "ui/Binder.h"
#include "ui/IAdsSystem.h"
#include "ui/IDungeonTransitionController.h"
#include "ui/IMenuSystem.h"
#include "ui/ISoundSystem.h"
#include "ui/menus/dialogs/CommonMessageMenu.h"
#include "ui/standins/StandIns.h"

namespace PlayerView {

using GameLogic::GameplayState;

namespace {

constexpr float BOSS_FIELD_OF_VIEW_SECONDS = 1.0f;
constexpr float DEATH_FIELD_OF_VIEW_SECONDS = 2.0f;
constexpr double OVERLAY_POLL_SECONDS = 0.1;

AppPlayerView::IDungeonAdsController* AdsController() {
    AppPlayerView::IAdsSystem* ads = App::Binder::AdsSystem();
    return ads ? ads->DungeonAdsController() : nullptr;
}

// Plays the hero's voice line by the id in the character's parameters. With any link of the chain
// missing, from sound system to parameters, it stays silent without an error.
void PlayVoice(AppPlayerView::ISoundResource::VoiceCondition condition, const GameLogic::ICharacterInstance* hero) {
    AppPlayerView::ISoundSystem* sound = App::Binder::SoundSystem();
    AppPlayerView::IVoiceController* voices = sound ? sound->VoiceController() : nullptr;
    const GameLogic::Character* character = hero ? hero->Character() : nullptr;
    if (voices && character && character->Parameter)
        voices->PlayVoiceByUnitId(condition, character->Parameter->GetId(), true);
}

void PlaySe(AppPlayerView::ISoundResource::SE se) {
    AppPlayerView::ISoundSystem* sound = App::Binder::SoundSystem();
    if (AppPlayerView::ISeController* effects = sound ? sound->SeController() : nullptr) effects->PlaySe(se, false);
}

// The overlay's callback clears the flag when the overlay leaves SHOW. The HUD keeps the
// callback after the routine has ended, so the flag is shared, never a routine's local.
std::function<void(MenuState)> ClearOnShowLeft(const std::shared_ptr<bool>& waiting) {
    // The callback receives the state being left; leaving a state other than SHOW keeps the caller
    // waiting.
    return [waiting](MenuState left) {
        if (left == MenuState::SHOW) *waiting = false;
    };
}

// Shows the floor transition overlay; the flag to wait on. A HUD without the overlay's canvas
// has nothing to wait for.
std::shared_ptr<bool> ShowTransitionOverlay(DungeonHud* hud) {
    // The flag starts true only if there is an overlay that can clear it. On the error path it is
    // returned as false, so the caller's polling loop ends before its first wait.
    auto waiting = std::make_shared<bool>(hud && hud->TransitionAnimation());
    if (!*waiting) {
        engine::Log::Error("TransitionSystem: the HUD has no transition overlay to wait for");
        return waiting;
    }
    hud->AnimateTransition(true, ClearOnShowLeft(waiting));
    return waiting;
}

void HideTransitionOverlay(DungeonHud* hud) {
    if (hud) hud->AnimateTransition(false, nullptr);
}

} // namespace

// Starts the run at the right floor and then lets the screen transition finish. A run marked as
// interrupted resumes at its challenge floor, another starts at 1; max lifts a stored 0 to 1. The
// mark is cleared before the start, so it is used for one start only.
engine::Routine TransitionSystem::gameStartRoutine() {
    GameLogic::Player* player = PlayerOfRun();
    int startFloor = player && player->IsInterruptData() ? player->getChallengeFloor() : 1;
    if (player) player->SetIsInterruptData(false);
    startFloor = std::max(startFloor, 1);
    {
        const engine::RoutineHandle command = Run(std::make_shared<GameLogic::CmdStartGameplay>(startFloor, false));
        co_await command;
    }
    FreeSlot();
    // startCeremony1Routine waits for this transition to complete, and it can take the slot that
    // has just been freed.
    if (auto* transition = AppPlayerView::Binder::DungeonTransitionController()) transition->FinishTransition();
}

// Holds the first ceremony back until the room is prewarmed and the entry transition is over, then
// restarts the dungeon, shows the equipment notice if one is due, and moves on to step 2. A
// missing room view or controller counts as ready, so neither wait can block on an absent object.
engine::Routine TransitionSystem::startCeremony1Routine() {
    const engine::WaitUntil prewarmed{[] {
        RoomView* room = RoomView::Current();
        return !room || room->GameplayPrewarmingCompleted();
    }};
    co_await prewarmed;
    const engine::WaitUntil entered{[] {
        auto* transition = AppPlayerView::Binder::DungeonTransitionController();
        return !transition || transition->IsFinishTransitionComplete();
    }};
    co_await entered;
    {
        const engine::RoutineHandle command = Run(std::make_shared<GameLogic::CmdDungeonRestart>(true));
        co_await command;
    }
    if (m_isForceRemoveEquipped) {
        m_isForceRemoveEquipped = false;
        PlaySe(AppPlayerView::ISoundResource::SE::No_15_Error);
        // Shared with the menu's callback, which may outlive this routine's frame. Without a menu
        // system nobody would clear it, so that branch does it itself.
        auto waiting = std::make_shared<bool>(true);
        auto format = AppPlayerView::CommonMessageMenu::MakeMenuFormat(
            AppPlayerView::MenuSize::Minimum, "装備エラー",
            GameLogic::GameString::GetString(
                GameLogic::GameString::Key::UNAVAILABLE_EQUIP_DESCRIPTION_BY_BATTLE_EQUIPMENT),
            [waiting] { *waiting = false; }, AppPlayerView::TextAnchor::UpperLeft);
        if (AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem())
            menus->TransitionToMenuWhenReady<AppPlayerView::CommonMessageMenu>(std::move(format));
        else
            *waiting = false;
        const engine::WaitWhile closed{[waiting] { return *waiting; }};
        co_await closed;
    }
    const engine::WaitWhile menusClosed{[] {
        AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
        return menus && menus->IsShowMenu();
    }};
    co_await menusClosed;
    ChangeState(GameplayState::START_CEREMONY_STEP2);
    FreeSlot();
}

// Leads into play: a player marked for super frenzy gets the frenzy command, with a target floor
// derived from getLastFloor, and others go to ACTION. The mark is dropped afterwards, so the next
// ceremony takes the ACTION branch unless it is set again.
engine::Routine TransitionSystem::startCeremony2Routine() {
    co_await engine::NextFrame{};
    GameLogic::Player* player = PlayerOfRun();
    const App::ConfigMeta* meta = App::Binder::ConfigMeta();
    if (player && player->IsSuperFrenzy() && meta) {
        const int target = meta->GetRetirementBoostTargetFloor(player->getLastFloor());
        Run(std::make_shared<GameLogic::CmdStartSuperFrenzy>(1, target));
        player->SetIsSuperFrenzy(false);
    } else {
        ChangeState(GameplayState::ACTION);
    }
    FreeSlot();
}

// Closes a completed floor and queues the move to the next one. The boss steps depend on
// bossFloor, read before the lights are awaited, while the dungeon pointer is fetched anew after
// that wait.
engine::Routine TransitionSystem::roomCompletionRoutine() {
    {
        const engine::RoutineHandle command = ChangeState(GameplayState::END_CEREMONY);
        co_await command;
    }
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    const bool bossFloor = dungeon && dungeon->IsBossFloor();
    if (bossFloor) AnimateFieldOfView(BOSS_FIELD_OF_VIEW_SECONDS);
    // The lights come back on, on every floor.
    if (RoomCamera* camera = Camera()) {
        engine::Routine lightsOn = camera->dimLightsRoutine(false, 1.0f);
        co_await lightsOn;
    }
    dungeon = Dungeon();
    if (bossFloor && dungeon) {
        dungeon->SetBossCount(dungeon->BossCount() + 1);
        if (DungeonHud* hud = Hud()) hud->FlyToHudChest(dungeon->LastBossKillWorldPt(), 0.6f);
        // As long as the chest's 0.6 flight, so the floor change is queued when the chest has
        // landed.
        co_await engine::WaitSeconds{0.6};
    }
    // Queued before the slot is freed, so it runs after this routine and behind anything already
    // waiting.
    enqueueCriticalTransition(floorTransitionRoutine());
    FreeSlot();
}

// Takes the run to the player's challenge floor behind the overlay. The order matters: hero held,
// queued events delivered, characters killed, overlay up, deaths finished, old gameplay ended, new
// one started, overlay down. Ending gameplay earlier would pull the floor away from events and
// deaths still being worked off.
engine::Routine TransitionSystem::floorTransitionRoutine() {
    if (AppPlayerView::IDungeonAdsController* ads = AdsController()) ads->DisableAdsDrop();
    GameLogic::Player* player = PlayerOfRun();
    const int target = player ? player->getChallengeFloor() : 1;
    // The floor reported as cleared is the one before the target: a target of 8 reports 7.
    if (AppPlayerView::TutorialSystem* tutorial = AppPlayerView::Binder::TutorialSystem())
        if (const GameLogic::ActiveDungeon* dungeon = Dungeon(); dungeon && dungeon->DungeonData())
            tutorial->QuestAreaClear(dungeon->DungeonData()->DungeonId, target - 1);
    co_await engine::NextFrame{};
    if (GameLogic::ICharacterInstance* hero = Hero()) hero->SetExternallyControlled(true);
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    const engine::WaitWhile queuedEventsDelivered{[bus] { return bus && bus->ProcessingQueuedEvents(); }};
    co_await queuedEventsDelivered;
    KillAllNonPersistentCharacters(true);
    co_await engine::NextFrame{};

    engine::MediaAssets::UnloadUnusedAssets();
    const std::shared_ptr<bool> overlayShowing = ShowTransitionOverlay(Hud());
    PlaySe(AppPlayerView::ISoundResource::SE::No_6_AreaNext);
    while (*overlayShowing) co_await engine::WaitSeconds{OVERLAY_POLL_SECONDS};

    // The overlay can be done before the death system is; both must be over before gameplay ends.
    const engine::WaitUntil deadCharactersGone{[] {
        GameLogic::IDeathSystem* death = GameLogic::Binder::DeathSystem();
        return !death || death->allQueuedCharactersDestroyed();
    }};
    co_await deadCharactersGone;
    co_await engine::WaitSeconds{0.1};

    GameLogic::ActiveDungeon* dungeon = Dungeon();
    // A change is seamless when the target lies in the same loop as now. If GetLoopCount(target)
    // is 2 while LoopCount() is 1, it is not, and the action history request goes out before
    // gameplay ends.
    const bool seamless = dungeon && dungeon->LoopCount() == dungeon->GetLoopCount(target);
    if (!seamless)
        if (GameLogic::IActionHistorySystem* history = GameLogic::Binder::ActionHistorySystem())
            history->ApiRequest(false, nullptr);
    {
        const engine::RoutineHandle command = Run(EndGameplay(seamless));
        co_await command;
    }
    {
        const engine::RoutineHandle command = Run(std::make_shared<GameLogic::CmdStartGameplay>(target, seamless));
        co_await command;
    }
    co_await engine::NextFrame{};

    // The camera gets its hero before the overlay goes, so the first visible picture already
    // follows the right one.
    if (RoomCamera* camera = Camera()) camera->setActiveCameraModeTarget(Hero());
    HideTransitionOverlay(Hud());
    co_await engine::WaitSeconds{0.5};

    if (GameLogic::ICharacterInstance* hero = Hero()) hero->SetExternallyControlled(false);
    // Only the seamless change asks for the ceremony here; the full start command enters it by
    // itself, as noted in dungeonReloadRoutine.
    if (seamless) ChangeState(GameplayState::START_CEREMONY_STEP1);
    FreeSlot();
    if (HudPlaceholders::NoticeWebViewMenu::CanShowTodayNotice()) HudPlaceholders::NoticeWebViewMenu::OpenTodayNotice();
    // Pairs with DisableAdsDrop at the top, so ad drops stay off during the change.
    if (AppPlayerView::IDungeonAdsController* ads = AdsController()) ads->EnableAdsDrop();
}

// Builds the current floor again, for instance after a master data download. Unlike
// floorTransitionRoutine it never takes the seamless path, and it goes back to Floor(), or to 1
// without a dungeon.
engine::Routine TransitionSystem::dungeonReloadRoutine() {
    // The camera drops its target before characters are killed and gameplay ends; the new hero is
    // set once the floor stands again.
    if (RoomCamera* camera = Camera()) camera->setActiveCameraModeTarget(nullptr);
    KillAllNonPersistentCharacters(true);
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    const engine::WaitWhile queuedEventsDelivered{[bus] { return bus && bus->ProcessingQueuedEvents(); }};
    co_await queuedEventsDelivered;

    GameLogic::ActiveDungeon* dungeon = Dungeon();
    const int target = dungeon ? dungeon->Floor() : 1;
    const std::shared_ptr<bool> overlayShowing = ShowTransitionOverlay(Hud());
    while (*overlayShowing) co_await engine::WaitSeconds{OVERLAY_POLL_SECONDS};
    {
        const engine::RoutineHandle command = Run(EndGameplay(false));
        co_await command;
    }
    {
        const engine::RoutineHandle command = Run(std::make_shared<GameLogic::CmdStartGameplay>(target, false));
        co_await command;
    }

    // The run and its hero anew: the floor was made again.
    GameLogic::ICharacterInstance* hero = Hero();
    if (RoomCamera* camera = Camera()) {
        camera->setActiveCameraModeTarget(hero);
        // The camera is put straight at its offset from the hero: with the hero at x 10 and an
        // offset of x 2 it stands at x 12.
        if (engine::Transform* body = ViewLookup::BodyTm(hero))
            camera->Transform()->SetPosition(body->position() + camera->Offset);
    }
    if (GameLogic::Player* player = PlayerOfRun()) player->setMinionsKilledSinceLastRoomCompletion(0);
    HideTransitionOverlay(Hud());
    co_await engine::WaitSeconds{0.5};
    // The start command has entered the first ceremony already; this enters it a second time.
    ChangeState(GameplayState::START_CEREMONY_STEP1);
    FreeSlot();
}

// Plays the death and ends at the death menu, without reviving anybody: a revival arrives as a
// routine of its own through enqueueRevivePrimaryPlayerCharacter. REVIVAL queues nothing in
// OnGameplayStateChanged, so the state can be held while the player decides.
engine::Routine TransitionSystem::heroDeathRoutine() {
    PlayVoice(AppPlayerView::ISoundResource::VoiceCondition::Dead, Hero());
    ChangeState(GameplayState::REVIVAL);
    DungeonHud* hud = Hud();
    auto overlayShowing = std::make_shared<bool>(hud && hud->DeadMenu);
    if (*overlayShowing)
        hud->AnimateDead(true, ClearOnShowLeft(overlayShowing));
    else
        engine::Log::Error("TransitionSystem: the HUD has no dead overlay to wait for");
    AnimateFieldOfView(DEATH_FIELD_OF_VIEW_SECONDS);
    while (*overlayShowing) co_await engine::WaitSeconds{OVERLAY_POLL_SECONDS};
    co_await engine::WaitSeconds{1.0};
    if (DungeonHud* shown = Hud()) shown->AnimateDead(false, nullptr);
    co_await engine::WaitSeconds{0.5};

    GameLogic::ActiveDungeon* dungeon = Dungeon();
    const bool penalty = dungeon && dungeon->DungeonData() && dungeon->DungeonData()->IsPenalty;
    const char* menuName = penalty ? "NightmareDungeonDeadMenu" : "NormalDungeonDeadMenu";
    // The menu is the only way on after a death: it must open even when the player's own
    // screen is still in its transition.
    AppPlayerView::IMenuSystem* menus = AppPlayerView::Binder::MenuSystem();
    const std::optional<std::type_index> menu = HudScreenDirectory::Find(menuName);
    if (menus && menu)
        menus->TransitionToMenuWhenReady(*menu, std::any{});
    else
        engine::Log::Error(std::string("TransitionSystem: no death menu to open (") + menuName + ")");
    FreeSlot();
}

// Brings back the dead persistent characters and pushes nearby enemies away before play resumes.
// The revivals are awaited one after another, so the push starts only when the last of them is
// through. The HP share is passed unchanged to each revive command.
engine::Routine TransitionSystem::reviveRoutine(float normalizedHpGain) {
    PlayVoice(AppPlayerView::ISoundResource::VoiceCondition::Revive, Hero());
    if (GameLogic::ISkillSystem* skills = GameLogic::Binder::SkillSystem())
        skills->endSkillCooldownTimers(GameLogic::SkillType::NONE);

    // The list is taken before the first wait: reviving changes no membership of it.
    std::vector<std::shared_ptr<GameLogic::ICharacterInstance>> dead;
    if (GameLogic::GameState* state = GameLogic::Binder::GameState())
        for (const auto& character : state->PersistentCharacters)
            if (character && character->IsDead()) dead.push_back(character);
    // The vector holds shared pointers, so the raw pointer given to a command stays valid while
    // that command is awaited.
    for (const auto& character : dead) {
        const engine::RoutineHandle command =
            Run(std::make_shared<GameLogic::CmdReviveCharacter>(character.get(), normalizedHpGain));
        co_await command;
    }

    GameLogic::ActiveDungeon* dungeon = Dungeon();
    GameLogic::ICharacterInstance* hero = Hero();
    GameLogic::IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
    engine::Transform* heroBody = ViewLookup::BodyTm(hero);
    if (room && heroBody) {
        const engine::Vector3 at = heroBody->position();
        App::ListPool<GameLogic::ICharacterInstance*>::List near = App::ListPool<GameLogic::ICharacterInstance*>::Get();
        room->getEnemyCharactersWithinRadius(at, App::ConfigGameplay::REVIVE_PUSH_RADIUS, hero, *near);
        GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
        for (GameLogic::ICharacterInstance* enemy : *near) {
            engine::Transform* body = ViewLookup::BodyTm(enemy);
            if (!body || !processor) continue;
            // The direction is flattened before it is normalised, so height does not weaken the
            // push: an offset of (3, 2, 4) becomes (3, 0, 4), then (0.6, 0, 0.8), times the force.
            engine::Vector3 away = body->position() - at;
            away.y = 0;
            away = away.Normalized();
            processor->executeCharacterSpecific(
                enemy,
                std::make_shared<GameLogic::CmdPushCharacter>(enemy, away * App::ConfigGameplay::REVIVE_PUSH_FORCE), 0);
        }
        App::ListPool<GameLogic::ICharacterInstance*>::Return(near);
    }
    // The hero's death came in as a room completion too, see OnRoomCompleted, so the room's mark
    // is cleared before play goes on.
    if (room) room->SetCompletionTriggered(false);
    co_await engine::WaitRealSeconds{0.333};
    {
        const engine::RoutineHandle command = ChangeState(GameplayState::ACTION);
        co_await command;
    }
    FreeSlot();
}

} // namespace PlayerView
