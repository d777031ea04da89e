#pragma once
#include <functional>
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
    static bool Has(std::string_view path);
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
