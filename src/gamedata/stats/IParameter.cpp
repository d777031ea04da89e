#include "gamedata/stats/IParameter.h"

#include <cmath>

#include "foundation/formatting/StringConvert.h"

namespace GameLogic {

std::string IParameter::DisplayText(float value) {
    return StringConvert::FromFloat(std::fabs(value * 100.0f));
}

} // namespace GameLogic
