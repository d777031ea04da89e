/*
 * Keeps two process-wide registries, template paths with their factories and scene names with
 * their builders, along with the name of the active scene. Template lookups go through
 * FindTemplate, which forgives differences in case; scene names must match exactly. Loading a
 * scene clears the current engine's objects before the builder runs.
 */
#include "engine/Templates.h"

#include <map>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {
std::map<std::string, Templates::Factory, std::less<>>& TemplateMap() {
    // Built on first use, so registering from another file's static initializer works. std::less<>
    // lets find take a string_view without making a string.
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

// Registering a path again replaces its factory.
void Templates::Register(std::string path, Factory factory) { TemplateMap()[std::move(path)] = std::move(factory); }
namespace {
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only; other bytes must be equal.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
std::map<std::string, Templates::Factory, std::less<>>::iterator FindTemplate(std::string_view path) {
    auto& m = TemplateMap();
    auto it = m.find(path);
    if (it != m.end()) return it;
    // Reached only without an exact match, and walks the whole map in key order. If "UI/A" and
    // "ui/a" are both registered, "Ui/A" finds "UI/A", as capitals sort first.
    for (it = m.begin(); it != m.end(); ++it)
        if (SameIgnoringCase(it->first, path)) return it;
    return m.end();
}
} // namespace

bool Templates::Has(std::string_view path) { return FindTemplate(path) != TemplateMap().end(); }

std::optional<std::string> Templates::Resolve(std::string_view path) {
    auto it = FindTemplate(path);
    if (it == TemplateMap().end()) return std::nullopt;
    // Gives the path as it was registered, which may differ in case from the one asked for.
    return it->first;
}
void Templates::Clear() { TemplateMap().clear(); }

std::vector<std::string> Templates::List(std::string_view folder) {
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> out;
    // Keys with the same prefix stand together in the map. For "ui" the prefix is "ui/": "ui/a" is
    // listed, "ui/b/c" is skipped as deeper, and "uix" ends the walk.
    for (auto it = TemplateMap().lower_bound(prefix); it != TemplateMap().end(); ++it) {
        const std::string& path = it->first;
        if (path.compare(0, prefix.size(), prefix) != 0) break;
        if (path.find('/', prefix.size()) == std::string::npos) out.push_back(path);
    }
    return out;
}

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    auto it = FindTemplate(path);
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
    // Looked up before anything is destroyed, so an unknown name leaves the present scene as it
    // is.
    auto it = SceneMap().find(name);
    if (it == SceneMap().end()) {
        Log::Tagged(LogTag::SCENE, "No scene named \"" + std::string(name) + "\"");
        return false;
    }
    if (Engine* e = Engine::Current()) e->DestroySceneObjects();
    // Set before the builder runs, so code in it already reads the new name.
    ActiveScene() = std::string(name);
    Log::Tagged(LogTag::SCENE, "Loaded " + ActiveScene());
    it->second();
    return true;
}

} // namespace engine
