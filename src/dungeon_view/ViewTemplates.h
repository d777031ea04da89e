#pragma once
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace PlayerView {

// The view's templates as factories: characters ("Templates/Character/" + key), their equipment
// ("Templates/Character/Accessory/" + name), the room camera, the particle effects, the boost
// box looks, the blob shadow and the skill props. The characters and the equipment are listed
// in "Templates/ViewTemplates" beside the look of each.
class ViewTemplates {
public:
    struct CharacterEntry {
        std::string Key;
        std::string Kind; // "Hero", "Enemy", "RareEnemy", "Boss"
        std::string Controller;
        std::vector<float> Color;
        float Height = 1.2f;
        bool Ranged = false;
        BOOST_DESCRIBE_CLASS(CharacterEntry, (), (Key, Kind, Controller, Color, Height, Ranged), (), ())
    };
    struct AccessoryEntry {
        std::string Name;
        std::string Part; // "Weapon", "Body", "Head", ...
        int WeaponType = 0;
        BOOST_DESCRIBE_CLASS(AccessoryEntry, (), (Name, Part, WeaponType), (), ())
    };
    struct Catalogue {
        std::vector<CharacterEntry> Characters;
        std::vector<AccessoryEntry> Accessories;
        BOOST_DESCRIBE_CLASS(Catalogue, (), (Characters, Accessories), (), ())
    };

    // Registers every template once; later calls do nothing. False (and a log line) when the
    // catalogue cannot be read; the fixed templates are registered all the same.
    static bool RegisterAll();
    static const Catalogue& Characters();
    // The folder of box looks per category.
    static constexpr const char* BOX_CATEGORIES[] = {"Theme001", "Halloween", "Christmas"};
};

} // namespace PlayerView
