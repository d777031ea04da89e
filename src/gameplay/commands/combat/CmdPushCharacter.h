#pragma once
#include "engine/Math.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Slides a living, vulnerable character along a velocity that drag shrinks every physics step
// until its speed is 1 or less; the character is externally controlled meanwhile and keeps its
// facing. Runs on the character's body.
class CmdPushCharacter final : public ICommand {
public:
    static constexpr float DRAG_PER_SECOND = 8.0f;

    CmdPushCharacter(ICharacterInstance* character, engine::Vector3 pushVelocity)
        : m_character(character), m_pushVelocity(pushVelocity) {}
    engine::Routine executeRoutine() override;

private:
    ICharacterInstance* m_character;
    engine::Vector3 m_pushVelocity;
};

} // namespace GameLogic
