/*
 * Heals the hero by a share of its maximum hit points whenever its next-tick time has come. Events
 * move that time: a gameplay start makes it due, a hit sets it to zero, which means stopped, and a
 * new distant target sets it one interval ahead. The fixed step reads it, heals through CmdGainHp
 * and moves it on. A boss horde blocks the ticks until the next gameplay start.
 */
#include "simulation/characters/HealthSystem.h"

#include <algorithm>

#include "app/config/ConfigGameplay.h"
#include "engine/Time.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/characters/CmdGainHp.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

namespace {

using Config = App::ConfigGameplay;

// The fixed-step clock is a sum of single-precision steps; a tick due within its rounding is due.
constexpr double TICK_TOLERANCE = 1e-6;

double FixedNow() { return engine::Time::fixedTime(); }

IActiveDungeon* Dungeon() { return CurrentRun::Dungeon(); }

} // namespace

HealthSystem::HealthSystem() = default;
HealthSystem::~HealthSystem() = default;

double HealthSystem::NextTick(const ICharacterInstance* character) const {
    auto it = m_hpRegenNextTick.find(character);
    // A missing entry reads as 0, the same value that marks stopped regeneration, so callers
    // cannot tell the two apart.
    return it == m_hpRegenNextTick.end() ? 0.0 : it->second;
}

void HealthSystem::OnGameplayStarted(IActiveDungeon* activeDungeon) {
    // Cleared before the hero is looked up, so the boss block ends even when the start brings no
    // hero.
    m_IsBossFight = false;
    ICharacterInstance* hero = activeDungeon ? activeDungeon->PrimaryPlayerCharacter() : nullptr;
    if (!hero) return;
    // An absolute time that has always passed: regeneration is armed and due at once.
    m_hpRegenNextTick[hero] = Config::PASSIVE_HP_REGEN_TICK_INTERVAL;
    // A start without an end before it must not make the hero heal twice per tick.
    if (std::find(m_characters.begin(), m_characters.end(), hero) == m_characters.end()) m_characters.push_back(hero);
}

void HealthSystem::OnGameplayEnded(IActiveDungeon* activeDungeon) {
    ICharacterInstance* hero = activeDungeon ? activeDungeon->PrimaryPlayerCharacter() : nullptr;
    if (!hero) return;
    // Both containers hold plain pointers, so the hero has to leave both when the run ends.
    m_hpRegenNextTick.erase(hero);
    std::erase(m_characters, hero);
}

void HealthSystem::OnCharacterDealtDamage(ICharacterInstance*, ICharacterInstance* targetCharacter, engine::Vector3,
                                          double) {
    IActiveDungeon* dungeon = Dungeon();
    if (!targetCharacter || !dungeon || targetCharacter != dungeon->PrimaryPlayerCharacter()) return;
    // The entry stays but FixedUpdate skips it, until a new target or a gameplay start arms it
    // again. The amount is not looked at, so a hit of zero damage stops regeneration too.
    m_hpRegenNextTick[targetCharacter] = 0;
}

void HealthSystem::OnCharacterTargetUpdated(ICharacterInstance* character, ICharacterInstance*) {
    IActiveDungeon* dungeon = Dungeon();
    if (!character || !dungeon || character != dungeon->PrimaryPlayerCharacter()) return;
    // The current target is read from the character, as the event only brings the old one. Losing
    // the target leaves the tick time unchanged.
    const ICharacterInstance* target = character->TargetCharacter();
    if (!target) return;
    const float distance = engine::Vector3::Distance(character->BodyPosition(), target->BodyPosition());
    // The distance must be greater than the threshold; a target exactly at it does not arm
    // regeneration.
    if (!(distance > Config::PASSIVE_HP_REGEN_PROXIMITY_THRESHOLD)) return;
    if (!(character->CurrentHp() < character->CurrentHpMax())) return;
    // A tick that was already pending is pushed back as well: with an interval of 5 and a tick due
    // at 12, a target change at 10 moves it to 15.
    m_hpRegenNextTick[character] = FixedNow() + Config::PASSIVE_HP_REGEN_TICK_INTERVAL;
}

void HealthSystem::OnCharacterHordeSpawned(const IRoom::Spawnpoint*, bool isBoss, bool) {
    if (isBoss) m_IsBossFight = true;
}

void HealthSystem::FixedUpdate() {
    IActiveDungeon* dungeon = Dungeon();
    // The tick times are left alone while the steps are skipped, so a tick that falls due
    // meanwhile is carried out at the first step that gets past this line.
    if (!dungeon || !dungeon->ActiveRoom() || m_IsBossFight) return;
    const double now = FixedNow();
    for (auto it = m_characters.rbegin(); it != m_characters.rend(); ++it) {
        ICharacterInstance* character = *it;
        auto tick = m_hpRegenNextTick.find(character);
        // Skips characters without an entry, stopped ones and those not yet due. With the
        // tolerance, a tick set for 10 already counts as due at 9.9999995.
        if (tick == m_hpRegenNextTick.end() || !(tick->second > 0) || tick->second > now + TICK_TOLERANCE) continue;
        // A dead hero waits for its revival, which sets its hit points itself.
        if (character->IsDead()) continue;
        const double max = character->CurrentHpMax();
        // At full hit points the tick stays due rather than moving on, so hit points lost without
        // a damage event are healed from the next step.
        if (!(character->CurrentHp() < max)) continue;
        // The rate is a plain fraction of the maximum: 0.02 with a maximum of 500 would heal 10.
        CmdGainHp::ExecuteStatic(character, max * Config::PASSIVE_HP_REGEN_PCT_PER_TICK, true);
        // Counted from now and not from the old due time, so a late tick heals once and missed
        // intervals are not made up.
        tick->second = now + Config::PASSIVE_HP_REGEN_TICK_INTERVAL;
    }
}

void HealthSystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeGameplayStarted(Events::GameplayStarted::Bind<&HealthSystem::OnGameplayStarted>(this));
    bus->SubscribeGameplayEnded(Events::GameplayEnded::Bind<&HealthSystem::OnGameplayEnded>(this));
    bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Bind<&HealthSystem::OnCharacterDealtDamage>(this));
    bus->SubscribeCharacterTargetUpdated(
        Events::CharacterTargetUpdated::Bind<&HealthSystem::OnCharacterTargetUpdated>(this));
    bus->SubscribeCharacterHordeSpawned(
        Events::CharacterHordeSpawned::Bind<&HealthSystem::OnCharacterHordeSpawned>(this));
}

void HealthSystem::OnDisable() {
    // The handlers are removed by the same method and object bindings that OnEnable passed, so the
    // two lists must stay in step.
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeGameplayStarted(Events::GameplayStarted::Bind<&HealthSystem::OnGameplayStarted>(this));
    bus->UnsubscribeGameplayEnded(Events::GameplayEnded::Bind<&HealthSystem::OnGameplayEnded>(this));
    bus->UnsubscribeCharacterDealtDamage(
        Events::CharacterDealtDamage::Bind<&HealthSystem::OnCharacterDealtDamage>(this));
    bus->UnsubscribeCharacterTargetUpdated(
        Events::CharacterTargetUpdated::Bind<&HealthSystem::OnCharacterTargetUpdated>(this));
    bus->UnsubscribeCharacterHordeSpawned(
        Events::CharacterHordeSpawned::Bind<&HealthSystem::OnCharacterHordeSpawned>(this));
}

} // namespace GameLogic
