/*
 * Picks Wood's damage factor from the defender's element alone, with both unequal rates taken from
 * ConfigGameplay.
 */
#include "gamedata/attribute/AttributeWood.h"

#include "app/config/ConfigGameplay.h"

namespace GameLogic {

double AttributeWood::GetDamageRate(AttributeType defender) const {
    switch (defender) {
    case AttributeType::Water: return App::ConfigGameplay::ATTRIBUTE_ADVANTAGE_RATE;
    case AttributeType::Fire: return App::ConfigGameplay::ATTRIBUTE_DISADVANTAGE_RATE;
    // Wood itself, None and unlisted values.
    default: return 1.0;
    }
}

} // namespace GameLogic
