/*
 * Builds scene objects from templates the engine knows by path; an asset out of a bundle never
 * becomes one.
 */
#include "server/content/TemplateAsset.h"

#include "engine/Log.h"
#include "engine/Templates.h"

namespace App {

// Gives null for every name, without looking at the bytes.
std::shared_ptr<TemplateAsset> TemplateAsset::FromBundleAsset(std::string name, std::vector<uint8_t> /*bytes*/) {
    engine::Log::Error("AssetBundle: \"" + name +
                       "\" cannot be a template: bundles hold no scene-object templates yet");
    return nullptr;
}

engine::GameObject* TemplateAsset::Instantiate(engine::Transform* parent) const {
    return engine::Templates::Instantiate(m_path, parent);
}

} // namespace App
