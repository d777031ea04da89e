#pragma once
#include <string_view>
#include <unordered_map>

#include "app/config/LayerEnums.h"
#include "gamedata/run/CharacterTemplate.h"

namespace GameLogic {

// Which animator class a character template uses. The classes belong to the dungeon view,
// which the data model cannot name, so the record holds the class's qualified name.
struct CharacterTemplateData {
    std::string_view AnimatorComponent;

    using TemplateMap = std::unordered_map<CharacterTemplate, CharacterTemplateData, App::EnumValueHash>;
    using CountMap = std::unordered_map<CharacterTemplate, int, App::EnumValueHash>;

    // The hero's model to the hero's animator, the seven monster models to the monster animator.
    static const TemplateMap k_characterTemplateData;
    // The hero's model to 1.
    static const CountMap PERSISTENT_CHARACTER_TEMPLATES;
};

} // namespace GameLogic
