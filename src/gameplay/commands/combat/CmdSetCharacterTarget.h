#pragma once
#include "engine/Math.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Sets the character the AI pursues and the manual target point (zero: none); a change of
// either is announced with the old target.
class CmdSetCharacterTarget final : public ICommand {
public:
    CmdSetCharacterTarget(ICharacterInstance* character, ICharacterInstance* targetCharacter,
                          engine::Vector3 manualTargetPos)
        : m_character(character), m_targetCharacter(targetCharacter), m_manualTargetPos(manualTargetPos) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, ICharacterInstance* targetCharacter,
                              engine::Vector3 manualTargetPos);

private:
    ICharacterInstance* m_character;
    ICharacterInstance* m_targetCharacter;
    engine::Vector3 m_manualTargetPos;
};

} // namespace GameLogic
