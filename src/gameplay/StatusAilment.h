#pragma once
#include "gameplay/StatusAilmentType.h"

namespace GameLogic {

// A status ailment that one hit inflicts; the ailment system times it.
class StatusAilment {
public:
    explicit StatusAilment(GameLogic::StatusAilmentType type) : StatusAilmentType(type) {}
    GameLogic::StatusAilmentType StatusAilmentType;
};

} // namespace GameLogic
