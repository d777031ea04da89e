#pragma once
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Brings a dead character back where it fell with that fraction of its buffed maximum.
class CmdReviveCharacter final : public ICommand {
public:
    CmdReviveCharacter(ICharacterInstance* character, float normalizedHpGain)
        : m_character(character), m_normalizedHpGain(normalizedHpGain) {}
    engine::Routine executeRoutine() override;

private:
    ICharacterInstance* m_character;
    float m_normalizedHpGain;
};

} // namespace GameLogic
