/*
 * Turns a decoration about the up axis by a random multiple of its granularity, starting from the
 * local rotation that refresh() stored.
 */
#include "simulation/DungeonDeco.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "platform/Random.h"

namespace GameLogic {

void DungeonDeco::refresh() { m_origLocalRotation = transform()->localRotation(); }

void DungeonDeco::refreshRotation() {
    const int g = RandomRotationGranularity;
    if (g < 0) {
        engine::Log::Error("Only positive rotation values supported: " + gameObject()->name());
        return;
    }
    if (g == 0) return;
    const int k = platform::Random::Global().Range(0, 360 / g + 1);
    // Built on the stored rotation, not the current one, so turns of repeated calls do not add up.
    transform()->SetLocalRotation(engine::Quaternion::AngleAxis(static_cast<float>(k * g), engine::Vector3::Up()) *
                                  m_origLocalRotation);
}

} // namespace GameLogic
