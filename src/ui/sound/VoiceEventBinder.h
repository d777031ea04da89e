#pragma once

#include "gameplay/events/Events.h"

namespace AppPlayerView {

// Makes the hero speak when it starts a melee attack (never over a voice still speaking) or
// activates a skill (cutting off a speaking voice). Bound once at start-up.
class VoiceEventBinder {
public:
    VoiceEventBinder() = default;
    ~VoiceEventBinder() { Release(); }
    VoiceEventBinder(const VoiceEventBinder&) = delete;
    VoiceEventBinder& operator=(const VoiceEventBinder&) = delete;

    // Attaches both handlers to the logic bus registered now; a second call changes nothing.
    void Binding();
    // Detaches exactly what Binding attached.
    void Release();

private:
    void OnCharacterMeleeAttackStarted(GameLogic::ICharacterInstance* character,
                                       GameLogic::ICharacterInstance* targetCharacter);
    void OnCharacterSkillActivated(GameLogic::ICharacterInstance* character, GameLogic::SkillType skillType,
                                   float buildupTime, GameLogic::SkillExecutionStats* executionStats);

    bool m_bound = false;
};

} // namespace AppPlayerView
