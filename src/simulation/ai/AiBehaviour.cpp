/*
 * Ties a behaviour to its character by a weak reference and a plain pointer, so the behaviour
 * never keeps the character alive; a null character leaves both empty.
 */
#include "simulation/ai/AiBehaviour.h"

#include "app/config/ConfigGameplay.h"
#include "simulation/characters/CharacterInstance.h"

namespace AiView {

AiBehaviour::AiBehaviour(GameLogic::CharacterInstance* character)
    : m_updateTimer(App::ConfigGameplay::AI_UPDATE_INTERVAL) {
    if (!character) return;
    m_character = character->weak_from_this();
    m_characterObject = character;
}

} // namespace AiView
