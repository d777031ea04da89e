#pragma once
#include "gameplay/records/StatusAilmentType.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Marks a character stunned or slowed (interrupting it and stopping it in place), or clears the
// mark with UNSPECIFIED; the ailment system owns the duration.
class CmdSetCharacterStatusAilment final : public ICommand {
public:
    CmdSetCharacterStatusAilment(ICharacterInstance* character, StatusAilmentType statusAilmentType)
        : m_character(character), m_statusAilmentType(statusAilmentType) {}
    engine::Routine executeRoutine() override;
    static void ExecuteStatic(ICharacterInstance* character, StatusAilmentType statusAilmentType);

private:
    ICharacterInstance* m_character;
    StatusAilmentType m_statusAilmentType;
};

} // namespace GameLogic
