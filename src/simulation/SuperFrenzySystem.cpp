/*
 * Runs the super frenzy, from the state change that starts it to the command that ends it. The
 * start event grants the buff, resets the progress and sets the timer; FixedUpdate then advances
 * the timer during ACTION, while kills by the player character add progress and move the floor
 * from StartFloor towards TargetFloor. Time and kills feed one bar, and the frenzy ends when
 * either fills it.
 */
#include "simulation/SuperFrenzySystem.h"

#include <algorithm>
#include <memory>

#include "app/config/ConfigGameplay.h"
#include "app/config/ConfigMeta.h"
#include "app/context/Binder.h"
#include "dungeon_view/Binder.h"
#include "engine/Time.h"
#include "gameplay/Binder.h"
#include "gameplay/systems/IBuffSystem.h"
#include "gameplay/systems/ISkillSystem.h"
#include "gameplay/commands/run/CmdEndSuperFrenzy.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/Buff.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/characters/Player.h"
#include "simulation/RunLookup.h"

namespace GameLogic {

namespace {

// Short on purpose of the refresh: FixedUpdate renews the buff on every active step, so it need
// only outlast the gap between steps.
constexpr float BUFF_SECONDS = 1.0f;
// How long the HUD's frenzy bar takes to follow each step.
constexpr float BAR_SECONDS = 0.4f;

// Null without a dungeon, or when the primary character is not a CharacterInstance.
CharacterInstance* Hero() {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    return dungeon ? dynamic_cast<CharacterInstance*>(dungeon->PrimaryPlayerCharacter()) : nullptr;
}

PlayerView::IFloorProgressionRibbon* FloorRibbon() {
    PlayerView::IDungeonHud* hud = PlayerView::Binder::DungeonHud();
    return hud ? hud->FloorProgressionRibbon() : nullptr;
}

PlayerView::ISuperFrenzyFloorProgressionRibbon* FrenzyRibbon() {
    PlayerView::IDungeonHud* hud = PlayerView::Binder::DungeonHud();
    return hud ? hud->SuperFrenzyFloorProgressionRibbon() : nullptr;
}

bool FrenzyActive() {
    const ActiveDungeon* dungeon = RunLookup::Dungeon();
    return dungeon && dungeon->SuperFrenzy().Active;
}

} // namespace

// The timer is ended at once, so nothing counts down before a frenzy sets it.
SuperFrenzySystem::SuperFrenzySystem() : m_timer(App::ConfigGameplay::SUPER_FRENZY_TIMER_SECOND) {
    m_activeBuffs.reserve(4);
    m_timer.end();
}

SuperFrenzySystem::~SuperFrenzySystem() = default;

// The larger share wins; they are not added. With 0.3 of the time gone and 0.5 kill progress the
// bar stands at 0.5.
float SuperFrenzySystem::BarProgress() const { return std::max(m_timer.normalizedProgress(), m_progress); }

void SuperFrenzySystem::CleanUp() {
    m_activeBuffs.clear();
    m_progress = 0;
    m_timer.end();
}

// Also called with 0 to apply the starting floor. The cast drops the fraction: from floor 10 to
// 30, progress 0.28 gives 10 + 20 x 0.28 = 15.6, so floor 15. TargetFloor is reached only at full
// progress.
void SuperFrenzySystem::Progress(float value) {
    m_progress = std::clamp(m_progress + value, 0.0f, 1.0f);
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!dungeon) return;
    const auto& frenzy = dungeon->SuperFrenzy();
    const int floor = static_cast<int>(static_cast<float>(frenzy.StartFloor) +
                                       static_cast<float>(frenzy.TargetFloor - frenzy.StartFloor) * m_progress);
    if (Player* player = RunLookup::CurrentPlayer()) {
        player->setLastBossEncounterFailed(false);
        player->setMinionsKilledSinceLastRoomCompletion(0);
    }
    dungeon->SetFloor(floor);
    if (PlayerView::IFloorProgressionRibbon* ribbon = FloorRibbon()) ribbon->Initialize(floor);
    if (PlayerView::ISuperFrenzyFloorProgressionRibbon* ribbon = FrenzyRibbon()) ribbon->SetFloor(floor, false);
    // The amount is the hero's whole maximum, whatever is missing, and it is granted on every
    // progress step.
    if (CharacterInstance* hero = Hero()) CmdGainHp::ExecuteStatic(hero, hero->CurrentHpMax(), true);
}

void SuperFrenzySystem::End() {
    if (ISkillSystem* skills = Binder::SkillSystem()) skills->endSkillCooldownTimers(SkillType::NONE);
    // Must come before CleanUp, which empties the list and would leave the buffs running in the
    // buff system.
    if (IBuffSystem* buffs = Binder::BuffSystem())
        for (const auto& buff : m_activeBuffs) buffs->EndBuff(buff.get());
    CleanUp();
    // The command's body has no waits: the run is in SUPER_FRENZY_END when this returns.
    if (ICommandProcessor* processor = Binder::CommandProcessor())
        processor->execute(std::make_shared<CmdEndSuperFrenzy>(), 0);
}

void SuperFrenzySystem::OnGameplayStateChanged(GameplayState, GameplayState currentState) {
    if (currentState != GameplayState::SUPER_FRENZY_START) return;
    // Drops the buff and progress of an earlier frenzy, so that a second one starts from zero.
    CleanUp();
    const App::ConfigMeta* meta = App::Binder::ConfigMeta();
    // Supplies the modifier when no ConfigMeta is bound.
    const App::ConfigMeta defaults;
    auto buff = std::make_shared<Buff>(BuffType::UpAttackSpeed,
                                       (meta ? *meta : defaults).SUPER_FRENZY_BUFF_ATTACK_SPEED_MODIFIER);
    // The list shares the very object given to StartBuff, so FixedUpdate and End later act on that
    // same buff.
    m_activeBuffs.push_back(buff);
    if (IBuffSystem* buffs = Binder::BuffSystem()) buffs->StartBuff(Hero(), buff, BUFF_SECONDS);
    Progress(0);
    m_timer.set(App::ConfigGameplay::SUPER_FRENZY_TIMER_SECOND);
    // The frenzy ribbon starts over from the start floor rather than scrolling from the last one.
    if (PlayerView::ISuperFrenzyFloorProgressionRibbon* ribbon = FrenzyRibbon())
        if (const ActiveDungeon* dungeon = RunLookup::Dungeon())
            ribbon->SetFloor(dungeon->SuperFrenzy().StartFloor, true);
}

// Outside ACTION neither the timer nor the buff refresh advances, so a transition costs no frenzy
// time.
void SuperFrenzySystem::FixedUpdate() {
    const ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!dungeon || !dungeon->SuperFrenzy().Active || dungeon->CurrentGameplayState() != GameplayState::ACTION) return;
    if (IBuffSystem* buffs = Binder::BuffSystem())
        for (const auto& buff : m_activeBuffs) buffs->StartOrRefreshBuff(buff, BUFF_SECONDS);
    // Scaled by the game speed: a 0.02 second step at half speed counts as 0.01.
    m_timer.tick(engine::Time::fixedDeltaTime() * engine::Time::timeScale());
    const float used = BarProgress();
    if (PlayerView::IDungeonHud* hud = PlayerView::Binder::DungeonHud())
        if (PlayerView::IAnimatedProgressBar* bar = hud->SuperFrenzyBar())
            bar->animateToNormalizedValue(1.0f - used, BAR_SECONDS, Easing::Function::LINEAR);
    // End leaves the state at SUPER_FRENZY_END once its command has run, so the next step returns
    // early and does not end the frenzy twice.
    if (used >= 1.0f) End();
}

// A death with no killer adds nothing. A kill that fills the progress does not end the frenzy
// here; the next active FixedUpdate does.
void SuperFrenzySystem::OnCharacterKilled(ICharacterInstance*, ICharacterInstance* killer) {
    if (FrenzyActive() && killer && killer->IsPlayerCharacter()) Progress(KILL_PROGRESS);
}

void SuperFrenzySystem::OnCharacterHordeSpawned(const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy) {
    // The hero hops to each new minion horde; the dungeon view's transition moves it.
    const ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!spawnpoint || isBoss || isRareEnemy || !FrenzyActive() || !dungeon ||
        dungeon->CurrentGameplayState() != GameplayState::ACTION)
        return;
    if (PlayerView::ITransitionSystem* transitions = PlayerView::Binder::TransitionSystem())
        transitions->enqueueSuperFrenzyFloorTransition(spawnpoint->WorldPt);
}

// Without a bus the component stays unsubscribed. Each subscription here needs its counterpart in
// OnDisable, or the bus would keep a delegate to a disabled component.
void SuperFrenzySystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeGameplayStateChanged(
        Events::GameplayStateChanged::Bind<&SuperFrenzySystem::OnGameplayStateChanged>(this));
    bus->SubscribeCharacterKilled(Events::CharacterKilled::Bind<&SuperFrenzySystem::OnCharacterKilled>(this));
    bus->SubscribeCharacterHordeSpawned(
        Events::CharacterHordeSpawned::Bind<&SuperFrenzySystem::OnCharacterHordeSpawned>(this));
}

// Binds the same methods to the same object again, which is how the bus can match them to the
// earlier subscriptions.
void SuperFrenzySystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeGameplayStateChanged(
        Events::GameplayStateChanged::Bind<&SuperFrenzySystem::OnGameplayStateChanged>(this));
    bus->UnsubscribeCharacterKilled(Events::CharacterKilled::Bind<&SuperFrenzySystem::OnCharacterKilled>(this));
    bus->UnsubscribeCharacterHordeSpawned(
        Events::CharacterHordeSpawned::Bind<&SuperFrenzySystem::OnCharacterHordeSpawned>(this));
}

} // namespace GameLogic
