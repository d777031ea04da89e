/*
 * Turns lethal damage into a kill at once and a destruction later. A kill puts a non-persistent
 * character in a queue with a timer; the fixed step counts the timers down and destroys the
 * characters whose time is up, and the pre-destroy event drops those destroyed by other routes.
 * Queue and timer map hold the same characters, so a timer entry also marks a character as already
 * killed. Separately, a stored preference flag carries the hero's death over a closed app until a
 * run starts again.
 */
#include "simulation/characters/DeathSystem.h"

#include <algorithm>
#include <memory>

#include "app/config/ConfigGameplay.h"
#include "app/storage/EncryptedPreferences.h"
#include "app/storage/PreferenceKeys.h"
#include "engine/Time.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/systems/IRoom.h"
#include "gameplay/commands/characters/CmdDestroyCharacter.h"
#include "gameplay/commands/run/CmdDungeonInterruptDead.h"
#include "gameplay/commands/characters/CmdKillCharacter.h"
#include "gameplay/commands/ICommandProcessor.h"
#include "gameplay/events/IEventBus.h"
#include "platform/Random.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/FinalCast.h"

namespace GameLogic {

namespace {

using Config = App::ConfigGameplay;
using Qv::EncryptedPreferences;
using Qv::PreferenceKeys;

IActiveDungeon* Dungeon() { return CurrentRun::Dungeon(); }

IRoom* ActiveRoom() {
    IActiveDungeon* dungeon = Dungeon();
    return dungeon ? dungeon->ActiveRoom() : nullptr;
}

// With a fixed step of 0.02 and a time scale of 2, timers and cooldowns move by 0.04 per step.
float ScaledStep() { return engine::Time::fixedDeltaTime() * engine::Time::timeScale(); }

} // namespace

DeathSystem::DeathSystem() = default;
DeathSystem::~DeathSystem() = default;

// The pointer leads into the timer map: it follows the countdown and dangles once the character's
// entry is erased.
const float* DeathSystem::DestructionTimeLeft(const ICharacterInstance* character) const {
    auto it = m_characterDestructionTimers.find(character);
    return it == m_characterDestructionTimers.end() ? nullptr : &it->second;
}

void DeathSystem::killCharacter(ICharacterInstance* target, ICharacterInstance* killer, bool instantDestruction) {
    if (!target) return;
    // A queued character is already dead, so the kill command must not run for it twice. A second,
    // instant kill only cuts the timer to zero, which makes the next fixed step destroy it.
    if (auto it = m_characterDestructionTimers.find(target); it != m_characterDestructionTimers.end()) {
        if (instantDestruction) it->second = 0;
        return;
    }
    CmdKillCharacter::ExecuteStatic(target, killer, instantDestruction);

    // A normal death of the primary hero takes the other living persistent characters with it.
    // They never get a timer, so the IsDead test, not the lookup above, keeps the dead ones from
    // being killed again here.
    if (target->IsPrimaryPlayerCharacter() && !instantDestruction) {
        if (GameState* state = Binder::GameState()) {
            // A copy: the kills' handlers may change the list.
            const auto persistent = state->PersistentCharacters;
            for (const auto& other : persistent)
                if (other && other.get() != target && !other->IsDead()) killCharacter(other.get(), nullptr, false);
        }
    }
    // Persistent characters (the hero) lie dead until revived; they are never destroyed here.
    if (target->IsPersistent()) return;

    float delay = 0;
    if (!instantDestruction) {
        // The random part of up to one second spreads out the destruction of characters killed
        // together.
        delay =
            Config::DEATH_ENTRY_DURATION + Config::DEATH_REMAIN_DURATION + platform::Random::Global().Range(0.0f, 1.0f);
        // The countdown step grows with the time scale, so the delay is stretched to match: at
        // scale 2 a delay of 3 becomes 6 and takes as many fixed steps as at scale 1. Below 1
        // nothing is adjusted, so at scale 0.5 the wait takes twice as many steps.
        if (const float scale = engine::Time::timeScale(); scale > 1) delay *= scale;
    }
    // Queue and timer entry must be added together: FixedUpdate uses the timer of a queued
    // character without checking that it exists.
    m_characterDestructionQueue.push_back(target);
    m_characterDestructionTimers[target] = delay;
}

void DeathSystem::killAllNonPersistentCharacters(bool instantDestruction) {
    IRoom* room = ActiveRoom();
    if (!room) return;
    // A copy: the kills' handlers may change the room's list.
    const auto characters = room->ActiveCharacters();
    // Characters already dying keep their running timer, unless the destruction is instant, which
    // cuts it to zero.
    for (auto it = characters.rbegin(); it != characters.rend(); ++it)
        if (*it && !(*it)->IsPersistent()) killCharacter(it->get(), nullptr, instantDestruction);
}

void DeathSystem::OnCharacterDealtDamage(ICharacterInstance* character, ICharacterInstance* targetCharacter,
                                         engine::Vector3, double) {
    // Zero hit points count as dead, and the attacker is passed on as the killer. Further hits on
    // a queued character end at the timer lookup in killCharacter.
    if (targetCharacter && targetCharacter->CurrentHp() <= 0) killCharacter(targetCharacter, character, false);
}

void DeathSystem::OnGameplayStateChanged(GameplayState, GameplayState currentState) {
    // The kills are not instant, so the monsters stay queued for their usual death time after the
    // state has changed.
    if (currentState == GameplayState::BOSS_START)
        killAllNonPersistentCharacters(false);
    else if (currentState == GameplayState::START_CEREMONY_STEP2)
        ReplayInterruptedDeath();
}

void DeathSystem::ReplayInterruptedDeath() {
    if (!EncryptedPreferences::GetBool(PreferenceKeys::DUNGEON_PLAYER_DEAD_FLAG,
                                       PreferenceKeys::DUNGEON_PLAYER_DEAD_FLAG_DEFAULT))
        return;
    ICommandProcessor* processor = Binder::CommandProcessor();
    if (!processor) return;
    // The flag is cleared by the callback handed to the command, not here. Without a processor it
    // stays set, and a later start ceremony can still replay the death.
    processor->execute(std::make_shared<CmdDungeonInterruptDead>(
                           [] { EncryptedPreferences::DeleteKey(PreferenceKeys::DUNGEON_PLAYER_DEAD_FLAG); }),
                       0);
}

void DeathSystem::OnCharacterPreDestroyed(ICharacterInstance* character) { Forget(character); }

void DeathSystem::Forget(const ICharacterInstance* character) {
    // No timer means the character is not queued either, so the queue need not be searched.
    if (m_characterDestructionTimers.erase(character) == 0) return;
    // Closes the gap in place and keeps the order: forgetting entry 1 of three moves entry 2 to
    // position 1 and cuts the size to 2.
    size_t kept = 0;
    for (size_t i = 0; i < m_characterDestructionQueue.size(); ++i) {
        if (m_characterDestructionQueue[i] == character) continue;
        m_characterDestructionQueue[kept++] = m_characterDestructionQueue[i];
    }
    m_characterDestructionQueue.resize(kept);
}

void DeathSystem::FixedUpdate() {
    const float step = ScaledStep();
    IRoom* room = ActiveRoom();
    // A room is only found through a dungeon, so the dungeon needs no null check of its own.
    // Cooldowns run in the ACTION state alone, while the death timers below run in every state.
    if (room && Dungeon()->CurrentGameplayState() == GameplayState::ACTION) {
        for (const auto& character : room->ActiveCharacters())
            if (auto* c = AsFinal<CharacterInstance>(character.get()))
                c->SetAttackCooldownTimer(std::max(0.0f, c->AttackCooldownTimer() - step));
    }
    // Counts down the character's timer: true when it ran out (the character goes now).
    auto expires = [this, step](ICharacterInstance* character) {
        // The lookup may fail here, because the handlers of an earlier destruction can have
        // removed this character. Its pointer then serves only as a key and is not followed.
        auto timer = m_characterDestructionTimers.find(character);
        if (timer == m_characterDestructionTimers.end()) return false;
        timer->second -= step;
        return !(timer->second > 0);
    };
    auto destroy = [this](ICharacterInstance* character) {
        CmdDestroyCharacter::ExecuteStatic(character);
        // Does nothing if the pre-destroy event has already removed the character; otherwise it
        // keeps a destroyed one from staying queued.
        Forget(character);
    };
    // Last first. Until one is destroyed nothing but the timers changes, so the list is walked as
    // it is; from the first that goes on, over a copy of what is left: destroying raises events
    // whose handlers may kill or destroy others.
    for (size_t i = m_characterDestructionQueue.size(); i-- > 0;) {
        // Every queued character has its timer (they come and go together).
        float& timer = m_characterDestructionTimers.find(m_characterDestructionQueue[i])->second;
        timer -= step;
        if (timer > 0) continue;
        // Holds only the entries before i, since those after it have been counted down in this
        // step already. With five queued and i at 3, entry 4 is done and the copy holds entries 0
        // to 2.
        const std::vector<ICharacterInstance*> rest(m_characterDestructionQueue.begin(),
                                                    m_characterDestructionQueue.begin() + i);
        destroy(m_characterDestructionQueue[i]);
        for (auto it = rest.rbegin(); it != rest.rend(); ++it)
            if (expires(*it)) destroy(*it);
        // The queue has shrunk, so the index is no longer valid, and the copy has covered the
        // rest. Characters queued by handlers meanwhile start counting at the next step.
        return;
    }
}

void DeathSystem::OnApplicationPause(bool paused) {
    // An app that comes back from a pause still has its run in memory, so the flag is dropped and
    // no death is replayed.
    if (paused)
        StoreDeadFlagIfDead();
    else
        EncryptedPreferences::DeleteKey(PreferenceKeys::DUNGEON_PLAYER_DEAD_FLAG);
}

void DeathSystem::OnApplicationQuit() { StoreDeadFlagIfDead(); }

// An app closed while the hero lay dead, or after the floor's boss was summoned, resumes with
// the hero killed again at the start of the run.
void DeathSystem::StoreDeadFlagIfDead() {
    IPlayer* player = CurrentRun::Player();
    ICharacterInstance* hero = player ? player->ActiveCharacter() : nullptr;
    // Without a hero a flag stored earlier is left as it is, since this method only ever sets it.
    if (!hero) return;
    const IRoom* room = ActiveRoom();
    if (hero->IsDead() || (room && room->MainBossSummoned()))
        EncryptedPreferences::SetBool(PreferenceKeys::DUNGEON_PLAYER_DEAD_FLAG, true);
}

void DeathSystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeGameplayStateChanged(Events::GameplayStateChanged::Bind<&DeathSystem::OnGameplayStateChanged>(this));
    bus->SubscribeCharacterDealtDamage(Events::CharacterDealtDamage::Bind<&DeathSystem::OnCharacterDealtDamage>(this));
    bus->SubscribeCharacterPreDestroyed(
        Events::CharacterPreDestroyed::Bind<&DeathSystem::OnCharacterPreDestroyed>(this));
}

void DeathSystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    // Each binding repeats the method and object used in OnEnable to name the handler to remove,
    // so a subscription added there needs its counterpart here.
    bus->UnsubscribeGameplayStateChanged(
        Events::GameplayStateChanged::Bind<&DeathSystem::OnGameplayStateChanged>(this));
    bus->UnsubscribeCharacterDealtDamage(
        Events::CharacterDealtDamage::Bind<&DeathSystem::OnCharacterDealtDamage>(this));
    bus->UnsubscribeCharacterPreDestroyed(
        Events::CharacterPreDestroyed::Bind<&DeathSystem::OnCharacterPreDestroyed>(this));
}

} // namespace GameLogic
