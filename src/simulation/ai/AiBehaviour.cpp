#include "simulation/ai/AiBehaviour.h"

#include "simulation/CharacterInstance.h"

namespace AiView {

AiBehaviour::AiBehaviour(GameLogic::CharacterInstance* character) {
    if (!character) return;
    m_character = character->weak_from_this();
    m_characterObject = character;
}

} // namespace AiView
