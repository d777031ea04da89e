/*
 * Picks Water's damage factor from the defender's element alone, with both unequal rates taken
 * from ConfigGameplay.
 */
#include "gamedata/attribute/AttributeWater.h"

#include "app/config/ConfigGameplay.h"

namespace GameLogic {

double AttributeWater::GetDamageRate(AttributeType defender) const {
    switch (defender) {
    case AttributeType::Fire: return App::ConfigGameplay::ATTRIBUTE_ADVANTAGE_RATE;
    case AttributeType::Wood: return App::ConfigGameplay::ATTRIBUTE_DISADVANTAGE_RATE;
    // Water itself, None and unlisted values.
    default: return 1.0;
    }
}

} // namespace GameLogic
