#pragma once
#include <functional>

#include "engine/Component.h"
#include "gamedata/master/skills/SkillType.h"

namespace GameLogic {

// The body of an object that hits can break (a boost box): the hit handler gets the skill of
// the hit, NONE for an ordinary attack.
class DestructiblePhysicsBody final : public engine::Component {
public:
    std::function<void(SkillType)> Hit;
};

} // namespace GameLogic
