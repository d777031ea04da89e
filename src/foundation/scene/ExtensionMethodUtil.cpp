/*
 * Searches a transform's subtree by name, depth first, and converts a local position by walking up
 * the ancestor chain.
 */
#include "foundation/scene/ExtensionMethodUtil.h"

#include "engine/ui/core/Canvas.h"

engine::Transform* ExtensionMethodUtil::FindTransform(engine::Transform* self, std::string_view name) {
    if (!self) return nullptr;
    if (engine::Transform* direct = self->Find(name)) return direct;
    for (engine::Transform* child : self->children())
        if (engine::Transform* found = FindTransform(child, name)) return found;
    return nullptr;
}

engine::Vector3 ExtensionMethodUtil::GetRootLocalPosition(const engine::Transform* self) {
    if (!self) return {};
    engine::Vector3 p = self->localPosition();
    for (const engine::Transform* a = self->parent(); a; a = a->parent()) {
        // Scaling comes before the ancestor's own offset is added: p.x 2 under an ancestor of
        // scale 3 at x 10 gives 16.
        if (!a->gameObject()->GetComponent<engine::Canvas>()) p = engine::Vector3::Scale(p, a->localScale());
        p += a->localPosition();
    }
    return p;
}
