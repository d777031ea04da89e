#pragma once
#include <cstdint>

#include "app/context/IEventBus.h"
#include "gameplay/events/Events.h"
#include "gameplay/state/GameplayState.h"

namespace App {
class IScene;
}

namespace AppPlayerView {

// Plays the sound effects of logic events (equipping, healing, the hero's level-up, revival,
// the end of a boss floor or of a failed floor), so that rules never play audio themselves,
// and changes the voice cast whenever a dungeon run is left. Bound once at start-up.
class SoundEventBinder {
public:
    SoundEventBinder() = default;
    ~SoundEventBinder() { Release(); }
    SoundEventBinder(const SoundEventBinder&) = delete;
    SoundEventBinder& operator=(const SoundEventBinder&) = delete;

    // Attaches every handler to the buses registered now; a second call changes nothing.
    void Binding();
    // Detaches exactly what Binding attached.
    void Release();

private:
    void OnEquipped(GameLogic::ICharacterInstance* character, GameLogic::IUserEquipment* equipment,
                    GameLogic::IUserEquipment* replacedEquipment);
    void OnEquippedFromMyset(GameLogic::IUserEquipment* equipment, GameLogic::IUserEquipment* replacedEquipment);
    void OnCharacterHpGained(GameLogic::ICharacterInstance* character, double amount, bool silent);
    void OnCharacterLeveledUpCharacter(GameLogic::ICharacterInstance* character);
    void OnGameplayStateChanged(GameLogic::GameplayState previousState, GameLogic::GameplayState currentState);
    static void OnAfterLoadScene(App::IScene* from, App::IScene* to);

    bool m_bound = false;
    // The application bus subscribed to, and its subscription; the bus is read again at
    // release, and left alone when another has replaced it.
    App::IEventBus* m_appBus = nullptr;
    App::IEventBus::SceneEvent::Id m_afterLoadScene = 0;
};

} // namespace AppPlayerView
