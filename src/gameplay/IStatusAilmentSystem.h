#pragma once

namespace GameLogic {

class ICharacterInstance;
class StatusAilment;

// Starts status ailments and ends them after their duration.
class IStatusAilmentSystem {
public:
    virtual ~IStatusAilmentSystem() = default;
    virtual void StartStatusAilment(ICharacterInstance* character, StatusAilment* ailment, float duration) = 0;
};

} // namespace GameLogic
