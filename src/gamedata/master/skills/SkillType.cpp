/*
 * Maps each skill type to its enumerator's spelling, as views of string literals that stay valid
 * for the whole run.
 */
#include "gamedata/master/skills/SkillType.h"

namespace GameLogic {

std::string_view SkillTypeName(SkillType type) {
    switch (type) {
    case SkillType::NONE: return "NONE";
    case SkillType::Whirlwind: return "Whirlwind";
    case SkillType::SlashShot: return "SlashShot";
    case SkillType::Whetstone: return "Whetstone";
    case SkillType::HydroPump: return "HydroPump";
    case SkillType::Huge: return "Huge";
    case SkillType::Omnislash: return "Omnislash";
    }
    // Reached by a number outside the enumerators, which a cast from an integer id can produce;
    // the view is empty.
    return {};
}

} // namespace GameLogic
