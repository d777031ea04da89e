/*
 * Collects a decoration's effects and renderers and turns it by a random step. The turn always
 * starts from the rotation that refresh stored, so repeated calls replace each other instead of
 * adding up.
 */
#include "simulation/room/DungeonDeco.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "platform/Random.h"

namespace GameLogic {

void DungeonDeco::refresh() {
    ParticleSystems.clear();
    for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true))
        ParticleSystems.emplace_back(p);
    Renderers.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) Renderers.emplace_back(r);
    // Calling refresh after a turn makes the turned pose the new starting rotation.
    m_origLocalRotation = transform()->localRotation();
}

void DungeonDeco::OnDestroy() {
    ParticleSystems.clear();
    Renderers.clear();
}

void DungeonDeco::refreshRotation() {
    const int g = RandomRotationGranularity;
    if (g < 0) {
        engine::Log::Error("Only positive rotation values supported: " + gameObject()->name());
        return;
    }
    if (g == 0) return;
    // A step of 90 gives k up to 4, and k = 3 turns by 270 degrees; a step above 360 leaves only k
    // = 0.
    const int k = platform::Random::Global().Range(0, 360 / g + 1);
    transform()->SetLocalRotation(engine::Quaternion::AngleAxis(static_cast<float>(k * g), engine::Vector3::Up()) *
                                  m_origLocalRotation);
}

} // namespace GameLogic
