#pragma once
#include "foundation/state_and_time/ManualTimer.h"
#include "gameplay/records/StatusAilmentType.h"

namespace GameLogic {

class ICharacterInstance;

// A timed condition one hit inflicted (a stun or a slow); a character carries at most one.
class StatusAilment {
public:
    StatusAilment() = default;
    explicit StatusAilment(GameLogic::StatusAilmentType type) : StatusAilmentType(type) {}

    GameLogic::StatusAilmentType StatusAilmentType = GameLogic::StatusAilmentType::UNSPECIFIED;
    ManualTimer EndTimer{0.0f, false};
    // Set when started; not an owner.
    ICharacterInstance* Character = nullptr;
    bool Ended = false;

    float GetSecondsRemaining() const { return EndTimer.timeRemaining() > 0 ? EndTimer.timeRemaining() : 0.0f; }
    float GetNormalizedProgress() const { return EndTimer.normalizedProgress(); }
};

} // namespace GameLogic
