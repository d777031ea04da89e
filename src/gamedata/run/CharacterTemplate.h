#pragma once
#include <cstdint>

namespace GameLogic {

// The character models that have their own animator setup.
enum class CharacterTemplate : int32_t {
    UNSPECIFIED = 0,
    Tobble = 1,
    GoblinBlue = 2,
    GoblinRed = 3,
    GoblinBoss = 4,
    BugNormal = 5,
    BugRed = 6,
    BugBlue = 7,
    BugGreen = 8,
};

} // namespace GameLogic
