#pragma once
#include <any>
#include <vector>

#include "dungeon_view/effects/ParticleEffectType.h"
#include "dungeon_view/effects/ParticleEffect.h"
#include "dungeon_view/effects/ParticleSystemColor.h"
#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "foundation/pools/IPoolable.h"

namespace PlayerView {

// A pooled particle effect: its particle systems, the template values restored on reuse, and
// how it is playing (following a transform, a timed stop, its own clock).
class PoolableParticleEffectSystem final : public engine::Component, public IPoolable {
public:
    engine::Transform* Tm() const { return transform(); }
    // The object's own system, else the first among its children; null for an empty template.
    engine::ParticleSystem* ParticleSystem() const { return m_main.Get(); }
    PlayerView::ParticleEffectType ParticleEffectType() const { return m_type; }
    void SetParticleEffectType(PlayerView::ParticleEffectType type) { m_type = type; }

    float OriginalStartRotation() const { return m_originalStartRotation; }
    bool OriginalLoopable() const { return m_originalLoopable; }
    int OriginalLayer() const { return m_originalLayer; }

    engine::Transform* FollowTm() const { return m_followTm.Get(); }
    bool HasFollowTm() const { return m_hasFollowTm; }
    void SetFollowTm(engine::Transform* tm) {
        m_followTm = tm;
        m_hasFollowTm = tm != nullptr;
    }
    float ManualDurationTimer = -1;
    bool ManualSimulationWithUnscaledTime = false;
    ParticleSystemColor* GetParticleSystemColor() const { return m_color.Get(); }
    // Given by the requester and kept with the effect; nothing reads it.
    std::any Source;

    // The start-size multiplier of each system (the main one first), as the renderer reads it.
    const std::vector<float>& StartSizeMultipliers() const { return m_startSize; }
    void ScaleStartSize(float multiplier);
    const std::vector<engine::Ref<engine::ParticleSystem>>& Systems() const { return m_systems; }

    // Plays the main system (its children play with their objects).
    void Play();
    // Every system stops emitting and the effect vanishes at once.
    void stopAndFadeOutParticles();
    // Any of its systems still emits or has live particles.
    bool IsAlive() const;

    void cleanUpForReuse() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::ParticleSystem> m_main;
    std::vector<engine::Ref<engine::ParticleSystem>> m_systems;
    std::vector<float> m_originalStartSize;
    std::vector<float> m_startSize;
    PlayerView::ParticleEffectType m_type = PlayerView::ParticleEffectType::NONE;
    float m_originalStartRotation = 1;
    bool m_originalLoopable = false;
    int m_originalLayer = 0;
    engine::Ref<engine::Transform> m_followTm;
    bool m_hasFollowTm = false;
    engine::Ref<ParticleSystemColor> m_color;
};

} // namespace PlayerView
