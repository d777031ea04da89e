#pragma once
#include "engine/Math.h"
#include "gameplay/commands/ICommand.h"

namespace GameLogic {

class ICharacterInstance;

// Moves a character in one jump near the target point: spin out, land on the nearest free spot
// healed to full, spin in. Runs on the character's body; the teleport system keeps its handle.
class CmdTeleportCharacter final : public ICommand {
public:
    static constexpr float SPIN_DURATION = 0.2f;
    static constexpr float LANDING_EMPTY_SPOT_RADIUS = 1.0f;
    static constexpr float LANDING_FALLBACK_STEP = 1.0f;
    static constexpr float LANDING_MAX_FALLBACK_DISTANCE = 6.0f;

    CmdTeleportCharacter(ICharacterInstance* character, engine::Vector3 targetWorldPt, float waitBefore)
        : m_character(character), m_targetWorldPt(targetWorldPt), m_waitBefore(waitBefore) {}
    engine::Routine executeRoutine() override;

private:
    ICharacterInstance* m_character;
    engine::Vector3 m_targetWorldPt;
    float m_waitBefore;
};

} // namespace GameLogic
