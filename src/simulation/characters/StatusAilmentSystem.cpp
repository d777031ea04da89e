/*
 * Gives characters timed ailments and takes them away again. StartStatusAilment enters one in a
 * map by character, for lookup, and in a list in starting order, for ticking; the two must change
 * together. Expiry in FixedUpdate and the handlers for death, removal and the end of a run all
 * lead to EndStatusAilment, which clears both, resets the character's ailment type and raises the
 * ended event.
 */
#include "simulation/characters/StatusAilmentSystem.h"

#include <algorithm>

#include "engine/Time.h"
#include "gameplay/Binder.h"
#include "gameplay/CurrentRun.h"
#include "gameplay/GameState.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IPlayer.h"
#include "gameplay/records/StatusAilment.h"
#include "gameplay/commands/characters/CmdSetCharacterStatusAilment.h"
#include "gameplay/events/IEventBus.h"

namespace GameLogic {

namespace {
constexpr size_t ALL_AILMENTS_CAPACITY = 128;
}

StatusAilmentSystem::StatusAilmentSystem() { m_allStatusAilments.reserve(ALL_AILMENTS_CAPACITY); }
StatusAilmentSystem::~StatusAilmentSystem() = default;

void StatusAilmentSystem::StartStatusAilment(ICharacterInstance* character, std::shared_ptr<StatusAilment> ailment,
                                             float duration) {
    if (!character || !ailment || character->IsDead()) return;
    // A running ailment keeps its type and time: a second hit neither stacks nor refreshes it.
    if (m_characterStatusAilmentDic.contains(character)) return;
    ailment->Character = character;
    ailment->Ended = false;
    ailment->EndTimer.set(duration);
    // Entered before the command and the event, so a handler that asks RunningAilment finds it,
    // and a nested start for the same character is turned away.
    m_characterStatusAilmentDic[character] = ailment;
    m_allStatusAilments.push_back(ailment);
    CmdSetCharacterStatusAilment::ExecuteStatic(character, ailment->StatusAilmentType);
    if (IEventBus* bus = Binder::EventBus()) bus->StatusAilmentStarted(character, ailment.get());
}

// The pointer is borrowed: the system drops its references when the ailment ends, so look it up
// anew rather than keep it.
StatusAilment* StatusAilmentSystem::RunningAilment(const ICharacterInstance* character) const {
    auto it = m_characterStatusAilmentDic.find(character);
    return it == m_characterStatusAilmentDic.end() ? nullptr : it->second.get();
}

void StatusAilmentSystem::EndStatusAilment(const std::shared_ptr<StatusAilment>& ailment) {
    if (!ailment || ailment->Ended) return;
    // Held until the end of the call: the containers may hold the last reference.
    const std::shared_ptr<StatusAilment> keep = ailment;
    ICharacterInstance* character = keep->Character;
    if (auto it = m_characterStatusAilmentDic.find(character);
        it != m_characterStatusAilmentDic.end() && it->second == keep)
        m_characterStatusAilmentDic.erase(it);
    if (auto it = std::find(m_allStatusAilments.begin(), m_allStatusAilments.end(), keep);
        it != m_allStatusAilments.end())
        m_allStatusAilments.erase(it);
    // Both containers are cleared and the flag is set before the event, so a handler can start a
    // new ailment on the character at once, and ending this one again returns at the top.
    keep->Ended = true;
    // Reset ahead of the event, or it would wipe the type of an ailment started by a handler.
    CmdSetCharacterStatusAilment::ExecuteStatic(character, StatusAilmentType::UNSPECIFIED);
    if (IEventBus* bus = Binder::EventBus()) bus->StatusAilmentEnded(character, keep.get());
}

void StatusAilmentSystem::EndStatusAilmentOf(const ICharacterInstance* character) {
    auto it = m_characterStatusAilmentDic.find(character);
    if (it == m_characterStatusAilmentDic.end()) return;
    // A copy, because EndStatusAilment takes a reference and erases the map entry it would
    // otherwise refer to.
    const std::shared_ptr<StatusAilment> ailment = it->second;
    EndStatusAilment(ailment);
}

void StatusAilmentSystem::FixedUpdate() {
    if (!CurrentRun::InAction()) return;
    const float dt = engine::Time::fixedDeltaTime() * engine::Time::timeScale();
    // A copy: ending an ailment changes the list, and its handlers may start others.
    const auto ailments = m_allStatusAilments;
    // Newest first: started as A, B, C, they tick as C, B, A. The Ended test skips one that a
    // handler ended earlier in this pass; those started during the pass first tick on a later
    // step.
    for (auto a = ailments.rbegin(); a != ailments.rend(); ++a)
        if (!(*a)->Ended && (*a)->EndTimer.tick(dt)) EndStatusAilment(*a);
}

void StatusAilmentSystem::OnCharacterKilled(ICharacterInstance* target, ICharacterInstance*) {
    EndStatusAilmentOf(target);
}

// The map is keyed by raw pointer, so the entry must go before the character does.
void StatusAilmentSystem::OnCharacterPreDestroyed(ICharacterInstance* character) { EndStatusAilmentOf(character); }

void StatusAilmentSystem::EndHeroStatusAilment() {
    const GameState* state = Binder::GameState();
    // Without a hero the key is null, which StartStatusAilment never enters, so nothing is found.
    if (state && state->Player) EndStatusAilmentOf(state->Player->ActiveCharacter());
}

void StatusAilmentSystem::OnGameplayEnded(IActiveDungeon*) { EndHeroStatusAilment(); }

void StatusAilmentSystem::OnPlayerRetired(IPlayer*, int, int) { EndHeroStatusAilment(); }

void StatusAilmentSystem::OnEnable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->SubscribeCharacterKilled(Events::CharacterKilled::Bind<&StatusAilmentSystem::OnCharacterKilled>(this));
    bus->SubscribeCharacterPreDestroyed(
        Events::CharacterPreDestroyed::Bind<&StatusAilmentSystem::OnCharacterPreDestroyed>(this));
    bus->SubscribeGameplayEnded(Events::GameplayEnded::Bind<&StatusAilmentSystem::OnGameplayEnded>(this));
    bus->SubscribePlayerRetired(Events::PlayerRetired::Bind<&StatusAilmentSystem::OnPlayerRetired>(this));
}

void StatusAilmentSystem::OnDisable() {
    IEventBus* bus = Binder::EventBus();
    if (!bus) return;
    bus->UnsubscribeCharacterKilled(Events::CharacterKilled::Bind<&StatusAilmentSystem::OnCharacterKilled>(this));
    bus->UnsubscribeCharacterPreDestroyed(
        Events::CharacterPreDestroyed::Bind<&StatusAilmentSystem::OnCharacterPreDestroyed>(this));
    bus->UnsubscribeGameplayEnded(Events::GameplayEnded::Bind<&StatusAilmentSystem::OnGameplayEnded>(this));
    bus->UnsubscribePlayerRetired(Events::PlayerRetired::Bind<&StatusAilmentSystem::OnPlayerRetired>(this));
}

} // namespace GameLogic
