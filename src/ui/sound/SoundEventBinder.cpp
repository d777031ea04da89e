/*
 * Translates game events into sound requests. Binding subscribes the handlers to two buses, the
 * game logic's and the application's, and Release takes them off again. The effect handlers choose
 * an effect and pass it to Play, while the scene handler asks the voice player for a new cast. The
 * subscriptions hold a pointer to this binder, so they must be gone before it is, which the
 * destructor sees to.
 */
#include "ui/sound/SoundEventBinder.h"

#include "app/context/Binder.h"
#include "app/context/IScene.h"
#include "gameplay/Binder.h"
#include "gameplay/GameState.h"
#include "gameplay/events/IEventBus.h"
#include "gameplay/systems/IActiveDungeon.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/systems/IRoom.h"
#include "ui/ISoundSystem.h"

namespace AppPlayerView {
namespace {

using GameLogic::Events;
using GameLogic::GameplayState;
using SE = ISoundResource::SE;

// Looks the sound system up at each call, so a game without one runs on silently. The false lets a
// repeated event play its effect again while the earlier one is still sounding.
void Play(SE se) {
    if (ISoundSystem* sound = App::Binder::SoundSystem())
        if (ISeController* effects = sound->SeController()) effects->PlaySe(se, false);
}

} // namespace

void SoundEventBinder::Binding() {
    if (m_bound) return;
    // Set even when a bus is missing: a later call does not pick up a bus registered in the
    // meantime unless Release comes first.
    m_bound = true;
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus()) {
        bus->SubscribeEquipped(Events::Equipped::Bind<&SoundEventBinder::OnEquipped>(this));
        bus->SubscribeEquippedFromMyset(Events::EquippedFromMyset::Bind<&SoundEventBinder::OnEquippedFromMyset>(this));
        bus->SubscribeCharacterHpGained(Events::CharacterHpGained::Bind<&SoundEventBinder::OnCharacterHpGained>(this));
        bus->SubscribeCharacterLeveledUpCharacter(
            Events::CharacterLeveledUp::Bind<&SoundEventBinder::OnCharacterLeveledUpCharacter>(this));
        bus->SubscribeGameplayStateChanged(
            Events::GameplayStateChanged::Bind<&SoundEventBinder::OnGameplayStateChanged>(this));
    }
    m_appBus = App::Binder::EventBus();
    if (m_appBus) m_afterLoadScene = m_appBus->OnAfterLoadScene().Subscribe(&SoundEventBinder::OnAfterLoadScene);
}

void SoundEventBinder::Release() {
    if (!m_bound) return;
    m_bound = false;
    // Handlers are known by this binder and their method, so removing them from a bus that never
    // held them changes nothing.
    if (GameLogic::IEventBus* bus = GameLogic::Binder::EventBus()) {
        bus->UnsubscribeEquipped(Events::Equipped::Bind<&SoundEventBinder::OnEquipped>(this));
        bus->UnsubscribeEquippedFromMyset(
            Events::EquippedFromMyset::Bind<&SoundEventBinder::OnEquippedFromMyset>(this));
        bus->UnsubscribeCharacterHpGained(
            Events::CharacterHpGained::Bind<&SoundEventBinder::OnCharacterHpGained>(this));
        bus->UnsubscribeCharacterLeveledUpCharacter(
            Events::CharacterLeveledUp::Bind<&SoundEventBinder::OnCharacterLeveledUpCharacter>(this));
        bus->UnsubscribeGameplayStateChanged(
            Events::GameplayStateChanged::Bind<&SoundEventBinder::OnGameplayStateChanged>(this));
    }
    // The id has meaning only on the bus that issued it. Comparing the pointers first also keeps a
    // replaced bus, which may no longer exist, from being dereferenced.
    if (m_appBus && m_appBus == App::Binder::EventBus()) m_appBus->OnAfterLoadScene().Unsubscribe(m_afterLoadScene);
    m_appBus = nullptr;
    m_afterLoadScene = 0;
}

void SoundEventBinder::OnEquipped(GameLogic::ICharacterInstance*, GameLogic::IUserEquipment*,
                                  GameLogic::IUserEquipment*) {
    Play(SE::No_19_Equip);
}

void SoundEventBinder::OnEquippedFromMyset(GameLogic::IUserEquipment*, GameLogic::IUserEquipment*) {
    Play(SE::No_19_Equip);
}

void SoundEventBinder::OnCharacterHpGained(GameLogic::ICharacterInstance*, double, bool silent) {
    // Silent gains still change the HP but make no sound.
    if (!silent) Play(SE::No_11_Heal);
}

void SoundEventBinder::OnCharacterLeveledUpCharacter(GameLogic::ICharacterInstance* character) {
    // Level-ups of other characters pass without a sound.
    if (character && character->IsPlayerCharacter()) Play(SE::No_31_UnitReinforce);
}

void SoundEventBinder::OnGameplayStateChanged(GameplayState previousState, GameplayState currentState) {
    // The state before decides here: ACTION entered from another state than REVIVAL is silent.
    if (currentState == GameplayState::ACTION && previousState == GameplayState::REVIVAL) {
        Play(SE::No_10_Revival);
        return;
    }
    if (currentState != GameplayState::ROOM_COMPLETION) return;
    const GameLogic::GameState* state = GameLogic::Binder::GameState();
    const GameLogic::IRoom* room = state && state->ActiveDungeon ? state->ActiveDungeon->ActiveRoom() : nullptr;
    if (!room) return;
    // Victory needs both the summoned main boss and a completed room, so clearing a room without a
    // boss is silent. Defeat sounds with or without a boss.
    if (room->MainBossSummoned() && room->EndCondition() == GameLogic::RoomEndCondition::COMPLETION)
        Play(SE::No_7_Win);
    else if (room->EndCondition() == GameLogic::RoomEndCondition::FAIL)
        Play(SE::No_8_Defeat);
}

void SoundEventBinder::OnAfterLoadScene(App::IScene* from, App::IScene* to) {
    // Going from one battle scene to another keeps the cast, so the voices do not change in the
    // middle of a run.
    if (!App::IScene::IsBattle(from) || App::IScene::IsBattle(to)) return;
    if (ISoundSystem* sound = App::Binder::SoundSystem())
        if (IVoiceController* voices = sound->VoiceController()) voices->ChangeVoiceActors();
}

} // namespace AppPlayerView
