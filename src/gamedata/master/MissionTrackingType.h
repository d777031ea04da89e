/*
 * Gives the tracking type enumeration a struct as its scope.
 */
#pragma once
#include <cstdint>

namespace GameLogic {

struct MissionTrackingType {
    enum class Type : int32_t { ACTIVE_PUSH_NOTIFICATION = 17200 };
};

} // namespace GameLogic
