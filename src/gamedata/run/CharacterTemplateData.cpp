/*
 * Builds the two constant model tables while the program's static objects are initialised.
 * UNSPECIFIED has an entry in neither, so a lookup must allow for a miss.
 */
#include "gamedata/run/CharacterTemplateData.h"

namespace GameLogic {

const CharacterTemplateData::TemplateMap CharacterTemplateData::k_characterTemplateData = [] {
    // The views point at string literals, which last as long as the program, so the records need
    // no copy of the text.
    constexpr std::string_view hero = "PlayerView.TobbleCharacterAnimator";
    constexpr std::string_view monster = "PlayerView.EnemyCharacterAnimator";
    TemplateMap m{{CharacterTemplate::Tobble, {hero}}};
    for (auto t : {CharacterTemplate::GoblinBlue, CharacterTemplate::GoblinRed, CharacterTemplate::GoblinBoss,
                   CharacterTemplate::BugNormal, CharacterTemplate::BugRed, CharacterTemplate::BugBlue,
                   CharacterTemplate::BugGreen}) {
        m.emplace(t, CharacterTemplateData{monster});
    }
    return m;
}();

const CharacterTemplateData::CountMap CharacterTemplateData::PERSISTENT_CHARACTER_TEMPLATES{
    {CharacterTemplate::Tobble, 1}};

} // namespace GameLogic
