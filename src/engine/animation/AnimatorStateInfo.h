#pragma once
#include <cstdint>
#include <string_view>

#include "engine/animation/AnimatorController.h"

namespace engine {

// What a layer is playing: its state's hashes, the normalised time (its whole part counts the
// loops done) and the clip length in seconds.
struct AnimatorStateInfo {
    int32_t fullPathHash = 0;
    int32_t shortNameHash = 0;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
    std::string_view name;     // empty when the layer has no state
    std::string_view fullPath; // "<layer>.<state>"

    bool IsName(std::string_view nameOrPath) const { return name == nameOrPath || fullPath == nameOrPath; }
};

} // namespace engine
