#pragma once
#include <memory>

namespace GameLogic {

class ICharacterInstance;
class StatusAilment;

// Starts status ailments and ends them after their duration.
class IStatusAilmentSystem {
public:
    virtual ~IStatusAilmentSystem() = default;
    // The system keeps the ailment while it runs.
    virtual void StartStatusAilment(ICharacterInstance* character, std::shared_ptr<StatusAilment> ailment,
                                    float duration) = 0;
};

} // namespace GameLogic
