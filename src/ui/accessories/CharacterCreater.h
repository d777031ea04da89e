#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Transform;
}

namespace AppPlayerView {

// A scene tool that builds a sample character on its own object.
class CharacterCreater final : public engine::Component {
public:
    // Assembles a character's accessories on a root (the dungeon view's character builder
    // registers itself here: it lives in a layer above this one).
    using BuildFn = std::function<void(engine::Transform* root, const std::string& body, const std::string& helmet,
                                       const std::string& weapon)>;
    static inline BuildFn CharacterBuilder;

    static constexpr const char* CONTROLLER_PATH = "Animations/Character/Tobble";

    std::string bodyName = "Armor/model_armor_2";
    std::string helmetName = "Armor/model_armor_1";
    std::string weaponName;

    void Create();
};

} // namespace AppPlayerView
