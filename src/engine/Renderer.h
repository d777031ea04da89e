#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/physics/Bounds.h"
#include "engine/view/Material.h"

namespace engine {

class Camera;

// What draws an object's art (a plain one draws a mesh). Headless there is nothing to draw: it
// keeps its materials and its box, and says whether the art would be seen: active and enabled,
// and inside the view of some enabled camera whose culling mask holds the object's layer.
class Renderer : public Component {
public:
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) { m_materials = std::move(materials); }
    // The first material, or null.
    std::shared_ptr<Material> sharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // The art's box around the object's origin in its own space (a unit cube by default).
    const Bounds& localBounds() const { return m_localBounds; }
    void SetLocalBounds(Bounds bounds) { m_localBounds = bounds; }
    // The box in world space (the local box moved and scaled with the object, not turned).
    Bounds bounds() const;

    bool isVisible() const;
    // Whether this camera, enabled and with the layer in its mask, sees the box.
    bool IsVisibleFrom(const Camera& camera) const;

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    Bounds m_localBounds{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
};

// The plain mesh renderer by its own name.
class MeshRenderer final : public Renderer {};

} // namespace engine
