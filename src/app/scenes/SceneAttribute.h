#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "app/context/IScene.h"

namespace App {

// Marks a scene class with the scene it is:
//   class TitleScene final : public AbstractScene, public SceneAttribute<Scene::Title> { ... };
template <Scene S> struct SceneAttribute { static constexpr Scene SceneValue = S; };

// The short name of a class ("TitleScene"), as the scene logs show it.
std::string SceneClassName(const std::type_info& type);

// One scene class: its identity, its name and how to make one.
struct SceneClass {
    std::type_index type = typeid(void);
    std::string name;
    std::function<std::unique_ptr<IScene>()> create;

    template <class T> static SceneClass Of() {
        return {typeid(T), SceneClassName(typeid(T)), [] { return std::unique_ptr<IScene>(std::make_unique<T>()); }};
    }
};

// App::Scene -> scene class, for the scene classes that carry a SceneAttribute.
class SceneAttributeMap {
public:
    // The app's scene classes.
    SceneAttributeMap();
    const SceneClass* Find(Scene scene) const;
    template <class T> void Add() { m_classes[T::SceneValue] = SceneClass::Of<T>(); }

private:
    std::map<Scene, SceneClass> m_classes;
};

} // namespace App
