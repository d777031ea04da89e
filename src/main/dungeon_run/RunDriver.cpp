/*
 * Plays a dungeon run without a screen by doing what the floor flow and the HUD would otherwise
 * do. Bus events and state changes are turned into transitions, coroutines held in m_queue, and
 * Update starts them one at a time, with m_critical as the handle of the running one. A transition
 * usually ends by changing the gameplay state or queuing a successor, which brings up the next
 * step on a later frame. Each routine clears m_critical on every way out. Floors are opened and
 * closed in the RunTally along the way, and once GoHomeRoutine has set m_goingHome, Enqueue takes
 * nothing more.
 */
#include "main/dungeon_run/RunDriver.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/config/ConfigMeta.h"
#include "app/context/Binder.h"
#include "dungeon_view/Binder.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/IActionHistorySystem.h"
#include "gameplay/systems/IDeathSystem.h"
#include "gameplay/systems/IDungeonInterruptSystem.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/systems/ISkillSystem.h"
#include "gameplay/commands/run/CmdChangeGameplayState.h"
#include "gameplay/commands/run/CmdDungeonRestart.h"
#include "gameplay/commands/run/CmdEndGameplay.h"
#include "gameplay/commands/run/CmdEndRareEnemyTrain.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/commands/run/CmdStartBossFight.h"
#include "gameplay/commands/run/CmdStartGameplay.h"
#include "gameplay/commands/run/CmdStartSuperFrenzy.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/systems/ILotterySystem.h"
#include "gameplay/events/IEventBus.h"
#include "main/dungeon_run/FloorTally.h"
#include "main/dungeon_run/RunTally.h"
#include "server/api/connector/AbstractApi.h"
#include "server/api/dungeon/DungeonBackHomeApi.h"
#include "server/api/dungeon/DungeonDeathApi.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/Player.h"
#include "simulation/RunLookup.h"
#include "simulation/rewards/VisualBossRewards.h"
#include "ui/Binder.h"
#include "ui/IDungeonTransitionController.h"

namespace Headless {

using GameLogic::GameplayState;

namespace {
// Only the addresses of these matter: with the driver's this pointer they form the key of a
// subscription. They must stay separate objects, one for each event, and their equal values play
// no part.
const char kInitialized = 0, kStateChanged = 0, kRoomCompleted = 0, kSpawned = 0, kKilled = 0;
} // namespace

// The tally is a plain pointer that the driver does not own, so it has to outlive the driver's use
// of it. It may be null, and so may the report callback; both are tested before use.
void RunDriver::Configure(Settings settings, RunTally* tally, FloorReport onFloor) {
    m_settings = settings;
    m_tally = tally;
    m_onFloor = std::move(onFloor);
}

void RunDriver::OnEnable() {
    using namespace GameLogic;
    IEventBus* bus = Binder::EventBus();
    // Without a bus nothing is subscribed, and no event will ever queue a transition.
    if (!bus) return;
    bus->SubscribeGameStateInitialized(
        Events::GameStateInitialized::Keyed(this, &kInitialized, [this] { OnGameStateInitialized(); }));
    bus->SubscribeGameplayStateChanged(Events::GameplayStateChanged::Keyed(
        this, &kStateChanged,
        [this](GameplayState previous, GameplayState current) { OnGameplayStateChanged(previous, current); }));
    bus->SubscribeRoomCompleted(
        Events::RoomCompleted::Keyed(this, &kRoomCompleted, [this](IRoom* room) { OnRoomCompleted(room); }));
    bus->SubscribeCharacterSpawned(
        Events::CharacterSpawned::Keyed(this, &kSpawned, [this](ICharacterInstance* c) { OnCharacterSpawned(c); }));
    // The killer is passed on because a null one is how OnCharacterKilled tells an escape from a
    // kill.
    bus->SubscribeCharacterKilled(Events::CharacterKilled::Keyed(
        this, &kKilled, [this](ICharacterInstance* c, ICharacterInstance* killer) { OnCharacterKilled(c, killer); }));
}

// Rebuilds the same keys as OnEnable with a null callback, since a lambda cannot be compared and
// the key alone has to name the subscription. An event added in OnEnable needs its line here too,
// or the bus keeps a callback holding this.
void RunDriver::OnDisable() {
    using namespace GameLogic;
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeGameStateInitialized(Events::GameStateInitialized::Keyed(this, &kInitialized, nullptr));
    bus->UnsubscribeGameplayStateChanged(Events::GameplayStateChanged::Keyed(this, &kStateChanged, nullptr));
    bus->UnsubscribeRoomCompleted(Events::RoomCompleted::Keyed(this, &kRoomCompleted, nullptr));
    bus->UnsubscribeCharacterSpawned(Events::CharacterSpawned::Keyed(this, &kSpawned, nullptr));
    bus->UnsubscribeCharacterKilled(Events::CharacterKilled::Keyed(this, &kKilled, nullptr));
}

void RunDriver::Update() {
    // At most one transition starts per frame, and only when none runs.
    if (!m_queue.empty() && !m_critical.IsRunning()) {
        // Taken out of the queue before it is started, because the routine may itself change
        // m_queue: GoHomeRoutine clears it, and others append to it.
        Transition next = std::move(m_queue.front());
        m_queue.pop_front();
        m_critical = StartRoutine(next());
    }
    // These three run after the queue step and each tests m_critical, so a transition that has
    // just started and is still waiting holds them back in the same frame.
    PressBossButtonWhenOffered();
    OpenStockedChests();
    GoHomeWhenTheFloorTakesTooLong();
}

// The HUD's chest box: every stocked reward the bag can take is opened as soon as it is there.
void RunDriver::OpenStockedChests() {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    if (!dungeon || m_critical.IsRunning()) return;
    GameLogic::VisualBossRewards& rewards = dungeon->VisualBossReward();
    // The count is read once, so the loop is bounded even if opening a reward changes it: with 3
    // receivable there are at most 3 dequeues, and a refused one ends the loop early.
    for (int receivable = rewards.ReceivableCount(); receivable > 0; --receivable)
        if (!rewards.DequeueReward()) break;
}

// Gives up on a floor that has run past its limit. The clock is read only between transitions, so
// a floor may overrun by the length of a running one. m_floorStartTime is not reset by a reload
// after a death, so the limit covers all attempts at the floor together.
void RunDriver::GoHomeWhenTheFloorTakesTooLong() {
    if (m_goingHome || m_critical.IsRunning() || !m_queue.empty() || !m_tally || !m_tally->Current()) return;
    if (engine::Time::time() - m_floorStartTime < m_settings.floorTimeLimitSeconds) return;
    // The floor is closed as not cleared before the way home is queued, so its report goes out
    // first. From the next frame the non-empty queue, then m_goingHome, keeps this from firing
    // again.
    CloseFloor(false);
    m_queue.push_back([this] { return GoHomeRoutine(); });
}

// The entry for event-driven transitions: after the way home has begun they are dropped, so no
// floor can start behind it. The way home itself is pushed onto m_queue directly.
void RunDriver::Enqueue(Transition transition) {
    if (!m_goingHome) m_queue.push_back(std::move(transition));
}

// Asked several times a frame: the exact-type look-ups, not a cast each time.
GameLogic::ActiveDungeon* RunDriver::Dungeon() { return GameLogic::RunLookup::Dungeon(); }

GameLogic::Player* RunDriver::PlayerOfRun() { return GameLogic::RunLookup::CurrentPlayer(); }

// Looked up anew at each call. Routines should ask again after a wait instead of keeping the
// pointer, because the dungeon can go away in between.
GameLogic::ICharacterInstance* RunDriver::Hero() {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    return dungeon ? dungeon->PrimaryPlayerCharacter() : nullptr;
}

engine::RoutineHandle RunDriver::Run(std::shared_ptr<GameLogic::ICommand> command) {
    GameLogic::ICommandProcessor* processor = GameLogic::Binder::CommandProcessor();
    return processor ? processor->execute(std::move(command), 0) : engine::RoutineHandle{};
}

// The command gets a shared pointer to the dungeon, which keeps it alive while gameplay is being
// ended. Without a game state the pointer is null.
std::shared_ptr<GameLogic::ICommand> RunDriver::EndGameplay(bool seamless) {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    std::shared_ptr<GameLogic::IActiveDungeon> dungeon;
    if (state) dungeon = state->ActiveDungeon;
    return std::make_shared<GameLogic::CmdEndGameplay>(std::move(dungeon), seamless);
}

engine::RoutineHandle RunDriver::ChangeState(GameplayState state) {
    return Run(std::make_shared<GameLogic::CmdChangeGameplayState>(state, 0.0f));
}

// Sends the request and returns a three-way answer: empty while no reply has come, then true or
// false. The error code of a failure is not kept. Callers hold the api object in their own
// coroutine frame until the answer is there.
std::shared_ptr<std::optional<bool>> RunDriver::SendForAnswer(Api::AbstractApi& api) {
    // The answer may come after the waiting routine is gone (the run torn down): shared.
    auto answer = std::make_shared<std::optional<bool>>();
    // Both actions are set before Request, so that a reply given at once is caught as well.
    api.SetSucceededAction([answer](const std::shared_ptr<Api::Response>&) { *answer = true; });
    api.SetFailedAction([answer](int32_t) { *answer = false; });
    api.Request();
    return answer;
}

void RunDriver::EndCooldownsAndHealHero() {
    if (GameLogic::ISkillSystem* skills = GameLogic::Binder::SkillSystem())
        skills->endSkillCooldownTimers(GameLogic::SkillType::NONE);
    // The amount gained is the hero's whole maximum, so it is enough from any HP left.
    if (GameLogic::ICharacterInstance* hero = Hero())
        GameLogic::CmdGainHp::ExecuteStatic(hero, hero->CurrentHpMax(), true);
}

void RunDriver::Fail(std::string reason) {
    // The first reason wins: later failures are often consequences of it and must not overwrite
    // it.
    if (m_failure.empty()) m_failure = std::move(reason);
}

// Ends the current floor's record and reports it. With no floor open it does nothing, so a second
// call for the same floor sends no second report.
void RunDriver::CloseFloor(bool cleared) {
    if (!m_tally || !m_tally->Current()) return;
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    FloorTally& current = *m_tally->Current();
    // The boss result has to be set before the tally closes the floor. A Failed mark from
    // HeroDeathRoutine stays, even when a later attempt clears the floor. Otherwise a cleared boss
    // floor counts as Defeated and an abandoned one as NotSummoned.
    if (dungeon && dungeon->IsBossFloor() && current.boss != BossResult::Failed)
        current.boss = cleared ? BossResult::Defeated : BossResult::NotSummoned;
    FloorTally tally = m_tally->CloseFloor(cleared, engine::Time::time(), Hero());
    if (m_onFloor) m_onFloor(tally);
}

// Triggers.

void RunDriver::OnGameStateInitialized() {
    Enqueue([this] { return GameStartRoutine(); });
}

// Only the states listed start a routine. ACTION, WAITING, REVIVAL and END_CEREMONY are set by the
// routines themselves and fall to the default, so setting them queues nothing.
void RunDriver::OnGameplayStateChanged(GameplayState, GameplayState current) {
    switch (current) {
    case GameplayState::START_CEREMONY_STEP1: Enqueue([this] { return StartCeremony1Routine(); }); break;
    case GameplayState::START_CEREMONY_STEP2: Enqueue([this] { return StartCeremony2Routine(); }); break;
    case GameplayState::BOSS_START: Enqueue([this] { return BossStartRoutine(); }); break;
    case GameplayState::BOSS_FIGHT: Enqueue([this] { return BossFightRoutine(); }); break;
    case GameplayState::SUPER_FRENZY_START: Enqueue([this] { return SuperFrenzyStartRoutine(); }); break;
    case GameplayState::SUPER_FRENZY_END: Enqueue([this] { return SuperFrenzyEndRoutine(); }); break;
    default: break;
    }
}

void RunDriver::OnRoomCompleted(GameLogic::IRoom* room) {
    if (!room) return;
    // A room ends either by completion or, for every other end condition, by the path of the
    // hero's death.
    if (room->EndCondition() == GameLogic::RoomEndCondition::COMPLETION)
        Enqueue([this] { return RoomCompletionRoutine(); });
    else
        Enqueue([this] { return HeroDeathRoutine(); });
}

void RunDriver::OnCharacterSpawned(GameLogic::ICharacterInstance* character) {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    // During a super frenzy rare enemies get no pause of their own; the same test in
    // OnCharacterKilled keeps the two sides matched.
    if (character && character->IsRareEnemy() && dungeon && !dungeon->SuperFrenzy().Active)
        Enqueue([this] { return RareEnemySpottedRoutine(); });
}

void RunDriver::OnCharacterKilled(GameLogic::ICharacterInstance* character, GameLogic::ICharacterInstance* killer) {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    if (character && character->IsRareEnemy() && dungeon && !dungeon->SuperFrenzy().Active) {
        // Worked out now and captured as a bool, because the routine may start frames later, when
        // the character pointers may no longer be valid.
        const bool escaped = killer == nullptr;
        Enqueue([this, escaped] { return RareEnemyOverRoutine(escaped); });
    }
}

// The HUD's boss button: pressed as soon as a boss floor's kills allow the summon.
void RunDriver::PressBossButtonWhenOffered() {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    GameLogic::Player* player = PlayerOfRun();
    // A waiting transition blocks the button as well as a running one: a room completion still in
    // the queue must be handled before a boss fight can begin.
    if (!dungeon || !player || m_goingHome || m_critical.IsRunning() || !m_queue.empty()) return;
    const GameplayState state = dungeon->CurrentGameplayState();
    if (state != GameplayState::ACTION && state != GameplayState::WAITING) return;
    GameLogic::IRoom* room = dungeon->ActiveRoom();
    // Once the boss is out or the room is finishing, a second summon would be wrong, whatever the
    // kill count allows.
    if (!room || room->MainBossSummoned() || room->CompletionTriggered()) return;
    if (!player->canManuallySummonFloorBoss(*dungeon)) return;
    Run(std::make_shared<GameLogic::CmdStartBossFight>());
}

// Floor flow.

engine::Routine RunDriver::GameStartRoutine() {
    GameLogic::Player* player = PlayerOfRun();
    // An interrupted run resumes at its stored floor, any other begins at 1. The clamp below turns
    // a stored 0 into 1 and leaves 37 as 37.
    int startFloor = player && player->IsInterruptData() ? player->getChallengeFloor() : 1;
    // The flag is used up here, so that a later game start in this session begins at floor 1
    // unless it is set again.
    if (player) player->SetIsInterruptData(false);
    startFloor = std::max(startFloor, 1);
    if (m_tally) m_tally->OpenFloor(startFloor, engine::Time::time());
    m_floorStartTime = engine::Time::time();
    {
        const engine::RoutineHandle command = Run(std::make_shared<GameLogic::CmdStartGameplay>(startFloor, false));
        co_await command;
    }
    m_critical.Clear();
    if (auto* transition = AppPlayerView::Binder::DungeonTransitionController()) transition->FinishTransition();
}

engine::Routine RunDriver::StartCeremony1Routine() {
    {
        const engine::RoutineHandle command = Run(std::make_shared<GameLogic::CmdDungeonRestart>(true));
        co_await command;
    }
    // This state change is what queues StartCeremony2Routine, through OnGameplayStateChanged;
    // Update starts it after this routine has let go of m_critical.
    ChangeState(GameplayState::START_CEREMONY_STEP2);
    m_critical.Clear();
}

engine::Routine RunDriver::StartCeremony2Routine() {
    co_await engine::NextFrame{};
    GameLogic::Player* player = PlayerOfRun();
    const App::ConfigMeta* meta = App::Binder::ConfigMeta();
    // The frenzy bought with a retirement is started once, towards a floor derived from the last
    // one reached. The flag is cleared afterwards, so the ceremony of the next floor or reload
    // goes straight to ACTION.
    if (player && player->IsSuperFrenzy() && meta) {
        const int target = meta->GetRetirementBoostTargetFloor(player->getLastFloor());
        Run(std::make_shared<GameLogic::CmdStartSuperFrenzy>(1, target));
        player->SetIsSuperFrenzy(false);
    } else {
        ChangeState(GameplayState::ACTION);
    }
    m_critical.Clear();
}

engine::Routine RunDriver::RoomCompletionRoutine() {
    co_await ChangeState(GameplayState::END_CEREMONY);
    // The lights come back on over a second.
    co_await engine::WaitSeconds{1.0};
    // Fetched only after the waits, so the pointer is fresh when the boss count is raised.
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    if (dungeon && dungeon->IsBossFloor()) {
        dungeon->SetBossCount(dungeon->BossCount() + 1);
        co_await engine::WaitSeconds{0.6};
    }
    ++m_floorsCleared;
    m_deathsOnFloor = 0;
    CloseFloor(true);
    // With floorsToClear at 3, the first two completions queue a floor change and the third makes
    // 3 >= 3 and queues the way home. The death count starts at 0 again for the next floor.
    if (m_floorsCleared >= m_settings.floorsToClear)
        m_queue.push_back([this] { return GoHomeRoutine(); });
    else
        Enqueue([this] { return FloorTransitionRoutine(); });
    m_critical.Clear();
}

engine::Routine RunDriver::FloorTransitionRoutine() {
    GameLogic::Player* player = PlayerOfRun();
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    if (!player || !dungeon) {
        Fail("the run lost its player or dungeon at a floor change");
        m_critical.Clear();
        co_return;
    }
    // The target is read before the waits and used unchanged for the tally, the loop comparison
    // and the start command, so all three agree on the floor.
    const int target = player->getChallengeFloor();
    co_await engine::NextFrame{};
    // The hero is taken out of normal control for the whole change and handed back only after the
    // new floor has started and settled.
    if (GameLogic::ICharacterInstance* hero = Hero()) hero->SetExternallyControlled(true);
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    const engine::WaitWhile queuedEventsDelivered{[bus] { return bus && bus->ProcessingQueuedEvents(); }};
    co_await queuedEventsDelivered;
    if (GameLogic::IDeathSystem* death = GameLogic::Binder::DeathSystem()) death->killAllNonPersistentCharacters(true);
    co_await engine::NextFrame{};
    // Gameplay must not be ended while characters are still queued for destruction. The death
    // system is looked up at each check, so the wait also ends if the system goes away.
    const engine::WaitUntil deadCharactersGone{[] {
        GameLogic::IDeathSystem* death = GameLogic::Binder::DeathSystem();
        return !death || death->allQueuedCharactersDestroyed();
    }};
    co_await deadCharactersGone;
    co_await engine::WaitSeconds{0.1};
    // Looked up again: the waits above may have outlived the dungeon.
    dungeon = Dungeon();
    if (!dungeon) {
        Fail("the run lost its dungeon at a floor change");
        m_critical.Clear();
        co_return;
    }
    // The change is seamless when the target lies in the same loop as the current floor. On
    // entering another loop, the recorded actions are sent to the server first and gameplay is
    // ended and started in full.
    const bool seamless = dungeon->LoopCount() == dungeon->GetLoopCount(target);
    if (!seamless)
        if (GameLogic::IActionHistorySystem* history = GameLogic::Binder::ActionHistorySystem())
            history->ApiRequest(false, nullptr);
    {
        const engine::RoutineHandle command = Run(EndGameplay(seamless));
        co_await command;
    }
    if (m_tally) m_tally->OpenFloor(target, engine::Time::time());
    m_floorStartTime = engine::Time::time();
    {
        const engine::RoutineHandle command = Run(std::make_shared<GameLogic::CmdStartGameplay>(target, seamless));
        co_await command;
    }
    co_await engine::NextFrame{};
    co_await engine::WaitSeconds{0.5};
    if (GameLogic::ICharacterInstance* hero = Hero()) hero->SetExternallyControlled(false);
    if (seamless) ChangeState(GameplayState::START_CEREMONY_STEP1);
    m_critical.Clear();
}

// Starts the same floor again after a death. No tally is opened and no start time is set, so the
// new attempt continues the floor's existing record and time limit.
engine::Routine RunDriver::DungeonReloadRoutine() {
    if (GameLogic::IDeathSystem* death = GameLogic::Binder::DeathSystem()) death->killAllNonPersistentCharacters(true);
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    const engine::WaitWhile queuedEventsDelivered{[bus] { return bus && bus->ProcessingQueuedEvents(); }};
    co_await queuedEventsDelivered;
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    if (!dungeon) {
        Fail("the run lost its dungeon at a floor reload");
        m_critical.Clear();
        co_return;
    }
    // The floor number is read before EndGameplay, while the dungeon that holds it is still there.
    const int target = dungeon->Floor();
    {
        const engine::RoutineHandle command = Run(EndGameplay(false));
        co_await command;
    }
    {
        const engine::RoutineHandle command = Run(std::make_shared<GameLogic::CmdStartGameplay>(target, false));
        co_await command;
    }
    // Kills from the failed attempt must not count towards the boss summon of the new one.
    if (GameLogic::Player* player = PlayerOfRun()) player->setMinionsKilledSinceLastRoomCompletion(0);
    co_await engine::WaitSeconds{0.5};
    ChangeState(GameplayState::START_CEREMONY_STEP1);
    m_critical.Clear();
}

// The hero's death, then the death menu's choice. No master row names a revive item, so the
// choice is to give up ("Dungeon/Death" without an item): the floor starts again. After
// repeated deaths on one floor the back-home button is pressed instead.
engine::Routine RunDriver::HeroDeathRoutine() {
    ChangeState(GameplayState::REVIVAL);
    // A death after the boss was summoned marks the boss as Failed; a death before that leaves the
    // result open.
    if (GameLogic::ActiveDungeon* dungeon = Dungeon();
        dungeon && dungeon->ActiveRoom() && dungeon->ActiveRoom()->MainBossSummoned())
        if (m_tally && m_tally->Current()) m_tally->Current()->boss = BossResult::Failed;
    // The death overlay shows and goes away.
    co_await engine::WaitSeconds{2.0};
    co_await engine::WaitSeconds{0.5};
    ++m_deathsOnFloor;
    // With deathsBeforeGoingHome at 3, deaths 1 and 2 ask the server and reload the floor, and the
    // third closes it and goes home without sending the death request. Only a completed room
    // resets the count.
    if (m_deathsOnFloor >= m_settings.deathsBeforeGoingHome) {
        CloseFloor(false);
        m_queue.push_back([this] { return GoHomeRoutine(); });
        m_critical.Clear();
        co_return;
    }
    Api::DungeonDeathApi api(false);
    const std::shared_ptr<std::optional<bool>> answer = SendForAnswer(api);
    const engine::WaitUntil answered{[answer] { return answer->has_value(); }};
    co_await answered;
    // The first star follows the shared pointer, the second reads the optional, which is valid
    // only because the wait above ended with a value set.
    const bool succeeded = **answer;
    if (!succeeded) {
        Fail("\"Dungeon/Death\" failed");
    } else {
        Enqueue([this] { return DungeonReloadRoutine(); });
    }
    m_critical.Clear();
}

// Boss and super frenzy.

engine::Routine RunDriver::BossStartRoutine() {
    co_await engine::WaitSeconds{1.0}; // the lights dim
    co_await engine::WaitRealSeconds{0.5};
    co_await engine::WaitRealSeconds{0.1};
    EndCooldownsAndHealHero();
    co_await engine::WaitRealSeconds{2.0};
    ChangeState(GameplayState::BOSS_FIGHT);
    m_critical.Clear();
}

engine::Routine RunDriver::BossFightRoutine() {
    // Holds the fight back while the room has no active characters, so ACTION does not begin in an
    // empty room. A missing room ends the wait instead of blocking the queue for good.
    const engine::WaitWhile roomFilled{[] {
        GameLogic::ActiveDungeon* dungeon = Dungeon();
        GameLogic::IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
        return room && room->ActiveCharacters().empty();
    }};
    co_await roomFilled;
    co_await engine::WaitRealSeconds{0.1};
    ChangeState(GameplayState::ACTION);
    m_critical.Clear();
}

engine::Routine RunDriver::SuperFrenzyStartRoutine() {
    co_await ChangeState(GameplayState::WAITING);
    if (GameLogic::IDeathSystem* death = GameLogic::Binder::DeathSystem()) death->killAllNonPersistentCharacters(false);
    co_await engine::WaitRealSeconds{0.1};
    EndCooldownsAndHealHero();
    co_await engine::WaitSeconds{1.0}; // the frenzy mood blends in
    co_await engine::WaitRealSeconds{2.0};
    if (PlayerView::IDungeonHud* hud = PlayerView::Binder::DungeonHud()) hud->ShowSuperFrenzyUI(true);
    co_await ChangeState(GameplayState::ACTION);
    // Released before the jump is queued, as the start itself is finished here; the jump runs as a
    // transition of its own.
    m_critical.Clear();
    GameLogic::ICharacterInstance* hero = Hero();
    GameLogic::ICharacterInstance* target = hero ? hero->TargetCharacter() : nullptr;
    if (target && target->GetPhysicsBody()) {
        // The position is copied, not the character: the target may be gone by the time the queued
        // jump runs.
        const engine::Vector3 at = target->GetPhysicsBody()->transform()->position();
        Enqueue([this, at] { return SuperFrenzyFloorTransitionRoutine(at); });
    }
}

engine::Routine RunDriver::SuperFrenzyEndRoutine() {
    co_await ChangeState(GameplayState::WAITING);
    if (GameLogic::IDeathSystem* death = GameLogic::Binder::DeathSystem()) death->killAllNonPersistentCharacters(false);
    co_await engine::WaitSeconds{1.0}; // the dungeon's own mood blends back
    if (PlayerView::IDungeonHud* hud = PlayerView::Binder::DungeonHud()) hud->ShowSuperFrenzyUI(false);
    co_await ChangeState(GameplayState::ACTION);
    m_critical.Clear();
}

// Moves the hero next to the target in a spin: half the effect before the move, half after it.
// Without a hero, a room or a physics body it gives up and just frees the queue.
engine::Routine RunDriver::SuperFrenzyFloorTransitionRoutine(engine::Vector3 target) {
    GameLogic::ICharacterInstance* hero = Hero();
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    GameLogic::IRoom* room = dungeon ? dungeon->ActiveRoom() : nullptr;
    if (!hero || !room || !hero->GetPhysicsBody()) {
        m_critical.Clear();
        co_return;
    }
    hero->SetExternallyControlled(true);
    GameLogic::CmdSetCharacterVelocityAndFacing::ExecuteStatic(hero, engine::Vector3::Zero(), hero->Facing());
    // The landing spot is chosen before the spin, as an empty place near the target, so the hero
    // is not put down inside something.
    const engine::Vector3 landing = room->calculateNearestEmptySpot(target, engine::Vector3::Zero(), 1.0f, 1.0f, 6.0f);
    co_await hero->spinAroundRoutine(1, 0.2f, Easing::Function::IN_CUBIC);
    // The move is made on a fixed step and followed by another, so physics sees the new position
    // before the second spin starts.
    co_await engine::NextFixedStep{};
    if (hero->GetPhysicsBody()) hero->GetPhysicsBody()->transform()->SetPosition(landing);
    GameLogic::CmdGainHp::ExecuteStatic(hero, hero->CurrentHpMax(), true);
    co_await engine::NextFixedStep{};
    co_await hero->spinAroundRoutine(1, 0.2f, Easing::Function::OUT_CUBIC);
    hero->SetExternallyControlled(false);
    m_critical.Clear();
}

// Rare enemies.

engine::Routine RunDriver::RareEnemySpottedRoutine() {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    // Remembered across the waits, so that ACTION is restored only if this routine was the one to
    // leave it; in any other state the pause changes nothing.
    const bool wasAction = dungeon && dungeon->CurrentGameplayState() == GameplayState::ACTION;
    if (wasAction) ChangeState(GameplayState::WAITING);
    co_await engine::WaitRealSeconds{0.5};
    co_await engine::WaitRealSeconds{0.1};
    EndCooldownsAndHealHero();
    co_await engine::WaitRealSeconds{2.0};
    if (wasAction) ChangeState(GameplayState::ACTION);
    m_critical.Clear();
}

engine::Routine RunDriver::RareEnemyOverRoutine(bool escaped) {
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    if (dungeon) {
        if (dungeon->RareEnemyTrain().IsEnded()) GameLogic::CmdEndRareEnemyTrain::ExecuteStatic(dungeon);
        const bool wasAction = dungeon->CurrentGameplayState() == GameplayState::ACTION;
        if (wasAction) ChangeState(GameplayState::WAITING);
        // Only a kill pays the rare enemy's rewards; an escape just closes the pause. The award
        // falls between WAITING and ACTION.
        if (!escaped)
            if (GameLogic::ILotterySystem* lottery = GameLogic::Binder::LotterySystem())
                lottery->AwardBossRewards(dungeon, dungeon->RareEnemyGroupData().get(),
                                          GameLogic::DungeonDropType::NormalReward);
        if (wasAction) ChangeState(GameplayState::ACTION);
    }
    m_critical.Clear();
    // Nothing above suspends, so this statement is what makes the function a coroutine and lets it
    // return a Routine.
    co_return;
}

// The back-home button: "Dungeon/BackHome" with the current floor, then the save goes. Its
// reply replaces the wallet and the equipment with the server's, so the syncs in flight or kept
// go first; its own reservation then sends what was recorded since, ahead of it.
engine::Routine RunDriver::GoHomeRoutine() {
    // Set before anything else, so that events arriving during the waits below cannot queue
    // transitions; what was already waiting is then dropped.
    m_goingHome = true;
    m_queue.clear();
    // Chests left unopened are discarded by the way home.
    OpenStockedChests();
    if (GameLogic::IActionHistorySystem* history = GameLogic::Binder::ActionHistorySystem()) {
        // Shared with the callback, which may fire after this routine has been torn down.
        auto sent = std::make_shared<bool>(false);
        history->SendPendingThen([sent] { *sent = true; });
        // With nothing pending it answers at once, and no frame is lost.
        if (!*sent) {
            // Also ends when the history system disappears, since its callback could then never
            // set the flag.
            const engine::WaitUntil pendingSent{[sent] { return *sent || !GameLogic::Binder::ActionHistorySystem(); }};
            co_await pendingSent;
        }
    }
    GameLogic::ActiveDungeon* dungeon = Dungeon();
    const int floor = dungeon ? dungeon->Floor() : 1;
    Api::DungeonBackHomeApi api(floor, false, false);
    const std::shared_ptr<std::optional<bool>> answer = SendForAnswer(api);
    const engine::WaitUntil answered{[answer] { return answer->has_value(); }};
    co_await answered;
    const bool succeeded = **answer;
    if (succeeded) {
        if (auto* transition = AppPlayerView::Binder::DungeonTransitionController()) transition->StartTransition(false);
        // The stored interrupt data is deleted only after the server has accepted the return, so a
        // failed request leaves it in place.
        if (GameLogic::IDungeonInterruptSystem* store = GameLogic::Binder::DungeonInterruptSystem())
            store->DeleteDungeonInterruptData();
        m_wentHome = true;
    } else {
        // m_goingHome stays set after a failure, so the run neither continues nor tries again;
        // m_wentHome stays false and the recorded reason tells the two outcomes apart.
        Fail("\"Dungeon/BackHome\" failed");
    }
    m_critical.Clear();
}

} // namespace Headless
