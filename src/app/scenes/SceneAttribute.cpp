/*
 * Derives short scene names from type information and fills the map from scene values to scene
 * classes.
 */
#include "app/scenes/SceneAttribute.h"

#include "app/scenes/BattleScene.h"
#include "app/scenes/HomeScene.h"
#include "app/scenes/TitleScene.h"
#include "foundation/scene/EngineUtils.h"

namespace App {

std::string SceneClassName(const std::type_info& type) {
    std::string name = EngineUtils::TypeName(type);
    // Template arguments are cut first so that a "::" inside them is not found below:
    // "App::Box<App::Item>" becomes "App::Box", then "Box".
    name = name.substr(0, name.find('<'));
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

SceneAttributeMap::SceneAttributeMap() {
    Add<TitleScene>();
    Add<HomeScene>();
    Add<BattleScene>();
}

const SceneClass* SceneAttributeMap::Find(Scene scene) const {
    auto it = m_classes.find(scene);
    return it == m_classes.end() ? nullptr : &it->second;
}

} // namespace App
