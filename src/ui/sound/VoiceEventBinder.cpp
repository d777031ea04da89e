/*
 * Turns two gameplay bus events into voice requests. Binding gives the bus two member handlers
 * tied to this object, each handler passes the acting character and a voice condition to Speak,
 * and Speak filters the character before it calls the voice controller. m_bound pairs Binding with
 * Release, which the destructor also runs so that the handlers come off before the object goes.
 */
#include "ui/sound/VoiceEventBinder.h"

#include "app/context/Binder.h"
#include "gamedata/run/Character.h"
#include "gamedata/stats/IParameter.h"
#include "gameplay/Binder.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "ui/ISoundSystem.h"

namespace AppPlayerView {
namespace {

using GameLogic::Events;
using Condition = ISoundResource::VoiceCondition;

// The hero's voice for the condition; nothing for any other character.
void Speak(GameLogic::ICharacterInstance* character, Condition condition, bool force) {
    if (!character || !character->IsPrimaryPlayerCharacter()) return;
    const GameLogic::Character* prototype = character->Character();
    // The voice is chosen by the parameter's id, so a character without a prototype or parameter
    // stays silent.
    if (!prototype || !prototype->Parameter) return;
    // Both services are looked up on every event rather than kept, so a missing one only silences
    // that event.
    if (ISoundSystem* sound = App::Binder::SoundSystem())
        if (IVoiceController* voices = sound->VoiceController())
            voices->PlayVoiceByUnitId(condition, prototype->Parameter->GetId(), force);
}

} // namespace

void VoiceEventBinder::Binding() {
    // Without this check a repeated call would hand the bus the same handlers again.
    if (m_bound) return;
    m_bound = true;
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus()) {
        bus->SubscribeCharacterMeleeAttackStarted(
            Events::CharacterMeleeAttackStarted::Bind<&VoiceEventBinder::OnCharacterMeleeAttackStarted>(this));
        bus->SubscribeCharacterSkillActivated(
            Events::CharacterSkillActivated::Bind<&VoiceEventBinder::OnCharacterSkillActivated>(this));
    }
}

void VoiceEventBinder::Release() {
    if (!m_bound) return;
    m_bound = false;
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus()) {
        // Built from the same method and object as in Binding, which keeps no handle that could be
        // passed here.
        bus->UnsubscribeCharacterMeleeAttackStarted(
            Events::CharacterMeleeAttackStarted::Bind<&VoiceEventBinder::OnCharacterMeleeAttackStarted>(this));
        bus->UnsubscribeCharacterSkillActivated(
            Events::CharacterSkillActivated::Bind<&VoiceEventBinder::OnCharacterSkillActivated>(this));
    }
}

void VoiceEventBinder::OnCharacterMeleeAttackStarted(GameLogic::ICharacterInstance* character,
                                                     GameLogic::ICharacterInstance*) {
    // The attacker speaks; the target in the second argument plays no part.
    Speak(character, Condition::Attack, false);
}

void VoiceEventBinder::OnCharacterSkillActivated(GameLogic::ICharacterInstance* character, GameLogic::SkillType, float,
                                                 GameLogic::SkillExecutionStats*) {
    Speak(character, Condition::Skill, true);
}

} // namespace AppPlayerView
