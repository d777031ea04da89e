#include "engine/Templates.h"

#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {
std::map<std::string, Templates::Factory, std::less<>>& TemplateMap() {
    static std::map<std::string, Templates::Factory, std::less<>> m;
    return m;
}
std::map<std::string, Scenes::Builder, std::less<>>& SceneMap() {
    static std::map<std::string, Scenes::Builder, std::less<>> m;
    return m;
}
std::string& ActiveScene() {
    static std::string s;
    return s;
}
} // namespace

void Templates::Register(std::string path, Factory factory) { TemplateMap()[std::move(path)] = std::move(factory); }
bool Templates::Has(std::string_view path) { return TemplateMap().find(path) != TemplateMap().end(); }
void Templates::Clear() { TemplateMap().clear(); }

std::vector<std::string> Templates::List(std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    for (auto it = TemplateMap().lower_bound(prefix); it != TemplateMap().end(); ++it) {
        const std::string& path = it->first;
        if (path.compare(0, prefix.size(), prefix) != 0) break;
        if (path.find('/', prefix.size()) == std::string::npos) out.push_back(path);
    }
    return out;
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    auto it = TemplateMap().find(path);
    if (it == TemplateMap().end()) {
        Log::Error("No template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return it->second(parent);
}

void Scenes::Register(std::string name, Builder builder) { SceneMap()[std::move(name)] = std::move(builder); }
bool Scenes::Has(std::string_view name) { return SceneMap().find(name) != SceneMap().end(); }
void Scenes::Clear() { SceneMap().clear(); }
const std::string& Scenes::ActiveSceneName() { return ActiveScene(); }

bool Scenes::Load(std::string_view name) {
    auto it = SceneMap().find(name);
    if (it == SceneMap().end()) {
        Log::Tagged(LogTag::SCENE, "No scene named \"" + std::string(name) + "\"");
        return false;
    }
    if (Engine* e = Engine::Current()) e->DestroySceneObjects();
    ActiveScene() = std::string(name);
    Log::Tagged(LogTag::SCENE, "Loaded " + ActiveScene());
    it->second();
    return true;
}

} // namespace engine
