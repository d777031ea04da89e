/*
 * Runs one pooled effect from its set-up through play to reuse. Awake collects the particle
 * systems and records the layer and loop flag, and cleanUpForReuse writes them back along with the
 * neutral start sizes. Systems and size multipliers are parallel lists with the main system at
 * index 0.
 */
#include "dungeon_view/effects/PoolableParticleEffectSystem.h"

#include "dungeon_view/effects/ParticleEffect.h"
#include "engine/GameObject.h"

namespace PlayerView {

namespace {
void SetLayerRecursively(engine::GameObject* go, int layer) {
    go->SetLayer(layer);
    for (engine::Transform* child : go->transform()->children()) SetLayerRecursively(child->gameObject(), layer);
}
} // namespace

void PoolableParticleEffectSystem::Awake() {
    engine::GameObject* go = gameObject();
    engine::ParticleSystem* main = go->GetComponent<engine::ParticleSystem>();
    auto all = go->GetComponentsInChildren<engine::ParticleSystem>(true);
    if (!main && !all.empty()) main = all.front();
    m_main = main;
    if (main) m_systems.emplace_back(main);
    for (engine::ParticleSystem* ps : all)
        if (ps != main) m_systems.emplace_back(ps);
    // One layer is kept for the whole tree, and cleanUpForReuse writes it to every object below
    // this one.
    m_originalLayer = main ? main->gameObject()->layer() : go->layer();
    // The baseline is a factor of 1 for each system, not a size read from it.
    m_originalStartSize.assign(m_systems.size(), 1.0f);
    m_startSize = m_originalStartSize;
    m_originalLoopable = main && main->loop();
    m_originalStartRotation = 1;
    ManualDurationTimer = -1;
    ManualSimulationWithUnscaledTime = false;
    Source.reset();
    if (auto* color = go->GetComponent<ParticleSystemColor>()) {
        m_color = color;
        color->instantiateMaterials();
    }
}

// Multiplies the baseline, not the current value, so calls do not build up: 2 and then 3 leaves 3,
// not 6.
void PoolableParticleEffectSystem::ScaleStartSize(float multiplier) {
    for (size_t i = 0; i < m_startSize.size(); ++i) m_startSize[i] = m_originalStartSize[i] * multiplier;
}

void PoolableParticleEffectSystem::Play() {
    if (engine::ParticleSystem* main = m_main.Get()) main->Play();
}

void PoolableParticleEffectSystem::stopAndFadeOutParticles() {
    for (const auto& ref : m_systems)
        if (engine::ParticleSystem* ps = ref.Get()) ps->Stop();
    gameObject()->SetActive(false);
}

bool PoolableParticleEffectSystem::IsAlive() const {
    for (const auto& ref : m_systems)
        if (engine::ParticleSystem* ps = ref.Get(); ps && ps->IsAlive()) return true;
    return false;
}

void PoolableParticleEffectSystem::cleanUpForReuse() {
    if (engine::ParticleSystem* main = m_main.Get()) {
        main->Stop();
        main->Clear();
        main->SetLoop(m_originalLoopable);
    }
    for (const auto& ref : m_systems)
        if (engine::ParticleSystem* ps = ref.Get()) {
            ps->Stop();
            ps->Clear();
        }
    // Clears the reference and its flag together. The effect type is not reset here, because the
    // provider needs it to find the right template provider.
    SetFollowTm(nullptr);
    ManualDurationTimer = -1;
    ManualSimulationWithUnscaledTime = false;
    SetLayerRecursively(gameObject(), m_originalLayer);
    Source.reset();
    m_startSize = m_originalStartSize;
    if (ParticleSystemColor* color = m_color.Get()) color->resetColor();
}

void PoolableParticleEffectSystem::LateUpdate() {
    if (engine::Transform* follow = m_followTm.Get()) {
        const engine::Vector3 f = follow->forward();
        // A zero forward vector gives no direction, so the last rotation stays. The position is
        // not followed here.
        if (f.SqrMagnitude() > 0) transform()->SetRotation(engine::Quaternion::LookRotation(f));
    }
}

} // namespace PlayerView
