/*
 * Maps a tutorial id to the name of its asset.
 */
#include "gamedata/master/Tutorial.h"

namespace GameLogic {

std::string Tutorial::GetAssetName(TutorialID id) {
    const char* name = nullptr;
    switch (id) {
    // The literals are separate from the enumerators, so renaming a member does not change its
    // asset name.
    case TutorialID::FirstChallengeTobble: name = "FirstChallengeTobble"; break;
    case TutorialID::FirstChallengeFennit: name = "FirstChallengeFennit"; break;
    case TutorialID::OneStory1: name = "OneStory1"; break;
    case TutorialID::OneStory2: name = "OneStory2"; break;
    case TutorialID::OneStory3: name = "OneStory3"; break;
    case TutorialID::OneStory4: name = "OneStory4"; break;
    case TutorialID::OneStory5: name = "OneStory5"; break;
    case TutorialID::OneStory6: name = "OneStory6"; break;
    }
    // A null name means no case matched; value 9 gives "Tutorial_9".
    return std::string("Tutorial_") + (name ? name : std::to_string(static_cast<int32_t>(id)));
}

} // namespace GameLogic
