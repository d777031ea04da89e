/*
 * Shows or hides an accessory with its particle effects and binds its skinned meshes to the
 * skeleton of the character wearing it. Awake gathers the particle systems that setVisibility
 * later works on, while ApplyBone relies only on BoneInfoList and the accessory's own transform.
 */
#include "ui/accessories/Accessory.h"

#include "app/config/Layers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/view/SkinnedMeshRenderer.h"
#include "foundation/scene/ExtensionMethodUtil.h"
#include "foundation/scene/SceneObjectExtensions.h"

namespace AppPlayerView {

engine::Transform* Accessory::Tm() {
    if (!m_tm) m_tm = transform();
    return m_tm.Get();
}

void Accessory::Awake() { CollectParticleSystems(); }

void Accessory::CollectParticleSystems() {
    // Cleared first so that collecting again doesn't list a system twice.
    ParticleSystems.clear();
    for (auto* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) ParticleSystems.emplace_back(p);
}

void Accessory::setVisibility(bool visible) {
    if (engine::GameObject* renderers = RendererObject.Get()) renderers->SetActive(visible);
    // Particle objects aren't deactivated: they only change layer, CHARACTER_VIEWS when visible
    // and TRANSPARENT_FX when hidden.
    const int layer = visible ? App::Layers::CHARACTER_VIEWS : App::Layers::TRANSPARENT_FX;
    for (const auto& p : ParticleSystems)
        if (engine::ParticleSystem* ps = p.Get()) SceneObjectExtensions::SetLayerRecursively(ps->gameObject(), layer);
}

void Accessory::ApplyBone(engine::Transform* root) {
    if (!root) return;
    for (const BoneInfo& info : BoneInfoList) {
        // Meshes are searched under the accessory, bones under the given root.
        engine::Transform* mesh = ExtensionMethodUtil::FindTransform(Tm(), info.MeshName);
        auto* skin = mesh ? mesh->gameObject()->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
        if (!skin) {
            engine::Log::Warning("Accessory [" + TemplateName + "]: no skinned mesh \"" + info.MeshName +
                                 "\"; its bones are left unbound");
            continue;
        }
        skin->SetRootBone(ExtensionMethodUtil::FindTransform(root, info.RootBoneName));
        std::vector<engine::Transform*> bones;
        bones.reserve(info.BoneNameList.size());
        // Bones are added in BoneNameList order, since skin weights refer to bones by index.
        for (const auto& name : info.BoneNameList)
            if (engine::Transform* bone = ExtensionMethodUtil::FindTransform(root, name)) bones.push_back(bone);
        skin->SetBones(bones);
    }
}

} // namespace AppPlayerView
