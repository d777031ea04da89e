/*
 * Creates effects from their templates and sends them back to the template provider of their type.
 * The type written into an instance at creation is the key for its way back, so it must stay
 * unchanged. Template providers are kept once made; reset passes the call on to them.
 */
#include "dungeon_view/effects/PoolableParticleEffectSystemProvider.h"

#include <string>

#include "engine/GameObject.h"

namespace PlayerView {

namespace {
// An instance whose object is already gone is not touched.
engine::GameObject* ObjectOf(PoolableParticleEffectSystem* instance) {
    return instance && !instance->IsDestroyed() ? instance->gameObject() : nullptr;
}
} // namespace

PoolableParticleEffectSystemProvider::PoolableParticleEffectSystemProvider(engine::Transform* objectPoolParentTm)
    : m_objectPoolParentTm(objectPoolParentTm) {}

std::shared_ptr<PoolableParticleEffectSystem> PoolableParticleEffectSystemProvider::instantiate(
    const ParticleEffectType& type) {
    // Inserts an empty slot for a new type, which is filled at once; reset calls every entry
    // without a null test.
    auto& gop = m_ParticleEffectTypeGops[type];
    if (!gop)
        gop = std::make_unique<App::SceneObjectProvider>("Templates/ParticleEffects/" + std::string(NameOf(type)),
                                                         m_objectPoolParentTm.Get(), -1);
    std::shared_ptr<engine::GameObject> object = gop->instantiate();
    if (!object) return nullptr;
    // An object without a parent would go with its scene, so it is kept across scene loads.
    if (!object->transform()->parent()) engine::GameObject::DontDestroyOnLoad(object.get());
    auto* instance = object->GetComponent<PoolableParticleEffectSystem>();
    if (!instance) instance = object->AddComponent<PoolableParticleEffectSystem>();
    instance->SetParticleEffectType(type);
    object->SetActive(false);
    // Shares the component's existing ownership; a new shared pointer on the raw address would
    // delete it twice.
    return std::static_pointer_cast<PoolableParticleEffectSystem>(instance->shared_from_this());
}

void PoolableParticleEffectSystemProvider::reset() {
    for (auto& [type, gop] : m_ParticleEffectTypeGops) gop->onReset();
}

void PoolableParticleEffectSystemProvider::onReturn(PoolableParticleEffectSystem* instance) {
    if (!instance) return;
    auto it = m_ParticleEffectTypeGops.find(instance->ParticleEffectType());
    // Uses find, so an unknown type is ignored instead of adding an empty slot.
    if (it != m_ParticleEffectTypeGops.end()) it->second->onReturn(ObjectOf(instance));
}

void PoolableParticleEffectSystemProvider::onDestroy(PoolableParticleEffectSystem* instance) {
    if (!instance) return;
    auto it = m_ParticleEffectTypeGops.find(instance->ParticleEffectType());
    if (it != m_ParticleEffectTypeGops.end()) it->second->onDestroy(ObjectOf(instance));
}

} // namespace PlayerView
