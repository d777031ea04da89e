#pragma once
#include "engine/Math.h"
#include "gameplay/systems/ICharacterInstance.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

// Steers a character: its body moves by the velocity and turns towards the facing each step.
class CmdSetCharacterVelocityAndFacing final : public ICommand {
public:
    CmdSetCharacterVelocityAndFacing(ICharacterInstance* character, engine::Vector3 velocity, engine::Vector3 facing)
        : m_character(character), m_velocity(velocity), m_facing(facing) {}
    engine::Routine executeRoutine() override;
    // Inline: the AI steers with it at every think.
    static void ExecuteStatic(ICharacterInstance* character, engine::Vector3 velocity, engine::Vector3 facing) {
        if (!character) return;
        character->SetVelocity(velocity);
        character->SetFacing(facing);
    }

private:
    ICharacterInstance* m_character;
    engine::Vector3 m_velocity;
    engine::Vector3 m_facing;
};

} // namespace GameLogic
