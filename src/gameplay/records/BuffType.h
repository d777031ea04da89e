#pragma once
#include <cstdint>

namespace GameLogic {

// What a buff raises, or (the ailment and skill marks) only shows.
enum class BuffType : int32_t {
    UNSPECIFIED = 0,
    UpLife = 1,
    UpAttack = 2,
    UpAttackSpeed = 3,
    UpAttackRange = 4,
    UpMoveSpeed = 5,
    UpSkill = 6,
    DownLife = 7,
    DownAttack = 8,
    DownAttackSpeed = 9,
    DownAttackRange = 10,
    DownMoveSpeed = 11,
    Slow = 12,
    Stun = 13,
    HugeSkillUpAttack = 14,
    HugeSkillUpDefence = 15,
};

} // namespace GameLogic
