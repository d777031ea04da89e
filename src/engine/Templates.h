#pragma once
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// Templates instantiated by path ("Templates/Menu/..."): C++ factories that build the object
// tree and wire its fields. Registered once at start-up.
class Templates {
public:
    using Factory = std::function<GameObject*(Transform* parent)>;
    static void Register(std::string path, Factory factory);
    // Lookups match the registered path exactly, else ignoring ASCII case ("templates/menu/x"
    // finds "Templates/Menu/X"; among several such, the first in sorted order).
    static bool Has(std::string_view path);
    // The registered path a lookup of that path finds.
    static std::optional<std::string> Resolve(std::string_view path);
    // The path of a class's template in a folder, from the class's static TemplateName():
    // PathOf<HomeMenu>("Templates/Menu") is "Templates/Menu/" + HomeMenu::TemplateName().
    template <class T>
    requires requires {
        { T::TemplateName() } -> std::convertible_to<std::string_view>;
    }
    static std::string PathOf(std::string_view folder) {
        std::string path(folder);
        if (!path.empty() && path.back() != '/') path += '/';
        path += std::string_view(T::TemplateName());
        return path;
    }
    // Registered template paths directly inside a folder ("Templates/Deco"), sorted.
    static std::vector<std::string> List(std::string_view folder);
    // Builds the template under the parent; null (and a log line) when none is registered.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static void Clear();
};

// Scenes registered by name as builders; loading one destroys every object that does not
// survive scene loads, then runs the builder.
class Scenes {
public:
    using Builder = std::function<void()>;
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    static bool Load(std::string_view name);
    static const std::string& ActiveSceneName();
    static void Clear();
};

} // namespace engine
