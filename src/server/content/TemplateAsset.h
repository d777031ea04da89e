#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace App {

// A scene-object template: for now the built-in ones, C++ factories registered by path with the
// engine. Bundles carry no template format yet, so a template asked of a bundle is none.
class TemplateAsset {
public:
    explicit TemplateAsset(std::string path) : m_path(std::move(path)) {}

    static std::shared_ptr<TemplateAsset> FromBundleAsset(std::string name, std::vector<uint8_t> bytes);

    const std::string& path() const { return m_path; }
    // Builds the template under the parent; null (and a log line) when it is no longer registered.
    engine::GameObject* Instantiate(engine::Transform* parent = nullptr) const;

private:
    std::string m_path;
};

} // namespace App
