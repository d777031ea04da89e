/*
 * Picks Fire's damage factor from the defender's element alone, with both unequal rates taken from
 * ConfigGameplay.
 */
#include "gamedata/attribute/AttributeFire.h"

#include "app/config/ConfigGameplay.h"

namespace GameLogic {

double AttributeFire::GetDamageRate(AttributeType defender) const {
    switch (defender) {
    case AttributeType::Wood: return App::ConfigGameplay::ATTRIBUTE_ADVANTAGE_RATE;
    case AttributeType::Water: return App::ConfigGameplay::ATTRIBUTE_DISADVANTAGE_RATE;
    // Fire itself, None and unlisted values.
    default: return 1.0;
    }
}

} // namespace GameLogic
