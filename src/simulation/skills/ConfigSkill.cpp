/*
 * Turns a skill type into its configuration object on demand. A lookup first scans the shared
 * list; on a miss it builds the asset path, reads the text and parses it into the class that
 * belongs to the type. Only a parsed object joins the list, so a failure at any step leaves the
 * list as it was.
 */
#include "simulation/skills/ConfigSkill.h"

#include <algorithm>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "foundation/json_and_resources/JsonUtils.h"
#include "simulation/skills/ConfigSkill_Huge.h"
#include "simulation/skills/ConfigSkill_HydroPump.h"
#include "simulation/skills/ConfigSkill_Omnislash.h"
#include "simulation/skills/ConfigSkill_SlashShot.h"
#include "simulation/skills/ConfigSkill_Whetstone.h"
#include "simulation/skills/ConfigSkill_Whirlwind.h"

namespace GameLogic {

namespace {

// Parses over a default-constructed CONFIG, so the member initialisers are in place before the
// text is applied.
template <class CONFIG> std::shared_ptr<const ConfigSkillBase> Parse(const std::string& text) {
    auto config = std::make_shared<CONFIG>();
    if (!App::JsonUtils::DeserializeInto(text, *config)) return nullptr;
    return config;
}

std::shared_ptr<const ConfigSkillBase> ParseFor(SkillType type, const std::string& text) {
    switch (type) {
    case SkillType::Whirlwind: return Parse<ConfigSkill_Whirlwind>(text);
    case SkillType::SlashShot: return Parse<ConfigSkill_SlashShot>(text);
    case SkillType::Whetstone: return Parse<ConfigSkill_Whetstone>(text);
    case SkillType::HydroPump: return Parse<ConfigSkill_HydroPump>(text);
    case SkillType::Huge: return Parse<ConfigSkill_Huge>(text);
    case SkillType::Omnislash: return Parse<ConfigSkill_Omnislash>(text);
    default: return nullptr;
    }
}

} // namespace

ConfigSkill::ConfigList& ConfigSkill::List() {
    // Built on the first call, which makes the list usable even from another file's static
    // initialisation.
    static ConfigList list;
    return list;
}

std::string ConfigSkill::AssetPath(SkillType type) {
    return std::string(CONFIG_FILE_PATH) + "ConfigSkill_" + std::to_string(static_cast<int>(type)) + "_" +
           std::string(SkillTypeName(type));
}

std::shared_ptr<const ConfigSkillBase> ConfigSkill::GetData(SkillType type) {
    ConfigList& list = List();
    auto cached =
        std::find_if(list.begin(), list.end(), [type](const auto& c) { return c && c->GetSkillId() == type; });
    // The caller shares ownership with the list, so a configuration already handed out stays valid
    // when the vector grows and moves its elements.
    if (cached != list.end()) return *cached;

    // Only the six skills have a configuration class; no path is built for any other value.
    if (type < SkillType::Whirlwind || type > SkillType::Omnislash) return nullptr;
    const std::string path = AssetPath(type);
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return nullptr;
    // The type picks the class, and a new skill needs a case there as well as room in the range
    // check above.
    std::shared_ptr<const ConfigSkillBase> config = ParseFor(type, *text);
    if (!config) {
        engine::Log::Warning("Skill configuration unreadable: " + path);
        return nullptr;
    }
    list.push_back(config);
    return config;
}

} // namespace GameLogic
