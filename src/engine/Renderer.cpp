/*
 * Tells whether an object's art would be in view, without drawing anything. isVisible first checks
 * the renderer itself, then asks the engine's cameras in turn and stops at the first that sees it.
 * IsVisibleFrom does the geometry on the box from bounds(), which is worked out from the transform
 * on each call.
 */
#include "engine/Renderer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/core/UiSystem.h"
#include "engine/view/Camera.h"

namespace engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Replaces the first material and leaves the others in place.
    if (m_materials.empty())
        m_materials.push_back(std::move(material));
    else
        m_materials.front() = std::move(material);
}

Bounds Renderer::bounds() const {
    const Transform* tm = transform();
    if (!tm) return m_localBounds;
    const Vector3 s = tm->lossyScale();
    // A negative scale swaps the ends of an axis: -0.5 to 0.5 scaled by -2 gives a = 1 and b = -1.
    // The smaller and larger are therefore picked again below.
    const Vector3 a{m_localBounds.min.x * s.x, m_localBounds.min.y * s.y, m_localBounds.min.z * s.z};
    const Vector3 b{m_localBounds.max.x * s.x, m_localBounds.max.y * s.y, m_localBounds.max.z * s.z};
    const Vector3 p = tm->position();
    return {{std::min(a.x, b.x) + p.x, std::min(a.y, b.y) + p.y, std::min(a.z, b.z) + p.z},
            {std::max(a.x, b.x) + p.x, std::max(a.y, b.y) + p.y, std::max(a.z, b.z) + p.z}};
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
    const GameObject* go = gameObject();
    if (!go || !camera.IsActiveAndEnabled()) return false;
    // The mask keeps the shift below 32, so layer 33 tests bit 1.
    if ((camera.cullingMask() & (1u << (go->layer() & 31))) == 0) return false;
    const Bounds box = bounds();
    // Outside when every corner lies beyond the same side of the view volume.
    int left = 0, right = 0, below = 0, above = 0, nearer = 0, farther = 0, behind = 0;
    // The three low bits of i pick the corner: 5 is max x, min y, max z.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner{(i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                             (i & 4) ? box.max.z : box.min.z};
        const Vector3 v = camera.WorldToViewportPoint(corner);
        if (v.z < camera.nearClipPlane()) ++nearer;
        if (v.z > camera.farClipPlane()) ++farther;
        if (v.z <= 0) {
            ++behind; // its projection is turned round; the sides say nothing about it
            continue;
        }
        if (v.x < 0) ++left;
        if (v.x > 1) ++right;
        if (v.y < 0) ++below;
        if (v.y > 1) ++above;
    }
    if (nearer == 8 || farther == 8) return false;
    // The box reaches behind the camera, so its sides can't be judged; it counts as seen.
    if (behind > 0) return true;
    // Four corners off to the left and four above still count as seen, since no single side holds
    // all eight.
    return left < 8 && right < 8 && below < 8 && above < 8;
}

bool Renderer::isVisible() const {
    if (!IsActiveAndEnabled()) return false;
    Engine* e = OwnerEngine();
    if (!e) return false;
    for (const Camera* c : e->Ui().cameras())
        if (IsVisibleFrom(*c)) return true;
    return false;
}

} // namespace engine
