/*
 * Puts the run's big moments in sequence, so that their routines do not start on top of each
 * other. Game events and the public enqueue methods append routines to one queue; Update starts
 * the front one when the slot is free, wrapped in Critical. A routine frees the slot itself when
 * the next may begin, and several end by changing the gameplay state, which comes back as an event
 * and queues the following routine. The helpers at the end look up the dungeon, hero, HUD and
 * camera afresh and may return null, so routines test what they get.
 */
#include "dungeon_view/transition/TransitionSystem.h"

#include <utility>

#include "app/context/Binder.h"
#include "app/context/IEventBus.h"
#include "dungeon_view/ViewLookup.h"
#include "dungeon_view/camera/RoomCamera.h"
#include "dungeon_view/hud/DungeonHud.h"
#include "dungeon_view/hud/context/PlayerViewContext.h"
#include "dungeon_view/hud/widgets/AnnouncementBanner.h"
#include "dungeon_view/views/RoomView.h"
#include "engine/Log.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/run/CmdEndGameplay.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IDeathSystem.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/systems/ISkillSystem.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/RunLookup.h"
#include "simulation/characters/Player.h"

namespace PlayerView {

using GameLogic::GameplayState;

namespace {
// Used for their addresses, not their values: together with this, each address names one
// subscription. They must stay separate objects, or two events would share a key.
const char kInitialized = 0, kStateChanged = 0, kRoomCompleted = 0, kSpawned = 0, kKilled = 0, kForceRemove = 0;

// Gives an empty name when the character, its data or its parameters are absent.
std::string NameOf(const GameLogic::ICharacterInstance* character) {
    const GameLogic::Character* c = character ? character->Character() : nullptr;
    return c && c->Parameter ? c->Parameter->GetName() : std::string();
}
} // namespace

bool TransitionSystem::InCriticalTransition() const { return m_criticalTransitionRoutine.HasValue(); }

void TransitionSystem::enqueueCriticalTransition(engine::Routine routine) {
    m_queuedCriticalTransitions.push_back(std::move(routine));
}

void TransitionSystem::enqueueRevivePrimaryPlayerCharacter(float normalizedHpGain) {
    enqueueCriticalTransition(reviveRoutine(normalizedHpGain));
}

void TransitionSystem::enqueueDungeonReload() { enqueueCriticalTransition(dungeonReloadRoutine()); }

void TransitionSystem::enqueueSuperFrenzyFloorTransition(engine::Vector3 targetWorldPt) {
    enqueueCriticalTransition(superFrenzyFloorTransitionRoutine(targetWorldPt));
}

void TransitionSystem::Update() {
    // A routine that failed or was stopped never freed its slot: free it, or the queue and the
    // boss button would stay blocked for the rest of the run.
    if (m_criticalTransitionRoutine.HasValue() && !m_criticalTransitionRoutine.IsRunning()) {
        engine::Log::Error("TransitionSystem: a critical transition ended without freeing its slot");
        m_criticalTransitionRoutine.Clear();
    }
    // One routine at most is started per call, in the order of queueing, and none while the slot
    // is held.
    if (m_queuedCriticalTransitions.empty() || m_criticalTransitionRoutine.HasValue()) return;
    engine::Routine next = std::move(m_queuedCriticalTransitions.front());
    m_queuedCriticalTransitions.pop_front();
    // A routine that ends in its first step leaves an empty handle: the slot stays free.
    m_criticalTransitionRoutine = StartRoutine(Critical(std::move(next), ++m_started));
}

// Frees the slot for a routine that ended without doing so, but only if no later one has started.
// Say routine 4 freed its slot early and Update started 5: when 4 ends, m_started is 5, so the
// slot of 5 is left alone.
engine::Routine TransitionSystem::Critical(engine::Routine routine, std::uint64_t number) {
    co_await routine;
    if (m_started == number) FreeSlot();
}

// ---- subscriptions and triggers ----

void TransitionSystem::OnEnable() { Subscribe(true); }
void TransitionSystem::OnDisable() { Subscribe(false); }

// Attaches or detaches all handlers. The m_subscribed check turns a repeated call with the same
// value into nothing, so no handler is attached twice.
void TransitionSystem::Subscribe(bool on) {
    using GameLogic::ICharacterInstance;
    using GameLogic::IRoom;
    if (on == m_subscribed) return;
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    App::IEventBus* appBus = App::Binder::EventBus();
    if (on) {
        if (appBus)
            m_masterDataSubscription =
                appBus->OnMasterDataDownloadEnd().Subscribe([this] { OnMasterDataDownloadEnd(); });
        if (bus) {
            bus->SubscribeGameStateInitialized(GameLogic::Events::GameStateInitialized::Keyed(
                this, &kInitialized, [this] { OnGameStateInitialized(); }));
            bus->SubscribeGameplayStateChanged(GameLogic::Events::GameplayStateChanged::Keyed(
                this, &kStateChanged,
                [this](GameplayState previous, GameplayState current) { OnGameplayStateChanged(previous, current); }));
            bus->SubscribeRoomCompleted(GameLogic::Events::RoomCompleted::Keyed(
                this, &kRoomCompleted, [this](IRoom* room) { OnRoomCompleted(room); }));
            bus->SubscribeCharacterSpawned(GameLogic::Events::CharacterSpawned::Keyed(
                this, &kSpawned, [this](ICharacterInstance* c) { OnCharacterSpawned(c); }));
            bus->SubscribeCharacterKilled(GameLogic::Events::CharacterKilled::Keyed(
                this, &kKilled,
                [this](ICharacterInstance* c, ICharacterInstance* killer) { OnCharacterKilled(c, killer); }));
            bus->SubscribeForceRemoveEquipped(GameLogic::Events::ForceRemoveEquipped::Keyed(
                this, &kForceRemove, [this](bool forceRemove) { OnForceRemoveEquipped(forceRemove); }));
        }
    } else {
        // Zero stands for no master data subscription, so only a real one is handed back; the
        // reset below prevents a second removal.
        if (appBus && m_masterDataSubscription) appBus->OnMasterDataDownloadEnd().Unsubscribe(m_masterDataSubscription);
        m_masterDataSubscription = 0;
        if (bus) {
            // Removal goes by the owner and key address given on subscribing; the callback is not
            // needed, hence null.
            bus->UnsubscribeGameStateInitialized(
                GameLogic::Events::GameStateInitialized::Keyed(this, &kInitialized, nullptr));
            bus->UnsubscribeGameplayStateChanged(
                GameLogic::Events::GameplayStateChanged::Keyed(this, &kStateChanged, nullptr));
            bus->UnsubscribeRoomCompleted(GameLogic::Events::RoomCompleted::Keyed(this, &kRoomCompleted, nullptr));
            bus->UnsubscribeCharacterSpawned(GameLogic::Events::CharacterSpawned::Keyed(this, &kSpawned, nullptr));
            bus->UnsubscribeCharacterKilled(GameLogic::Events::CharacterKilled::Keyed(this, &kKilled, nullptr));
            bus->UnsubscribeForceRemoveEquipped(
                GameLogic::Events::ForceRemoveEquipped::Keyed(this, &kForceRemove, nullptr));
        }
    }
    m_subscribed = on;
}

void TransitionSystem::OnGameStateInitialized() { enqueueCriticalTransition(gameStartRoutine()); }

// Turns a state change into the routine that plays that state. The routines themselves cause such
// changes, so a chain such as BOSS_START, BOSS_FIGHT, ACTION runs through here step by step;
// ACTION, WAITING and REVIVAL queue nothing, so a chain can rest there.
void TransitionSystem::OnGameplayStateChanged(GameplayState, GameplayState current) {
    switch (current) {
    case GameplayState::START_CEREMONY_STEP1: enqueueCriticalTransition(startCeremony1Routine()); break;
    case GameplayState::START_CEREMONY_STEP2: enqueueCriticalTransition(startCeremony2Routine()); break;
    case GameplayState::BOSS_START: enqueueCriticalTransition(bossStartRoutine()); break;
    case GameplayState::BOSS_FIGHT: enqueueCriticalTransition(bossFightRoutine()); break;
    case GameplayState::SUPER_FRENZY_START: enqueueCriticalTransition(superFrenzyStartRoutine()); break;
    case GameplayState::SUPER_FRENZY_END: enqueueCriticalTransition(superFrenzyEndRoutine()); break;
    default: break; // the routines may pass through the other states freely
    }
}

// Every end condition other than COMPLETION is taken as the hero's death.
void TransitionSystem::OnRoomCompleted(GameLogic::IRoom* room) {
    if (!room) return;
    if (room->EndCondition() == GameLogic::RoomEndCondition::COMPLETION)
        enqueueCriticalTransition(roomCompletionRoutine());
    else
        enqueueCriticalTransition(heroDeathRoutine());
}

// The name is read now, because the routine may start later, behind others in the queue. During
// super frenzy rare enemies are not announced.
void TransitionSystem::OnCharacterSpawned(GameLogic::ICharacterInstance* character) {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    if (character && character->IsRareEnemy() && dungeon && !dungeon->SuperFrenzy().Active)
        enqueueCriticalTransition(RareEnemySpottedRoutine(NameOf(character)));
}

// A rare enemy that goes without a killer counts as escaped, which costs the rewards in
// RareEnemyOverRoutine.
void TransitionSystem::OnCharacterKilled(GameLogic::ICharacterInstance* character,
                                         GameLogic::ICharacterInstance* killer) {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    if (character && character->IsRareEnemy() && dungeon && !dungeon->SuperFrenzy().Active)
        enqueueCriticalTransition(RareEnemyOverRoutine(character->PositionAtTimeOfDeath(), killer == nullptr));
}

// Only remembered here; the next startCeremony1Routine shows the message and clears it.
void TransitionSystem::OnForceRemoveEquipped(bool forceRemove) { m_isForceRemoveEquipped = forceRemove; }

void TransitionSystem::OnMasterDataDownloadEnd() { enqueueDungeonReload(); }

// ---- helpers ----

engine::RoutineHandle TransitionSystem::Run(std::shared_ptr<GameLogic::ICommand> command) {
    GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
    // Without a processor the command is dropped and the handle is empty; callers await it
    // untested.
    return processor ? processor->execute(std::move(command), 0) : engine::RoutineHandle{};
}

// The change is requested through the command processor. A caller that must act after the change
// awaits the handle; others go on at once.
engine::RoutineHandle TransitionSystem::ChangeState(GameplayState state) {
    return Run(std::make_shared<GameLogic::CmdChangeGameplayState>(state, 0.0f));
}

// The dungeon is read from the game state when this is called, so call it after the waits, not
// before them.
std::shared_ptr<GameLogic::ICommand> TransitionSystem::EndGameplay(bool seamless) {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    std::shared_ptr<GameLogic::IActiveDungeon> dungeon;
    if (state) dungeon = state->ActiveDungeon;
    return std::make_shared<GameLogic::CmdEndGameplay>(std::move(dungeon), seamless);
}

// Asks for a gain of the full maximum, such as 500 for a hero whose maximum is 500, so the missing
// part need not be worked out.
void TransitionSystem::EndCooldownsAndHealHero() {
    if (GameLogic::ISkillSystem* skills = GameLogic::Binder::SkillSystem())
        skills->endSkillCooldownTimers(GameLogic::SkillType::NONE);
    if (GameLogic::ICharacterInstance* hero = Hero())
        GameLogic::CmdGainHp::ExecuteStatic(hero, hero->CurrentHpMax(), true);
}

// The floor change and the reload ask for instant destruction; the frenzy routines do not.
void TransitionSystem::KillAllNonPersistentCharacters(bool instantDestruction) {
    if (GameLogic::IDeathSystem* death = GameLogic::Binder::DeathSystem())
        death->killAllNonPersistentCharacters(instantDestruction);
}

void TransitionSystem::ShowBanner(const std::string& line1, const std::string& line2) {
    DungeonHud* hud = Hud();
    if (AnnouncementBanner* banner = hud ? hud->AnnouncementBanner.Get() : nullptr)
        banner->show(line1, line2, true, 0, 1);
}

// The callers choose only the duration: 1 after a boss floor, 2 on a death.
void TransitionSystem::AnimateFieldOfView(float duration) {
    RoomCamera* camera = Camera();
    if (CameraFieldOfViewAnimator* fov = camera ? camera->FovAnimator() : nullptr) fov->animate(48, duration, 0);
}

// Asked several times a frame: the exact-type look-ups, not a cast each time.
GameLogic::ActiveDungeon* TransitionSystem::Dungeon() { return GameLogic::RunLookup::Dungeon(); }

GameLogic::Player* TransitionSystem::PlayerOfRun() { return GameLogic::RunLookup::CurrentPlayer(); }

// Looked up at each call rather than stored, since a new floor can bring a new hero.
GameLogic::ICharacterInstance* TransitionSystem::Hero() {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    return dungeon ? dungeon->PrimaryPlayerCharacter() : nullptr;
}

DungeonHud* TransitionSystem::Hud() {
    PlayerViewContext* context = PlayerViewContext::Current();
    return context ? context->DungeonHud() : nullptr;
}

RoomCamera* TransitionSystem::Camera() {
    RoomView* room = RoomView::Current();
    return room ? room->RoomCamera() : nullptr;
}

} // namespace PlayerView
