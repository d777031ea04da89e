/*
 * Gives the neutral factor without looking at the defender's element.
 */
#include "gamedata/attribute/AttributeNone.h"

namespace GameLogic {

double AttributeNone::GetDamageRate(AttributeType) const { return 1.0; }

} // namespace GameLogic
