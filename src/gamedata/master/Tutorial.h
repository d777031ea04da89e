#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace GameLogic {

enum class TutorialID : int32_t {
    FirstChallengeTobble = 0,
    FirstChallengeFennit = 1,
    OneStory1 = 2,
    OneStory2 = 3,
    OneStory3 = 4,
    OneStory4 = 5,
    OneStory5 = 6,
    OneStory6 = 7,
};

// One context tutorial: its id and its page images (sprite names). The assets live under
// "DataAssets/Tutorials/".
class Tutorial {
public:
    Tutorial() = default;
    Tutorial(TutorialID id, std::vector<std::string> images) : Id(id), Images(std::move(images)) {}

    // "Tutorial_" + the member name of the id ("Tutorial_OneStory3"); "Tutorial_" + the number
    // for a value outside the enumeration.
    static std::string GetAssetName(TutorialID id);
    std::string GetAssetName() const { return GetAssetName(Id); }
    TutorialID GetTutorialID() const { return Id; }
    const std::vector<std::string>& GetImages() const { return Images; }

private:
    // The asset's own fields, under their serialised names.
    TutorialID Id = TutorialID::FirstChallengeTobble;
    std::vector<std::string> Images;
};

} // namespace GameLogic
