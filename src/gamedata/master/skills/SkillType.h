#pragma once
#include <cstdint>
#include <string_view>

namespace GameLogic {

// The active skills; a skill's value is its ActiveSkillId.
enum class SkillType : int32_t {
    NONE = 0,
    Whirlwind = 1,
    SlashShot = 2,
    Whetstone = 3,
    HydroPump = 4,
    Huge = 5,
    Omnislash = 6
};

// The member name ("Whirlwind"); the empty text for a value outside the enumeration.
std::string_view SkillTypeName(SkillType type);

} // namespace GameLogic
