/*
 * Schedules the AI of a run: character events add and remove behaviours, and each physics step
 * ticks every behaviour's timer and lets those whose timer ran out think. A map finds the
 * behaviour of a character, while a list holding the same objects gives the tick order; adding and
 * removing change both together. A think may itself remove behaviours, so the loop index is a
 * member that removal corrects, and behaviours removed meanwhile stay alive until the loop has
 * ended. Thinking leads to the behaviour's own update only in ACTION.
 */
#include "simulation/ai/AiBehaviourSystem.h"

#include <algorithm>

#include "app/config/ConfigGameplay.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "gamedata/run/Character.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/commands/characters/CmdSetCharacterVelocityAndFacing.h"
#include "gameplay/events/IEventBus.h"
#include "platform/Random.h"
#include "simulation/ActiveDungeon.h"
#include "simulation/characters/CharacterInstance.h"
#include "simulation/RunLookup.h"
#include "simulation/ai/AiBehaviour.h"
#include "simulation/ai/HeroMeleeAiBehaviour.h"
#include "simulation/ai/HeroRangedAiBehaviour.h"
#include "simulation/ai/IdleUntilWithinAggroDistanceAiBeheaviour.h"

namespace AiView {
namespace {

using App::ConfigGameplay;
using GameLogic::GameplayState;

// The first update comes after 5 % to 25 % of the interval, so that characters spawned together
// do not all think in the same step.
constexpr float kFirstUpdateMin = 0.75f, kFirstUpdateMax = 0.95f;

// Chooses by the prototype's core type and needs a non-null character. A missing prototype counts
// as None, which yields null: such a character simply has no behaviour. Types without a case of
// their own get the idle wrapper, which reads the same type again to pick its inner AI.
std::shared_ptr<AiBehaviour> MakeBehaviour(GameLogic::CharacterInstance* character) {
    const GameLogic::Character* prototype = character->Character();
    const GameLogic::AiBehaviourType type = prototype ? prototype->CoreAiBehaviour() : GameLogic::AiBehaviourType::None;
    switch (type) {
    case GameLogic::AiBehaviourType::HeroRanged: return std::make_shared<HeroRangedAiBehaviour>(character);
    case GameLogic::AiBehaviourType::HeroMelee: return std::make_shared<HeroMeleeAiBehaviour>(character);
    case GameLogic::AiBehaviourType::None: return nullptr;
    default:
        if (character->IsPlayerCharacter())
            engine::Log::Warning("Assigning IdleUntilWithinAggroDistanceAiBeheaviour for player character.");
        return std::make_shared<IdleUntilWithinAggroDistanceAiBeheaviour>(character);
    }
}

} // namespace

AiBehaviourSystem::AiBehaviourSystem() = default;
AiBehaviourSystem::~AiBehaviourSystem() = default;

AiBehaviour* AiBehaviourSystem::BehaviourOf(const GameLogic::ICharacterInstance* character) const {
    auto it = m_characterToAiBehaviourMapping.find(character);
    return it == m_characterToAiBehaviourMapping.end() ? nullptr : it->second.get();
}

// Leaves a character whose type is None without an entry, even if it had one before, because the
// old behaviour is removed before the new one is made.
void AiBehaviourSystem::addAiBehaviour(GameLogic::CharacterInstance* character) {
    if (!character) return;
    // A character spawned again without leaving keeps one behaviour: the new one.
    if (BehaviourOf(character)) removeAiBehaviour(character);
    std::shared_ptr<AiBehaviour> behaviour = MakeBehaviour(character);
    if (!behaviour) return;
    const float interval = ConfigGameplay::AI_UPDATE_INTERVAL;
    // Ticking ahead shortens only the first wait. With an interval of 0.2, for example, 0.15 to
    // 0.19 is already counted, leaving 0.01 to 0.05 until the first think.
    behaviour->UpdateTimer().tick(
        platform::Random::Global().Range(kFirstUpdateMin * interval, kFirstUpdateMax * interval));
    m_characterToAiBehaviourMapping[character] = behaviour;
    m_aiBehaviours.push_back(std::move(behaviour));
}

// Does nothing for a character without a behaviour, so calling it twice is harmless. It may be
// called from inside a think, even by the behaviour that is thinking.
void AiBehaviourSystem::removeAiBehaviour(GameLogic::ICharacterInstance* character) {
    auto it = m_characterToAiBehaviourMapping.find(character);
    if (it == m_characterToAiBehaviourMapping.end()) return;
    // This reference must be a copy: erasing the map entry destroys the pointer held there, and
    // the search of the list below still compares against it.
    const std::shared_ptr<AiBehaviour> behaviour = it->second;
    behaviour->cleanup();
    m_characterToAiBehaviourMapping.erase(it);
    auto at = std::find(m_aiBehaviours.begin(), m_aiBehaviours.end(), behaviour);
    if (at == m_aiBehaviours.end()) return;
    // Position before the erase, needed to correct the loop index. Example: while index 2 ticks,
    // removing index 0 moves the next behaviour from 3 to 2; the index drops to 1 and the
    // increment lands on 2. Outside the loop the correction has no effect, since the loop starts
    // again from 0.
    const size_t index = static_cast<size_t>(at - m_aiBehaviours.begin());
    // A think in the loop may be running it: it lives until the loop is over.
    if (m_ticking) m_removedWhileTicking.push_back(std::move(*at));
    m_aiBehaviours.erase(at);
    // The one ticking now included: the next shifts into its slot and must not be skipped. At 0
    // the index wraps and the loop's increment brings it back (unsigned arithmetic).
    if (index <= m_tickIndex) --m_tickIndex;
}

// Runs for the thinking behaviours of every step, from the step's loop alone: inlined there.
inline void AiBehaviourSystem::Think(AiBehaviour& behaviour) {
    // The elapsed time is read before the reset, which starts the next interval. Since the reset
    // comes before the state checks below, a think that returns early uses up its interval, and
    // its time is not added to the next update.
    ManualTimer& timer = behaviour.UpdateTimer();
    const float dt = timer.timeElapsed();
    timer.reset();
    // Runs before any check, so it also gets its time when the character is gone, stunned or
    // outside ACTION.
    behaviour.preUpdate(dt);

    GameLogic::CharacterInstance* character = behaviour.Character();
    if (!character) return;
    GameLogic::ActiveDungeon* dungeon = GameLogic::RunLookup::Dungeon();
    const bool inRoom = dungeon && dungeon->GetActiveRoom();
    const GameplayState state = inRoom ? dungeon->CurrentGameplayState() : GameplayState::UNDETERMINED;
    // Returns without a command, so whatever velocity the character has is left alone in this
    // state.
    if (inRoom && state == GameplayState::START_CEREMONY_STEP1) return;
    if (inRoom && state == GameplayState::ACTION) {
        // A character that is dead, attacking, cooling down, externally controlled or stunned gets
        // neither an update nor a stop command: its current velocity stands.
        if (character->IsDead() || character->IsAttacking() || character->AttackCooldownTimer() > 0 ||
            character->ExternallyControlled() || character->HaveStatusAilment(GameLogic::StatusAilmentType::Stun))
            return;
        behaviour.update(dt);
        return;
    }
    // Reached in the remaining states and when there is no dungeon or active room: the character
    // stops and keeps facing the way it does.
    GameLogic::CmdSetCharacterVelocityAndFacing::ExecuteStatic(character, engine::Vector3::Zero(),
                                                               character->GetForward());
}

void AiBehaviourSystem::FixedUpdate() {
    // Scaled by hand, so at time scale 0 the timers gain nothing.
    const float step = engine::Time::fixedDeltaTime() * engine::Time::timeScale();
    // An update may remove its own behaviour, or others: those removed are held until the loop
    // is over, instead of a reference taken for every think.
    m_ticking = true;
    // The size is read again on each pass because a think can add or remove behaviours. One added
    // meanwhile goes to the end and is ticked in this same step.
    for (m_tickIndex = 0; m_tickIndex < m_aiBehaviours.size(); ++m_tickIndex) {
        AiBehaviour& behaviour = *m_aiBehaviours[m_tickIndex];
        // Most steps only count a behaviour's timer down, which runs nothing else.
        if (!behaviour.UpdateTimer().tick(step)) continue;
        Think(behaviour);
    }
    m_ticking = false;
    // Drops the held references only now, when no think can still be running on these objects.
    m_removedWhileTicking.clear();
}

void AiBehaviourSystem::onGameplayStarted(GameLogic::IActiveDungeon*) {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    if (!state) return;
    // Copied: adding never changes the list, but a handler elsewhere might.
    const auto persistent = state->PersistentCharacters;
    // Characters that already have a behaviour keep it, timer included; only those without one are
    // given a new one.
    for (const auto& entry : persistent) {
        auto* character = dynamic_cast<GameLogic::CharacterInstance*>(entry.get());
        if (character && !BehaviourOf(character)) addAiBehaviour(character);
    }
}

// Removes the behaviours of the persistent characters, in reverse order, so that the next start
// gives them fresh ones. Other characters lose theirs through the pre-destroyed event.
void AiBehaviourSystem::onGameplayEnded(GameLogic::IActiveDungeon*) {
    GameLogic::GameState* state = GameLogic::Binder::GameState();
    if (!state) return;
    const auto persistent = state->PersistentCharacters;
    for (auto it = persistent.rbegin(); it != persistent.rend(); ++it)
        if (BehaviourOf(it->get())) removeAiBehaviour(it->get());
}

// A character of another class casts to null, which adding ignores.
void AiBehaviourSystem::onCharacterSpawned(GameLogic::ICharacterInstance* character) {
    addAiBehaviour(dynamic_cast<GameLogic::CharacterInstance*>(character));
}

// The map is keyed by plain address, so the entry has to go before the object does; a later
// character at the same address would otherwise find the old behaviour.
void AiBehaviourSystem::onCharacterPreDestroyed(GameLogic::ICharacterInstance* character) {
    removeAiBehaviour(character);
}

void AiBehaviourSystem::onCharacterMeleeAttackEnded(GameLogic::ICharacterInstance* attacker,
                                                    GameLogic::ICharacterInstance*, engine::Vector3, int) {
    if (auto* character = dynamic_cast<GameLogic::CharacterInstance*>(attacker)) character->CompleteAttackTimer();
}

// Without a bus nothing is subscribed, and no behaviour is then created by events.
void AiBehaviourSystem::OnEnable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
    using GameLogic::Events;
    bus->SubscribeGameplayStarted(Events::GameplayStarted::Bind<&AiBehaviourSystem::onGameplayStarted>(this));
    bus->SubscribeGameplayEnded(Events::GameplayEnded::Bind<&AiBehaviourSystem::onGameplayEnded>(this));
    bus->SubscribeCharacterSpawned(Events::CharacterSpawned::Bind<&AiBehaviourSystem::onCharacterSpawned>(this));
    bus->SubscribeCharacterPreDestroyed(
        Events::CharacterPreDestroyed::Bind<&AiBehaviourSystem::onCharacterPreDestroyed>(this));
    bus->SubscribeCharacterMeleeAttackEnded(
        Events::CharacterMeleeAttackEnded::Bind<&AiBehaviourSystem::onCharacterMeleeAttackEnded>(this));
}

// Mirrors the subscriptions in OnEnable one for one, and the two lists must stay in step: each
// handler is bound to this object, so one left behind could be called after it is gone.
void AiBehaviourSystem::OnDisable() {
    GameLogic::IEventBus* bus = GameLogic::Binder::EventBus();
    if (!bus) return;
    using GameLogic::Events;
    bus->UnsubscribeGameplayStarted(Events::GameplayStarted::Bind<&AiBehaviourSystem::onGameplayStarted>(this));
    bus->UnsubscribeGameplayEnded(Events::GameplayEnded::Bind<&AiBehaviourSystem::onGameplayEnded>(this));
    bus->UnsubscribeCharacterSpawned(Events::CharacterSpawned::Bind<&AiBehaviourSystem::onCharacterSpawned>(this));
    bus->UnsubscribeCharacterPreDestroyed(
        Events::CharacterPreDestroyed::Bind<&AiBehaviourSystem::onCharacterPreDestroyed>(this));
    bus->UnsubscribeCharacterMeleeAttackEnded(
        Events::CharacterMeleeAttackEnded::Bind<&AiBehaviourSystem::onCharacterMeleeAttackEnded>(this));
}

} // namespace AiView
