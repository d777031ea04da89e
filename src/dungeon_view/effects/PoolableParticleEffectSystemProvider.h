/*
 * Declares the factory that turns an effect type into a pooled instance and hands its return or
 * destruction to the matching template provider.
 */
#pragma once
#include <map>
#include <memory>

#include "dungeon_view/effects/ParticleEffectType.h"
#include "dungeon_view/effects/PoolableParticleEffectSystem.h"
#include "engine/Ref.h"
#include "foundation/pools/ITypedInstanceProvider.h"
#include "foundation/scene/SceneObjectProvider.h"

namespace PlayerView {

// Makes effects from "Templates/ParticleEffects/" + the type's name, one template provider per
// type, made on the type's first use.
class PoolableParticleEffectSystemProvider final
    : public ITypedInstanceProvider<PoolableParticleEffectSystem, ParticleEffectType> {
public:
    explicit PoolableParticleEffectSystemProvider(engine::Transform* objectPoolParentTm);
    std::shared_ptr<PoolableParticleEffectSystem> instantiate(const ParticleEffectType& type) override;
    void reset() override;
    void onReturn(PoolableParticleEffectSystem* instance) override;
    void onDestroy(PoolableParticleEffectSystem* instance) override;

private:
    // Filled by instantiate alone, so the other calls reach just the types requested before.
    std::map<ParticleEffectType, std::unique_ptr<App::SceneObjectProvider>> m_ParticleEffectTypeGops;
    // Read when a type's template provider is made; a provider already made is not given the
    // parent again.
    engine::Ref<engine::Transform> m_objectPoolParentTm;
};

} // namespace PlayerView
