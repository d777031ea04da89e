#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/master/skills/ConfigSkillBase.h"
#include "gamedata/master/skills/SkillType.h"

namespace GameLogic {

// The skills' configuration assets, read from the built-in resources on first use and kept for
// the life of the application. A missing or unreadable asset is logged and gives null; nothing
// is kept for it, so a later call looks again.
class ConfigSkill {
public:
    static constexpr std::string_view CONFIG_FILE_PATH = "ConfigSkills/";
    static constexpr std::string_view CONFIG_FILE_NAME_FORMAT = "ConfigSkill_{0}_{1}";
    // The window of the continuous-activation bonus, in seconds.
    static constexpr double INTERVAL_SECOND = 10.0;

    using ConfigList = std::vector<std::shared_ptr<const ConfigSkillBase>>;

    // The asset of the skill type; null without one.
    static std::shared_ptr<const ConfigSkillBase> GetData(SkillType type);
    // The asset of a configuration class (ConfigSkill_Whirlwind, ...); null without one.
    template <class CONFIG> static std::shared_ptr<const CONFIG> GetData() {
        return std::dynamic_pointer_cast<const CONFIG>(GetData(CONFIG::SKILL_TYPE));
    }
    // "ConfigSkills/ConfigSkill_1_Whirlwind" for Whirlwind.
    static std::string AssetPath(SkillType type);

    // The assets loaded so far.
    static ConfigList& List();
};

} // namespace GameLogic
