#pragma once

namespace GameLogic {

// Works through events only.
class IHealthSystem {
public:
    virtual ~IHealthSystem() = default;
};

} // namespace GameLogic
