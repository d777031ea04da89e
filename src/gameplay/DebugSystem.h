#pragma once
#include "engine/Component.h"

namespace GameLogic {

// Developer switches; the HUD shows the attack-cooldown read-out while the switch is on.
class DebugSystem final : public engine::Component {
public:
    bool IsShowAttackCooldownTime = false;
};

} // namespace GameLogic
