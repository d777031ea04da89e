/*
 * Sends the hero to a newly spawned horde in two stages. The spawn event queues the hero with the
 * spawn point, and a later fixed step takes the front pair and starts the jump through the command
 * processor once the hero can teleport there. Starting a jump empties the whole queue, so pairs
 * behind the front one are dropped, not run in turn. The event handlers are attached to the bus in
 * OnEnable and detached in OnDisable.
 */
#include "simulation/movement/TeleportSystem.h"

#include <memory>

#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/commands/characters/CmdTeleportCharacter.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/RunLookup.h"

namespace GameLogic {

namespace {

CharacterInstance* Hero() {
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    return dungeon ? dynamic_cast<CharacterInstance*>(dungeon->PrimaryPlayerCharacter()) : nullptr;
}

} // namespace

TeleportSystem::TeleportSystem() : m_userEffectSearchData(EffectDefs::EffectType::TELEPORT, m_always) {}

void TeleportSystem::TeleportCharacter(ICharacterInstance* character, engine::Vector3 targetWorldPt, float waitBefore) {
    // Cleared before the checks, so even a call that starts no jump drops the waiting ones.
    m_queue.clear();
    ICommandProcessor* processor = Binder::CommandProcessor();
    if (!character || !processor) return;
    character->TeleportRoutine() = processor->executeCharacterSpecific(
        character, std::make_shared<CmdTeleportCharacter>(character, targetWorldPt, waitBefore), 0.0f);
}

void TeleportSystem::TeleportCharacterQueued(ICharacterInstance* character, engine::Vector3 targetWorldPt) {
    m_queue.emplace_back(character, targetWorldPt);
}

void TeleportSystem::OnCharacterHordeSpawned(const IRoom::Spawnpoint* spawnpoint, bool isBoss, bool isRareEnemy) {
    if (isBoss || isRareEnemy || !spawnpoint) return;
    ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!dungeon || dungeon->SuperFrenzy().Active) return;
    CharacterInstance* hero = Hero();
    if (!hero || !hero->Character() || !hero->Character()->Parameter) return;
    // Distance and effect are tested at spawn time; the fixed step asks only CanTeleport and does
    // not repeat them.
    if (hero->IsAtTeleportDistance(spawnpoint->WorldPt) &&
        hero->Character()->Parameter->HaveSkillEffect(m_userEffectSearchData))
        TeleportCharacterQueued(hero, spawnpoint->WorldPt);
}

void TeleportSystem::OnGameplayStarted(IActiveDungeon*) { m_queue.clear(); }

void TeleportSystem::FixedUpdate() {
    const ActiveDungeon* dungeon = RunLookup::Dungeon();
    if (!dungeon || dungeon->CurrentGameplayState() != GameplayState::ACTION || m_queue.empty()) return;
    // Copied out, not referenced: the pop and the clear in TeleportCharacter would destroy the
    // pair while its point is still needed.
    const auto [character, point] = m_queue.front();
    // The queued pointer is only compared with the present hero and not followed, so it may
    // outlive its character.
    CharacterInstance* hero = Hero();
    // The queue only ever holds the hero; a pair of a hero that is gone waits for the next floor.
    if (!hero || hero != character || !hero->CanTeleport(point)) return;
    m_queue.pop_front();
    TeleportCharacter(hero, point, 0.0f);
}

void TeleportSystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeCharacterHordeSpawned(
        Events::CharacterHordeSpawned::Bind<&TeleportSystem::OnCharacterHordeSpawned>(this));
    bus->SubscribeGameplayStarted(Events::GameplayStarted::Bind<&TeleportSystem::OnGameplayStarted>(this));
}

void TeleportSystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    // The bindings name the same methods and object as in OnEnable, so that they match the
    // subscriptions made there.
    bus->UnsubscribeCharacterHordeSpawned(
        Events::CharacterHordeSpawned::Bind<&TeleportSystem::OnCharacterHordeSpawned>(this));
    bus->UnsubscribeGameplayStarted(Events::GameplayStarted::Bind<&TeleportSystem::OnGameplayStarted>(this));
}

} // namespace GameLogic
